// The graphics screen of the chart screens, started from the settings and given back to text at the end.
#include "modules/chartscreen/screen/chart_display.h"

#include <cstdint>
#include <cstring>

#include "charts/history/chart_history.h"
#include "common/device/device.h"
#include "common/settings/settings.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/layout.h"

// The screen's start: the board decides the display type, then the graphics mode and the chart geometry. Only a
// CGA board that asks for more than its screen can show takes the two-colour set; the settings' own colours hold on
// every other display, Hercules among them.
void cscr_start_display() {
    const bool cga_board = std::strcmp(settings.graphics_board, "CGA") == 0;
    const bool cgc_board = std::strcmp(settings.graphics_board, "CGC") == 0;
    bool two_colours = false;
    if (cga_board && settings.chart_display > 2) {
        settings.chart_display = 2;
        settings.colour_flag = 0;
        two_colours = true;
    } else if (cgc_board && settings.chart_display > 2) {
        if (settings.colour_flag == 1) {
            settings.chart_display = 6;
        } else {
            settings.chart_display = 2;
            two_colours = true;
        }
    }
    if (two_colours) cscr_use_two_colours();
    int16_t kind = 2;
    gfx_start_graphics(settings.chart_display, settings.colour_flag, 256, kind, gfx_state.mode, cscr_colour(201));
    cscr_set_layout(kind);
    pchart_layout_mode = static_cast<int16_t>(kind);
    gfx_set_text_background(cscr_colour(201));
    cscr_mouse_init();
}

void cscr_end_display() {
    cscr_mouse_done();
    if (chart_geometry.kind == 0) gfx_hercules_switch(0);
    scr_set_screen_mode(settings.screen_mode, 0, 0);
}
