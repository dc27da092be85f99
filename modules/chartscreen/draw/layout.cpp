// The geometry of the chart screen by display kind, and the colour set of two-colour boards.
#include "modules/chartscreen/draw/layout.h"

#include <algorithm>
#include <cmath>

#include "charts/series/chart_series.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"

// Turns a display kind into the pixel positions that the drawing code reads from chart_geometry,
// and converts text cells and prices to pixels. cscr_set_layout must run first, as the conversions
// work from the layout it stores. The text rows also depend on the font and screen height in
// gfx_state, and prices on the scale in chart_series.
ChartGeometry chart_geometry;

// Cuts toward zero, so -2.7 gives -2. Values outside the 16-bit range are held at its ends and NaN
// becomes 0, which keeps the final conversion defined.
int cscr_trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int>(v);
}

void cscr_set_layout(int kind) {
    ChartGeometry& g = chart_geometry;
    // An unknown kind is replaced before it indexes chart_layouts.
    if (kind < 0 || kind > 3) kind = 2;
    g.kind = kind;
    g.layout = chart_layouts[kind];
    chart_layout_mode = static_cast<int16_t>(kind);
    const float step = g.layout.grid_step;
    g.price_top = cscr_trunc(step);
    g.price_bottom = cscr_trunc(11 * step);
    g.lower_top = cscr_trunc(12 * step);
    // Doubled before cutting, so a panel_half of 40.5 gives a height of 81, while lower_zero lies
    // 40 rows below the top.
    g.lower_height = cscr_trunc(2 * g.layout.panel_half);
    g.lower_bottom = g.lower_top + g.lower_height;
    g.lower_zero = g.lower_top + cscr_trunc(g.layout.panel_half);
    g.strip_y = cscr_trunc(11.5 * step + 1);
    g.cursor_split = cscr_trunc(11.5 * step);
    g.axis_y = kind == 1 ? 178 : 316;
    g.arrow_stem = kind == 1 ? 6 : 8;
}

int cscr_text_x(float column) {
    return cscr_trunc(column * chart_geometry.layout.cell_w);
}

int cscr_text_top(int row) {
    const int y = cscr_trunc(row * chart_geometry.layout.cell_h + 1);
    return chart_geometry.kind == 0 ? y + 2 : y;
}

int cscr_text_baseline(int row) {
    return cscr_text_top(row) + gfx_state.fonts[0].ascent;
}

int cscr_message_top() {
    // On the Hercules screen row 24 would touch the date labels under the day axis.
    const int top = chart_geometry.kind == 0 ? cscr_text_top(24) + 2 : cscr_text_top(24);
    // Descenders stay on the screen.
    const int height = gfx_state.fonts[0].cell_height > 0 ? gfx_state.fonts[0].cell_height : 8;
    // Without a known screen height the row is used as it is.
    return gfx_state.height > 0 ? std::min(top, gfx_state.height - height) : top;
}

bool cscr_colour_ega() {
    const int t = settings.chart_display;
    return (t == 3 || t == 5 || t == 6) && settings.colour_flag == 1;
}

// Overwrites the shared settings in place. The three lists together cover each slot from 200 to
// 234 once, so a slot added to that range needs a place in one of them.
void cscr_use_two_colours() {
    for (int b : {200, 202, 206, 209, 212, 213, 216, 219, 221, 224, 226, 228, 229, 230, 232}) settings.colour[b] = 7;
    for (int b : {201, 203, 204, 207, 210, 211, 214, 217, 218, 220, 233}) settings.colour[b] = 0;
    for (int b : {205, 208, 215, 222, 223, 225, 227, 231, 234}) settings.colour[b] = 15;
}

int cscr_price_y(float price) {
    const ChartSeries& s = chart_series;
    const float step = chart_geometry.layout.grid_step;
    // An empty scale would divide by zero; the price then falls on the row of range_low. Otherwise
    // the result is not clamped, so prices outside the range give rows outside the panel.
    if (s.price_per_dot == 0.0f) return cscr_trunc(11 * step);
    return cscr_trunc(11 * step - 10 * (price - s.range_low) / s.price_per_dot);
}
