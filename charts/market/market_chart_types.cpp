// The computations of the market chart's panel types.
#include "charts/market/market_chart_types.h"

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/oscillators.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/indicators/zigzag.h"
#include "charts/market/market_indicators.h"

// A panel type number is turned into a call of one small adapter, which picks that panel's bars,
// constants and output lines and hands them to the shared indicator routines. mkt_calc_indicator
// sets up the printed chart's window and passes on to mkt_calc_indicator_in, which bundles the
// inputs and looks the adapter up by type. The price and breadth histories are read from the
// globals chart_series and market_series, so they must be loaded beforehand. An adapter writes
// only its own lines, and the other lines in the MarketOutputs keep what earlier calls left there.
MarketOutputs market_outputs;

namespace {

// Lives for one call only: p refers to a local of mkt_calc_indicator_in, so an Inputs must not be
// stored.
struct Inputs {
    const ChartSeries& dow;
    const BreadthSeries& breadth;
    IndexPrices charted;
    const MktParams& p;
    MarketWindow w;
};

using Compute = void (*)(const Inputs&, MarketOutputs&);

void macdi(const Inputs& in, MarketOutputs& o) {
    ind_calc_macd(in.p.macd_fast, in.p.macd_slow, in.p.macd_signal, in.w.count, in.w.start, in.dow.close, o.macd,
                  o.macd_signal, o.macd_histogram);
}

// Shares its three output series with adx, so one MarketOutputs should not be expected to hold the
// results of both panels.
void directional(const Inputs& in, MarketOutputs& o) {
    ind_calc_directional_movement(in.p.dm_period, 0, in.w.count, in.w.start, in.dow.high, in.dow.low, in.dow.close,
                                  {o.directional_movement, o.adx, o.adxr});
}

void adx(const Inputs& in, MarketOutputs& o) {
    ind_calc_directional_movement(in.p.adx_period, 1, in.w.count, in.w.start, in.dow.high, in.dow.low, in.dow.close,
                                  {o.directional_movement, o.adx, o.adxr});
}

void volume_accum(const Inputs& in, MarketOutputs& o) {
    ind_calc_volume_accum_pct(in.p.vol_accum_period, in.w.count, o.volume_accum_pct, in.dow.high, in.dow.low,
                              in.dow.close, in.dow.volume);
}

// Serves types 4 and 18, as one pass fills both lines. The period shapes only the percent line;
// the running total starts from bar 1 whatever w.start says.
void on_balance(const Inputs& in, MarketOutputs& o) {
    ind_calc_on_balance_volume(in.p.obv_pct_period, in.w.count, o.obv_pct, in.dow.close, in.dow.volume, o.obv);
}

void volume_indexes(const Inputs& in, MarketOutputs& o) {
    // The braces fill VolumeIndexOutputs by position, and all four members have the same type, so
    // a swapped pair would still compile.
    ind_calc_volume_indexes(in.p.volume_index_period, in.w.count, in.w.start, in.dow.close, in.dow.volume,
                            {o.pvi, o.nvi, o.pvi_average, o.nvi_average});
}

void money_flow_rsi(const Inputs& in, MarketOutputs& o) {
    ind_calc_money_flow_rsi(in.p.mf_rsi_period, in.w.count, o.money_flow_rsi, in.dow.high, in.dow.low, in.dow.close,
                            in.dow.volume);
}

void volume(const Inputs& in, MarketOutputs& o) {
    // Kind 0 is the one that uses the period: 9 gives a factor of 2 / 10 = 0.2. The average is
    // seeded from bar start - 1, so start must be at least 1.
    ind_calc_volume_ema(0, in.p.volume_period, in.w.count, in.w.start, in.dow.volume, o.volume_average);
}

void split_volume(const Inputs& in, MarketOutputs& o) {
    ind_calc_split_volume_ema(in.p.split_vol_period, in.w.count, in.w.start, in.dow.close, in.dow.volume,
                              o.split_volume_average);
}

void moving_average(const Inputs& in, MarketOutputs& o) {
    ind_calc_moving_average(in.p.ma_period, in.w.count, in.charted.close, in.w.average_from, o.moving_average);
}

void ad_line(const Inputs& in, MarketOutputs& o) {
    ind_calc_ad_line(in.w.count, in.breadth, o.ad_line);
}

// Serves types 11 and 12: the summation adds up the oscillator from bar 0, so both come from the
// same pass.
void ad_oscillator(const Inputs& in, MarketOutputs& o) {
    ind_calc_ad_oscillator(in.p.ad_osc_short, in.p.ad_osc_long, in.w.count, in.breadth, o.ad_oscillator,
                           o.summation_index);
}

void high_low(const Inputs& in, MarketOutputs& o) {
    ind_calc_high_low(in.p.high_low_period, in.w.count, in.w.start, in.breadth, o.high_low);
}

// Fills both ratio lines, indexed by bar. If the index is 50 and the Dow 1000 on the first bar
// with both prices, the base is 0.05; a later 66 against 1100 gives 0.06 / 0.05 * 100 = 120.
void relative_strength_lines(const Inputs& in, MarketOutputs& o) {
    ind_calc_market_rs(in.w.count, in.dow.close, market_series.sp500.close, market_series.nyse.close, o.rs_sp_line,
                       o.rs_nyse_line);
}

void rs_sp(const Inputs& in, MarketOutputs& o) {
    // The ratio line is the MACD's input and is rebuilt here, so this panel does not depend on
    // another having run first.
    relative_strength_lines(in, o);
    ind_calc_macd(in.p.rs_sp_fast, in.p.rs_sp_slow, in.p.rs_sp_signal, in.w.count, in.w.start, o.rs_sp_line,
                  o.rs_sp_macd, o.rs_sp_signal, o.rs_sp_histogram);
}

void rs_nyse(const Inputs& in, MarketOutputs& o) {
    relative_strength_lines(in, o);
    ind_calc_macd(in.p.rs_nyse_fast, in.p.rs_nyse_slow, in.p.rs_nyse_signal, in.w.count, in.w.start, o.rs_nyse_line,
                  o.rs_nyse_macd, o.rs_nyse_signal, o.rs_nyse_histogram);
}

void accum_distribution(const Inputs& in, MarketOutputs& o) {
    ind_calc_accum_distribution(in.w.count, in.dow.high, in.dow.low, in.dow.close, in.dow.volume, o.accum_distribution);
}

void rsi(const Inputs& in, MarketOutputs& o) {
    ind_calc_rsi(in.p.rsi_period, in.w.count, 0, o.rsi, in.dow.close);
}

// The market chart's Volume Oscillator takes the factor 0.072 for its long average of the volume.
void volume_oscillator(const Inputs& in, MarketOutputs& o) {
    // The two constants are smoothing factors in hundredths, not periods: 10 means 0.10, and a
    // larger one follows the volume faster.
    ind_calc_volume_oscillator(in.p.vol_osc_c1, in.p.vol_osc_c2, 0, in.w.count, in.w.start, in.dow.close, in.dow.volume,
                               o.volume_oscillator);
}

void updown_volume(const Inputs& in, MarketOutputs& o) {
    ind_calc_updown_volume_osc(in.p.ud_osc_short, in.p.ud_osc_long, in.w.count, in.w.start, in.breadth,
                               o.updown_volume_osc);
}

void bollinger(const Inputs& in, MarketOutputs& o) {
    ind_calc_bollinger_bands(in.p.bollinger_days, in.p.bollinger_width, in.w.count, in.charted.close,
                             o.bollinger_average, o.bollinger_half_width);
}

void ad_indicator(const Inputs& in, MarketOutputs& o) {
    ind_calc_ad_indicator(in.p.ad_indicator_period, in.w.count, in.w.start, in.breadth, o.ad_indicator);
}

void stochastic(const Inputs& in, MarketOutputs& o) {
    ind_calc_stochastic(in.p.stoch_period, in.w.count, o.stochastic, in.dow.high, in.dow.low, in.dow.close);
}

void sk_sd(const Inputs& in, MarketOutputs& o) {
    // The smoothing below reads o.stochastic, so it is refreshed first, with stoch_period,
    // replacing what was there.
    stochastic(in, o);
    // The count here is of output elements, not bars: 438 bars leave 438 - 180 = 258.
    ind_calc_sk_sd(in.p.sksd_period, in.w.count - first_output_day, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
}

void traders_index(const Inputs& in, MarketOutputs& o) {
    ind_calc_traders_index(in.p.trin_period, in.w.count, in.w.start, in.breadth, o.traders_index);
    // Limiting comes after the averaging, so a cut value never feeds the next bar's average. An
    // average of 1.5 becomes 1.2 and one of 0.5 becomes 0.75, while 0 stays 0.
    if (in.w.printed) ind_limit_traders_index(in.w.first_shown, in.w.count, o.traders_index);
}

void zigzag(const Inputs& in, MarketOutputs& o) {
    // With 5 percent, a rise from a low of 100 turns only above 100 + 5 + 1 = 106, a fall from a
    // high of 100 below 95.
    ind_calc_zigzag(in.p.zigzag_percent, in.w.count, in.w.count - first_output_day, in.charted.close, o.zigzag);
}

// By type, from 1.
constexpr Compute computations[market_chart_type::count] = {
    macdi,
    directional,
    volume_accum,
    on_balance,
    volume_indexes,
    money_flow_rsi,
    volume,
    split_volume,
    moving_average,
    ad_line,
    ad_oscillator,
    ad_oscillator,
    high_low,
    rs_sp,
    macdi,
    adx,
    accum_distribution,
    on_balance,
    volume_indexes,
    rsi,
    volume_oscillator,
    updown_volume,
    bollinger,
    ad_indicator,
    sk_sd,
    stochastic,
    traders_index,
    rs_nyse,
    zigzag,
};

}  // namespace

// Starting at bar 101 gives the averages that honour start 79 bars to settle before the first
// output at bar 180.
void mkt_calc_indicator(int type, char index_letter, int first_shown, const MktParams& params, MarketOutputs& out) {
    mkt_calc_indicator_in(type, index_letter,
                          {.count = chart_days, .start = 101, .first_shown = first_shown, .printed = true}, params,
                          out);
}

void mkt_calc_indicator_in(int type, char index_letter, const MarketWindow& window, const MktParams& params,
                           MarketOutputs& out) {
    if (type < 1 || type > market_chart_type::count) return;
    // The adapters must take their constants from this copy: ema_factor, for one, divides by n + 1
    // without checking n.
    const MktParams usable = mkt_usable_params(params);
    const IndexPrices charted = mkt_index_prices(index_letter);
    // Without prices for the letter no panel is computed, not even one that reads only the Dow or
    // the breadth, and out stays as it was.
    if (charted.close.empty()) return;
    const Inputs in{chart_series, market_series.breadth, charted, usable, window};
    // Types count from 1 and the table from 0, so type 12 runs entry 11, ad_oscillator. The table
    // must keep the order of market_chart_type; a dropped entry would shift those after it and
    // leave a null pointer at the end.
    computations[type - 1](in, out);
}
