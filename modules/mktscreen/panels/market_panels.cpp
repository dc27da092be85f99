// The lower panels of the market chart screen's rows, page by page, and the Trader's Index panel that is the
// market screen's own.
#include <algorithm>

#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/mktscreen/panels/market_pages.h"

namespace {

using O = MarketOutputs;
using K = PanelKind;

// Gives a view, not a copy, of the first screen_points values of one output. The tables below are
// therefore filled once and still show whatever the row calculations last wrote to
// screen_market_outputs.
template <auto member>
PanelSeries row() {
    return PanelSeries(screen_market_outputs.*member).first(screen_points);
}

// The Trader's Index between dotted lines at the top and bottom of its fixed scale.
void plot_traders_index(const Panel&, int) {
    const ChartGeometry& g = chart_geometry;
    const int top = g.lower_top, bottom = g.lower_bottom, height = g.lower_height;
    const int dots = cscr_colour(229), line = cscr_colour(230);
    for (int x = 43; x <= 480; ++x) {
        // Leaving out the multiples of 6 gives runs of five dots with a gap of one: 43 to 47, 49
        // to 53 and so on, ending at 479.
        if (x % 6 == 0) continue;
        gfx_put_pixel(x, top, dots);
        gfx_put_pixel(x, bottom, dots);
    }
    const auto& v = screen_market_outputs.traders_index;
    int previous = 0;
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k);
        const int y = mscr_traders_index_y(v[static_cast<size_t>(k)], top, height, bottom);
        // The first day has no earlier value and starts from its own y; otherwise its step would
        // run from y 0.
        if (k == first_drawn_day) previous = y;
        // The day's line: the previous y at x - 1, the step at x, the new y at x + 1.
        gfx_put_pixel(x - 1, previous, line);
        gfx_draw_line(x, std::min(previous, y), x, std::max(previous, y), line);
        gfx_put_pixel(x + 1, y, line);
        previous = y;
    }
}

}  // namespace

int mscr_traders_index_y(float v, int top, int height, int bottom) {
    // With height 90 and bottom 400, a value of 1.0 gives 0.25 x 90 / 0.45 + 0.5 = 50.5, cut to
    // 50, so y is 350.
    const int y = bottom - cscr_trunc((v - 0.75) * height / 0.45 + 0.5);
    // Values off the scale lie on its edge: with top 310, a value of 1.5 works out at 250 and is
    // held at 310. std::clamp requires that top is not greater than bottom.
    return std::clamp(y, top, bottom);
}

// Entry i is the lower panel of entry i in market_page1_rows, so a row moved in one table must
// move in the other. The designated initialisers must follow the order of Panel's fields, and a
// field left out takes its default. The fifteenth panel names no series, and its blank row
// computes nothing.
const Panel market_page1_panels[selectable_rows] = {
    {.title = "   MACDI ", .kind = K::lines, .count = 2, .series1 = row<&O::macd>, .series2 = row<&O::macd_signal>},
    {.title = "   DirMov", .kind = K::histogram, .series1 = row<&O::directional_movement>},
    {.title = "   VApct ", .kind = K::histogram, .series1 = row<&O::volume_accum_pct>},
    {.title = "   OBVpct", .kind = K::histogram, .series1 = row<&O::obv_pct>},
    {.title = "   P-Vol ",
     .kind = K::lines,
     .count = 2,
     .colour1 = 231,
     .colour2 = 230,
     .series1 = row<&O::pvi>,
     .series2 = row<&O::pvi_average>},
    {.title = "   MF RSI", .kind = K::oscillator, .levels = 0, .series1 = row<&O::money_flow_rsi>},
    {.title = "   Volume", .kind = K::volume, .series1 = row<&O::volume_average>},
    {.title = "   SVMA  ", .kind = K::lines, .series1 = row<&O::split_volume_average>},
    {.title = "   MovAvg", .kind = K::average_bars, .series1 = row<&O::moving_average>},
    {.title = "   AD Lne", .kind = K::lines, .series1 = row<&O::ad_line>},
    {.title = "   AD Osc", .kind = K::histogram, .series1 = row<&O::ad_oscillator>},
    {.title = "   SumInd", .kind = K::lines, .series1 = row<&O::summation_index>},
    {.title = "   HI/LO ", .kind = K::lines, .series1 = row<&O::high_low>},
    {.title = "   RS S&P",
     .kind = K::lines,
     .count = 2,
     .series1 = row<&O::rs_sp_macd>,
     .series2 = row<&O::rs_sp_signal>},
    {.title = "Candl Stk", .kind = K::candle_zoom},
};

// Paired in the same way with market_page2_rows. SK-SD draws both lines although its row shows
// their difference, and B-Band passes the average and the half width, not an upper and a lower
// band. Trin has no series here because plot_traders_index reads the output itself. The last panel
// draws what the blank fifteenth row computes.
const Panel market_page2_panels[selectable_rows] = {
    {.title = "   MD Osc", .kind = K::histogram, .series1 = row<&O::macd_histogram>},
    {.title = "   ADX/R ",
     .kind = K::lines,
     .count = 2,
     .reference = 1,
     .series1 = row<&O::adx>,
     .series2 = row<&O::adxr>},
    {.title = "   AcmDis", .kind = K::lines, .series1 = row<&O::accum_distribution>},
    {.title = "   OBV   ", .kind = K::lines, .series1 = row<&O::obv>},
    {.title = "   N-Vol ",
     .kind = K::lines,
     .count = 2,
     .colour1 = 231,
     .colour2 = 230,
     .series1 = row<&O::nvi>,
     .series2 = row<&O::nvi_average>},
    {.title = "   RSI   ", .kind = K::oscillator, .levels = 1, .series1 = row<&O::rsi>},
    {.title = "   VolOsc", .kind = K::histogram, .series1 = row<&O::volume_oscillator>},
    {.title = "   UD Osc", .kind = K::histogram, .series1 = row<&O::updown_volume_osc>},
    {.title = "   B-Band",
     .kind = K::bollinger,
     .series1 = row<&O::bollinger_average>,
     .series2 = row<&O::bollinger_half_width>},
    {.title = "   AD Ind", .kind = K::lines, .series1 = row<&O::ad_indicator>},
    {.title = "   SK-SD ", .kind = K::lines, .count = 2, .series1 = row<&O::sk>, .series2 = row<&O::sd>},
    {.title = "   Stoc  ", .kind = K::oscillator, .levels = 0, .series1 = row<&O::stochastic>},
    {.title = "   Trin  ", .kind = K::own, .own = plot_traders_index},
    {.title = "   RS NYSE",
     .kind = K::lines,
     .count = 2,
     .series1 = row<&O::rs_nyse_macd>,
     .series2 = row<&O::rs_nyse_signal>},
    {.title = "ZigZag", .kind = K::lines, .series1 = row<&O::zigzag>},
};
