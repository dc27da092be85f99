// The Zuzeza screen's rows as tables: one entry a row for the value column, one for its lower panel. Rows 3 to 15
// each show one stored percentage; which counter a row shows is its panel's series.
#include "modules/access/chart/zuzeza_rows.h"

#include <algorithm>
#include <cstddef>

#include "charts/market/mkt_params.h"
#include "charts/series/chart_series.h"
#include "graphics/draw/draw.h"
#include "modules/access/chart/zuzeza_series.h"
#include "modules/chartscreen/draw/layout.h"

namespace {

// The counter of each row from row 3 on, in row order.
constexpr int row_counters[16] = {0, 0, 0, 1, 2, 3, 7, 6, 9, 8, 11, 10, 17, 12, 13, 14};

// The counter is a template argument because a panel calls its series function with no arguments;
// each counter thus gets a function of its own.
template <int C>
PanelSeries percentages() {
    return zuzeza_series.percent_float[C];
}
PanelSeries index_line() {
    return zuzeza_series.index_line;
}
PanelSeries signal_line() {
    return zuzeza_series.signal_line;
}
PanelSeries hilo() {
    return zuzeza_series.hilo;
}

// A panel without a series passes an empty one, which the plot reads as 0 on each day, so just the
// 50 % line appears.
void histogram(const Panel& p, int) {
    acc_plot_percentage_histogram(p.series1 ? p.series1() : PanelSeries{});
}

template <int C>
constexpr Panel percent_panel(const char* title) {
    return {.title = title, .kind = PanelKind::own, .series1 = percentages<C>, .own = histogram};
}
// Unlike the percentage panels, which draw their own bars about 50, these are drawn as one line
// with a reference at 0.
template <int C>
constexpr Panel average_panel(const char* title) {
    return {.title = title, .kind = PanelKind::lines, .count = 1, .reference = 0, .series1 = percentages<C>};
}

// Entry 0 is row 1, and percent_row takes its title from here by that rule. From row 3 on, the
// counter must agree with row_counters: row 6 has counter 7 in both. If they differ, the panel
// shows another series than the value and marker beside it.
constexpr Panel panels[] = {
    {.title = "   Index ", .kind = PanelKind::lines, .count = 2, .series1 = index_line, .series2 = signal_line},
    {.title = "   HILO21", .kind = PanelKind::lines, .count = 1, .series1 = hilo},
    percent_panel<1>("   MACDI "),
    percent_panel<2>("   MD Osc"),
    percent_panel<3>("   DirMov"),
    percent_panel<7>("   MnyFlw"),
    percent_panel<6>("   VApct "),
    percent_panel<9>("   OBV   "),
    percent_panel<8>("   OBVpct"),
    percent_panel<11>("   MF RSI"),
    percent_panel<10>("   P-Vol "),
    percent_panel<17>("   N-Vol "),
    average_panel<12>("   MA 21 "),
    average_panel<13>("   MA 100"),
    average_panel<14>("   MA 200"),
};

template <int Row>
MarkerState marker(const MarkerDay& day) {
    return acc_row_marker(Row, day.k);
}
template <int Row>
double percentage(int k) {
    return zuzeza_series.percent[row_counters[Row]][static_cast<size_t>(k)];
}
// The cell of row 1 shows the signal line, not the index line, though the panel draws both.
double signal_value(int k) {
    return zuzeza_series.signal_line[static_cast<size_t>(k)];
}
double hilo_value(int k) {
    return zuzeza_series.hilo[static_cast<size_t>(k)];
}

// A changed constant computes the lines again: HILO21 feeds the index votes.
void compute_index_lines() {
    // The smoothing constants do not enter HILO21, so the votes stay as they are and only the two
    // lines need computing again.
    const ZuzezaConstants c = acc_screen_constants();
    acc_calc_index_lines(c.smooth1, c.smooth2);
}
void compute_index() {
    acc_calc_index(acc_screen_constants());
}

template <int Row>
constexpr ValueRow percent_row() {
    // There is no compute function, since stored percentages depend on no constant.
    return {panels[Row - 1].title, nullptr, nullptr, false, false, ValueForm::count, percentage<Row>, marker<Row>};
}

constexpr ValueRow rows[] = {
    {"   Index ", nullptr, compute_index_lines, false, false, ValueForm::decimals, signal_value, marker<1>},
    {"   HILO21", nullptr, compute_index, false, false, ValueForm::decimals, hilo_value, marker<2>},
    percent_row<3>(),
    percent_row<4>(),
    percent_row<5>(),
    percent_row<6>(),
    percent_row<7>(),
    percent_row<8>(),
    percent_row<9>(),
    percent_row<10>(),
    percent_row<11>(),
    percent_row<12>(),
    percent_row<13>(),
    percent_row<14>(),
    percent_row<15>(),
};

}  // namespace

const std::span<const ValueRow> zuzeza_value_rows = rows;
const PanelPage zuzeza_panel_page{.rows = panels, .index_skips = {}};

// Built afresh from mkt_params at each call, so a changed constant takes effect at the next
// computation.
ZuzezaConstants acc_screen_constants() {
    return {.smooth1 = mkt_params.smooth1, .smooth2 = mkt_params.smooth2, .hilo_days = mkt_params.hilo_days};
}

MarkerState acc_vote_marker(int vote) {
    switch (vote) {
        case 3:
            return MarkerState::full_up;
        case 1:
            return MarkerState::upward_wedge;
        case -1:
            return MarkerState::downward_wedge;
        default:
            return MarkerState::full_down;
    }
}

MarkerState acc_row_marker(int row, int k) {
    const ZuzezaSeries& z = zuzeza_series;
    // Must come before row 1 is handled: its line crossing does not look at the stock count here,
    // while the other rows would get vote 0 and end up down anyway.
    if (z.stocks[static_cast<size_t>(k)] <= 0) return MarkerState::full_down;
    if (row == 1) return cscr_signal_cross(k, z.index_line, z.signal_line);
    if (row == 2) return acc_vote_marker(acc_series_vote(k, z.hilo, true));
    // A row outside 3 to 15 falls back to counter 1, which also keeps the index inside
    // row_counters.
    const int counter = row >= 3 && row <= 15 ? row_counters[row] : 1;
    return acc_vote_marker(acc_series_vote(k, z.percent_float[static_cast<size_t>(counter)], false));
}

void acc_plot_percentage_histogram(PanelSeries x) {
    const ChartGeometry& g = chart_geometry;
    auto at = [&](int k) { return k < static_cast<int>(x.size()) ? x[static_cast<size_t>(k)] : 0.0f; };
    float largest = -1e10f, smallest = 1e10f;
    for (int k = first_cursor_day; k <= last_cursor_day; ++k) {
        largest = std::max(largest, at(k) - 50.0f);
        smallest = std::min(smallest, at(k) - 50.0f);
    }
    // Picks the larger distance from 50 on either side. With extremes +30 and -10 the sum is
    // positive and a is 30; with +5 and -40 it is negative and a is 40. It also holds when all
    // days lie on one side: -10 and -40 give 40.
    const float a = largest + smallest > 0.0f ? largest : -smallest;
    const int z = g.lower_zero;
    gfx_draw_line(43, z, 480, z, cscr_colour(229));
    // Leading days at 0 get no bar, though they counted in the scale above. A 0 after the first
    // positive day is drawn, as a bar down.
    int start = first_cursor_day;
    while (start <= last_cursor_day && !(at(start) > 0.0f)) ++start;
    // A window whose every day stands at 50 has no scale: the 50 % line alone is the picture.
    if (a == 0.0f) return;
    for (int k = start; k <= last_cursor_day; ++k) {
        // Days without a positive close are left out; written with a negation, the test also skips
        // a close that is not a number.
        if (!(chart_series.close[static_cast<size_t>(screen_first_bar + k)] > 0.0f)) continue;
        // Screen y grows downwards, so a value above 50 is subtracted from z. With panel_half 20
        // and a 40, a day at 70 gives 20 * 20 / 40 = 10 pixels up. The clamp keeps the bar inside
        // the panel.
        const int y =
            std::clamp(z - cscr_trunc((at(k) - 50.0f) * g.layout.panel_half / a + 0.5f), g.lower_top, g.lower_bottom);
        const int x_at = cscr_day_x(k);
        gfx_draw_line(x_at, std::min(y, z), x_at, std::max(y, z), cscr_colour(230));
    }
}
