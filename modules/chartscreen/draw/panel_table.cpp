// The one routine that draws a panel row, and the row selection over a page.
#include "modules/chartscreen/draw/panel_table.h"

#include "charts/series/chart_series.h"
#include "modules/chartscreen/draw/cursor.h"

namespace {

// A row that names no source yields an empty series, which the plot routines read as zeros.
PanelSeries source(PanelSource s) {
    return s ? s() : PanelSeries{};
}

}  // namespace

// A zoom on the screen is left before the panel is cleared. The zoom itself gets no clearing here,
// because it keeps its picture while its window of days is unchanged and clears for itself when it
// moves.
void cscr_draw_panel(const Panel& p, int cursor, int cursor_style) {
    if (p.kind != PanelKind::candle_zoom && chart_cursor.zoom_shown) cscr_leave_candle_zoom();
    // The two-line panels set this again while they draw; for every other kind it stays off.
    chart_cursor.strip_in_use = false;
    if (p.kind != PanelKind::candle_zoom) cscr_clear_lower_panel();
    const PanelSeries s1 = source(p.series1), s2 = source(p.series2);
    switch (p.kind) {
        case PanelKind::lines:
            cscr_plot_lines(cursor, p.reference, p.colour1, p.colour2, p.count, s1, s2);
            break;
        case PanelKind::histogram:
            cscr_plot_histogram(s1);
            break;
        case PanelKind::oscillator:
            cscr_plot_oscillator(p.levels, s1);
            break;
        case PanelKind::volume:
            cscr_plot_volume(s1);
            break;
        case PanelKind::average_bars:
            cscr_plot_average_bars(s1);
            break;
        case PanelKind::split_volume:
            cscr_plot_split_volume();
            break;
        case PanelKind::bollinger:
            cscr_plot_bollinger(s1, s2);
            break;
        case PanelKind::other_bars:
            cscr_plot_other_bars(s1, s2, source(p.series3), source(p.check));
            break;
        case PanelKind::candle_zoom:
            cscr_plot_candle_zoom(cursor, cursor_style, chart_series.open, chart_series.high, chart_series.low,
                                  chart_series.close);
            break;
        case PanelKind::own:
            // Without a routine the panel stays cleared, with just its axis.
            if (p.own) p.own(p, cursor);
            break;
    }
}

int cscr_next_row(const PanelPage& page, int row, int delta, bool index_symbol) {
    row += delta;
    if (index_symbol) {
        const IndexSkips& s = page.index_skips;
        for (int i = 0; i < 2; ++i) {
            // Zero marks an unused rule. The break keeps the landing row from being tested against
            // the second rule.
            if (delta > 0 && s.down_onto[i] && row == s.down_onto[i]) {
                row = s.down_to[i];
                break;
            }
            // The test for zero matters here: moving up from row 1 gives row 0, which an unused
            // rule would otherwise match.
            if (delta < 0 && s.up_onto[i] && row == s.up_onto[i]) {
                row = s.up_to[i];
                break;
            }
        }
        if (delta == 0 && s.redraw_on && row == s.redraw_on) row = s.redraw_to;
    }
    // Wrapping comes after the skips: up from 1 gives 0 and then 15, down from 15 gives 16 and
    // then 1.
    if (row < 1) row = 15;
    if (row > 15) row = 1;
    return row;
}
