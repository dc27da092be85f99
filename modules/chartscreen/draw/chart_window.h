// The chart window's picture: everything that a load of a window of prices draws on the graphics screen, from the
// cleared chart areas to the cursor on the newest day, and the row selection that changes the lower panel.
#pragma once

#include <span>

#include "modules/chartscreen/draw/panel_table.h"

struct WindowPicture {
    std::span<const float> esa;            // element k for day k
    float upper_pct = 0, lower_pct = 200;  // the envelope widths
    const Panel* panel = nullptr;          // the selected row's panel
    int cursor = 165;
    int weekly = 0;
};

// Clears the price panel, the lower panel, the strips beside and between them and the day axis.
void cscr_clear_chart_areas();
// Draws the window of chart_series: axes, bars and average, envelope, trend lines, price scale, day axis, the
// lower panel and the cursor, and the direction arrows.
void cscr_draw_window(const WindowPicture& picture);
// Draws another row's panel: the cursor is taken off first and put back on the new panel.
void cscr_change_panel(const Panel& panel, int cursor);
// Redraws the day axis after the candlestick zoom gave its place back.
void cscr_redraw_day_axis(int weekly);
