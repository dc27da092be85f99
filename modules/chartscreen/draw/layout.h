// The chart screen's geometry: the layout values of the display kind, the pixel rows and columns that every part of
// the picture is placed by, and the colours of the settings page that the drawing uses.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"
#include "graphics/gfxscreen/chart_layout.h"

// The pixel places derived from the layout once a chart screen starts.
struct ChartGeometry {
    int kind = 2;
    ChartLayout layout = chart_layouts[2];
    int price_top = 18, price_bottom = 198;  // grid_step and 11 x grid_step
    int lower_top = 216, lower_height = 90, lower_bottom = 306, lower_zero = 261;
    int strip_y = 208;       // the lead strip of two-line panels, under the price panel
    int cursor_split = 207;  // where the upper piece of the line cursor ends
    int axis_y = 316;        // the day axis
    int arrow_stem = 8;      // stem of the arrow marker
};

extern ChartGeometry chart_geometry;

// Sets the geometry of a display kind (0, 1, 2 or 3).
void cscr_set_layout(int kind);

// Text cells: the pixel column of a text column and the top pixel row of a text row.
int cscr_text_x(float column);
int cscr_text_top(int row);
// The baseline of a text row in the chart font (slot 0), where gfx_text_at takes it.
int cscr_text_baseline(int row);
// The pixel row of the message line under the day axis.
int cscr_message_top();

// The centre column of day k (20 to 165).
constexpr int cscr_day_x(int k) {
    return 43 + 3 * (k - 20);
}

// A settings colour byte by its page offset.
inline int cscr_colour(int byte) {
    return settings.colour[byte];
}
// True on a colour EGA screen (display type 3, 5 or 6 with the colour flag set); every other screen counts as
// monochrome for the choice between colour pairs.
bool cscr_colour_ega();
inline bool cscr_monochrome() {
    return !cscr_colour_ega();
}

// The colours of a two-colour board.
void cscr_use_two_colours();

// The price panel's y of a price with the loaded series' range (range low, price per unit).
int cscr_price_y(float price);

// Float to pixel: truncated toward zero, defined for every input.
int cscr_trunc(double v);
