// Pixels and lines: the plain line of the drivers, and the styled line with width, dash pattern and clipping.
#include <cstdlib>
#include <utility>

#include "graphics/draw/draw.h"
#include "graphics/drivers/drivers.h"
#include "graphics/modes/gfx_state.h"

namespace {

// Draws pixels and lines through the driver table in gfx_state, or through the device drivers when
// this test holds. gfx_draw_line_styled is the full path: it converts the ends from world
// coordinates, switches that conversion off, and sends each copy of a wide line through one_line,
// which picks the dashed, plain or clipped way. gfx_draw_line and gfx_put_pixel know nothing of
// clipping, so the routines above them must settle it first. Mode, clip rectangle, style and width
// are all shared state in gfx_state.
bool to_device() {
    return gfx_state.device_subtype != 0 || gfx_state.device_class == 1;
}

void driver_pixel(int x, int y, int colour) {
    if (gfx_state.drivers.pixel) gfx_state.drivers.pixel(x, y, colour);
}

// Points on the clip border do not count as inside; clipped_solid sends lines that end there
// through the edge search.
bool strictly_inside(int x, int y) {
    const GfxState& g = gfx_state;
    return g.clip_x1 < x && x < g.clip_x2 && g.clip_y1 < y && y < g.clip_y2;
}

// A world flag switched off for the length of a call and put back at its end.
struct WorldOff {
    // The initializer runs before the constructor body, so the old value is saved before the flag
    // is cleared.
    int16_t saved = gfx_state.world_on;
    WorldOff() { gfx_state.world_on = 0; }
    ~WorldOff() { gfx_state.world_on = saved; }
};

// Upright and level lines are simply clamped to the rectangle, border included. A sloped line is
// drawn whole when both ends are inside, and otherwise cut where it crosses the edges.
void clipped_solid(int x1, int y1, int x2, int y2, int colour) {
    const GfxState& g = gfx_state;
    if (x1 == x2) {
        if (y1 > y2) std::swap(y1, y2);
        if (x1 < g.clip_x1 || x1 > g.clip_x2 || y2 < g.clip_y1 || y1 > g.clip_y2) return;
        gfx_draw_line(x1, std::max<int>(y1, g.clip_y1), x1, std::min<int>(y2, g.clip_y2), colour);
        return;
    }
    if (y1 == y2) {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 < g.clip_y1 || y1 > g.clip_y2 || x2 < g.clip_x1 || x1 > g.clip_x2) return;
        gfx_draw_line(std::max<int>(x1, g.clip_x1), y1, std::min<int>(x2, g.clip_x2), y1, colour);
        return;
    }
    if (strictly_inside(x1, y1) && strictly_inside(x2, y2)) {
        gfx_draw_line(x1, y1, x2, y2, colour);
        return;
    }
    const int edges[4][4] = {{g.clip_x1, g.clip_y1, g.clip_x1, g.clip_y2},
                             {g.clip_x2, g.clip_y1, g.clip_x2, g.clip_y2},
                             {g.clip_x2, g.clip_y2, g.clip_x1, g.clip_y2},
                             {g.clip_x2, g.clip_y1, g.clip_x1, g.clip_y1}};
    bool have_hit = false;
    int hx = 0, hy = 0;
    for (const auto& e : edges) {
        int x, y;
        if (!gfx_edge_hit(e[0], e[1], e[2], e[3], x1, y1, x2, y2, x, y)) continue;
        // A line through a corner hits two edges at the same point; the repeated x is passed over
        // so that it does not count as the second crossing.
        if (!have_hit) {
            have_hit = true, hx = x, hy = y;
        } else if (x != hx) {
            gfx_draw_line(hx, hy, x, y, colour);
            return;
        }
    }
    if (!have_hit) return;
    // With one crossing, the part from the inner end to it is drawn. In a clip of 0,0 to 100,100
    // the line (50,50)-(150,70) crosses at (100,60) and is drawn up to there.
    if (strictly_inside(x1, y1))
        gfx_draw_line(x1, y1, hx, hy, colour);
    else if (strictly_inside(x2, y2))
        gfx_draw_line(hx, hy, x2, y2, colour);
    else
        gfx_put_pixel_clipped(hx, hy, colour);
}

void one_line(int x1, int y1, int x2, int y2, int colour) {
    const GfxState& g = gfx_state;
    // Style -1 means solid. Dashed lines need no clipping choice here because they test every
    // pixel they set.
    if (g.line_style != -1)
        gfx_draw_dashed(x1, y1, x2, y2, colour);
    else if (!g.clip_on)
        gfx_draw_line(x1, y1, x2, y2, colour);
    else
        clipped_solid(x1, y1, x2, y2, colour);
}

}  // namespace

void gfx_put_pixel(int x, int y, int colour) {
    if (to_device()) {
        if (gfx_state.drivers.device_pixel) gfx_state.drivers.device_pixel(x, y, colour);
        return;
    }
    driver_pixel(x, y, colour);
}

// Returns the number of pixels for level, upright and diagonal lines, and 0 for other slopes and
// for device output. A missing driver is replaced by single pixels on the screen path.
int gfx_draw_line(int x1, int y1, int x2, int y2, int colour) {
    const GfxState& g = gfx_state;
    if (to_device()) {
        if (g.drivers.device_line) g.drivers.device_line(x1, y1, x2, y2, colour);
        return 0;
    }
    // Drivers and loops below count on x rising; the ends are swapped as pairs, so y may still
    // fall.
    if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
    const int dx = x2 - x1, dy = y2 - y1;
    if (dy == 0) {
        if (g.drivers.horizontal_line)
            g.drivers.horizontal_line(x1, x2, y1, colour);
        else
            for (int x = x1; x <= x2; ++x) driver_pixel(x, y1, colour);
        return dx + 1;
    }
    if (dx == 0) {
        if (y2 < y1) std::swap(y1, y2);
        if (g.drivers.vertical_line)
            g.drivers.vertical_line(x1, y1, y2, colour);
        else
            for (int y = y1; y <= y2; ++y) driver_pixel(x1, y, colour);
        return y2 - y1 + 1;
    }
    if (std::abs(dy) == dx) {
        if (g.mode_ready && g.drivers.diagonal_line) {
            g.drivers.diagonal_line(x1, y1, x2, y2, colour);
        } else {
            // dx is positive here, so only y needs a direction: (0,0)-(3,-3) steps y by -1 and
            // sets 4 pixels.
            const int step = dy > 0 ? 1 : -1;
            for (int i = 0; i <= dx; ++i) driver_pixel(x1 + i, y1 + i * step, colour);
        }
        return dx + 1;
    }
    if (g.mode_ready && g.drivers.sloped_line)
        g.drivers.sloped_line(x1, y1, x2, y2, colour);
    else
        gfx_bresenham(x1, y1, x2, y2, [&](int x, int y) { driver_pixel(x, y, colour); });
    return 0;
}

void gfx_put_pixel_clipped(int x, int y, int colour) {
    {
        // The flag is put back after the conversion, so a world hook that changes it cannot affect
        // the next point.
        const int16_t on = gfx_state.world_on;
        gfx_convert_point(x, y);
        gfx_state.world_on = on;
    }
    const GfxState& g = gfx_state;
    // Unlike strictly_inside, this test lets pixels on the clip border through.
    if (!g.clip_on || (g.clip_x1 <= x && x <= g.clip_x2 && g.clip_y1 <= y && y <= g.clip_y2))
        gfx_put_pixel(x, y, colour);
}

void gfx_draw_dashed(int x1, int y1, int x2, int y2, int colour) {
    uint16_t pattern = static_cast<uint16_t>(gfx_state.line_style);
    const bool solid = gfx_state.line_style == -1;
    gfx_bresenham(x1, y1, x2, y2, [&](int x, int y) {
        const bool on = solid || (pattern & 0x8000);
        // Rotates the 16-bit mask by one for each point, drawn or not, with the top bit deciding.
        // 0xF0F0 gives four pixels on and four off, over and over.
        pattern = static_cast<uint16_t>((pattern << 1) | (pattern >> 15));
        if (on) gfx_put_pixel_clipped(x, y, colour);
    });
}

void gfx_draw_line_styled(int x1, int y1, int x2, int y2, int colour) {
    // The ends are converted while the world flag is still on. It then goes off, or
    // gfx_put_pixel_clipped would convert the finished points a second time.
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    WorldOff world_off;
    const int w = gfx_state.line_width;
    if (w <= 1) {
        one_line(x1, y1, x2, y2, colour);
        return;
    }
    // The copies are spread across the line: in x for steep lines, in y for flat ones.
    const bool across_x = x1 == x2 || std::abs(y2 - y1) / (x2 - x1) >= 2;
    for (int r = 0; r < w; ++r) {
        // Centres the copies on the line: width 3 gives shifts -1, 0 and 1, while an even width
        // such as 4 gives -2 to 1 and leans to the lower side.
        const int shift = -w / 2 + r;
        if (across_x)
            one_line(x1 + shift, y1, x2 + shift, y2, colour);
        else
            one_line(x1, y1 + shift, x2, y2 + shift, colour);
    }
}

int gfx_get_pixel(int x, int y) {
    // Without an installed reader the answer is 0, the same as for a pixel of colour 0.
    return gfx_state.read_pixel ? gfx_state.read_pixel(x, y) : 0;
}

// In 64-bit arithmetic, so that ends far off the screen cannot overflow the products.
bool gfx_edge_hit(int a, int b, int c, int d, int e, int f, int g, int h, int& x, int& y) {
    // Zero means the line and the edge are parallel, which counts as no crossing and avoids the
    // division.
    const int64_t denominator = int64_t{g - e} * (d - b) - int64_t{h - f} * (c - a);
    if (denominator == 0) return false;
    // t is the place along the edge and u the place along the line, both in thousandths; a
    // crossing needs both within 0 to 1000. For the edge (100,0)-(100,100) and the line
    // (50,50)-(150,70), t is 600 and u is 500, which gives the point (100,60).
    const int64_t t = (int64_t{g - e} * (f - b) - int64_t{h - f} * (e - a)) * 1000 / denominator;
    const int64_t u = (int64_t{c - a} * (f - b) - int64_t{d - b} * (e - a)) * 1000 / denominator;
    if (t < 0 || t > 1000 || u < 0 || u > 1000) return false;
    x = static_cast<int>(a + int64_t{c - a} * t / 1000);
    y = static_cast<int>(b + int64_t{d - b} * t / 1000);
    return true;
}
