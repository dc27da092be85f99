// The routines that the report programs share: the print line of printed reports, number texts by display type,
// COMM.ER entries with a source prefix, the market-day test, a window separator, the list check, and the hooks
// through which the table engine shows its errors and takes its memory.
#pragma once

#include <initializer_list>

#include "common/settings/settings.h"

// The print line: 79 printable columns and a terminator.
constexpr int print_columns = 79;
struct PrintLine {
    char text[print_columns + 1] = {};
};
extern PrintLine print_line;

// Places text at a 0-based column; a column above 80 sends the pending line. Text that reaches column 79 is sent a
// line at a time, each part at the same column of its line; at columns 79 and 80, where nothing fits, the pending
// line is sent and the text goes on from column 0. Returns 0.
int prn_put_at_column(int column, const char* text);

// 0 when <directory><name>.DAT and .IDX both exist (name becomes <directory><name>, cut to its size), else -1.
int file_check_list(const char* directory, char* name, int name_size);

// A horizontal divider joining the two sides of a window frame: ├ at the column, ─ after it, ┤ at col + width.
void scr_draw_separator(int row, int col, int width, int fg, int bg);

// Today and the previous trading day as the market sees them, and whether the day is running now (intraday).
void pft_market_day_state(DayNumber day, int16_t* today, int16_t* previous, int16_t* intraday);

// A value as text by display type letter: 4 "%.4f", 6 "%.6f", D "%.2f", I "%.0f", F whole part and 32nds; any
// other letter gives an empty text. A text longer than the width is cut at its decimal point, else to the width.
constexpr int number_text_size = 48;  // out holds this much; longer texts are cut to it
char* txt_format_number(double value, const char* type, char* out, int width);

// The sources of COMM.ER entries, the first word of each line.
enum CommLogSource : int {
    log_communications = 1,
    log_db_update = 2,
    log_kpx_pro = 3,
    log_reports = 4,
    log_portfolio = 5,
};
const char* log_source_prefix(int source);  // "" for an unknown source

// Appends an entry to COMM.ER: the prefix, the data text (when with_data), the day and the message, long messages
// on indented lines. 0, or the failure of the open (already shown) or of a write.
int log_append_entry(int source, int with_data, const char* data, DayNumber day, const char* message);

// The table engine's error box "REPORT DATA BASE ERROR" with the code, its message and the texts; -1, or the end
// of the program with status 1 for the memory failures 900, 920 and 950.
int db_error_box(int code, std::initializer_list<const char*> texts = {});
const char* db_error_message(int code);  // nullptr for a code without a message
extern int db_error_code;                // the code of the last box
// The engine's hooks: the box with one text, and counted memory.
int db_error_hook(int code, const char* detail);
void* db_alloc(int size);
void db_free(void* block);
