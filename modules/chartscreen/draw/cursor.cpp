// The day cursor of both styles and its moves.
#include "modules/chartscreen/draw/cursor.h"

#include <algorithm>

#include "graphics/draw/draw.h"
#include "graphics/images/images.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/layout.h"

// Draws and erases the day cursor by saving the pixels below it and putting them back.
// cscr_draw_cursor_at looks up the day's position in chart_frame and calls the routine of the
// current style. Each routine keeps its own position and buffers in chart_cursor, so an erase
// works from the remembered place and not from the arguments. The flags strip_in_use and
// zoom_shown, shared by both styles, decide which lower pieces are drawn.
ChartCursor chart_cursor;

// Indexed by chart_cursor.style, so the order must stay line first, arrows second.
const CursorRoutine cscr_cursor_routines[2] = {cscr_draw_cursor_line, cscr_draw_arrow_cursor};

namespace {

constexpr int cursor_colour = 222, background = 201;

void save(std::vector<uint8_t>& buffer, int x1, int y1, int x2, int y2) {
    buffer.assign(static_cast<size_t>(gfx_image_size(x1, y1, x2, y2)), 0);
    gfx_get_image(x1, y1, x2, y2, buffer);
}

void restore(std::vector<uint8_t>& buffer, int x, int y) {
    if (!buffer.empty()) gfx_put_image(x, y, buffer, put_op::copy);
    buffer.clear();
}

// The line cursor's columns are kept pixel by pixel: an image one pixel wide that starts on a byte boundary of a
// two-colour screen is put back as a whole byte, which would also put back the seven pixels beside it as they stood
// (the first columns of the signal markers among them).
void save_column(std::vector<uint8_t>& buffer, int x, int y1, int y2) {
    // One byte a pixel, top row first. The length of the buffer is the only record of the column's
    // height, which is why restore_column needs just the starting row.
    buffer.clear();
    for (int y = y1; y <= y2; ++y) buffer.push_back(static_cast<uint8_t>(gfx_get_pixel(x, y)));
}

void restore_column(std::vector<uint8_t>& buffer, int x, int y1) {
    for (size_t i = 0; i < buffer.size(); ++i) gfx_put_pixel(x, y1 + static_cast<int>(i), buffer[i]);
    buffer.clear();
}

}  // namespace

// Mode 1 points down, with its tip on the last row; other modes point up, with the tip on row y.
// For y = 100 and a stem of 8, mode 1 puts the three-pixel row at 107 and the five-pixel row at
// 106.
void cscr_draw_arrow_marker(int y, int x, int mode, int colour) {
    const ChartGeometry& g = chart_geometry;
    int stem = g.arrow_stem;
    // Beside the lead strip the arrow shrinks to its two head rows. cscr_draw_arrow_cursor saves
    // the same two rows, so the two must change together.
    if (mode == 2 && chart_cursor.strip_in_use) stem = 2;
    gfx_draw_line(x, y, x, y + stem - 1, colour);
    // The head: a row of 3 pixels at the tip and one of 5 behind it.
    const int tip = mode == 1 ? y + stem - 1 : y;
    const int dir = mode == 1 ? -1 : 1;
    gfx_draw_line(x - 1, tip, x + 1, tip, colour);
    gfx_draw_line(x - 2, tip + dir, x + 2, tip + dir, colour);
}

// The line stands two pixels right of the x passed in, while line_x remembers x itself. Mode 2
// overwrites the saved columns, so a line still standing at that point could no longer be removed.
void cscr_draw_cursor_line(int keep_lower, int mode, int x, int, int) {
    const ChartGeometry& g = chart_geometry;
    ChartCursor& c = chart_cursor;
    if (x < 0) {
        c.line_x = -1;
        c.under_upper.clear();
        c.under_lower.clear();
        c.lower_saved = false;
        return;
    }
    if ((mode == 0 || mode == 1) && c.line_x >= 0) {
        restore_column(c.under_upper, c.line_x + 2, g.price_top);
        // Kept, the lower piece goes with the lower panel that is drawn anew.
        if (!keep_lower && c.lower_saved) restore_column(c.under_lower, c.line_x + 2, c.line_lower_y);
        // Dropped even when not put back: these pixels belong to the old panel and would spoil the
        // new one.
        c.under_lower.clear();
        c.lower_saved = false;
        c.line_x = -1;
    }
    if (mode == 1 || mode == 2) {
        const int cx = x + 2;
        save_column(c.under_upper, cx, g.price_top, g.cursor_split);
        gfx_draw_line(cx, g.price_top, cx, g.cursor_split, cscr_colour(cursor_colour));
        if (!c.zoom_shown) {
            // Starts four rows further down to spare the lead strip. The row is remembered because
            // strip_in_use may have changed by the time the piece is erased.
            c.line_lower_y = g.cursor_split + 1 + (c.strip_in_use ? 4 : 0);
            save_column(c.under_lower, cx, c.line_lower_y, g.lower_bottom);
            gfx_draw_line(cx, c.line_lower_y, cx, g.lower_bottom, cscr_colour(cursor_colour));
            c.lower_saved = true;
        }
        c.line_x = x;
    }
}

// With keep_lower set, the high and foot arrows are left alone, and the low arrow is handled only
// where it lies below limit, near the lower panel.
void cscr_draw_arrow_cursor(int keep_lower, int mode, int x, int low_y, int high_y) {
    const ChartGeometry& g = chart_geometry;
    ChartCursor& c = chart_cursor;
    const float step = g.layout.grid_step;
    const int s = g.arrow_stem;
    const int foot = cscr_trunc(12 * step + 2 * g.layout.panel_half + 1);
    const int limit = cscr_trunc(11 * step - 3);
    const int top = cscr_trunc(step - 1);
    if (x < 0) {
        c.arrow_x = c.arrow_low_y = c.arrow_high_y = 0;
        c.under_low.clear();
        c.under_high.clear();
        return;
    }
    if (c.arrow_x > 0 && (mode == 0 || mode == 1)) {
        if (!keep_lower || limit < c.arrow_low_y) restore(c.under_low, c.arrow_x - 2, c.arrow_low_y);
        if (!keep_lower) {
            if (c.arrow_high_y) restore(c.under_high, c.arrow_x - 2, c.arrow_high_y);
            // The foot arrow has no saved pixels; it is erased by drawing it again in the
            // background colour.
            if (!c.zoom_shown) cscr_draw_arrow_marker(foot, c.arrow_x, 0, cscr_colour(background));
        }
        c.arrow_x = 0;
    }
    if (mode == 1 || mode == 2) {
        // The arrow starts three rows below the day's low but no lower than 11 * step + 2. With a
        // step of 20, a low at 210 gives row 213, while one at 221 is held at 222, beyond the
        // limit of 217.
        const int low_arrow = std::min(cscr_trunc(11 * step + 2), low_y + 3);
        if (!keep_lower || limit < low_arrow) {
            const int rows = limit < low_arrow && c.strip_in_use ? 2 : s;
            save(c.under_low, x - 2, low_arrow, x + 2, low_arrow + rows - 1);
            cscr_draw_arrow_marker(low_arrow, x, limit < low_arrow ? 2 : 0, cscr_colour(cursor_colour));
            c.arrow_low_y = low_arrow;
            c.arrow_x = x;
        }
        if (!keep_lower) {
            // Either offset leaves the tip four rows above the high: at high_y 100 a stem of 8
            // covers rows 89 to 96, and a stem of 6 covers 91 to 96.
            const int high_arrow = high_y - (g.kind == 1 ? 9 : 11);
            if (high_arrow > top) {
                save(c.under_high, x - 2, high_arrow, x + 2, high_arrow + s - 1);
                cscr_draw_arrow_marker(high_arrow, x, 1, cscr_colour(cursor_colour));
                c.arrow_high_y = high_arrow;
            } else {
                // Zero marks the high arrow as not drawn, so the next erase does not put back
                // pixels for it.
                c.arrow_high_y = 0;
            }
            if (!c.zoom_shown) cscr_draw_arrow_marker(foot, x, 0, cscr_colour(cursor_colour));
            c.arrow_x = x;
        }
    }
}

void cscr_draw_cursor_at(int keep_lower, int mode, int k) {
    const ChartFrame& f = chart_frame;
    // The mask keeps the index within the two routines. The day k is not checked and must be a
    // valid index into chart_frame.
    cscr_cursor_routines[chart_cursor.style & 1](keep_lower, mode, f.day_x[k], f.day_low_y[k], f.day_high_y[k]);
}

void cscr_forget_cursor() {
    // A negative x makes each routine drop its memory and return before drawing. Needed when the
    // picture below has been cleared, since the old pixels would otherwise be put back onto the
    // new one.
    cscr_draw_cursor_line(0, 0, -1, 0, 0);
    cscr_draw_arrow_cursor(0, 0, -1, 0, 0);
}
