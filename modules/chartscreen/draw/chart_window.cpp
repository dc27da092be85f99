// The picture of a loaded window.
#include "modules/chartscreen/draw/chart_window.h"

#include <algorithm>

#include "charts/series/chart_series.h"
#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_marks.h"

// The dates under the day axis end above the message line.
int below_dates() {
    return std::min(chart_geometry.axis_y + 14, cscr_message_top() - 1);
}

void cscr_clear_chart_areas() {
    gfx_rectangle(0, chart_geometry.price_top - 1, 482, below_dates(), cscr_colour(201), 1, -1);
}

void cscr_redraw_day_axis(int weekly) {
    gfx_rectangle(0, chart_geometry.axis_y, 482, below_dates(), cscr_colour(201), 1, -1);
    const std::span<const DayNumber> days(chart_series.day.data(), 346);
    cscr_draw_day_axis(weekly, days[200], days[345], days);
}

void cscr_draw_window(const WindowPicture& w) {
    cscr_forget_marks();
    cscr_clear_chart_areas();
    cscr_draw_price_axis();
    cscr_draw_lower_axis();
    cscr_draw_price_bars(window_days, w.esa);
    cscr_draw_envelope(1, window_days, first_drawn_day, w.esa, w.upper_pct, w.lower_pct);
    cscr_draw_trend_lines(trend_line_colour);
    const ChartSeries& s = chart_series;
    cscr_draw_price_scale(s.range_low, s.range_low + s.price_per_dot * chart_geometry.layout.grid_step);
    cscr_redraw_day_axis(w.weekly);
    if (w.panel) cscr_draw_panel(*w.panel, w.cursor, chart_cursor.style);
    // The candlestick zoom draws the arrow cursor itself when it comes up: erased first, it is not saved as the
    // background of its own second drawing.
    cscr_draw_cursor_at(0, 1, w.cursor);
    cscr_draw_direction_arrows(0);
}

void cscr_change_panel(const Panel& panel, int cursor) {
    const bool was_zoom = chart_cursor.zoom_shown;
    cscr_draw_cursor_at(0, 0, cursor);
    cscr_draw_panel(panel, cursor, chart_cursor.style);
    if (was_zoom && panel.kind != PanelKind::candle_zoom) cscr_redraw_day_axis(chart_series.weekly);
    cscr_draw_cursor_at(0, 1, cursor);
}
