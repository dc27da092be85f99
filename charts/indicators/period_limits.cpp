// The ticker parameters held where their formulas would fault, so that a legend prints the period that was drawn.
#include "charts/indicators/period_limits.h"

#include "charts/series/tic_params.h"

namespace {

struct TicLimit {
    int16_t TicParams::*field;
    PeriodRange range;
};

namespace pl = period_limits;

// Only the parameters whose computations hold a period; every other one is used as stored.
constexpr TicLimit tic_limits[] = {
    {&TicParams::dm_period, pl::directional},         {&TicParams::adx_period, pl::directional},
    {&TicParams::mf_osc_period, pl::money_flow_osc},  {&TicParams::vol_accum_period, pl::volume_window},
    {&TicParams::obv_pct_period, pl::volume_window},  {&TicParams::mf_rsi_period, pl::money_flow_rsi},
    {&TicParams::vol_osc_c1, pl::vol_osc_constant},   {&TicParams::vol_osc_c2, pl::vol_osc_constant},
    {&TicParams::bollinger_days, pl::bollinger_days}, {&TicParams::ma_period, pl::moving_average},
    {&TicParams::stoch_period, pl::stochastic},       {&TicParams::sksd_period, pl::sk_sd},
};

}  // namespace

TicParams ind_usable_tic_params(const TicParams& p) {
    TicParams u = p;
    for (const auto& limit : tic_limits)
        u.*limit.field = static_cast<int16_t>(ind_clamp_period(p.*limit.field, limit.range));
    return u;
}
