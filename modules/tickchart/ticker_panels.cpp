// The ticker chart's 29 panel kinds: for each its title, status text, computation and plotter, and the ticker's own
// page header, closing-price title, price panel and volume panel.
#include "modules/tickchart/ticker_panels.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/oscillators.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/indicators/zigzag.h"
#include "charts/plot/page_top.h"
#include "charts/plot/panel_plotters.h"
#include "charts/plot/price_panel.h"
#include "charts/series/compare_loader.h"
#include "charts/series/symbol_lists.h"
#include "charts/series/tic_params.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "data/prices/price_text.h"

// Filled by pchart_print_ticker_chart before anything is plotted. The page header reads the name
// from here because the driver hands it dates and a page number but no symbol.
SymbolFile ticker_chart_file;

namespace {

// Passed as the start position to the calculations that take one, together with count as the
// length of the history. The price series are indexed by day slot up to chart_days - 1, the newest
// day.
constexpr int start_day = 101;
constexpr int count = chart_days;

ChartSeries& s = chart_series;
// The outputs are shared by all panels and overwritten by each calculation. Every plotter below
// therefore computes its series immediately before drawing and relies on nothing left by an
// earlier panel.
IndicatorOutputs& o = indicator_outputs;
const TicParams& p = tic_params;

// The price panel as built for the chart's first page; the later pages print it again.
PanelBitmap price_bitmap;

// The charted symbol's index (kind 1) or group (kind 2); empty when its file has none to give.
std::string compared_symbol(int kind, const char* symbol) {
    // Both buffers start as zeros and hold eight characters plus the terminator, so a name that is
    // not filled in comes back as an empty string.
    char index[9] = {}, group[9] = {};
    tick_read_index_group_symbols(kind, symbol, index, group);
    return kind == symbol_part::index ? index : group;
}

// Serves types 1 and 15. One calculation yields the two lines and their histogram, and the type
// chooses which is drawn.
void pchart_panel_macdi(int type, DayNumber first, const char*) {
    ind_calc_macd(p.macd_fast, p.macd_slow, p.macd_signal, count, start_day, s.close, o.macd, o.macd_signal,
                  o.macd_histogram);
    if (type == 15) {
        pchart_plot_histogram(first, o.macd_histogram, type);
    } else {
        pchart_plot_two_lines(first, o.macd, o.macd_signal, type, style_top_line);
    }
}

// Serves types 2 and 16, which use different periods and a different mode argument: 0 for the
// movement histogram, 1 for the ADX and ADXR lines. The same three outputs are passed both times,
// but each type draws just the ones belonging to its mode.
void pchart_panel_directional(int type, DayNumber first, const char*) {
    const DirectionalOutputs out{o.directional_movement, o.adx, o.adxr};
    if (type == 2) {
        ind_calc_directional_movement(p.dm_period, 0, count, start_day, s.high, s.low, s.close, out);
        pchart_plot_histogram(first, o.directional_movement, type);
    } else {
        ind_calc_directional_movement(p.adx_period, 1, count, start_day, s.high, s.low, s.close, out);
        pchart_plot_two_lines(first, o.adx, o.adxr, type, style_percent);
    }
}

// Serves types 3, 17 and 18. The money flow is calculated first because type 17 derives its
// oscillator from the running total made here.
void pchart_panel_money_flow(int type, DayNumber first, const char*) {
    ind_calc_money_flow(count, s, o.money_flow_total, o.money_flow);
    if (type == 3) {
        pchart_plot_line(first, o.money_flow, style_plain, type);
    } else if (type == 17) {
        // The input is itself an output series, not a full price history, so its length is
        // output_days where the price calculations use count.
        ind_calc_money_flow_osc(p.mf_osc_period, output_days, o.money_flow_total, o.money_flow_osc);
        pchart_plot_histogram(first, o.money_flow_osc, type);
    } else {
        ind_calc_accum_distribution(count, s.high, s.low, s.close, s.volume, o.accum_distribution);
        pchart_plot_line(first, o.accum_distribution, style_plain, type);
    }
}

void pchart_panel_volume_accum(int type, DayNumber first, const char*) {
    ind_calc_volume_accum_pct(p.vol_accum_period, count, o.volume_accum_pct, s.high, s.low, s.close, s.volume);
    pchart_plot_histogram(first, o.volume_accum_pct, type);
}

// Serves types 5 and 19: the percentage and the plain balance come from the same call, with the
// percentage as a histogram and the balance as a line.
void pchart_panel_on_balance(int type, DayNumber first, const char*) {
    ind_calc_on_balance_volume(p.obv_pct_period, count, o.obv_pct, s.close, s.volume, o.obv);
    if (type == 5) {
        pchart_plot_histogram(first, o.obv_pct, type);
    } else {
        pchart_plot_line(first, o.obv, style_plain, type);
    }
}

// Serves types 6 and 20. Both indexes and their averages are always computed, in the brace order
// positive, negative, positive average, negative average; swapping entries would plot the wrong
// pair without a compile error.
void pchart_panel_volume_indexes(int type, DayNumber first, const char*) {
    ind_calc_volume_indexes(p.volume_index_period, count, start_day, s.close, s.volume,
                            {o.pvi, o.nvi, o.pvi_average, o.nvi_average});
    if (type == 6) {
        pchart_plot_two_lines(first, o.pvi, o.pvi_average, type, style_top_line);
    } else {
        pchart_plot_two_lines(first, o.nvi, o.nvi_average, type, style_top_line);
    }
}

void pchart_panel_money_flow_rsi(int type, DayNumber first, const char*) {
    ind_calc_money_flow_rsi(p.mf_rsi_period, count, o.money_flow_rsi, s.high, s.low, s.close, s.volume);
    pchart_plot_oscillator(first, o.money_flow_rsi, type);
}

// The average is computed here and handed to pchart_volume_panel, which draws the volume itself.
void pchart_panel_volume(int type, DayNumber first, const char*) {
    ind_calc_volume_ema(0, p.volume_period, count, start_day, s.volume, o.volume_average);
    pchart_volume_panel(first, o.volume_average, type);
}

void pchart_panel_trading_channel(int type, DayNumber first, const char*) {
    ind_calc_trading_channel(p.channel_period, p.channel_smooth, count, start_day, s, o.trading_channel);
    pchart_plot_line(first, o.trading_channel, style_plain, type);
}

void pchart_panel_split_volume_average(int type, DayNumber first, const char*) {
    ind_calc_split_volume_ema(p.split_vol_period, count, start_day, s.close, s.volume, o.split_volume_average);
    pchart_plot_line(first, o.split_volume_average, style_plain, type);
}

// Draws the high-low bars with the average over them. Unlike the calculations that begin at
// start_day, this one is given first_printed_day.
void pchart_panel_moving_average(int type, DayNumber first, const char*) {
    ind_calc_moving_average(p.ma_period, count, s.close, first_printed_day, o.moving_average);
    pchart_plot_bars_with_line(first, s.high, s.low, o.moving_average, type, 0);
}

// Serves types 26 and 12. The stochastic must come first in both cases, since type 12 makes SK and
// SD from it.
void pchart_panel_stochastic(int type, DayNumber first, const char*) {
    ind_calc_stochastic(p.stoch_period, count, o.stochastic, s.high, s.low, s.close);
    if (type == 26) {
        pchart_plot_oscillator(first, o.stochastic, type);
        return;
    }
    ind_calc_sk_sd(p.sksd_period, output_days, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
    pchart_plot_two_lines(first, o.sk, o.sd, type, style_top_line);
}

// Serves type 13 against the index and type 14 against the group. The comparison fills compare.rs,
// and the MACD is then run over that ratio line instead of the closes, so the order of the two
// calculations matters.
void pchart_panel_relative_strength(int type, DayNumber first, const char* symbol) {
    const bool index = type == 13;
    CompareSeries& compare = index ? chart_compare.index : chart_compare.group;
    const std::string other = compared_symbol(index ? symbol_part::index : symbol_part::group, symbol);
    // The weekly setting of the charted ticker is passed on, so that the compared symbol is read
    // on the same time scale.
    ind_calc_relative_strength_line(other.c_str(), s.weekly, count, s, compare);
    // Index and group keep separate outputs and separate periods. The single test on the type must
    // select all of them alike, or a panel would mix the two comparisons.
    IndicatorSeries& macd = index ? o.rs_index_macd : o.rs_group_macd;
    IndicatorSeries& signal = index ? o.rs_index_signal : o.rs_group_signal;
    IndicatorSeries& histogram = index ? o.rs_index_histogram : o.rs_group_histogram;
    if (index) {
        ind_calc_macd(p.rs_index_fast, p.rs_index_slow, p.rs_index_signal, count, start_day, compare.rs, macd, signal,
                      histogram);
    } else {
        ind_calc_macd(p.rs_group_fast, p.rs_group_slow, p.rs_group_signal, count, start_day, compare.rs, macd, signal,
                      histogram);
    }
    pchart_plot_two_lines(first, macd, signal, type, style_top_line);
}

// Drawn with the percent style, as the RSI is bounded between 0 and 100.
void pchart_panel_rsi(int type, DayNumber first, const char*) {
    ind_calc_rsi(p.rsi_period, count, 0, o.rsi, s.close);
    pchart_plot_line(first, o.rsi, style_percent, type);
}

void pchart_panel_volume_oscillator(int type, DayNumber first, const char*) {
    // The printed ticker chart weighs the volume the second way; the market chart the first.
    ind_calc_volume_oscillator(p.vol_osc_c1, p.vol_osc_c2, 1, count, start_day, s.close, s.volume, o.volume_oscillator);
    pchart_plot_histogram(first, o.volume_oscillator, type);
}

void pchart_panel_volume_price_trend(int type, DayNumber first, const char*) {
    ind_calc_volume_price_trend(p.vpt_period, count, start_day, s, o.volume_price_trend);
    pchart_plot_line(first, o.volume_price_trend, style_plain, type);
}

void pchart_panel_split_volume(int type, DayNumber first, const char*) {
    // Zeroed and local because no other panel uses this series. It is filled by
    // ind_split_volume_series below and drawn before it goes out of scope.
    IndicatorSeries split{};
    ind_split_volume_series(split);
    pchart_plot_histogram(first, split, type);
}

// The bands are handed over as a centre line and a half width, not as two edges. With an average
// of 50 and a half width of 4 they lie at 46 and 54.
void pchart_panel_bollinger(int type, DayNumber first, const char*) {
    ind_calc_bollinger_bands(p.bollinger_days, p.bollinger_width, count, s.close, o.bollinger_average,
                             o.bollinger_half_width);
    pchart_plot_price_bands(first, o.bollinger_average, o.bollinger_half_width, type, s.high, s.low);
}

// Serves type 27 for the index and type 28 for the group, showing the compared symbol's own bars
// with its average.
void pchart_panel_compared_average(int type, DayNumber first, const char* symbol) {
    const bool index = type == 27;
    CompareSeries& compare = index ? chart_compare.index : chart_compare.group;
    const std::string other = compared_symbol(index ? symbol_part::index : symbol_part::group, symbol);
    // Called for the prices it loads into compare, not for the ratio line. Repeating the call here
    // means the panel does not depend on type 13 or 14 having been printed earlier.
    ind_calc_relative_strength_line(other.c_str(), s.weekly, count, s, compare);
    IndicatorSeries& average = index ? o.index_average : o.group_average;
    ind_calc_ema(index ? p.index_ma_period : p.group_ma_period, count, start_day, compare.close, average);
    pchart_plot_bars_with_line(first, compare.high, compare.low, average, type, first_output_day);
}

// The turning size is a percentage from the parameters, and the closes are the input, so highs and
// lows within a day do not make a turn.
void pchart_panel_zigzag(int type, DayNumber first, const char*) {
    ind_calc_zigzag(p.zigzag_percent, count, output_days, s.close, o.zigzag);
    pchart_plot_line(first, o.zigzag, style_plain, type);
}

// An entry's position is its type number counted from 1, and the plotters test those numbers. The
// fifteenth entry, for example, reaches pchart_panel_macdi as type 15 and gives the histogram;
// moved elsewhere, the same function would draw the two lines. needs_volume marks the panels
// computed from volume, and fields left out take the defaults of ChartPanel. Types 27 and 28 have
// an empty title here.
constexpr ChartPanel ticker_panels[] = {
    {.title = "MACDI", .status = "Plotting MACDI", .plot = pchart_panel_macdi},
    {.title = "Directional Movement", .status = "Plotting Directional Movement", .plot = pchart_panel_directional},
    {.title = "Money Flow",
     .padded = false,
     .status = "Plotting Money Flow",
     .needs_volume = true,
     .plot = pchart_panel_money_flow},
    {.title = "Volume Accumulation Percent",
     .status = "Plotting Volume Accumulation Pct.",
     .needs_volume = true,
     .plot = pchart_panel_volume_accum},
    {.title = "On Balance Volume Percent",
     .status = "Plotting On Balance Volume Pct.",
     .needs_volume = true,
     .plot = pchart_panel_on_balance},
    {.title = "Positive Volume Index",
     .status = "Plotting Positive Volume Index",
     .needs_volume = true,
     .plot = pchart_panel_volume_indexes},
    {.title = "Money*Flow RSI~",
     .status = "Plotting Money Flow RSI",
     .needs_volume = true,
     .plot = pchart_panel_money_flow_rsi},
    {.title = "Volume", .status = "Plotting Volume", .needs_volume = true, .plot = pchart_panel_volume},
    {.title = "Trading Channel", .status = "Plotting Trading Channel", .plot = pchart_panel_trading_channel},
    {.title = "Split Volume Moving Average",
     .status = "Plotting Split Vol. Mov. Avg.",
     .needs_volume = true,
     .plot = pchart_panel_split_volume_average},
    {.title = "Moving Average", .status = "Plotting Moving Average", .plot = pchart_panel_moving_average},
    {.title = "SK-SD", .status = "Plotting SK-SD", .plot = pchart_panel_stochastic},
    {.title = "Relative Strength",
     .status = "Plotting Relative Strength Index",
     .plot = pchart_panel_relative_strength},
    {.title = "Relative Strength",
     .status = "Plotting Relative Strength Group",
     .plot = pchart_panel_relative_strength},
    {.title = "MACDI Oscillator", .status = "Plotting MACDI Oscillator", .plot = pchart_panel_macdi},
    {.title = "Average Directional Movement",
     .status = "Plotting Average Dir. Movement",
     .plot = pchart_panel_directional},
    {.title = "Money*Flow Oscillator",
     .status = "Plotting Money Flow Oscillator",
     .needs_volume = true,
     .plot = pchart_panel_money_flow},
    {.title = "Accumulation Distribution",
     .padded = false,
     .status = "Plotting Accumulation Distribution",
     .needs_volume = true,
     .plot = pchart_panel_money_flow},
    {.title = "On Balance Volume",
     .padded = false,
     .status = "Plotting On Balance Volume",
     .needs_volume = true,
     .plot = pchart_panel_on_balance},
    {.title = "Negative Volume Index",
     .status = "Plotting Negative Volume Index",
     .needs_volume = true,
     .plot = pchart_panel_volume_indexes},
    {.title = "Relative Strength", .status = "Plotting Relative Strength", .plot = pchart_panel_rsi},
    {.title = "Volume Oscillator",
     .status = "Plotting Volume Oscillator",
     .needs_volume = true,
     .plot = pchart_panel_volume_oscillator},
    {.title = "Volume Price Trend",
     .status = "Plotting Volume Price Trend",
     .needs_volume = true,
     .plot = pchart_panel_volume_price_trend},
    {.title = "Split Volume",
     .padded = false,
     .status = "Plotting Split Volume",
     .needs_volume = true,
     .plot = pchart_panel_split_volume},
    {.title = "Bollinger Bands", .status = "Plotting Bollinger Bands", .plot = pchart_panel_bollinger},
    {.title = "Stochastic", .status = "Plotting Stochastic", .plot = pchart_panel_stochastic},
    {.title = "", .status = "Plotting Index", .plot = pchart_panel_compared_average},
    {.title = "", .status = "Plotting Group", .plot = pchart_panel_compared_average},
    {.title = "ZigZag", .status = "Plotting ZigZag", .plot = pchart_panel_zigzag},
};
// Catches an entry added or removed without changing chart_types, but not two entries that changed
// places.
static_assert(std::size(ticker_panels) == chart_types);

}  // namespace

// Ties the table and the ticker's own page header and price panel to the shared driver, which
// calls them through these pointers. Other kinds of chart can use the same driver with a
// description of their own.
const ChartProgram ticker_chart_program{
    .panels = ticker_panels,
    .closing_title = "Closing Price  (keep this string this length)",
    .legend = pchart_indicator_legend,
    .page_header = pchart_ticker_page_header,
    .price_panel = pchart_price_panel,
    .legend_end_type = 31,
    .esc_on_every_type = false,
};

// Depends on ticker_chart_file being filled for the current ticker; called earlier, it would print
// an empty or previous name.
void pchart_ticker_page_header(DayNumber first_shown, DayNumber newest, int page) {
    const std::string short_title = std::string("ZEQ TICKER CHART-") + ticker_chart_file.name;
    pchart_print_page_header("ZEQ Varentis  T I C K E R   C H A R T", short_title.c_str(), first_shown, newest, page);
}

// Call after the history is loaded: the price comes from the last slot of chart_series, while the
// symbol, name and display format come from the file record.
void pchart_closing_price_title(const SymbolFile& file) {
    char price[32];
    tick_format_price(chart_series.close[chart_days - 1], file.display, price);
    // A long name is cut rather than let run past the title's room.
    pchart_set_closing_title(file.symbol, file.name, price);
}

// The bitmap outlives the call and is shared by all charts. The first page of each chart must
// therefore ask for a build, or the panel of the ticker before it would be printed again.
void pchart_price_panel(DayNumber first_shown, int build) {
    const PriceBars bars{s.high, s.low, s.close, s.range_high, s.range_low};
    pchart_print_price_panel(price_bitmap, first_shown, build, bars, ticker_envelope);
}

// Sends one indicator through the ticker table by its type number, with the symbol that the
// comparison panels need to find their index or group.
void pchart_plot_indicator(int type, DayNumber first_shown, const char* symbol) {
    pchart_plot_panel(ticker_chart_program, type, first_shown, symbol);
}

void pchart_volume_panel(DayNumber first_shown, std::span<const float> average, int type) {
    pchart_draw_volume_panel(first_shown, average, type, true);
}

// Gives each day's volume a sign from the change in close. Closes of 10, 9, 9, 11 with volumes
// 500, 300, 200 on the last three days give -500, 300, 200: an unchanged close counts as positive.
void ind_split_volume_series(std::span<float> out) {
    // Day slots are shifted so that first_output_day lands in out[0]. The span must hold at least
    // chart_days - first_output_day values, and first_output_day must be at least 1 because the
    // day before is read.
    for (int d = first_output_day; d < chart_days; ++d) {
        float& v = out[d - first_output_day];
        v = 0.0f;
        // A day without a positive close stays at 0 whatever its volume. Written as a negated
        // test, it also skips a close that is not a number.
        if (!(s.close[d] > 0)) continue;
        v = static_cast<float>(s.volume[d]);
        // After a day whose close is 0, the comparison is false, so the first day following a gap
        // keeps its volume positive.
        if (s.close[d] < s.close[d - 1]) v = -v;
    }
}
