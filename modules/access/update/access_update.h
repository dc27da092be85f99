// The update of the Zuzeza index: every active stock of the master ticker list counted day by day into ACCESS.DAT,
// in passes of 146 trading days, with the warning before a long run, the time estimate and the Esc confirmation.
#pragma once

#include "common/settings/settings.h"
#include "common/startup/startup.h"

constexpr int access_pass_days = 146;
constexpr int16_t access_calendar_step = 166;  // from one forward pass's end to the next, in calendar days

// direction 0 fills from start_day forwards, any other value from end_day backwards; no_mark keeps a forward run
// from marking end_day. The rows and columns place the current symbol, the estimate and the warning window.
// 0 or the first failure (a missing TICLIST is one, shown in the file-error window); a run stopped with Esc leaves
// the file as the last complete pass left it.
int acc_update(int direction, DayNumber market_day, DayNumber start_day, DayNumber end_day, int no_mark, int status_row,
               int status_col, int estimate_row, int estimate_col, int warning_row);
// 1 when the user pressed Esc and then confirmed with Y or y; 0 otherwise (the run goes on).
int acc_confirm_stop();
// The estimate line after a pass: the remaining passes times the duration of the pass just finished.
void acc_show_estimate(int row, int col, long pass_seconds, int passes);

// `T 1569 [FIRST LAST [B]]`: dates as YYYYMMDD, on the text screen; forwards, or with B from the last day back to
// the first, to fill in older history. Without dates the run goes from the day after the file's last day (two
// years back for a new file) to the market date. 0 after the run; 1 when the arguments were refused (a line on the
// standard output says why); otherwise the run's failure.
int acc_run_update_command(const ModuleArgs& args);
// A date of the command line, or false when it is none.
bool acc_parse_command_date(const char* text, DayNumber& day);
