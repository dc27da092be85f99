// The lower panel routines. Days 20 to 165 are drawn, three columns a day; a day without a close is skipped but
// keeps its place.
#include "modules/chartscreen/draw/lower_panels.h"

#include <algorithm>
#include <cmath>

#include "charts/series/chart_series.h"
#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"

namespace {

const ChartGeometry& geo() {
    return chart_geometry;
}

// Both ends are inclusive, so a value outside the scale is drawn on the panel's edge rather than
// over the price panel or the day axis.
int hold(int y) {
    return std::clamp(y, geo().lower_top, geo().lower_bottom);
}

// Turns the day number k into a history index by adding window_first_index; the plot loops use
// this test to leave a day's three columns empty.
bool has_close(int k) {
    return chart_series.close[window_first_index + k] > 0.0f;
}

// A day past the end of the series reads as 0, so an empty span behaves like a series of zeros.
// Only the upper end is tested: k must not be negative.
float at(PanelSeries s, int k) {
    return k < static_cast<int>(s.size()) ? s[k] : 0.0f;
}

int dash_colour() {
    return cscr_monochrome() ? cscr_colour(231) : cscr_colour(229);
}
// The conditional takes the whole "or" as its test: colour byte 231 is used on a monochrome screen
// and also when bytes 229 and 230 hold the same colour, byte 229 otherwise.
int zero_colour() {
    return cscr_monochrome() || cscr_colour(230) == cscr_colour(229) ? cscr_colour(231) : cscr_colour(229);
}
int mark_colour() {
    return cscr_colour(230) == cscr_colour(229) ? cscr_colour(231) : cscr_colour(230);
}

// Covers the two columns left of the day's centre and leaves the centre free. With days three
// columns apart, a run of days gives two pixels on and one off, and a bar at x is not overdrawn.
void dash(int x, int y, int colour) {
    gfx_draw_line(x - 2, y, x - 1, y, colour);
}

void two_pixels(int x, int y, int colour) {
    gfx_put_pixel(x, y, colour);
    gfx_put_pixel(x + 1, y, colour);
}

// One day's part of a line: the previous y at x - 1, the step at x, the new y at x + 1.
void join(int x, int previous, int y, int colour, int end_colour_before, int end_colour_after) {
    // Day k ends at x + 1 and day k + 1 starts at its own x - 1, the very next column, so
    // neighbouring days join without a gap. The min and max let the vertical step run either way.
    gfx_put_pixel(x - 1, previous, end_colour_before);
    gfx_draw_line(x, std::min(previous, y), x, std::max(previous, y), colour);
    gfx_put_pixel(x + 1, y, end_colour_after);
}

// Gives 0 when no drawn day has volume; callers test for that before they divide by it.
uint32_t largest_volume() {
    uint32_t v = 0;
    for (int k = first_drawn_day; k < window_days; ++k) v = std::max(v, chart_series.volume[window_first_index + k]);
    return v;
}

// The first day of the magnified window on the screen and the column of its arrow; -1 in either
// means there is none. They outlive the call so that the next cursor move can tell what must be
// redrawn.
int zoom_first = -1, zoom_marker_x = -1;

}  // namespace

// Here s is the value per pixel. With a range of 0 to 90 and a panel from 216 to 306, s is 1: 0
// lands on 305, 45 on 260, and 90 would land on 215 and is held at 216. A flat series has no range
// to divide by and is drawn one row above the bottom.
int PanelScale::y(float v) const {
    const ChartGeometry& g = geo();
    const float s = std::fabs((high - low) / static_cast<float>(g.lower_height));
    if (g.layout.panel_half == 0.0f || s == 0.0f) return g.lower_bottom - 1;
    return hold(g.lower_bottom - cscr_trunc((v - low) / s + 0.5f) - 1);
}

// The fill reaches from the strip down to the bottom row, so it takes the axis with it; that is
// why the axis is drawn again afterwards.
void cscr_clear_lower_panel() {
    const ChartGeometry& g = geo();
    gfx_rectangle(40, g.strip_y, 480, g.lower_bottom, cscr_colour(201), 1, -1);
    cscr_draw_lower_axis();
}

// Works in two passes: the first finds the range, the second draws. The range takes in days
// without a close too, although the second pass skips them.
void cscr_plot_lines(int, int reference, int colour1, int colour2, int count, PanelSeries s1, PanelSeries s2) {
    PanelScale scale;
    for (int k = first_drawn_day; k < window_days; ++k) {
        scale.take(at(s1, k));
        if (count == 2) scale.take(at(s2, k));
    }
    // The 25 and 100 levels join the range, so the dashes keep their true place in the panel even
    // when the whole series lies above or below the level.
    if (reference == 1) scale.take(25);
    if (reference == 3) scale.take(100);
    const float reference_value = reference == 1 ? 25.0f : reference == 3 ? 100.0f : 0.0f;
    const int r = scale.y(reference_value);
    const int c1 = cscr_colour(colour1), c2 = cscr_colour(colour2);
    // Away from colour EGA the strip is lit only where the second line leads; the first line's
    // lead is drawn in the background colour.
    const int lead = cscr_colour_ega() ? c1 : cscr_colour(201);
    const int strip = geo().strip_y;
    chart_cursor.strip_in_use = count == 2;
    bool first = true;
    int p1 = 0, p2 = 0;
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k);
        if (!has_close(k)) continue;
        if (reference != 0) dash(x, r, dash_colour());
        const int y1 = scale.y(at(s1, k)), y2 = count == 2 ? scale.y(at(s2, k)) : 0;
        // The first drawn day has no predecessor and starts from its own y, without a step. After
        // a skipped day the values of the last drawn day still stand, so the step appears on the
        // next drawn day.
        if (first) p1 = y1, p2 = y2;
        join(x, p1, y1, c1, c1, c1);
        if (count == 2) {
            join(x, p2, y2, c2, c2, c2);
            // The strip shows which line is higher on the screen at each of the day's three columns.
            const bool below[3] = {p1 >= p2, std::min(p1, y1) >= std::min(p2, y2), y1 >= y2};
            // Rows grow downward, so a larger y is a lower line, and a tie counts for the second
            // line. With the first line going from 250 to 240 and the second from 245 to 246, the
            // tests give true, false, false: one column in the second colour, then two in the lead
            // colour.
            for (int c = 0; c < 3; ++c) gfx_draw_line(x - 1 + c, strip, x - 1 + c, strip + 2, below[c] ? c2 : lead);
        }
        p1 = y1, p2 = y2;
        first = false;
    }
}

// Bars are scaled by the extreme that lies farther from zero, so the zero line can stay in the
// middle of the panel.
void cscr_plot_histogram(PanelSeries s) {
    const ChartGeometry& g = geo();
    float high = -1e10f, low = 1e10f;
    for (int k = first_drawn_day; k < window_days; ++k) high = std::max(high, at(s, k)), low = std::min(low, at(s, k));
    // A high of 30 and a low of -10 sum to 20, so a is 30; a high of 10 and a low of -40 sum to
    // -30, so a is 40.
    const float a = high + low > 0 ? high : -low;
    const int z = g.lower_zero;
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k);
        if (!has_close(k)) continue;
        // An all-zero series draws only its zero line.
        if (a != 0.0f) {
            const int y = hold(z - cscr_trunc(at(s, k) * g.layout.panel_half / a + 0.5f));
            gfx_draw_line(x, std::min(y, z), x, std::max(y, z), cscr_colour(230));
        }
        dash(x, z, zero_colour());
    }
}

void cscr_plot_oscillator(int kind, PanelSeries s) {
    const ChartGeometry& g = geo();
    const int t = g.lower_top, b = g.lower_bottom, h = g.lower_height;
    // The level distance is a share of the panel height. With a grid step of 18 and a height of
    // 90, kind 1 gives 27 pixels, or 30 percent, and the other kind 18 pixels, or 20 percent.
    const int d = kind == 1 ? cscr_trunc(1.5 * g.layout.grid_step) : cscr_trunc(g.layout.grid_step);
    const int upper = t + d, lower = b - d;
    // The scale is fixed at 0 to 100 and does not follow the series. For a panel from 216 to 306,
    // 0 is at 306, 50 at 261 and 100 at 216.
    auto y_of = [&](float v) { return hold(b - cscr_trunc(v / (100.0f / static_cast<float>(h)) + 0.5f)); };
    // Only the strict outside of the levels changes colour. With the upper level at row 243, a
    // value of 70 falls on 243 and keeps the inner colour, while 71 falls on 242 and takes the
    // other.
    auto end_colour = [&](int y) { return y < upper || y > lower ? cscr_colour(231) : cscr_colour(230); };
    bool first = true;
    int previous = 0;
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k);
        if (!has_close(k)) continue;
        dash(x, upper, dash_colour());
        dash(x, lower, dash_colour());
        const int y = y_of(at(s, k));
        if (first) previous = y;
        join(x, previous, y, cscr_colour(230), end_colour(previous), end_colour(y));
        previous = y;
        first = false;
    }
}

void cscr_plot_volume(PanelSeries average) {
    const ChartGeometry& g = geo();
    const int b = g.lower_bottom, h = g.lower_height;
    const uint32_t v = largest_volume();
    // The parameter is a double, so the product with the height cannot overflow 32 bits. An
    // average above the largest volume is held at the panel's top.
    auto y_of = [&](double volume) { return v == 0 ? b : hold(b - cscr_trunc(volume * h / v)); };
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k);
        const uint32_t volume = chart_series.volume[window_first_index + k];
        if (!has_close(k) || volume == 0) continue;
        int y = y_of(volume);
        // A small volume can truncate to no height: 5000 against a largest of 1000000 is 0.45
        // pixel in a panel of 90. On display kind 1 such a bar is lifted by one row.
        if (g.kind == 1 && y >= b && v != 0) y = b - 1;
        gfx_draw_line(x, y, x, b, cscr_colour(230));
        // Drawn after the bar, so that the average stays visible where it falls inside it.
        two_pixels(x, y_of(at(average, k)), zero_colour());
    }
}

// Only values above zero enter the scale. A missing high, low or average reads as 0 and would
// otherwise stretch the range down to zero and flatten the bars.
void cscr_plot_average_bars(PanelSeries average) {
    PanelScale scale;
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int i = window_first_index + k;
        for (float v : {chart_series.high[i], chart_series.low[i], at(average, k)})
            if (v > 0) scale.take(v);
    }
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k), i = window_first_index + k;
        if (!has_close(k)) continue;
        gfx_draw_line(x, scale.y(chart_series.high[i]), x, scale.y(chart_series.low[i]), cscr_colour(229));
        two_pixels(x, scale.y(at(average, k)), mark_colour());
    }
}

// The largest volume reaches about half the panel, upward from the zero line on a day that closes
// level or higher, downward on a day that closes lower. The comparison reads the history element
// before the day.
void cscr_plot_split_volume() {
    const ChartGeometry& g = geo();
    const int z = g.lower_zero;
    const float half = g.layout.panel_half;
    const uint32_t v = largest_volume();
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k), i = window_first_index + k;
        if (!has_close(k)) continue;
        const double part = v == 0 ? 0.0 : static_cast<double>(chart_series.volume[i]) * half / v;
        if (chart_series.close[i] >= chart_series.close[i - 1]) {
            // The extra pixel keeps a very small volume visible beside the zero line. With the
            // zero line at 261, a part of 10 runs up to 250 here, or down to 272 in the other
            // branch.
            const int top = v == 0 ? z : std::max(cscr_trunc(z - part - 1), g.lower_top);
            gfx_draw_line(x, top, x, z, cscr_colour(230));
        } else {
            const int bottom = v == 0 ? z : std::min(cscr_trunc(part + z + 1), g.lower_bottom);
            gfx_draw_line(x, z, x, bottom, cscr_colour(230));
        }
        gfx_put_pixel(x - 1, z, zero_colour());
    }
}

void cscr_plot_bollinger(PanelSeries average, PanelSeries half_width) {
    PanelScale scale;
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int i = window_first_index + k;
        const float a = at(average, k), w = at(half_width, k);
        if (chart_series.high[i] > 0) scale.take(chart_series.high[i]);
        if (chart_series.low[i] > 0) scale.take(chart_series.low[i]);
        if (a + w > 0) scale.take(a + w);
        // The lower band enters the scale only while it is above zero. With an average of 10 and a
        // half-width of 12 it would be -2: it is left out here and drawn as 0 below.
        if (a > w) scale.take(a - w);
    }
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k), i = window_first_index + k;
        if (!has_close(k)) continue;
        const float a = at(average, k), w = at(half_width, k);
        gfx_draw_line(x, scale.y(chart_series.high[i]), x, scale.y(chart_series.low[i]), cscr_colour(229));
        for (float v : {a, a + w, std::max(a - w, 0.0f)}) two_pixels(x, scale.y(v), mark_colour());
    }
}

void cscr_plot_other_bars(PanelSeries high, PanelSeries low, PanelSeries close, PanelSeries check) {
    PanelScale scale;
    for (int k = first_drawn_day; k < window_days; ++k)
        for (float v : {at(high, k), at(low, k), at(close, k)})
            if (v > 0) scale.take(v);
    for (int k = first_drawn_day; k < window_days; ++k) {
        const int x = cscr_day_x(k);
        const int i = window_first_index + k;
        // The check series is read by history index, the others by day. A day needs a value above
        // zero in both the check and the close, and a check series that is too short leaves the
        // day out.
        if (!(i < static_cast<int>(check.size()) && check[i] > 0) || !(at(close, k) > 0)) continue;
        gfx_draw_line(x, scale.y(at(high, k)), x, scale.y(at(low, k)), cscr_colour(229));
        two_pixels(x, scale.y(at(close, k)), mark_colour());
    }
}

// Changes only the remembered state and draws nothing. With zoom_first at -1, any window the next
// zoom picks differs from it, so everything is drawn anew.
void cscr_forget_candle_zoom() {
    zoom_first = -1;
    zoom_marker_x = -1;
}

// The arrow is removed by drawing it again in the background colour, so the row here must be
// worked out as in cscr_plot_candle_zoom. It has to happen before the forgetting, which discards
// the arrow's column.
void cscr_leave_candle_zoom() {
    const ChartGeometry& g = geo();
    if (zoom_marker_x >= 0)
        cscr_draw_arrow_marker(cscr_trunc(2 * g.layout.panel_half + 12 * g.layout.grid_step + 1), zoom_marker_x, 0,
                               cscr_colour(201));
    cscr_forget_candle_zoom();
    chart_cursor.zoom_shown = false;
}

void cscr_plot_candle_zoom(int cursor, int cursor_style, PanelSeries open, PanelSeries high, PanelSeries low,
                           PanelSeries close) {
    const ChartGeometry& g = geo();
    // The window is 21 days with the cursor in the middle, pushed back inside days 20 to 165 at
    // the ends. Cursor 90 gives 80 to 100, cursor 160 gives 145 to 165 and cursor 25 gives 20 to
    // 40.
    int first = cursor - 10;
    if (cursor + 10 > 165) first = 145;
    if (cursor - 10 < 20) first = 20;
    // Must be read before zoom_first is set below; the cursor drawing at the end depends on it.
    const bool first_call = zoom_first < 0;
    chart_cursor.zoom_shown = true;
    chart_cursor.strip_in_use = false;
    // Unlike at(), this reads series that are stored by history index, and so adds the window's
    // start.
    auto value = [](PanelSeries s, int k) {
        const int i = window_first_index + k;
        return i < static_cast<int>(s.size()) ? s[i] : 0.0f;
    };
    // Near either end of the chart the window stays put while the cursor moves, and then only the
    // arrow is redrawn.
    if (first != zoom_first) {
        zoom_first = first;
        zoom_marker_x = -1;
        gfx_rectangle(40, g.strip_y, 480, g.lower_bottom, cscr_colour(201), 1, -1);
        // The day axis's dates make way for the zoom's own.
        gfx_rectangle(0, g.axis_y + 1, 481, std::min(g.axis_y + 14, cscr_message_top() - 1), cscr_colour(201), 1, -1);
        PanelScale scale;
        for (int k = first; k <= first + 20; ++k)
            for (float v : {value(high, k), value(low, k)})
                if (v > 0) scale.take(v);
        // Where rising and falling days cannot be told apart by colour, a falling day gets a
        // hollow body instead.
        const bool filled = cscr_colour_ega() && cscr_colour(230) != cscr_colour(229);
        for (int j = 0; j <= 20; ++j) {
            // Each day takes eight columns: a body of seven, from x to x + 6, and one free column.
            // The wick stands in the middle at x + 3.
            const int k = first + j, x = 95 + 8 * j;
            for (int c = 0; c < 8; ++c) gfx_put_pixel(x + c, g.axis_y + 1, cscr_colour(200));
            if (!(value(close, k) > 0)) continue;
            const float o = value(open, k), c = value(close, k);
            const int colour = c == o ? cscr_colour(200) : c > o ? cscr_colour(230) : cscr_colour(229);
            const int yo = scale.y(o), yc = scale.y(c);
            const int top = std::min(yo, yc), bottom = std::max(yo, yc);
            // The wick is drawn in two pieces that stop at the body, so that a hollow body stays
            // empty inside.
            gfx_draw_line(x + 3, scale.y(value(high, k)), x + 3, top, cscr_colour(200));
            gfx_draw_line(x + 3, bottom, x + 3, scale.y(value(low, k)), cscr_colour(200));
            if (filled || c >= o) {
                gfx_rectangle(x, top, x + 6, bottom, colour, 1, -1);
            } else {
                gfx_draw_line(x, top, x, bottom, colour);
                gfx_draw_line(x + 6, top, x + 6, bottom, colour);
                gfx_draw_line(x + 1, top, x + 5, top, colour);
                gfx_draw_line(x + 1, bottom, x + 5, bottom, colour);
            }
            gfx_draw_line(x + 3, g.axis_y + 1, x + 3, g.axis_y + 5, cscr_colour(200));
        }
        const int last_x = 95 + 8 * 20 + 7;
        cscr_draw_date_label(95 - 35, g.axis_y + 7, chart_series.day[window_first_index + first], cscr_colour(200));
        cscr_draw_date_label(last_x + 10, g.axis_y + 7, chart_series.day[window_first_index + first + 20],
                             cscr_colour(200));
    }
    const int marker_y = cscr_trunc(2 * g.layout.panel_half + 12 * g.layout.grid_step + 1);
    // zoom_marker_x is the only record of the old arrow's place, so the arrow is erased before the
    // new column is stored.
    if (zoom_marker_x >= 0) cscr_draw_arrow_marker(marker_y, zoom_marker_x, 0, cscr_colour(201));
    // Lines up with the day's wick: cursor 30 in a window from 20 gives 95 + 80 + 3 = 178.
    zoom_marker_x = 95 + 8 * (cursor - first) + 3;
    cscr_draw_arrow_marker(marker_y, zoom_marker_x, 0, cscr_colour(222));
    if (first_call && cursor_style == 1) cscr_draw_cursor_at(0, 2, cursor);
}
