// Rectangles outlined, filled and hatched, and the screen clear.
#include <algorithm>

#include "graphics/draw/draw.h"
#include "graphics/drivers/drivers.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/plotter/plotter.h"

namespace {

struct WorldOff {
    int16_t saved = gfx_state.world_on;
    WorldOff() { gfx_state.world_on = 0; }
    ~WorldOff() { gfx_state.world_on = saved; }
};

struct WidthOne {
    int16_t saved = gfx_state.line_width;
    WidthOne() { gfx_state.line_width = 1; }
    ~WidthOne() { gfx_state.line_width = saved; }
};

// Rows that the styled line would hand straight to the driver's horizontal line: no clip, no dashes, the screen.
bool plain_rows(int x1, int x2) {
    const GfxState& g = gfx_state;
    return !g.clip_on && g.line_style == -1 && g.line_width <= 1 && g.device_subtype == 0 && g.device_class == 0 &&
           x1 <= x2;
}

void outline_once(int x1, int y1, int x2, int y2, int colour) {
    gfx_draw_line_styled(x1, y1, x2, y1, colour);
    gfx_draw_line_styled(x2, y1, x2, y2, colour);
    gfx_draw_line_styled(x2, y2, x1, y2, colour);
    gfx_draw_line_styled(x1, y2, x1, y1, colour);
    if (gfx_state.write_mode == 1) {
        // Each corner was drawn by two sides and so toggled back off; one more plot keeps it set.
        gfx_put_pixel_clipped(x1, y1, colour);
        gfx_put_pixel_clipped(x2, y1, colour);
        gfx_put_pixel_clipped(x2, y2, colour);
        gfx_put_pixel_clipped(x1, y2, colour);
    }
}

// The pens of a pattern taken in turn; the list wraps after the fifth or at a 0 pen number.
struct PenCycle {
    const HatchPattern& pattern;
    int index = 0;
    int saved_width;

    const GfxPen& pen() const {
        const int n = static_cast<uint8_t>(pattern.pens[index]);
        static const GfxPen none{};
        return n > 0 && n < gfx_pen_count ? gfx_state.pens[n] : none;
    }
    int colour() const { return pen().colour; }
    int run() const { return saved_width * pen().thickness; }
    void next() {
        ++index;
        if (index == 5 || pattern.pens[index] == 0) index = 0;
    }
};

int spacing() {
    return gfx_state.hatch_spacing > 0 ? gfx_state.hatch_spacing : 1;
}

// The two diagonal walks: A and B start at one corner and go round the rectangle in opposite senses, one pixel a
// step, and the line A-B is drawn on every spacing-th step of a pen's run.
void diagonal_hatch(int x1, int y1, int x2, int y2, int pattern, bool rising) {
    WidthOne width_one;
    PenCycle pens{gfx_state.patterns[pattern], 0, width_one.saved};
    const int start_y = rising ? y1 : y2, end_y = rising ? y2 : y1, dir = rising ? 1 : -1;
    int ax = x1, ay = start_y, bx = x1, by = start_y;
    int step = 0;
    while (!(ax == x2 && ay == end_y)) {
        if (step % spacing() == 0) gfx_draw_line_styled(ax, ay, bx, by, pens.colour());
        if (ay != end_y)
            ay += dir;
        else
            ++ax;
        if (bx != x2)
            ++bx;
        else
            by += dir;
        if (++step >= pens.run()) step = 0, pens.next();
    }
    gfx_put_pixel_clipped(x2, end_y, pens.colour());
}

}  // namespace

int gfx_rectangle(int x1, int y1, int x2, int y2, int colour, int fill, int pattern) {
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    WorldOff world_off;
    if (pattern >= 0) return gfx_fill_pattern(x1, y1, x2, y2, colour, pattern);
    const int w = gfx_state.line_width;
    if (fill == 1) {
        if (w > 1) {
            WidthOne width_one;
            for (int y = y1 - w / 2; y < y2 + w / 2; ++y) gfx_draw_line_styled(x1 - w / 2, y, x2 + w / 2, y, colour);
        } else if (plain_rows(x1, x2)) {
            gfx_fill_rows(x1, x2, y1, y2, colour);
        } else {
            for (int y = y1; y <= y2; ++y) gfx_draw_line_styled(x1, y, x2, y, colour);
        }
    } else if (w > 1) {
        WidthOne width_one;
        const int g = w / 2;
        for (int i = 0; i < w; ++i) outline_once(x1 - g + i, y1 - g + i, x2 + g - i, y2 + g - i, colour);
    } else {
        outline_once(x1, y1, x2, y2, colour);
    }
    if (gfx_state.device_class != 0) gfx_plotter_pen(0);
    return 0;
}

int gfx_fill_pattern(int x1, int y1, int x2, int y2, int border, int p) {
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    WorldOff world_off;
    if (p < 0 || p >= static_cast<int>(gfx_state.patterns.size())) return -1;
    const HatchPattern& pattern = gfx_state.patterns[p];
    if (pattern.pens[0] == 0) return -1;
    if (x2 >= x1 && y2 >= y1) {
        switch (pattern.style) {
            case 0:
                gfx_hatch_rising(x1, y1, x2, y2, p);
                break;
            case 1:
                gfx_hatch_falling(x1, y1, x2, y2, p);
                break;
            case 2:
                gfx_hatch_horizontal(x1, y1, x2, y2, p);
                break;
            case 3:
                gfx_hatch_vertical(x1, y1, x2, y2, p);
                break;
            default: {
                // A pen number beyond the table, negative ones too, draws in colour 0.
                const int n = static_cast<uint8_t>(pattern.pens[0]);
                gfx_rectangle(x1, y1, x2, y2, n < gfx_pen_count ? gfx_state.pens[n].colour : 0, 1, -1);
            }
        }
        if (border != -1) gfx_rectangle(x1, y1, x2, y2, border, 0, -1);
    }
    return 0;
}

void gfx_hatch_rising(int x1, int y1, int x2, int y2, int pattern) {
    diagonal_hatch(x1, y1, x2, y2, pattern, true);
}

void gfx_hatch_falling(int x1, int y1, int x2, int y2, int pattern) {
    diagonal_hatch(x1, y1, x2, y2, pattern, false);
}

// Bands of a pen's run each; a band whose height is not a multiple of the spacing is skipped but used up.
// A pen of no thickness still takes one row, so that the fill always ends.
void gfx_hatch_horizontal(int x1, int y1, int x2, int y2, int pattern) {
    WidthOne width_one;
    PenCycle pens{gfx_state.patterns[pattern], 0, width_one.saved};
    for (int y = y1; y <= y2;) {
        const int h = std::max(1, std::min(pens.run(), y2 - y + 1));
        if (h % spacing() == 0)
            for (int r = 0; r < h; ++r) gfx_draw_line_styled(x1, y + r, x2, y + r, pens.colour());
        y += h;
        pens.next();
    }
}

void gfx_hatch_vertical(int x1, int y1, int x2, int y2, int pattern) {
    WidthOne width_one;
    PenCycle pens{gfx_state.patterns[pattern], 0, width_one.saved};
    for (int x = x1; x <= x2 - 1;) {
        const int w = std::max(1, std::min(pens.run(), x2 - x));
        if (w % spacing() == 0)
            for (int c = 0; c < w; ++c) gfx_draw_line_styled(x + c, y1, x + c, y2, pens.colour());
        x += w;
        pens.next();
    }
    gfx_draw_line_styled(x2, y1, x2, y2, pens.colour());
}

void gfx_lines_down(int x, int y, int x2, int y2, int colour, int n) {
    for (int i = 0; i < n; ++i) gfx_draw_line_styled(x, y + i, x2, y2 + i, colour);
}

void gfx_lines_across(int x, int y, int x2, int y2, int colour, int n) {
    for (int i = 0; i < n; ++i) gfx_draw_line_styled(x + i, y, x2 + i, y2, colour);
}

void gfx_clear_screen(int colour) {
    GfxSnapshot s;
    gfx_get_state(s);
    gfx_state.world_on = 0;
    gfx_clip_off();
    gfx_set_write_mode(0);
    gfx_set_line_width(1);
    gfx_set_line_style(-1);
    gfx_rectangle(0, 0, s.width - 1, s.height - 1, colour, 1, -1);
    gfx_set_line_style(s.line_style);
    gfx_set_line_width(s.line_width);
    gfx_set_write_mode(s.write_mode);
    gfx_set_world_coords(s.world_on);
    if (s.clip_on) gfx_clip_on();
}
