// What the three reports share: a line that goes to a screen row or to the printer, the report frame on the
// screen, a scrolling area of lines with its keys, the print job's window and printer set-up, the page and
// account headings of the printouts, and the account groups that the Status and Stop Loss reports walk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/dbase.h"

class SavedScreen;

// A report line: on the screen at a row, or into the print line two columns further right (the printouts keep a
// margin of two columns more than the screen's frame).
struct LineOut {
    bool print = false;
    int row = 0;
    void put(int col, std::string_view text) const;
    void end() const;  // the printer: sends the line; the screen: nothing
};
constexpr int print_margin = 2;

// Field texts.
std::string field_text(DbFieldRef field);     // as stored, blank padded
std::string field_trimmed(DbFieldRef field);  // without trailing blanks
std::string right_justified(std::string text, int width);
std::string money_text(double value);                // display type D, 10 wide
std::string price_text(double value, char display);  // by the display letter, at most 11 wide, not padded

// The screen ---------------------------------------------------------------------------------------------------

// Clears the screen, "ZEQ Varentis" centred on row 0 and the box over rows 1-23 with its title.
void show_report_frame(const std::string& title);
// Row 24 blanked and the text centred on it.
void show_key_line(const char* text);
int report_fg();
int report_bg();
int frame_fg();
int frame_bg();

// Lines count..., of which rows lines are shown from first_row on; top is the first line shown.
struct ScrollArea {
    int first_row = 4;
    int rows = 19;
    int count = 0;
    int top = 0;
    int bottom() const;  // the last line shown, -1 when there is none
};
enum class ScrollResult { moved, beep, other };
// Up and Down by a line.
ScrollResult scroll_key(ScrollArea& area, int extended, int code);
// Clears the area's rows (columns 2-78) and shows its lines.
void scroll_show(const ScrollArea& area, const std::function<void(int line, int row)>& show_line);

using LineShow = std::function<void(int line, int row)>;
// The page display of a line list: mode 4 shows the page whose top line is edge, mode 22 the page that ends with
// line edge (as many lines before it as fit, up to 18).
constexpr int show_from_top = 4, show_up_to_bottom = 22;
void show_report_lines(int mode, ScrollArea& area, int edge, const LineShow& show_line);
// The last line at the bottom of the last page.
void show_last_report_page(ScrollArea& area, const LineShow& show_line);

// What sets the line list screens of the Stop Loss and Ownership reports apart: the frame with its title, and
// the routines that show a page and the last page.
struct LineScreen {
    void (*show_frame)(const std::string& report_date);
    void (*show_lines)(int mode, ScrollArea& area, int edge, const LineShow& show_line);
    void (*last_page)(ScrollArea& area, const LineShow& show_line);
};
// The frame of a line list screen: the report frame with its title and a separator under it.
void show_line_screen_frame(const std::string& title);
// A report's lines in its frame, with the keys on row 24: Up, Down, PgUp, PgDn, Ctrl-End/Ctrl-PgDn and
// Ctrl-Home/Ctrl-PgUp move, a plain key goes to on_key, which tells whether it ends the browse, and any other key
// (or a move that cannot be made) beeps.
void browse_report_lines(const LineScreen& screen, const std::string& report_date, int count, const LineShow& show_line,
                         const char* keys, const std::function<bool(int code)>& on_key);

// The printout ------------------------------------------------------------------------------------------------

// The title lines of each page: the program's name (with the page number at the right), the report's name and
// the report date, then empty lines. A column of -1 centres the text.
struct PageHeading {
    const char* program;
    int program_col;
    const char* report;
    int report_col;
    int date_col;
    int empty_lines;
};
constexpr int page_lines = 58;

// The print job: the "Printing......" window, the printer check and set-up; the last form feed and the printer
// reset when it ends.
class ReportPrintout {
  public:
    explicit ReportPrintout(const char* title);
    ~ReportPrintout();
    ReportPrintout(const ReportPrintout&) = delete;
    ReportPrintout& operator=(const ReportPrintout&) = delete;
    bool ready() const { return ready_; }
    // The page heading; returns the lines it used.
    int page_heading(const PageHeading& heading, int page, const std::string& report_date);

  private:
    bool ready_ = false;
    std::unique_ptr<SavedScreen> saved_;
};
void print_empty_line();
void print_form_feed();

// Account groups ------------------------------------------------------------------------------------------------

// One account of a report and its transaction rows, by record number.
struct AccountGroup {
    int32_t account_record = -1;
    std::vector<int32_t> rows;
};
// The account heading of the printouts: three empty lines, the account (and "(continued)"), an empty line and
// the column heading; 6 lines.
int print_account_heading(const char* columns, bool continued);
// Shows the account row's id, name and broker on a line.
void put_account(const LineOut& out, int account_col);

// What sets the printouts of the Status and Stop Loss reports apart.
struct GroupPrint {
    int (*page_heading)(ReportPrintout& job, int page, const std::string& report_date);  // returns its lines
    int (*account_heading)(bool continued);                                              // returns its lines
    void (*row)();    // prints the current transaction row
    bool totals;      // the account totals under each account
    bool page_break;  // each account on a page of its own
};
struct PrintState {
    int line = 0;
    int page = 1;
};
// Prints the groups: true when Esc stopped the printout. The tables must be selected by number.
bool print_account_groups(ReportPrintout& job, const std::vector<AccountGroup>& groups, const GroupPrint& spec,
                          const std::string& report_date, int account_table, int transaction_table, PrintState& state);
// The totals lines: "PORTFOLIO TOTAL" (portfolio) or "Account Total" with cost and profit; 2 lines (4 with the
// empty lines in front of the portfolio's).
int pft_print_totals(bool portfolio, double cost, double profit);

// How far a walk through a table may go: a table's rows, once. Guards against an index that loops.
int32_t walk_limit();
// The account id of the current transaction row, and the current account row's.
std::string row_account();
