// The market chart's 29 panel kinds, each its title, status text and plotter over the market computations, and the
// market's own page header, closing-price title, legends, price panel and volume panel.
#include "modules/mktchart/market_panels.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "charts/market/market_chart_types.h"
#include "charts/market/market_series.h"
#include "charts/plot/page_top.h"
#include "charts/plot/panel_plotters.h"
#include "charts/plot/panel_titles.h"
#include "charts/plot/price_panel.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "data/prices/price_text.h"

// Supplies the market chart's part of the shared chart driver: a table of panels, a table of
// legends, and the callbacks for the page header, the closing title and the price panel. A plotter
// first runs compute, which fills the shared outputs for its type, and then hands the series it
// needs to a plotting routine. Panels and legends are both arranged by type, so a change to one
// table has to be matched in the other. The header and the price panel read the global index name,
// which must therefore be filled by mkt_index_names before the driver starts.
MarketIndexName market_chart_index;

namespace {

namespace mt = market_chart_type;
// Short name for the shared results that compute writes and the plotters read.
// pchart_print_market_chart clears them before it loads the history, so a chart does not start
// with the figures of an earlier one.
MarketOutputs& o = market_outputs;

// The price panel as built for the chart's first page; the later pages print it again.
PanelBitmap price_bitmap;

struct IndexRow {
    char letter;
    const char* symbol;
    const char* name;
};
// The texts are copied with strcpy into MarketIndexName, so a symbol may have 7 characters and a
// name 23, plus the closing zero. The longest name here, "Dow Jones Industrials", has 21.
constexpr IndexRow index_rows[] = {
    {'D', "INDU", "Dow Jones Industrials"},
    {'N', "NYA", "NYSE"},
    {'S', "SPX", "S&P 500"},
};

// The computation of the type over the loaded market, for the index of the symbol's first letter.
void compute(int type, const char* symbol) {
    // The symbol must not be empty for a useful result, since its first character alone is passed
    // on to select the index. The constants are the loaded mkt_params, and the results land in o,
    // so this call comes before a plotter reads a series.
    mkt_calc_indicator(type, *symbol, chart_series.first_shown, mkt_params, o);
}

// The prices of the index by the same first letter that compute uses, so that the bars and the
// line drawn over them belong to one index.
IndexPrices charted(const char* symbol) {
    return mkt_index_prices(*symbol);
}

// Serves two rows of the panel table: the oscillator type is drawn as a histogram of its own
// series, and the other type as the MACD with its signal line.
void panel_macdi(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    if (type == mt::macdi_oscillator) {
        pchart_plot_histogram(first, o.macd_histogram, type);
    } else {
        pchart_plot_two_lines(first, o.macd, o.macd_signal, type, style_top_line);
    }
}

// The split follows the type again: Directional Movement is a histogram, and the Average
// Directional Movement row draws the ADX with the ADXR on a percent style.
void panel_directional(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    if (type == mt::directional_movement) {
        pchart_plot_histogram(first, o.directional_movement, type);
    } else {
        pchart_plot_two_lines(first, o.adx, o.adxr, type, style_percent);
    }
}

// A histogram of the one series that the type computes.
void panel_histogram(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    const IndicatorSeries* series = nullptr;
    switch (type) {
        case mt::volume_accum_pct:
            series = &o.volume_accum_pct;
            break;
        case mt::ad_oscillator:
            series = &o.ad_oscillator;
            break;
        case mt::volume_oscillator:
            series = &o.volume_oscillator;
            break;
        default:
            // The default stands for the Up/Down Volume type, the fourth row that uses this
            // plotter. Another histogram type added to the panel table needs a case of its own, or
            // this series would be drawn under its title.
            series = &o.updown_volume_osc;
            break;
    }
    pchart_plot_histogram(first, *series, type);
}

// The ticker chart's On Balance Volume panel, fed with the market's total volume.
void panel_on_balance(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    if (type == mt::obv_pct) {
        pchart_plot_histogram(first, o.obv_pct, type);
    } else {
        pchart_plot_line(first, o.obv, style_plain, type);
    }
}

// Both volume indexes come with their average and share one period in the legend table,
// volume_index_period; the type decides which pair is drawn.
void panel_volume_indexes(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    if (type == mt::positive_volume_index) {
        pchart_plot_two_lines(first, o.pvi, o.pvi_average, type, style_top_line);
    } else {
        pchart_plot_two_lines(first, o.nvi, o.nvi_average, type, style_top_line);
    }
}

void panel_zero_to_hundred(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    // Stochastic and Money Flow RSI share the oscillator plotter. The conditional picks between
    // the two series after compute has filled the one for this type.
    pchart_plot_oscillator(first, type == mt::stochastic ? o.stochastic : o.money_flow_rsi, type);
}

void panel_volume(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    // The average handed over is the one compute has just written, so the two calls cannot change
    // places.
    pchart_market_volume_panel(first, o.volume_average, type);
}

// A line of the one series that the type computes, with the style of its row.
void panel_line(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    // The rows pair a type with a reference into o and a line style, so no series is copied. A new
    // line panel needs a row here as well as one in market_panels.
    const struct {
        int type;
        const IndicatorSeries& series;
        int style;
    } lines[] = {
        {mt::split_volume, o.split_volume_average, style_plain},
        {mt::ad_line, o.ad_line, style_plain},
        {mt::summation_index, o.summation_index, style_plain},
        {mt::high_low, o.high_low, style_plain},
        {mt::accum_distribution, o.accum_distribution, style_plain},
        {mt::rsi, o.rsi, style_percent},
        {mt::ad_indicator, o.ad_indicator, style_plain},
        {mt::traders_index, o.traders_index, style_top_line},
        {mt::zigzag, o.zigzag, style_plain},
    };
    // The types in the rows differ, so at most one line is plotted. A type without a row is
    // computed but draws nothing.
    for (const auto& line : lines)
        if (line.type == type) pchart_plot_line(first, line.series, line.style, type);
}

void panel_moving_average(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    // The moving average is drawn with the high and low of the charted index, which are not part
    // of o and have to be fetched separately.
    const IndexPrices index = charted(symbol);
    pchart_plot_bars_with_line(first, index.high, index.low, o.moving_average, type, 0);
}

// The S&P and NYSE comparisons keep separate MACD and signal series in o, matching their separate
// fast, slow and signal constants in the legend table.
void panel_relative_strength(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    if (type == mt::rs_sp) {
        pchart_plot_two_lines(first, o.rs_sp_macd, o.rs_sp_signal, type, style_top_line);
    } else {
        pchart_plot_two_lines(first, o.rs_nyse_macd, o.rs_nyse_signal, type, style_top_line);
    }
}

// The plotter receives the average and the half width of the band, not finished upper and lower
// lines, together with the index's high and low.
void panel_bollinger(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    const IndexPrices index = charted(symbol);
    pchart_plot_price_bands(first, o.bollinger_average, o.bollinger_half_width, type, index.high, index.low);
}

void panel_sk_sd(int type, DayNumber first, const char* symbol) {
    compute(type, symbol);
    pchart_plot_two_lines(first, o.sk, o.sd, type, style_top_line);
}

// Every selected panel is drawn: the market always has its volume.
constexpr ChartPanel market_panels[] = {
    {.title = "MACDI", .status = "Plotting MACDI", .status_column = 32, .plot = panel_macdi},
    {.title = "Directional Movement",
     .status = "Plotting Directional Movement",
     .status_column = 25,
     .plot = panel_directional},
    {.title = "Volume Accumulation Percent",
     .status = "Plotting Volume Accumulation Pct.",
     .status_column = 23,
     .plot = panel_histogram},
    {.title = "On Balance Volume Percent",
     .status = "Plotting On Balance Volume Pct.",
     .status_column = 24,
     .plot = panel_on_balance},
    {.title = "Positive Volume Index",
     .status = "Plotting Positive Volume Index",
     .status_column = 24,
     .plot = panel_volume_indexes},
    {.title = "Money*Flow RSI~",
     .status = "Plotting Money Flow RSI",
     .status_column = 28,
     .plot = panel_zero_to_hundred},
    {.title = "Volume", .status = "Plotting Volume", .status_column = 32, .plot = panel_volume},
    {.title = "Split Volume Moving Average",
     .status = "Plotting Split Vol. Mov. Avg.",
     .status_column = 25,
     .plot = panel_line},
    {.title = "Moving Average", .status = "Plotting Moving Average", .status_column = 28, .plot = panel_moving_average},
    {.title = "Advance Decline Line",
     .padded = false,
     .status = "Plotting Advance/Decline Line",
     .status_column = 25,
     .plot = panel_line},
    {.title = "Advance Decline Osc.~",
     .status = "Plotting Advance/Decline Osc.",
     .status_column = 25,
     .plot = panel_histogram},
    {.title = "Summation Index",
     .padded = false,
     .status = "Plotting Summation Index",
     .status_column = 28,
     .plot = panel_line},
    {.title = "High/Low Indicator", .status = "Plotting High/Low Indicator", .status_column = 26, .plot = panel_line},
    {.title = "Relative Strength~S&P~",
     .status = "Plotting Relative Strength S&P",
     .status_column = 25,
     .plot = panel_relative_strength},
    {.title = "MACDI Oscillator", .status = "Plotting MACDI Oscillator", .status_column = 27, .plot = panel_macdi},
    {.title = "Average Directional Movement",
     .status = "Plotting Average Dir. Movement",
     .status_column = 25,
     .plot = panel_directional},
    {.title = "Accumulation Distribution",
     .padded = false,
     .status = "Plotting Accumulation Distribution",
     .status_column = 23,
     .plot = panel_line},
    {.title = "On Balance Volume",
     .padded = false,
     .status = "Plotting On Balance Volume",
     .status_column = 27,
     .plot = panel_on_balance},
    {.title = "Negative Volume Index",
     .status = "Plotting Negative Volume Index",
     .status_column = 25,
     .plot = panel_volume_indexes},
    {.title = "Relative Strength", .status = "Plotting Relative Strength", .status_column = 27, .plot = panel_line},
    {.title = "Volume Oscillator",
     .status = "Plotting Volume Oscillator",
     .status_column = 27,
     .plot = panel_histogram},
    {.title = "Up/Down Volume",
     .padded = false,
     .status = "Plotting Up/Down Volume Oscillator",
     .status_column = 23,
     .plot = panel_histogram},
    {.title = "Bollinger Bands", .status = "Plotting Bollinger Bands", .status_column = 27, .plot = panel_bollinger},
    {.title = "Advance Decline Indicator",
     .status = "Plotting Advance Decline Indicator",
     .status_column = 23,
     .plot = panel_line},
    {.title = "SK-SD", .status = "Plotting SK-SD", .status_column = 33, .plot = panel_sk_sd},
    {.title = "Stochastic", .status = "Plotting Stochastic", .status_column = 30, .plot = panel_zero_to_hundred},
    {.title = "Trader's Index", .status = "Plotting Trader's Index", .status_column = 28, .plot = panel_line},
    {.title = "Relative Strength~NYSE~",
     .status = "Plotting Relative Strength NYSE",
     .status_column = 24,
     .plot = panel_relative_strength},
    {.title = "ZigZag", .status = "Plotting ZigZag", .status_column = 32, .plot = panel_line},
};
// Catches a missing or surplus row, but not two rows that have changed places. The panels start
// with type 1 at index 0, whereas the legends have an empty entry for type 0: Bollinger Bands,
// type 23, is panel row 22 and legend entry 23.
static_assert(std::size(market_panels) == chart_types);

using P = MktParams;

// By type; a count of 0 has no legend.
constexpr LegendSpec<P> market_legends[chart_types + 1] = {
    {},
    legend_days(&P::macd_fast, &P::macd_slow, &P::macd_signal),
    legend_one_day(&P::dm_period),
    legend_one_day(&P::vol_accum_period),
    legend_one_day(&P::obv_pct_period),
    legend_one_day(&P::volume_index_period),
    legend_one_day(&P::mf_rsi_period),
    legend_one_day(&P::volume_period),
    legend_one_day(&P::split_vol_period),
    legend_one_day(&P::ma_period),
    {},
    legend_days(&P::ad_osc_short, &P::ad_osc_long),
    {},
    legend_one_day(&P::high_low_period),
    legend_days(&P::rs_sp_fast, &P::rs_sp_slow, &P::rs_sp_signal),
    legend_days(&P::macd_fast, &P::macd_slow, &P::macd_signal),
    legend_one_day(&P::adx_period),
    {},
    {},
    legend_one_day(&P::volume_index_period),
    legend_one_day(&P::rsi_period),
    legend_volume_osc<P>(),
    legend_days(&P::ud_osc_short, &P::ud_osc_long),
    legend_bollinger<P>(),
    legend_one_day(&P::ad_indicator_period),
    legend_one_day(&P::sksd_period),
    legend_one_day(&P::stoch_period),
    legend_one_day(&P::trin_period),
    legend_days(&P::rs_nyse_fast, &P::rs_nyse_slow, &P::rs_nyse_signal),
    legend_zigzag<P>(),
};

// The driver's callback has no symbol argument, so this adapter takes it from market_chart_index.
void charted_price_panel(DayNumber first_shown, int build) {
    pchart_market_price_panel(first_shown, build, market_chart_index.symbol);
}

}  // namespace

// Binds the tables and callbacks above for pchart_print_chart. The same program is used by
// pchart_market_indicator for a single panel, so both ways of drawing share the table.
const ChartProgram market_chart_program{
    .panels = market_panels,
    .closing_title = "Closing Price  (keep this string this length)",
    .legend = pchart_market_legend,
    .page_header = pchart_market_page_header,
    .price_panel = charted_price_panel,
    .legend_end_type = 30,
    .esc_on_every_type = true,
};

// Both texts are emptied first, so an unknown letter leaves them empty. pchart_print_market_chart
// relies on that: it stops when the symbol has fewer than 3 characters, which NYA and SPX just
// reach.
void mkt_index_names(const char* control, char* symbol_out, char* name_out) {
    *symbol_out = *name_out = 0;
    for (const IndexRow& row : index_rows) {
        // The letters in the rows are distinct, so at most one row is copied although the loop
        // runs to its end. The comparison is case-sensitive: 'd' finds nothing.
        if (row.letter != *control) continue;
        std::strcpy(symbol_out, row.symbol);
        std::strcpy(name_out, row.name);
    }
}

void pchart_market_page_header(DayNumber first_shown, DayNumber newest, int page) {
    // The string stays in a named variable so that the pointer from c_str remains valid during the
    // header call. The index name must already be set, or the title ends at the dash.
    const std::string short_title = std::string("Varentis MARKET CHART-") + market_chart_index.name;
    pchart_print_page_header("ZEQ Varentis  M A R K E T   C H A R T", short_title.c_str(), first_shown, newest, page);
}

void pchart_market_closing_title(const char* symbol, const char* name) {
    const IndexPrices index = mkt_index_prices(*symbol);
    char price[32] = {};
    // The price shown is the close of the last bar, chart_days - 1. An index without series gives
    // an empty close, and the test then formats 0.0 instead of reading past the end.
    tick_format_price(index.close.empty() ? 0.0 : index.close[chart_days - 1], "D", price);
    pchart_set_closing_title(symbol, name, price);
}

void pchart_market_legend_text(int type, const MktParams& params, char* out, int size) {
    *out = 0;
    // The output is already empty here, so both early returns leave a valid empty text. The upper
    // bound is inclusive because the table has chart_types + 1 entries; type 0 is the unused first
    // one.
    if (type < 1 || type > chart_types) return;
    const LegendSpec<MktParams>& spec = market_legends[type];
    // Types 10, 12, 17 and 18 (Advance Decline Line, Summation Index, Accumulation Distribution
    // and On Balance Volume) have an empty entry and end here.
    if (spec.count == 0) return;
    // The figures come from the parameters after mkt_usable_params, not from the raw ones passed
    // in.
    const std::string text = pchart_legend_figures(spec, mkt_usable_params(params));
    // The text is cut to size - 1 characters if it is longer, and is closed with a zero as long as
    // size is at least 1.
    std::snprintf(out, size, "%s", text.c_str());
}

// The unnamed last argument is the symbol that the driver's callback signature carries; the legend
// depends on the type and the constants alone. An empty text is still passed to
// pchart_write_legend, whose result is returned unchanged.
int pchart_market_legend(int type, char* legend_out, int size, const char*) {
    pchart_market_legend_text(type, mkt_params, legend_out, size);
    return pchart_write_legend(legend_out, type);
}

void pchart_market_price_panel(DayNumber first_shown, int build, const char* symbol) {
    const IndexPrices index = mkt_index_prices(*symbol);
    // A first letter that names no series gives empty prices, and the panel is left out before the
    // bars are built.
    if (index.close.empty()) return;
    pchart_index_price_panel(first_shown, build, index.high, index.low, index.close, index.range_high, index.range_low);
}

// Takes the series as spans, so it does not depend on how the index was chosen. The bitmap it
// passes lives at file level because later pages reuse what the first page built.
void pchart_index_price_panel(DayNumber first_shown, int build, std::span<const float> high, std::span<const float> low,
                              std::span<const float> close, float range_high, float range_low) {
    const PriceBars bars{high, low, close, range_high, range_low};
    pchart_print_price_panel(price_bitmap, first_shown, build, bars, market_envelope);
}

// Goes through the panel table, so the type finds its title, status text and plotter there, and
// the plotter does its own computation.
void pchart_market_indicator(int type, DayNumber first_shown, const char* symbol) {
    pchart_plot_panel(market_chart_program, type, first_shown, symbol);
}

void pchart_market_volume_panel(DayNumber first_shown, std::span<const float> average, int type) {
    pchart_draw_volume_panel(first_shown, average, type, false);
}
