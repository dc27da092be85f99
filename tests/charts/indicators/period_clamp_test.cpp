#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "series_fixture.h"
#include "ticker_computations.h"

namespace {

using Periods = std::array<int, 3>;
using Run = std::function<void(const ChartSeries&, Periods, IndicatorOutputs&)>;

struct ClampCase {
    const char* name;
    Run run;
    Periods low;   // what a stored 0 must compute as
    Periods high;  // what a stored 255 must compute as
};

const ClampCase clamp_cases[] = {
    {"moving average",
     [](auto& s, Periods p, auto& o) { ind_calc_moving_average(p[0], 438, s.close, 200, o.macd); },
     {1},
     {200}},
    {"bollinger",
     [](auto& s, Periods p, auto& o) { ind_calc_bollinger_bands(p[0], 2.0f, 438, s.close, o.macd, o.macd_signal); },
     {2},
     {180}},
    {"macd",
     [](auto& s, Periods p, auto& o) {
         ind_calc_macd(p[0], p[1], p[2], 438, 101, s.close, o.macd, o.macd_signal, o.macd_histogram);
     },
     {1, 2, 1},
     {98, 99, 99}},
    {"ema", [](auto& s, Periods p, auto& o) { ind_calc_ema(p[0], 438, 101, s.close, o.macd); }, {1}, {200}},
    {"trading channel",
     [](auto& s, Periods p, auto& o) { ind_calc_trading_channel(p[0], p[1], 438, 101, s, o.macd); },
     {0, 1},
     {21, 50}},
    {"rsi", [](auto& s, Periods p, auto& o) { ind_calc_rsi(p[0], 438, 0, o.macd, s.close); }, {1}, {165}},
    {"stochastic",
     [](auto& s, Periods p, auto& o) { ind_calc_stochastic(p[0], 438, o.macd, s.high, s.low, s.close); },
     {1},
     {165}},
    {"sk-sd",
     [](auto& s, Periods p, auto& o) {
         ind_calc_stochastic(21, 438, o.stochastic, s.high, s.low, s.close);
         ind_calc_sk_sd(p[0], 258, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
     },
     {1},
     {10}},
    {"zigzag", [](auto& s, Periods p, auto& o) { ind_calc_zigzag(p[0], 438, 258, s.close, o.macd); }, {1}, {15}},
    {"volume accumulation",
     [](auto& s, Periods p, auto& o) {
         ind_calc_volume_accum_pct(p[0], 438, o.macd, s.high, s.low, s.close, s.volume);
     },
     {1},
     {60}},
    {"money flow rsi",
     [](auto& s, Periods p, auto& o) { ind_calc_money_flow_rsi(p[0], 438, o.macd, s.high, s.low, s.close, s.volume); },
     {1},
     {40}},
    {"volume price trend",
     [](auto& s, Periods p, auto& o) { ind_calc_volume_price_trend(p[0], 438, 101, s, o.macd); },
     {1},
     {60}},
    {"split volume",
     [](auto& s, Periods p, auto& o) { ind_calc_split_volume_ema(p[0], 438, 101, s.close, s.volume, o.macd); },
     {1},
     {60}},
    {"volume average",
     [](auto& s, Periods p, auto& o) { ind_calc_volume_ema(0, p[0], 438, 101, s.volume, o.macd); },
     {1},
     {200}},
    {"money flow oscillator",
     [](auto& s, Periods p, auto& o) {
         ind_calc_money_flow(438, s, o.money_flow_total, o.money_flow);
         ind_calc_money_flow_osc(p[0], 258, o.money_flow_total, o.macd);
     },
     {1},
     {60}},
    {"volume indexes",
     [](auto& s, Periods p, auto& o) {
         ind_calc_volume_indexes(p[0], 438, 101, s.close, s.volume, {o.pvi, o.nvi, o.pvi_average, o.nvi_average});
     },
     {1},
     {60}},
    {"on balance volume",
     [](auto& s, Periods p, auto& o) { ind_calc_on_balance_volume(p[0], 438, o.obv_pct, s.close, s.volume, o.obv); },
     {1},
     {60}},
    {"volume oscillator",
     [](auto& s, Periods p, auto& o) {
         ind_calc_volume_oscillator(p[0], p[1], 1, 438, 101, s.close, s.volume, o.macd);
     },
     {2, 1},
     {99, 98}},
    {"directional movement",
     [](auto& s, Periods p, auto& o) {
         ind_calc_directional_movement(p[0], 0, 438, 101, s.high, s.low, s.close,
                                       {o.directional_movement, o.adx, o.adxr});
     },
     {1},
     {55}},
    {"adx",
     [](auto& s, Periods p, auto& o) {
         ind_calc_directional_movement(p[0], 1, 438, 1, s.high, s.low, s.close,
                                       {o.directional_movement, o.adx, o.adxr});
     },
     {1},
     {55}},
};

std::vector<float> flatten(const IndicatorOutputs& o) {
    const auto* first = reinterpret_cast<const float*>(&o);
    return {first, first + sizeof o / sizeof(float)};
}

std::vector<float> outputs_of(const ClampCase& c, const ChartSeries& s, Periods p) {
    auto o = std::make_unique<IndicatorOutputs>();
    c.run(s, p, *o);
    return flatten(*o);
}

}  // namespace

TEST(PeriodClamp, StoredZeroAnd255ComputeAsTheNearestAcceptedPeriod) {
    const ChartSeries s = varied_series(7);
    for (const auto& c : clamp_cases) {
        EXPECT_EQ(outputs_of(c, s, {0, 0, 0}), outputs_of(c, s, c.low)) << c.name << " with 0";
        EXPECT_EQ(outputs_of(c, s, {255, 255, 255}), outputs_of(c, s, c.high)) << c.name << " with 255";
    }
}
