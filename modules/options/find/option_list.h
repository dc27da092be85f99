// The lines of Find Option Data: a date and a status a line, shown, paged and printed.
#pragma once

#include <string>
#include <vector>

#include "common/settings/settings.h"

struct OptionListLine {
    char date[9] = {};
    std::string status;
};

// What a pass of Find Option Data works on.
struct FindState {
    char ticker[6] = {};
    char code[4] = {};
    DayNumber begin = 0, end = 0;
    std::vector<OptionListLine> lines;
    int row = 3;  // where the day walk shows its next line
};
extern FindState find_state;

// Adds a line for the day.
void opt_list_add(DayNumber day, const std::string& status);

// The list window titled with the ticker, the page of up to 20 lines from a first one, the pager and the printout.
void opt_list_window(const char* ticker);
void opt_show_list_page(int first);
void opt_list_pager(int line_count, const char* ticker);
void opt_print_list(const char* ticker);
void opt_print_page_header(int page, const char* ticker);
// The report menu on row 24: 0 after the choice, or when left with Esc.
int opt_report_menu(bool offer_screen);
