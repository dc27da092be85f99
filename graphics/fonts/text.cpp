// Text: pen advance, the extent of a string, the background box, and the string, char and glyph routines with
// their fast and their scaled, rotated paths.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"

namespace {

bool valid_slot(int slot) {
    return slot >= 0 && slot <= 7;
}

bool valid_rotation(int rotation) {
    return rotation == 0 || rotation == 2 || rotation == 4 || rotation == 6;
}

bool on_plotter() {
    return gfx_state.device_class == 1;
}

// Clears world_on for a scope. The member initialiser reads the old value before the constructor
// body zeroes it, and the destructor puts it back, so the several early returns in gfx_draw_char
// need no restore of their own.
struct WorldOff {
    int16_t saved = gfx_state.world_on;
    WorldOff() { gfx_state.world_on = 0; }
    ~WorldOff() { gfx_state.world_on = saved; }
};

// Width in unmagnified pixels; callers multiply by x_mag. Only glyphs 0 to 95 of a proportional
// font have their own width, so a missing glyph (-1) falls back to the cell width.
int char_width(const FontSlot& f, int glyph) {
    return f.proportional && glyph >= 0 && glyph < 96 ? f.widths[glyph] : f.cell_width;
}

// The pen moves by (dx, dy) in the sense of the direction.
void move_pen(int& x, int& y, int direction, int dx, int dy) {
    // Signs per direction, with y growing down the screen. Direction 4 with dx 8 and dy 14 moves
    // the pen by (+8, -14). The index is not checked here, so callers must pass a direction from 0
    // to 7.
    static constexpr int sx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int sy[8] = {0, 0, 1, -1, -1, 1, 1, -1};
    x += sx[direction] * dx;
    y += sy[direction] * dy;
}

// True for the directions with a leftward part. Glyphs extend rightwards from the pen, so the pen
// must first move by the width of the glyph about to be drawn. After a glyph at x 100, a 5-pixel
// glyph with a gap of 1 starts at 94 and covers 94 to 98.
bool step_before_next(int direction) {
    return direction == 1 || direction == 5 || direction == 7;
}

bool fast_text_allowed(const FontSlot& f) {
    return gfx_state.fast_text == 1 && f.font_type != font_type_multi_table && f.x_mag == 1 && f.y_mag == 1;
}

bool fast_mode() {
    const int m = gfx_state.mode;
    return (m < 21 || m == 40 || m == 80) && m != 17 && m != 19;
}

// The glyph's cell at the pen lies inside the clip rectangle (or clipping is off).
bool cell_inside_clip(const FontSlot& f, int x, int y, int width) {
    const GfxState& g = gfx_state;
    if (!g.clip_on) return true;
    // y is the baseline, so the cell runs from y - ascent for cell_height rows, and the clip edges
    // count as inside. With ascent 11 and height 14, a baseline at 11 covers rows 0 to 13.
    // Magnification is not applied, so the test suits unmagnified glyphs only.
    return g.clip_x1 <= x && x + width - 1 <= g.clip_x2 && g.clip_y1 <= y - f.ascent &&
           y - f.ascent + f.cell_height - 1 <= g.clip_y2;
}

// Fills the magnified cell without the gaps around it. With ascent 11, height 14, y_mag 2 and
// baseline 100, the box runs from row 78 to row 105, which is 28 rows.
void char_box(const FontSlot& f, int glyph, int x, int y) {
    const int top = y - f.ascent * f.y_mag;
    gfx_rectangle(x, top, x + char_width(f, glyph) * f.x_mag - 1, y + (f.cell_height - f.ascent) * f.y_mag - 1,
                  gfx_state.text_bg, 1, -1);
}

void hold_inside_clip(int16_t& x, int16_t& y) {
    const GfxState& g = gfx_state;
    if (!g.clip_on) return;
    // std::clamp is undefined when its upper bound is below its lower one; the std::max prevents
    // that, and a reversed clip rectangle then yields its first edge.
    x = std::clamp(x, g.clip_x1, std::max(g.clip_x1, g.clip_x2));
    y = std::clamp(y, g.clip_y1, std::max(g.clip_y1, g.clip_y2));
}

// A glyph as a grid of pixels, for the scaled and rotated path.
struct GlyphBits {
    // Sizes and offsets are in unmagnified pixels; the offsets count from the top left of the
    // cell.
    int width = 0, height = 0, x_offset = 0, y_offset = 0;
    // One byte per pixel, row by row. Reads through at() are not bounds-checked, so callers stay
    // within width and height.
    std::vector<uint8_t> on;
    bool at(int c, int r) const { return on[static_cast<size_t>(r) * width + c]; }
};

// Unpacks one glyph into a pixel grid. The glyph index must not be negative; gfx_draw_glyph
// rejects a missing glyph before coming here.
GlyphBits glyph_bits(int slot, int glyph) {
    const FontSlot& f = gfx_state.fonts[slot];
    GlyphBits b;
    if (f.font_type == font_type_multi_table && f.tables[0] && glyph < 95) {
        b.width = f.tables[1][glyph], b.height = f.tables[4][glyph];
        b.x_offset = f.tables[2][glyph], b.y_offset = f.tables[5][glyph];
        // The width may not exceed the bits in the glyph's row, so the column loop below never
        // asks for a byte past the row.
        b.width = std::clamp(b.width, 0, f.tables[3][glyph] * 8);
    } else {
        // Takes the wider of cell and glyph, but no more than the row stores: one byte per row
        // limits a 10-pixel glyph to 8 columns.
        b.width = std::min<int>(f.bytes_per_row * 8, std::max<int>(f.cell_width, char_width(f, glyph)));
        b.height = f.cell_height;
    }
    // A negative size would turn into a huge count in the size_t cast below; as zero it gives an
    // empty grid that draws nothing.
    b.width = std::max(b.width, 0), b.height = std::max(b.height, 0);
    b.on.assign(static_cast<size_t>(b.width) * b.height, 0);
    // The leftmost pixel is the high bit of its byte: column 10 is in byte 1, shifted right by 5.
    for (int r = 0; r < b.height; ++r)
        for (int c = 0; c < b.width; ++c)
            b.on[static_cast<size_t>(r) * b.width + c] = (gfx_glyph_byte(slot, glyph, r, c / 8) >> (7 - c % 8)) & 1;
    return b;
}

// Rotation 4 is the half turn; 2 turns a quarter anticlockwise (text reading upwards), 6 a quarter clockwise.
GlyphBits rotated(const GlyphBits& b, int rotation) {
    if (rotation == 0) return b;
    // No rotation changes the number of pixels, so the copied grid already has the right size and
    // the loops only overwrite it.
    GlyphBits r = b;
    if (rotation == 4) {
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                r.on[static_cast<size_t>(y) * b.width + x] = b.at(b.width - 1 - x, b.height - 1 - y);
        return r;
    }
    // A quarter turn swaps the sides. An 8 by 14 glyph becomes 14 by 8; its new top left pixel
    // comes from the old top right (7, 0) for rotation 2 and from the old bottom left (0, 13) for
    // rotation 6.
    r.width = b.height, r.height = b.width;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            r.on[static_cast<size_t>(y) * r.width + x] =
                rotation == 2 ? b.at(b.width - 1 - y, x) : b.at(y, b.height - 1 - x);
    return r;
}

// Every set bit becomes an x-mag by y-mag block of clipped pixels; rows count from the top of the cell above the
// baseline, so that magnification grows the glyph about the baseline.
void scaled_glyph(int slot, int glyph, int x, int y, int colour, int rotation) {
    const FontSlot& f = gfx_state.fonts[slot];
    const GlyphBits b = rotated(glyph_bits(slot, glyph), rotation);
    const int left = x + b.x_offset * f.x_mag;
    const int top = y - f.ascent * f.y_mag + b.y_offset * f.y_mag;
    for (int r = 0; r < b.height; ++r)
        for (int c = 0; c < b.width; ++c) {
            // Clear bits are skipped, so whatever is behind the glyph shows through unless a box
            // was filled first.
            if (!b.at(c, r)) continue;
            for (int i = 0; i < f.y_mag; ++i)
                for (int j = 0; j < f.x_mag; ++j)
                    gfx_put_pixel_clipped(left + c * f.x_mag + j, top + r * f.y_mag + i, colour);
        }
}

}  // namespace

// Gives the size of the step; move_pen adds the sign of the direction. A bad slot yields a zero
// step.
void gfx_char_advance(int16_t& dx, int16_t& dy, int slot, int ch, int glyph, int direction, int rotation) {
    dx = dy = 0;
    if (!valid_slot(slot)) return;
    const FontSlot& f = gfx_state.fonts[slot];
    int sx, sy;
    // A space has its own advance and does not need a glyph, which lets callers step over it when
    // the lookup returns a negative index.
    if (ch == ' ') {
        sx = f.space_advance * f.x_mag;
        sy = f.space_advance * f.y_mag;
    } else {
        sx = (f.h_gap + char_width(f, glyph)) * f.x_mag;
        sy = (f.v_gap + f.cell_height) * f.y_mag;
    }
    // A glyph on its side takes up its height across the screen and its width down it.
    if (rotation == 2 || rotation == 6) std::swap(sx, sy);
    if (direction <= 1) {
        dx = static_cast<int16_t>(sx);
    } else if (direction <= 3) {
        dy = static_cast<int16_t>(sy);
    } else {
        dx = static_cast<int16_t>(sx);
        dy = static_cast<int16_t>(sy);
    }
}

// Measures along x for direction 0 and down the screen for every other value. A length past the
// end of the text stops at the terminator.
int gfx_text_extent(int slot, const char* text, int direction, int length) {
    if (length <= 0) return 0;
    if (!valid_slot(slot)) return -1;
    const FontSlot& f = gfx_state.fonts[slot];
    if (!f.glyphs) return -2;
    const bool along_x = direction == 0;
    int sum = 0;
    const int n = std::min<int>(length, static_cast<int>(std::strlen(text)));
    for (int i = 0; i < n; ++i) {
        const int ch = static_cast<unsigned char>(text[i]);
        int16_t dx, dy;
        gfx_char_advance(dx, dy, slot, ch, gfx_font_glyph_index(slot, ch), along_x ? 0 : 2, 0);
        sum += along_x ? dx : dy;
    }
    // The gap after the last glyph is not part of the text: three 8-pixel glyphs with a gap of 1
    // add up to 27 and measure 26.
    return sum - (along_x ? f.h_gap * f.x_mag : f.v_gap * f.y_mag);
}

// The value -1 turns background boxes off; the drawing routines test for it. The return value is
// the new colour, not the previous one.
int gfx_set_text_background(int colour) {
    gfx_state.text_bg = static_cast<int16_t>(colour);
    return colour;
}

// Puts n copies of ch in front of the text, in place: n 3 with a blank turns "42" into "   42".
// The buffer must have room for the text, n more characters and the terminator. A negative n
// leaves the text alone.
int gfx_pad_left(int n, int ch, char* text) {
    if (n < 0) return -1;
    const size_t length = std::strlen(text);
    // The two ranges can overlap, hence memmove; the extra byte carries the terminator along.
    std::memmove(text + n, text, length + 1);
    std::memset(text, ch, static_cast<size_t>(n));
    return n;
}

void gfx_reverse_string(char* text) {
    std::reverse(text, text + std::strlen(text));
}

// Draws one glyph at a given point and leaves the pen where it is. On a plotter the driver gets
// the character before any slot or font check, and the result is 0 even without a driver hook.
int gfx_draw_glyph(int slot, int ch, int x, int y, int colour, int rotation) {
    GfxState& g = gfx_state;
    if (on_plotter()) {
        if (g.drivers.plotter_char) g.drivers.plotter_char(colour, ch, x, y, rotation);
        return 0;
    }
    if (!valid_slot(slot)) return -2;
    const FontSlot& f = g.fonts[slot];
    if (!f.glyphs) return -3;
    if (!valid_rotation(rotation)) return -5;
    const int glyph = gfx_font_glyph_index(slot, ch);
    if (glyph < 0) return -1;
    const bool unmagnified = f.x_mag == 1 && f.y_mag == 1;
    if (unmagnified) gfx_convert_point(x, y);
    if (g.text_bg != -1 && rotation == 0 && g.char_bg == 1) char_box(f, glyph, x, y);
    // A glyph that fails any of these tests, such as one partly outside the clip rectangle, goes
    // to scaled_glyph, which clips pixel by pixel.
    if (rotation == 0 && unmagnified && f.font_type != font_type_multi_table &&
        cell_inside_clip(f, x, y, char_width(f, glyph))) {
        // This single character has no terminator; the length of 1 passed to the blitter bounds
        // it.
        const char one = static_cast<char>(ch);
        gfx_blit_text(slot, &one, 1, x, y, colour);
        return 0;
    }
    scaled_glyph(slot, glyph, x, y, colour, rotation);
    return 0;
}

// Draws at the pen, then moves the pen on by the glyph's advance.
int gfx_draw_char(int slot, int ch, int direction, int colour, int rotation) {
    GfxState& g = gfx_state;
    WorldOff world_off;
    if (on_plotter()) {
        if (g.drivers.plotter_char) g.drivers.plotter_char(colour, ch, g.cur_x, g.cur_y, rotation);
        if (g.drivers.plotter_direction) g.drivers.plotter_direction(direction);
        return 0;
    }
    if (!valid_slot(slot)) return -3;
    const FontSlot& f = g.fonts[slot];
    if (!f.glyphs) return -4;
    if (!valid_rotation(rotation)) return -6;
    // Unlike gfx_text_core, which rejects a bad direction, this treats it as rightwards; it also
    // keeps the index into move_pen's tables valid.
    if (direction < 0 || direction > 7) direction = 0;
    const int glyph = gfx_font_glyph_index(slot, ch);
    if (glyph >= 0) {
        if (g.text_bg != -1 && rotation == 0 && g.char_bg == 1) char_box(f, glyph, g.cur_x, g.cur_y);
        if (fast_text_allowed(f) && rotation == 0 && cell_inside_clip(f, g.cur_x, g.cur_y, char_width(f, glyph))) {
            const char one = static_cast<char>(ch);
            gfx_blit_text(slot, &one, 1, g.cur_x, g.cur_y, colour);
        } else {
            const int16_t saved_bg = g.char_bg;
            g.char_bg = 0;  // the box is drawn already
            const int rc = gfx_draw_glyph(slot, ch, g.cur_x, g.cur_y, colour, rotation);
            g.char_bg = saved_bg;
            // gfx_draw_glyph numbers its errors differently, so they are mapped to this routine's
            // codes: -3 slot, -4 no font, -5 no glyph, -6 rotation.
            if (rc && ch != ' ') return rc == -2 ? -3 : rc == -3 ? -4 : rc == -1 ? -5 : -6;
        }
    } else if (ch != ' ') {
        // A missing glyph leaves the pen unmoved, while a space without a glyph falls through to
        // the advance.
        return -5;
    }
    int16_t dx, dy;
    gfx_char_advance(dx, dy, slot, ch, glyph, direction, rotation);
    int x = g.cur_x, y = g.cur_y;
    move_pen(x, y, direction, dx, dy);
    g.cur_x = static_cast<int16_t>(x), g.cur_y = static_cast<int16_t>(y);
    return 0;
}

// Draws a whole string from (x, y) and reports where it ended. It does not set the pen itself, and
// on an error end_x and end_y keep the caller's values.
int gfx_text_core(int slot, const char* text, int x, int y, int direction, int colour, int rotation, int16_t& end_x,
                  int16_t& end_y, int flag) {
    if (direction < 0 || direction > 7) return -1;
    if (!valid_rotation(rotation)) return -2;
    if (!valid_slot(slot)) return -3;
    const FontSlot& f = gfx_state.fonts[slot];
    if (!f.glyphs) return -4;
    const GfxState& g = gfx_state;
    const int length = static_cast<int>(std::strlen(text));
    if (fast_text_allowed(f) && rotation == 0 && direction == 0 && flag == 0 && fast_mode()) {
        const bool inside = !g.clip_on || (g.clip_x1 < x && x < g.clip_x2 - f.cell_width && g.clip_y1 < y - f.ascent &&
                                           y + f.cell_height - f.ascent < g.clip_y2);
        if (inside) {
            gfx_blit_text(slot, text, length, x, y, colour);
            end_x = g.blit_end_x, end_y = g.blit_end_y;
            hold_inside_clip(end_x, end_y);
            return 0;
        }
    }
    for (int i = 0; i < length; ++i) {
        const int ch = static_cast<unsigned char>(text[i]);
        const int glyph = gfx_font_glyph_index(slot, ch);
        int16_t dx, dy;
        // The first glyph sits at the starting point itself, so stepping ahead begins with the
        // second.
        if (step_before_next(direction) && i > 0) {
            gfx_char_advance(dx, dy, slot, ch, glyph, direction, rotation);
            if (glyph >= 0 || ch == ' ') move_pen(x, y, direction, dx, dy);
        }
        if (glyph >= 0) {
            // The centring shift goes into a copy so that it does not build up in the pen. A
            // 5-pixel glyph in an 8-pixel cell shifts by 1, times x_mag.
            int cx = x;
            // Upright proportional text down or up the screen sits in the middle of the cell width.
            if ((direction == 2 || direction == 3) && f.proportional && flag)
                cx += (f.cell_width - char_width(f, glyph)) / 2 * f.x_mag;
            gfx_draw_glyph(slot, ch, cx, y, colour, rotation);
        }
        if (!step_before_next(direction) && (glyph >= 0 || ch == ' ')) {
            gfx_char_advance(dx, dy, slot, ch, glyph, direction, rotation);
            move_pen(x, y, direction, dx, dy);
        }
    }
    end_x = static_cast<int16_t>(x), end_y = static_cast<int16_t>(y);
    hold_inside_clip(end_x, end_y);
    return 0;
}

// Draws at the pen and moves it. The world_on and char_bg settings are changed for the duration
// and restored at the single exit, so a new return path must restore them too.
int gfx_draw_string(int slot, const char* text, int direction, int colour, int rotation) {
    GfxState& g = gfx_state;
    const int16_t saved_world = g.world_on, saved_char_bg = g.char_bg;
    g.world_on = 0;
    const int length = static_cast<int>(std::strlen(text));
    // For text to the right or down, one box covers the whole string, gaps included, and the
    // per-character boxes are switched off. Other directions leave char_bg as it was.
    if (g.text_bg != -1 && rotation == 0 && valid_slot(slot) && g.fonts[slot].glyphs &&
        (direction == 0 || direction == 2)) {
        const FontSlot& f = g.fonts[slot];
        const int extent = gfx_text_extent(slot, text, direction, length);
        const int top = g.cur_y - f.ascent * f.y_mag;
        if (direction == 0)
            gfx_rectangle(g.cur_x, top, g.cur_x + extent - 1, g.cur_y + (f.cell_height - f.ascent) * f.y_mag - 1,
                          g.text_bg, 1, -1);
        else
            gfx_rectangle(g.cur_x, top, g.cur_x + f.cell_width * f.x_mag - 1, top + extent - 1, g.text_bg, 1, -1);
        g.char_bg = 0;
    }
    int result = 0;
    // Character by character, gfx_draw_char moves the pen itself. An error does not stop the loop;
    // the first one is returned.
    if (on_plotter() || g.clip_on) {
        for (int i = 0; i < length; ++i) {
            const int rc = gfx_draw_char(slot, static_cast<unsigned char>(text[i]), direction, colour, rotation);
            if (rc && !result) result = rc;
        }
    } else {
        // Odd directions draw the string backwards from the pen, so that it reads in its own order.
        std::string s(text);
        // For direction 1, "ABC" is passed on as "CBA": C lands at the pen, B to its left and A
        // leftmost.
        if (direction & 1) std::reverse(s.begin(), s.end());
        int16_t end_x = g.cur_x, end_y = g.cur_y;
        result = gfx_text_core(slot, s.c_str(), g.cur_x, g.cur_y, direction, colour, rotation, end_x, end_y, 0);
        // The pen moves only when the string was drawn.
        if (result == 0) g.cur_x = end_x, g.cur_y = end_y;
    }
    g.world_on = saved_world;
    g.char_bg = saved_char_bg;
    return result;
}

int gfx_text_at(int slot, const char* text, int colour, int x, int y) {
    {
        const int16_t on = gfx_state.world_on;
        // The point is converted while world_on still has the caller's setting; it is cleared only
        // for the move, which receives the already converted point.
        gfx_convert_point(x, y);
        gfx_state.world_on = 0;
        gfx_move_to(x, y);
        gfx_state.world_on = on;
    }
    return gfx_draw_string(slot, text, 0, colour, 0);
}

// Stacks upright glyphs down the screen: direction 2 with rotation 0.
int gfx_text_at_vertical(int slot, const char* text, int colour, int x, int y) {
    {
        const int16_t on = gfx_state.world_on;
        gfx_convert_point(x, y);
        gfx_state.world_on = 0;
        gfx_move_to(x, y);
        gfx_state.world_on = on;
    }
    return gfx_draw_string(slot, text, 2, colour, 0);
}
