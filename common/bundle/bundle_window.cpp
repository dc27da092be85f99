// The status window that a report bundle shows while it runs, and the Yes/No cell of the bundle's choices.
#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"

// Draws the status window in two stages: kind 0 clears the screen and puts up the frame, and kinds
// 1 to 4 then write the bundle's name into it. Labels and separators are redrawn on each call, but
// the box is not, so kind 0 has to come first.
int scr_show_bundle_window(int kind) {
    const int* colour = settings.colour;
    const int fg = colour[216], bg = colour[217];
    if (kind == 0) {
        scr_clear();
        scr_cursor_shape(1, 0, 0);
        scr_draw_box(1, 23, 0, 79, frame_mixed, colour[220], colour[221], colour[220], " Output Bundled Reports ");
    }
    scr_print_at(bundle_window::status_row, 2, fg, bg, "Status:");
    scr_draw_separator(3, 0, 79, colour[220], colour[221]);
    scr_print_at(bundle_window::request_row, 2, fg, bg, "Request:");
    scr_draw_separator(7, 0, 79, colour[220], colour[221]);
    scr_draw_separator(21, 0, 79, colour[220], colour[221]);
    constexpr const char* bundles[] = {"Daily Reports", "Weekly Reports", "Group Reports", "Didedi Dovavor Reports"};
    // Kind 0 leaves here with both fields untouched; the check also keeps kind - 1 within the four
    // names.
    if (kind < 1 || kind > 4) return 0;
    using namespace bundle_window;
    // Blanking the full width first keeps the end of a longer name, such as Weekly Reports, from
    // showing behind Daily Reports.
    scr_blank_cells(status_row, field_col, field_width);
    scr_blank_cells(request_row, field_col, field_width);
    scr_print_at(status_row, field_col, fg, bg, bundles[kind - 1]);
    return 0;
}

void scr_show_yes_no(int row, int col, char value) {
    // The blank after No makes both texts three cells wide, so No fully covers an earlier Yes.
    scr_print_at(row, col, settings.colour[209], settings.colour[210], value == 'Y' ? "Yes" : "No ");
}
