// The market chart screen as one mechanism read from a table: the chart of a market index over the Dow Jones and the
// market's breadth, its value column, lower panel, ratings and keys.
//
// A second screen on the same chart plugs in with a MarketScreen of its own and runs it with mscr_run_screen from
// its module's run routine. It names its message file, its value pages (one or two) with the value row and panel
// of each selectable row, its constants (a ConstantRow table, or an editor of its own), the frame texts it adds,
// its key help and explanation pages, and a hook that runs after each load and the market computations. Its own
// keys are looked up before the market screen's; an own key whose act is nullptr does nothing, which is how a screen
// switches a market key off.
#pragma once

#include <array>
#include <span>

#include "common/settings/settings.h"
#include "modules/chartscreen/compute/value_rows.h"
#include "modules/chartscreen/draw/panel_table.h"
#include "modules/chartscreen/settings/constants.h"

struct MarketScreen;

// The charted index: 0 NYSE, 1 S&P 500, 2 Dow Jones.
namespace market_index {
constexpr int nyse = 0, sp500 = 1, dow = 2;
}

// The state of one run of a market screen.
struct MarketView {
    const MarketScreen* screen = nullptr;
    int index = market_index::dow;
    int page = 0;
    int selected_row = 1;  // 1 to 15
    int cursor = 165;
    int direction = 0;  // 0 left, 1 right
    int weekly = 0;
    bool constants_changed = false;
    bool ended = false;                // a reload's own data failed: the screen ends as a failed start-up does
    DayNumber loaded_market_date = 0;  // the latest day the chart end day may reach
    RecomputeFlags flags;
    float up = 0.33f, down = 0.33f;  // the ratings of the cursor day
};

// A key: its code with the extended flag, and what it does.
struct MarketKey {
    int extended;
    int code;
    void (*act)(MarketView& view, int code);
};

// The first page and the page count of a selectable row's explanation.
struct Explanation {
    int first, count;
};

// One value page: the 22 labels (seven price rows, fifteen selectable rows, the trend label), what each selectable
// row computes, shows and marks, the lower panel of each and the explanation pages of each.
struct MarketPage {
    const std::array<const char*, 22>* labels;
    std::span<const ValueRow> rows;
    std::span<const Panel> panels;
    std::span<const Explanation> explanations;
};

struct MarketScreen {
    const char* help_file;   // its message file: key help and explanations
    const char* rules_file;  // the file of the market rules' texts, when it is another
    int page_count;          // 1 or 2
    MarketPage pages[2];
    std::span<const ConstantRow> constants;  // Ctrl-Enter on a row found here edits it with the table's editor
    int (*edit_constants)(MarketView& view) = nullptr;      // else this, when set: 1 when a value changed
    void (*draw_frame)(const MarketView& view) = nullptr;   // the screen's own texts after the common frame
    void (*show_values)(const MarketView& view) = nullptr;  // its own values of the cursor day, after the column's
    int (*after_load)(MarketView& view) = nullptr;          // non-zero: the load failed, the screen ends at start-up
    std::span<const int> key_help;                          // F1
    std::span<const MarketKey> keys;                        // looked up before the market screen's
};

// The market chart screen of KRNMOD8A.
extern const MarketScreen market_chart_screen;
// The market screen's own keys, for a screen that wants to see them.
extern const std::span<const MarketKey> market_screen_keys;

// Runs a screen from its start-up to the saving of what the run changed.
void mscr_run_screen(const MarketScreen& screen);

// What a screen's own code may call.
// The value column for the cursor day: full (every row, recomputing where the flags say) or only the rows that
// follow the charted index.
void mscr_show_values(MarketView& view, bool full);
// The ratings of the cursor day, computed and shown at row 24.
void mscr_rate_cursor_day(MarketView& view);
// The lower panel of the selected row.
void mscr_draw_selected_panel(const MarketView& view);
