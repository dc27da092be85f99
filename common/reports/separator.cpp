// The divider line across a window, joined to its frame at both ends.
#include <string>

#include "common/device/device.h"
#include "common/reports/reports.h"

void scr_draw_separator(int row, int col, int width, int fg, int bg) {
    if (width < 1) return;
    std::string line(static_cast<size_t>(width + 1), static_cast<char>(196));
    line.front() = static_cast<char>(195);
    line.back() = static_cast<char>(180);
    scr_print_at(row, col, fg, bg, line.c_str());
}
