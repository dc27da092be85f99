// The ticker chart screen's two value pages: the indicators each selectable row computes with the TicParams, over
// the window in chart_series and the comparisons in chart_compare.
#pragma once

#include "modules/chartscreen/compute/screen_window.h"
#include "modules/chartscreen/compute/value_rows.h"

struct ScreenRowSeries {
    BarSeries macd_percent;  // by bar
    ScreenSeries macd, macd_signal, macd_histogram;
    ScreenSeries directional_movement, adx, adxr;
    BarSeries money_flow_total;  // by bar, kept for the oscillator
    ScreenSeries money_flow, money_flow_osc;
    ScreenSeries volume_accum_pct, obv_pct, obv;
    ScreenSeries pvi, nvi, pvi_average, nvi_average;
    ScreenSeries money_flow_rsi, volume_average, trading_channel, split_volume_average, moving_average;
    ScreenSeries stochastic, sk, sd, sk_minus_sd;
    ScreenSeries rs_index_macd, rs_index_signal, rs_group_macd, rs_group_signal;
    ScreenSeries accum_distribution, rsi, volume_oscillator, volume_price_trend;
    ScreenSeries bollinger_average, bollinger_half_width, index_average, group_average, zigzag;
};

extern ScreenRowSeries screen_rows;

extern const ValueRow ticker_page1_rows[selectable_rows];
extern const ValueRow ticker_page2_rows[selectable_rows];

// The selectable row r (1..15) of page 0 or 1.
const ValueRow& cscr_ticker_row(int page, int row);

// The cells of the selectable rows for cursor day k of the loaded window.
void cscr_ticker_value_page(int page, int k, bool index_symbol, bool names_group, RecomputeFlags& flags,
                            std::span<ValueCell> cells);

// Label row 22 while page 2's row 15 is selected: the ZigZag line at k.
std::string cscr_zigzag_text(int k);
