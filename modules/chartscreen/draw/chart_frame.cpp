// The axes, ticks and dotted grid of the chart screen, and the price panel with its smoothed average and envelope.
#include "modules/chartscreen/draw/chart_frame.h"

#include <algorithm>

#include "charts/series/chart_series.h"
#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/lower_panels.h"
#include "modules/chartscreen/draw/value_marks.h"

// Draws the axes, grid, price bars and envelope from chart_geometry and chart_series, and keeps in
// chart_frame what later calls need. Drawing the bars records each day's column and its low and
// high y; drawing the envelope widens that span to the limits while they are shown. The envelope
// saves the pixels it covers, so that a later call with the option off can put them back. The
// options are read, never changed, here: a caller sets them first and then calls the toggle or the
// envelope.
ChartFrame chart_frame;

namespace {

constexpr int grid_colour = 228, background = 201, axis_colour = 200;
constexpr int axis_x = 39;
// Ticks end one pixel left of the axis line, so that the grid's dots fall on the columns the grid toggle visits.
constexpr int tick_x = axis_x - 1;

// The rows of the lower panel's short ticks: every eighth of its height, one pixel lower when it does not divide.
template <typename F>
void for_lower_ticks(F&& f) {
    const ChartGeometry& g = chart_geometry;
    const int h = g.lower_height;
    const int step = h / 8;
    // A panel less than 8 pixels high gives step 0, with which the loop would never end.
    if (step <= 0) return;
    // A height of 83 gives step 10 and remainder 3, so the first ticks stand 11 and 21 pixels
    // below the top.
    for (int y = g.lower_top + step + (h % 8 != 0 ? 1 : 0); y < g.lower_bottom; y += step) f(y);
}

}  // namespace

void cscr_draw_tick(char letter, int y, int x) {
    const int length = letter == 'L' || letter == 'l' ? 4 : 2;
    gfx_draw_line(x - length, y, x, y, cscr_colour(axis_colour));
    // From tick_x = 38 the dots start at 40 and go on by 3, the same columns that cscr_toggle_grid
    // visits.
    if (chart_frame.grid_option == 1)
        for (int gx = x + 2; gx <= 480; gx += 3) gfx_put_pixel(gx, y, cscr_colour(grid_colour));
}

void cscr_draw_price_axis() {
    const ChartGeometry& g = chart_geometry;
    const float step = g.layout.grid_step;
    gfx_draw_line(axis_x, g.price_top, axis_x, g.price_bottom, cscr_colour(axis_colour));
    for (int i = 1; i <= 11; ++i) {
        const char letter = i == 1 || i == 6 || i == 11 ? 'L' : 'S';
        cscr_draw_tick(letter, cscr_trunc(i * step), tick_x);
    }
}

void cscr_draw_lower_axis() {
    const ChartGeometry& g = chart_geometry;
    gfx_draw_line(axis_x, g.lower_top, axis_x, g.lower_bottom, cscr_colour(axis_colour));
    cscr_draw_tick('L', g.lower_top, tick_x);
    for_lower_ticks([](int y) { cscr_draw_tick('S', y, tick_x); });
    cscr_draw_tick('L', g.lower_bottom, tick_x);
}

int cscr_grid_rows(std::array<int, 24>& rows) {
    const ChartGeometry& g = chart_geometry;
    int n = 0;
    for (int i = 1; i <= 11; ++i) rows[n++] = cscr_trunc(i * g.layout.grid_step);
    rows[n++] = g.lower_top;
    for_lower_ticks([&](int y) {
        // Keeps the last of the 24 places free for the panel's bottom row, added after the loop.
        if (n < 23) rows[n++] = y;
    });
    rows[n++] = g.lower_bottom;
    return n;
}

void cscr_toggle_grid() {
    std::array<int, 24> rows{};
    const int n = cscr_grid_rows(rows);
    // The option must already hold its new value: 1 turns background pixels into dots, any other
    // value turns dots into background. Only pixels of exactly the expected colour change, so bars
    // and curves crossing a grid row survive.
    const int from = chart_frame.grid_option == 1 ? cscr_colour(background) : cscr_colour(grid_colour);
    const int to = chart_frame.grid_option == 1 ? cscr_colour(grid_colour) : cscr_colour(background);
    for (int r = 0; r < n; ++r)
        for (int x = 40; x <= 480; x += 3)
            if (gfx_get_pixel(x, rows[r]) == from) gfx_put_pixel(x, rows[r], to);
}

void cscr_draw_price_bars(int n, std::span<const float> esa) {
    const ChartGeometry& g = chart_geometry;
    ChartFrame& f = chart_frame;
    n = std::min(n, window_days);
    for (int k = first_drawn_day; k < n; ++k) {
        const int x = cscr_day_x(k);
        // Stored before the close is tested, so a day without a price still has its column.
        f.day_x[k] = static_cast<int16_t>(x);
        const int i = window_first_index + k;
        if (chart_series.close[i] <= 0.0f) continue;
        const int low_y = cscr_price_y(chart_series.low[i]);
        const int high_y = cscr_price_y(chart_series.high[i]);
        f.day_low_y[k] = static_cast<int16_t>(low_y);
        f.day_high_y[k] = static_cast<int16_t>(high_y);
        gfx_draw_line(x, high_y, x, low_y, cscr_colour(224));
        // The average may cover fewer days than the bars; the days beyond it get a bar only.
        if (k < static_cast<int>(esa.size())) {
            const int y = cscr_price_y(esa[k]);
            if (y > g.price_top && y < g.price_bottom) {
                gfx_put_pixel(x - 1, y, cscr_colour(226));
                gfx_put_pixel(x, y, cscr_colour(226));
            }
        }
    }
}

void cscr_draw_envelope(int mode, int count, int first, std::span<const float> esa, float upper_pct, float lower_pct) {
    const ChartGeometry& g = chart_geometry;
    ChartFrame& f = chart_frame;
    count = std::min({count, window_days, static_cast<int>(esa.size())});
    for (int k = std::max(first, 0); k < count; ++k) {
        // The percentages are of the average itself, not distances from it: an average of 50 with
        // upper_pct 104 gives a limit of 52. They are computed even for a day without a close.
        f.up_limit[k] = esa[k] * upper_pct * 0.01f;
        f.dn_limit[k] = esa[k] * lower_pct * 0.01f;
        const int i = window_first_index + k;
        if (chart_series.close[i] <= 0.0f) continue;
        const int x = cscr_day_x(k);
        if (mode == 1) gfx_put_pixel(x - 1, cscr_price_y(chart_series.close[i]), cscr_colour(225));
        const int ys[2] = {cscr_price_y(f.up_limit[k]), cscr_price_y(f.dn_limit[k])};
        // Elements 0 and 1 hold the pixels at x - 1 and x under the upper limit, 2 and 3 those
        // under the lower one.
        auto& under = f.under_envelope[k];
        if (f.envelope_shown) {
            for (int e = 0; e < 2; ++e) {
                const int y = ys[e];
                f.envelope_y[k][e] = static_cast<int16_t>(y);
                if (y <= g.price_top || y >= g.price_bottom) continue;
                if (under[2 * e] == 0) {  // drawn already: the pixels under it stay saved
                    // The added 1 keeps colour 0 apart from an empty place.
                    under[2 * e] = static_cast<int16_t>(gfx_get_pixel(x - 1, y) + 1);
                    under[2 * e + 1] = static_cast<int16_t>(gfx_get_pixel(x, y) + 1);
                }
                gfx_put_pixel(x - 1, y, cscr_colour(226));
                gfx_put_pixel(x, y, cscr_colour(226));
            }
        } else {
            for (int e = 0; e < 2; ++e) {
                for (int p = 0; p < 2; ++p) {
                    int c = under[2 * e + p] - 1;
                    // Nothing was saved here, as for a dot that fell outside the panel, so there
                    // is nothing to restore.
                    if (c < 0) continue;
                    // The grid may have been switched off while the dot covered one of its pixels;
                    // restoring the saved colour would bring a lone grid dot back.
                    if (c == cscr_colour(grid_colour) && f.grid_option == 0) c = cscr_colour(background);
                    gfx_put_pixel(x - 1 + p, f.envelope_y[k][e], c);
                    under[2 * e + p] = 0;
                }
            }
        }
        // Starts again from the bar's own low and high, so hiding the envelope also undoes the
        // widening below.
        f.day_low_y[k] = static_cast<int16_t>(cscr_price_y(chart_series.low[i]));
        f.day_high_y[k] = static_cast<int16_t>(cscr_price_y(chart_series.high[i]));
        if (f.envelope_shown) {
            // A smaller y is higher on the screen. With the bar's high at 120, the limit at 95 and
            // the panel top at 100, the span is raised to 100, not beyond the panel.
            f.day_high_y[k] = static_cast<int16_t>(std::min<int>(f.day_high_y[k], std::max(ys[0], g.price_top)));
            f.day_low_y[k] = static_cast<int16_t>(std::max<int>(f.day_low_y[k], std::min(ys[1], g.price_bottom)));
        }
    }
}

void cscr_forget_marks() {
    cscr_move_row_bracket(0, 0);
    cscr_forget_cursor();
    cscr_forget_candle_zoom();
    chart_cursor.zoom_shown = false;
    chart_cursor.strip_in_use = false;
    // Drops the saved pixels without drawing them, since they belong to the former chart and would
    // spoil the new one if the envelope were later taken away.
    for (auto& under : chart_frame.under_envelope) under.fill(0);
}
