// The option module: Find Option Data, interactively or for every optionable ticker, and the module's main routine.
#pragma once

#include "common/settings/settings.h"

// 0 when the ticker and range were accepted, -1 for Esc (or, in batch use, a ticker that cannot be checked).
int opt_input_window(char* ticker, char* code, DayNumber* begin, DayNumber* end, int interactive);
// The passes until Esc (interactive) or one pass for the ticker (batch): 0, or -2 after a failed write.
int opt_find_option_data(int interactive, const char* ticker);
// The check of every ticker with options and an option position file.
void opt_allchk(char* ticker);
[[noreturn]] void opt_main(int argc, char** argv);
