// The thirty panels of the ticker chart, page by page in the order of the value column's selectable rows.
#include "modules/chartscreen/draw/ticker_panels.h"

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/ticker_rows.h"

namespace {

// Each member given as the argument makes a separate plain function, which is what PanelSource can
// point to. The member is read when the panel is drawn, so the tables always lead to the values
// then in screen_rows. The span owns nothing and stays valid only as long as that storage does.
template <auto member>
PanelSeries row() {
    return screen_rows.*member;
}

PanelSeries index_high() {
    return chart_compare.index.high;
}
PanelSeries index_low() {
    return chart_compare.index.low;
}
// The highs and lows are passed on by day as they are, but the closes carry earlier history in
// front. Dropping 180 elements makes element 0 day 0, and of 346 history values 166 remain. The
// array must hold at least 180 values.
PanelSeries index_close() {
    return PanelSeries(chart_compare.index.close).subspan(180);
}
PanelSeries group_high() {
    return chart_compare.group.high;
}
PanelSeries group_low() {
    return chart_compare.group.low;
}
// Needs the same shift as the index's close, for the same reason.
PanelSeries group_close() {
    return PanelSeries(chart_compare.group.close).subspan(180);
}
// Left unshifted on purpose: cscr_plot_other_bars reads its check series by history index. As it
// is the ticker's own close, index and group bars are left out on days when the ticker has none.
PanelSeries window_close() {
    return chart_series.close;
}

using R = ScreenRowSeries;
using K = PanelKind;

}  // namespace

// Position is meaning here: selectable row n is element n - 1, and the page's skip rules name rows
// by these numbers, so moving an entry means changing the rules too. For an index, down from 2
// meets 3 and lands on 9, and down from 9 meets 10 and lands on 11; upward, 10 leads to 9 and 8 to
// 2. The initialisers must keep the order in which Panel declares its fields.
const Panel ticker_page1_panels[15] = {
    {.title = "   MACDI ", .kind = K::lines, .count = 2, .series1 = row<&R::macd>, .series2 = row<&R::macd_signal>},
    {.title = "   DirMov", .kind = K::histogram, .series1 = row<&R::directional_movement>},
    {.title = "   MnyFlw", .kind = K::lines, .series1 = row<&R::money_flow>, .needs_volume = true},
    {.title = "   VApct ", .kind = K::histogram, .series1 = row<&R::volume_accum_pct>, .needs_volume = true},
    {.title = "   OBVpct", .kind = K::histogram, .series1 = row<&R::obv_pct>, .needs_volume = true},
    {.title = "   P-Vol ",
     .kind = K::lines,
     .count = 2,
     .colour1 = 231,
     .colour2 = 230,
     .series1 = row<&R::pvi>,
     .series2 = row<&R::pvi_average>,
     .needs_volume = true},
    {.title = "   MF RSI",
     .kind = K::oscillator,
     .levels = 0,
     .series1 = row<&R::money_flow_rsi>,
     .needs_volume = true},
    {.title = "   Volume", .kind = K::volume, .series1 = row<&R::volume_average>, .needs_volume = true},
    {.title = "   TCI   ", .kind = K::lines, .series1 = row<&R::trading_channel>},
    {.title = "   SVMA  ", .kind = K::lines, .series1 = row<&R::split_volume_average>, .needs_volume = true},
    {.title = "   MovAvg", .kind = K::average_bars, .series1 = row<&R::moving_average>},
    {.title = "   SK-SD ", .kind = K::lines, .count = 2, .series1 = row<&R::sk>, .series2 = row<&R::sd>},
    {.title = "   RS index",
     .kind = K::lines,
     .count = 2,
     .series1 = row<&R::rs_index_macd>,
     .series2 = row<&R::rs_index_signal>},
    {.title = "   RS group",
     .kind = K::lines,
     .count = 2,
     .series1 = row<&R::rs_group_macd>,
     .series2 = row<&R::rs_group_signal>},
    {.title = "Candl Stk", .kind = K::candle_zoom},
};

// For an index, down from 2 meets 3 and lands on 7, and down from 7 meets 8 and lands on 11;
// upward, 10 leads to 7 and 6 to 2. The split volume row names no series because its routine reads
// volume and close from chart_series itself.
const Panel ticker_page2_panels[15] = {
    {.title = "   MD Osc", .kind = K::histogram, .series1 = row<&R::macd_histogram>},
    {.title = "   ADX/R ",
     .kind = K::lines,
     .count = 2,
     .colour1 = 231,
     .colour2 = 230,
     .reference = 1,
     .series1 = row<&R::adx>,
     .series2 = row<&R::adxr>},
    {.title = "   MF Osc", .kind = K::histogram, .series1 = row<&R::money_flow_osc>, .needs_volume = true},
    {.title = "   AcmDis", .kind = K::lines, .series1 = row<&R::accum_distribution>, .needs_volume = true},
    {.title = "   OBV   ", .kind = K::lines, .series1 = row<&R::obv>, .needs_volume = true},
    {.title = "   N-Vol ",
     .kind = K::lines,
     .count = 2,
     .colour1 = 231,
     .colour2 = 230,
     .series1 = row<&R::nvi>,
     .series2 = row<&R::nvi_average>,
     .needs_volume = true},
    {.title = "   RSI   ", .kind = K::oscillator, .levels = 1, .series1 = row<&R::rsi>},
    {.title = "   VolOsc", .kind = K::histogram, .series1 = row<&R::volume_oscillator>, .needs_volume = true},
    {.title = "   VPTrnd", .kind = K::lines, .series1 = row<&R::volume_price_trend>, .needs_volume = true},
    {.title = "   SptVol", .kind = K::split_volume, .needs_volume = true},
    {.title = "   B-Band",
     .kind = K::bollinger,
     .series1 = row<&R::bollinger_average>,
     .series2 = row<&R::bollinger_half_width>},
    {.title = "   Stoc  ", .kind = K::oscillator, .levels = 0, .series1 = row<&R::stochastic>},
    {.title = "   index",
     .kind = K::other_bars,
     .series1 = index_high,
     .series2 = index_low,
     .series3 = index_close,
     .check = window_close},
    {.title = "   group",
     .kind = K::other_bars,
     .series1 = group_high,
     .series2 = group_low,
     .series3 = group_close,
     .check = window_close},
    {.title = "ZigZag", .kind = K::lines, .series1 = row<&R::zigzag>},
};

// Page 1 has no rows 3 to 8 and 10 for an index, page 2 no rows 3 to 6 and 8 to 10.
const PanelPage ticker_panel_pages[2] = {
    {ticker_page1_panels, {{3, 10}, {9, 11}, {8, 10}, {2, 9}, 7, 9}},
    {ticker_page2_panels, {{3, 8}, {7, 11}, {6, 10}, {2, 7}, 9, 7}},
};
