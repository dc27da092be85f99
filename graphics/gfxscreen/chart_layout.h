// The layout values of a chart by screen kind: the price grid step, the half height of a lower panel, the pixels of
// a text column and a text row, and how far text stands above the bottom of its row. The printed charts and the
// chart screens take them from here.
#pragma once

#include <cmath>
#include <cstdint>

struct ChartLayout {
    float grid_step;   // pixel step of the price grid; the price scale divides by it
    float panel_half;  // a lower panel is twice this high
    float cell_w;      // pixels per text column
    float cell_h;      // pixels per text row
    float text_lift;   // raises text above the bottom of its row
};

// One set per layout mode; in the chart screens the mode is the display kind of the graphics start (0 Hercules
// 720 x 348, 1 640 x 200, 2 EGA 640 x 350, 3 a 20-pixel row).
inline constexpr ChartLayout chart_layouts[4] = {
    {18, 45, 8.5f, 13.6f, 1},
    {10, 25, 8, 8, 0},
    {18, 45, 8, 14, 2},
    {24, 60, 8, 20, 2},
};

// The module-wide layout mode word. The printed charts leave it at 0; a chart screen sets it to the display kind
// that its graphics start reported, and the graphics-screen field and pager read the kind from here.
extern int16_t chart_layout_mode;

// Fills the values of the current layout mode and returns 0; another mode fills nothing and returns mode - 3.
int chart_layout_values(ChartLayout& values);

// The values of the current mode, or of the EGA set when the mode names none.
const ChartLayout& chart_layout();

// A pixel coordinate from a float: truncated toward zero; NaN gives 0 and values beyond the int16 range stop at it.
inline int chart_pixel(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 32767.0f) return 32767;
    if (value <= -32768.0f) return -32768;
    return static_cast<int>(value);
}
