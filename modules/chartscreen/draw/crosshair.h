// The trend lines of the price panel, and the chart's key wait that doubles as the mouse and cross-hair loop: a
// cross-hair over the price panel with a read-out of the date and price under it, and trend lines laid with the
// mouse or Shift and the cursor keys.
#pragma once

#include <cstdint>
#include <vector>

#include "common/settings/settings.h"
#include "data/prices/trend_lines.h"

constexpr int trend_line_colour = 222;

struct Crosshair {
    bool on = false;  // key M
    int x = 260, y = 100;
    bool drawn = false;
    std::vector<uint8_t> under_across, under_down, under_box;
    int box_x = 0, box_y = 0;
    bool anchored = false;
    int anchor_x = 0, anchor_y = 0;
    bool mouse = false;  // a mouse driver answered
    int font_height = 8, font_width = 8;
    int mickeys_x = 0, mickeys_y = 0;  // motion not yet a whole pixel (8 a pixel)
    uint32_t last_move_tick = 0;
    int last_move_key = 0;
};

extern Crosshair crosshair;
// The charted symbol's two trend lines, as read from its price file and written back when the chart ends.
extern TrendLines chart_trend_lines;

void cscr_draw_trend_line(DayNumber d1, float p1, DayNumber d2, float p2, int colour);
// Both lines of chart_trend_lines that exist.
void cscr_draw_trend_lines(int colour);

void cscr_mouse_init();
void cscr_mouse_done();
// Waits for a key that is not the cross-hair's own; 1 for an extended code.
int cscr_mouse_wait(int16_t& key);

// Turns the cross-hair on or off; off takes it and its read-out away.
void cscr_set_crosshair(bool on);
// Draws and removes the cross-hair with its read-out box at its position.
void cscr_show_crosshair();
void cscr_hide_crosshair();

// The day (0..165) under a pixel column and the price at a pixel row of the price panel.
int cscr_day_at_x(int x);
float cscr_price_at_y(int y);
// The read-out text of a position.
void cscr_readout_text(int x, int y, char* out, int size);
