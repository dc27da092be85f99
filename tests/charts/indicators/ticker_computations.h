// Every computation of a ticker chart over one history, with the default periods, for the tests that compare whole
// sets of results.
#pragma once

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/oscillators.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/indicators/zigzag.h"

// Fills one set of outputs from a single history, which it only reads, so that two sets made from
// the same days can be compared. The calls write into the caller's arrays and return nothing here.
// Their order matters in two places: the smoothing of the stochastic and the money flow oscillator
// take an earlier result as input and must stay below the call that makes it.
inline void compute_ticker_chart(const ChartSeries& s, IndicatorOutputs& o) {
    const int n = chart_days;
    ind_calc_moving_average(21, n, s.close, 200, o.moving_average);
    ind_calc_bollinger_bands(20, 2.0f, n, s.close, o.bollinger_average, o.bollinger_half_width);
    ind_calc_macd(12, 25, 9, n, 101, s.close, o.macd, o.macd_signal, o.macd_histogram);
    ind_calc_ema(21, n, 101, s.close, o.index_average);
    ind_calc_trading_channel(10, 21, n, 101, s, o.trading_channel);
    ind_calc_rsi(7, n, 0, o.rsi, s.close);
    ind_calc_stochastic(21, n, o.stochastic, s.high, s.low, s.close);
    // Works on the stochastic written just above, not on prices, so its length is output_days
    // instead of the whole history.
    ind_calc_sk_sd(3, output_days, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
    ind_calc_zigzag(5, n, output_days, s.close, o.zigzag);
    ind_calc_volume_accum_pct(21, n, o.volume_accum_pct, s.high, s.low, s.close, s.volume);
    ind_calc_money_flow_rsi(10, n, o.money_flow_rsi, s.high, s.low, s.close, s.volume);
    ind_calc_accum_distribution(n, s.high, s.low, s.close, s.volume, o.accum_distribution);
    ind_calc_volume_price_trend(21, n, 101, s, o.volume_price_trend);
    ind_calc_split_volume_ema(19, n, 101, s.close, s.volume, o.split_volume_average);
    ind_calc_volume_ema(0, 21, n, 101, s.volume, o.volume_average);
    ind_calc_money_flow(n, s, o.money_flow_total, o.money_flow);
    // The total keeps the days before the first printed one, so with a period of 21 the first
    // element can be total[180] - total[159].
    ind_calc_money_flow_osc(21, output_days, o.money_flow_total, o.money_flow_osc);
    ind_calc_volume_indexes(21, n, 101, s.close, s.volume, {o.pvi, o.nvi, o.pvi_average, o.nvi_average});
    ind_calc_on_balance_volume(21, n, o.obv_pct, s.close, s.volume, o.obv);
    ind_calc_volume_oscillator(25, 10, 1, n, 101, s.close, s.volume, o.volume_oscillator);
    ind_calc_directional_movement(14, 0, n, 101, s.high, s.low, s.close, {o.directional_movement, o.adx, o.adxr});
    // Both calls get the same three arrays, so where both write an element, this later one decides
    // it.
    ind_calc_directional_movement(14, 1, n, 101, s.high, s.low, s.close, {o.directional_movement, o.adx, o.adxr});
}
