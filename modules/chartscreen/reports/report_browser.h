// The report browser of the chart screen: a pull-down menu of the daily, weekly, group and breakout reports and
// of the ticker, group/sector and account lists; a chosen line hands its symbol to the chart screen, and the
// report it came from opens again on the same page and line when that chart is left.
#pragma once

#include <cstdint>
#include <string>

// One item of a pull-down menu. The text holds one `&` before its hot letter; row and column are filled in
// when the menu is drawn.
struct ReportMenuItem {
    const char* text;
    int16_t id;
    int16_t help_page = 81;
    int16_t row = 0, column = 0;
};

using ReportMenuCallback = int (*)(int id, ReportMenuItem& item);

// The browser's state for the program's run: the last menu choice (it preselects the menu) and the report that
// is active (its index + 1; 0 none).
struct ReportBrowser {
    int menu_choice = 0;
    int active = 0;
};
extern ReportBrowser report_browser;

// The chart screen's entry to the browser, for Ctrl-R and for the return from a chart that a report opened.
// With a report active and the symbol it handed out, that report opens again where it was left; otherwise, and
// whenever a report is left with Esc, the menu is shown and the chosen report runs. Returns 0 with the symbol
// (at least 16 bytes) to chart, or 1 when the menu was left with Esc (no report is active then). `redraw`, when
// given, runs after every return from a report and before the menu is shown again.
int rpt_browse(char* symbol, void (*redraw)() = nullptr);

// A menu at a text row and column: the callback's non-zero result, or 0 after Esc.
int rpt_pull_down_menu(ReportMenuItem* items, int row, int column, ReportMenuCallback callback);
int rpt_menu_open_sub(int id, ReportMenuItem& item);
int rpt_menu_sub_choice(int id, ReportMenuItem& item);
// The report table index (0-19) of a menu choice, -1 for none.
int rpt_report_index(int choice);

// The entry routine of a report index: 0 with the symbol after Enter, 1 after Esc or when it cannot open. An
// empty symbol starts afresh; the symbol it handed out resumes it.
int rpt_report_entry(int index, char* symbol);
// Forgets every report's kept place and the menu choice.
void rpt_forget_all();

// Shared texts of the report screens.
std::string rpt_name_line(const std::string& symbol, const std::string& name, int width);
void rpt_draw_frame();
std::string rpt_today_text();
