// Printing the timing chart of one ticker or group/sector, interactively (problems shown as help messages) or
// unattended in a list job (problems logged to COMM.ER).
#pragma once

namespace ticker_chart_message {
constexpr int starts_later = 2, no_data = 3;
}

// 0 printed; -4 Esc was pressed (the caller stops its job); -1, -2, -3 the load result (nothing printed).
int pchart_print_ticker_chart(const char* symbol, int interactive);

// The colour bytes of the module's screens.
namespace ticker_colours {
constexpr int window_fg = 200, window_bg = 201;
constexpr int box_fg = 220, box_bg = 221;
constexpr int highlight_fg = 209, highlight_bg = 210;
}  // namespace ticker_colours
