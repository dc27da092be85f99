// Framed boxes, windows that open from their centre, and the cursor step in reading order.
#include <cstring>

#include "common/device/device.h"
#include "common/screen/screen.h"

int window_open_step = 2;

namespace {

// Each style: horizontal edge, vertical edge, top-left, top-right, bottom-right, bottom-left (code page 437).
constexpr unsigned char frame_chars[6][6] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0}, {0xCD, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8},
    {0xCD, 0xB3, 0xD5, 0xB8, 0xBE, 0xD4}, {0x20, 0x20, 0x20, 0x20, 0x20, 0x20}, {0x20, 0x20, 0xDA, 0xBF, 0xD9, 0xC0},
};
enum { horizontal, vertical, top_left, top_right, bottom_right, bottom_left };

void put_at(int row, int col, int count, unsigned char ch, int fg, int bg) {
    scr_set_cursor(row, col);
    scr_put_cells(count, static_cast<char>(ch), fg, bg);
}

}  // namespace

void scr_draw_box(int top, int bottom, int left, int right, int style, int frame_fg, int bg, int title_fg,
                  const char* title) {
    const int width = right - left - 1;
    if (width <= 0 || top >= bottom) return;
    const unsigned char* f = frame_chars[style >= 0 && style <= 5 ? style : 0];
    put_at(top, left, 1, f[top_left], frame_fg, bg);
    put_at(top, left + 1, width, f[horizontal], frame_fg, bg);
    put_at(top, right, 1, f[top_right], frame_fg, bg);
    for (int row = top + 1; row < bottom; ++row) {
        put_at(row, left, 1, f[vertical], frame_fg, bg);
        put_at(row, right, 1, f[vertical], frame_fg, bg);
    }
    put_at(bottom, left, 1, f[bottom_left], frame_fg, bg);
    put_at(bottom, left + 1, width, f[horizontal], frame_fg, bg);
    put_at(bottom, right, 1, f[bottom_right], frame_fg, bg);
    // A title that begins with & asks for no title.
    if (title && title[0] && title[0] != '&') {
        const int length = static_cast<int>(std::strlen(title));
        const int col = left + (right - left) / 2 - length / 2;
        scr_print_at(top, col > 0 ? col : 0, title_fg, bg, title);
    }
}

int scr_open_window(int left, int top, int right, int bottom, int style, int fg, int bg, int title_fg,
                    const char* title) {
    scr_cursor_shape(1, 0, 0);
    // The window grows from its centre column outwards over its full height; two blanks a side never pass the
    // window's edges, since the offset stays below half.
    const int half = (right - left) / 2;
    const int step = window_open_step > 0 ? window_open_step : 2;
    for (int offset = 0; offset <= half - 1; offset += step) {
        for (int row = top; row <= bottom; ++row) {
            put_at(row, left + half - offset, 2, ' ', fg, bg);
            put_at(row, right - half + offset, 2, ' ', fg, bg);
        }
    }
    scr_draw_box(top, bottom, left, right, style, fg, bg, title_fg, title);
    return scr_scroll_window(0, fg, bg, top + 1, left + 1, bottom - 1, right - 1, 0);
}

int scr_cursor_step() {
    const int width = scr_columns();
    int row, col;
    scr_get_cursor(row, col);
    if (col < width - 1) {
        scr_set_cursor(row, col + 1);
    } else if (row <= 23) {
        scr_set_cursor(row + 1, 0);
    } else {
        return -1;
    }
    return 0;
}
