// Printing the market timing chart: the index, the bars and the panels all come from the market chart control
// string that the market chart screen writes.
#pragma once

// The help messages of the message file that the market chart shows.
namespace market_chart_message {
constexpr int starts_later = 4, no_data = 5;
}

// The colour bytes of the module's screen.
namespace market_colours {
constexpr int window_fg = 200, window_bg = 201;
constexpr int box_fg = 220, box_bg = 221;
}  // namespace market_colours

// The whole chart: the control string, the history, the constants and titles, then the shared driver.
void pchart_print_market_chart();
