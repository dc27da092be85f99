// The ticker chart screen: what is charted and how it is shown, the text lines around the picture, the value
// column of the cursor day, and the load of a window of prices ending at the market date.
#pragma once

#include <span>

#include "common/settings/settings.h"
#include "data/prices/price_files.h"
#include "modules/chartscreen/compute/value_rows.h"
#include "modules/chartscreen/draw/panel_table.h"
#include "modules/chartscreen/draw/value_display.h"

// The charted symbol and the screen's choices, for the whole run.
struct ChartView {
    char symbol[9] = {};
    char name[40] = {};
    int kind = symbol_kind::ticker;
    char type_letter = 0;  // S I W for tickers, G S U P for groups and sectors
    char display = 'D';    // the PriceDisplay letter of the prices
    int security_type = 0;
    char index_symbol[9] = {}, group_symbol[9] = {};  // the relative-strength symbols, empty when none is named
    int cursor = 165;
    int selected_row = 1;
    int page = 0;  // 0 value page 1, 1 value page 2
    int weekly = 0;
    int title_shown = 1;
    bool tagged = false;
    int list_position = 0;  // the member or tag number shown in the title; 0 none
    DayNumber loaded_market_date = 0;
    int last_load = 0;  // the loader's result of the last window load, kept for its message
    RecomputeFlags flags;
};

extern ChartView chart_view;

// Where the text of the screen goes: grid rows 1 to 25 of the graphics-screen field, so that the fields and the
// messages share their bands.
namespace screen_line {
constexpr int title = 1, message = 25;
constexpr int message_cells = 64;  // the rating area stands to the right
}  // namespace screen_line

constexpr const char symbol_prompt[] = "Enter ticker or group symbol or Ctrl-R to Browse Reports.";
constexpr const char key_help_prompt[] = "Press F1 for description of key functions.";

// The message of a failed load (a negative loader result).
const char* cscr_load_message(int result);

// The 22 labels of the value column for the view's page, with the selected row bracketed.
void cscr_show_labels();
// The value column for the cursor day: the date, the price rows and the selectable rows with their markers.
void cscr_show_values(int recompute);
// The symbol line above the chart.
void cscr_show_title();
// The two expert ratings under the value column (not for an index).
void cscr_show_ratings();
// The lower panel's row table of the view's page.
const PanelPage& cscr_panel_page();
bool cscr_is_index();

// Opens the symbol and notes its kind, type, display form and security type code. 0, or the open's result.
int cscr_security_type(const char* symbol);

namespace window_mode {
constexpr int forward = 0, back = 1, same = 2;
}
// Moves the market date by the mode, loads the window, computes and draws it. 0 loaded; 1 nothing done (a beep;
// the market date and the picture stay as they were).
int cscr_load_window(int mode);
// The market date that a move gives (L and R step 120 calendar days, 120 weeks for weekly bars, onto a trading
// day, never past the loaded market date), or the same date when there is no later window.
DayNumber cscr_window_date(int mode, DayNumber market_date, DayNumber newest_shown, DayNumber loaded_market_date,
                           int weekly);
// The first load of a symbol at the market date: the load's result (0 or a negative failure code).
int cscr_chart_symbol(const char* symbol);
// Applies the delta to the selected row, moves the bracket and draws the row's lower panel.
void cscr_select_row(int delta);
// Moves the cursor n days in a direction and shows the new day.
void cscr_step_cursor(int direction, int n);
// Puts the cursor on day k and shows it.
void cscr_put_cursor(int k);
// Draws the loaded window again with the cursor where it is (after the grid or the trend lines changed).
void cscr_redraw_window();
// A date typed into a date field, read with the system's rule for typed years; false for a text that names no
// day (a 31st of a short month reads back as another date).
bool cscr_read_typed_date(const char* text, DayNumber& day);
