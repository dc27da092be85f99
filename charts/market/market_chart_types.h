// The 29 indicator panels of the market chart: what each computes, from which inputs and constants. The panels
// themselves are drawn by the chart programs.
#pragma once

#include <array>

#include "charts/market/mkt_params.h"
#include "charts/series/chart_series.h"

// The order of the flags of the market chart control string.
namespace market_chart_type {
constexpr int macdi = 1, directional_movement = 2, volume_accum_pct = 3, obv_pct = 4, positive_volume_index = 5,
              money_flow_rsi = 6, volume = 7, split_volume = 8, moving_average = 9, ad_line = 10, ad_oscillator = 11,
              summation_index = 12, high_low = 13, rs_sp = 14, macdi_oscillator = 15, adx = 16, accum_distribution = 17,
              obv = 18, negative_volume_index = 19, rsi = 20, volume_oscillator = 21, updown_volume_osc = 22,
              bollinger = 23, ad_indicator = 24, sk_sd = 25, stochastic = 26, traders_index = 27, rs_nyse = 28,
              zigzag = 29;
constexpr int count = 29;
}  // namespace market_chart_type

// Every output line of the market chart's computations (element k = bar 180 + k unless by bar).
struct MarketOutputs {
    IndicatorSeries macd, macd_signal, macd_histogram;
    IndicatorSeries directional_movement, adx, adxr;
    IndicatorSeries volume_accum_pct, obv_pct, obv, pvi, nvi, pvi_average, nvi_average;
    IndicatorSeries money_flow_rsi, volume_average, split_volume_average, moving_average, accum_distribution;
    IndicatorSeries ad_line, ad_oscillator, summation_index, high_low, ad_indicator, updown_volume_osc;
    IndicatorSeries rs_sp_macd, rs_sp_signal, rs_sp_histogram, rs_nyse_macd, rs_nyse_signal, rs_nyse_histogram;
    IndicatorSeries rsi, volume_oscillator, bollinger_average, bollinger_half_width;
    IndicatorSeries stochastic, sk, sd, sk_minus_sd, traders_index, zigzag;
    std::array<float, chart_days> rs_sp_line{}, rs_nyse_line{};  // by bar
};

extern MarketOutputs market_outputs;

// Runs the computation of one panel type over the loaded market history (438 bars): the Dow Jones bars with the
// market volume, the breadth series, and for the Moving Average, the Bollinger Bands and the ZigZag the index of
// the letter (I, N or S). The constants are held to their limits first. first_shown is the first bar the chart
// shows, from which the Trader's Index is held to its printed range. Another type computes nothing.
void mkt_calc_indicator(int type, char index_letter, int first_shown, const MktParams& params, MarketOutputs& out);

// The history the computations run over: the printed chart's 438 bars from start bar 101, or the chart screen's
// window of 346 bars from start bar 1, whose Trader's Index is not held to the printed range.
struct MarketWindow {
    int count = chart_days;
    int start = 101;
    int first_shown = 0;
    bool printed = true;
    int average_from = first_printed_day;  // the Moving Average's first bar
};
// The same over a window of the history.
void mkt_calc_indicator_in(int type, char index_letter, const MarketWindow& window, const MktParams& params,
                           MarketOutputs& out);
