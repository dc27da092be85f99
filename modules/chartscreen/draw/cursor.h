// The day cursor in its two styles (a line through both panels, or arrows at the day's low, high and under the
// lower panel), the arrow marker they are drawn with, and the cursor's moves over the drawn days.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// What the cursors keep between calls: the saved columns and pixels under them.
struct ChartCursor {
    // Style 0: the line's x (below 0: none), where its lower piece starts and the columns under both pieces.
    int line_x = -1, line_lower_y = 0;
    bool lower_saved = false;
    std::vector<uint8_t> under_upper, under_lower;
    // Style 1: the remembered x and arrow rows (0 = none) and the pixels under the two price arrows.
    int arrow_x = 0, arrow_low_y = 0, arrow_high_y = 0;
    std::vector<uint8_t> under_low, under_high;
    int style = 0;              // 0 line, 1 arrows (key A)
    bool strip_in_use = false;  // a two-line panel shows its lead strip under the price panel
    bool zoom_shown = false;    // the lower panel shows the candlestick zoom
};

extern ChartCursor chart_cursor;

void cscr_draw_arrow_marker(int y, int x, int mode, int colour);
void cscr_draw_cursor_line(int keep_lower, int mode, int x, int low_y, int high_y);
void cscr_draw_arrow_cursor(int keep_lower, int mode, int x, int low_y, int high_y);

using CursorRoutine = void (*)(int keep_lower, int mode, int x, int low_y, int high_y);
extern const CursorRoutine cscr_cursor_routines[2];

// Draws (mode 1 erases first, 0 only erases, 2 only draws) the cursor of the current style at day k.
void cscr_draw_cursor_at(int keep_lower, int mode, int k);
// Forgets the cursor of both styles without drawing.
void cscr_forget_cursor();
