// Loading a window of price history ending at a chosen date and drawing it: the market date moves by the mode, the
// history is loaded, the screen's indicators are computed, and the chart, the value column and the ratings are
// drawn for the newest day.
#pragma once

#include "common/settings/settings.h"
#include "modules/chartscreen/compute/value_rows.h"

namespace window_move {
constexpr int forward = 0, back = 1, same_date = 2;
}

// What the chart screen knows of the charted symbol.
struct WindowSymbol {
    const char* symbol = "";
    const char* index_symbol = "";  // the relative-strength symbols of its header; empty for none
    const char* group_symbol = "";
    int security_type = 0;  // the code of the value column's texts
    bool index = false;     // security type letter I: no ratings and no volume rows
    char display = 'D';     // the price display letter
};

// 0 loaded and drawn, 1 nothing done (a beep; the market date and the screen stay as they were).
int cscr_load_window(int mode, const WindowSymbol& symbol, DayNumber loaded_market_date, int selected_row, int page,
                     int weekly, RecomputeFlags& flags);

// The market date that a move gives, or the same date when the move cannot be made.
DayNumber cscr_window_date(int mode, DayNumber market_date, DayNumber newest_shown, DayNumber loaded_market_date,
                           int weekly);
