// The pieces that the three reports share on the screen and on paper.
#include "modules/pftreports/report_view.h"

#include <algorithm>
#include <cstring>

#include "charts/print/hpl_page_setup.h"
#include "common/device/device.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "modules/pftreports/pftreports.h"

namespace {

// Puts report lines on the screen or into the printer's line, and runs the two loops built on
// that: browsing a list by key and printing account groups page by page. LineOut picks the target,
// so one layout routine can serve both. The printout keeps its own line count in PrintState, and
// headings and totals return the lines they used so that the count matches the paper. Printing
// needs a live ReportPrintout that is ready, since it sets the printer up and resets it at the
// end.
constexpr int end_of_line = 81;  // a column that sends the print line
constexpr char program_name[] = "ZEQ Varentis";

bool laserjet() {
    return std::strcmp(settings.printer, "HPL") == 0;
}

// Whole-number division rounds down: the 12 characters of "ZEQ Varentis" start at (79 - 12) / 2 =
// 33.
int centred(std::string_view text) {
    return (79 - static_cast<int>(text.size())) / 2;
}

}  // namespace

int report_fg() {
    return settings.colour[216];
}
int report_bg() {
    return settings.colour[217];
}
int frame_fg() {
    return settings.colour[220];
}
int frame_bg() {
    return settings.colour[221];
}

void LineOut::put(int col, std::string_view text) const {
    // A string_view need not end in a zero, and both output calls take a C string.
    const std::string s(text);
    if (print)
        prn_put_at_column(col + print_margin, s.c_str());
    else
        scr_print_at(row, col, report_fg(), report_bg(), s.c_str());
}

void LineOut::end() const {
    if (print) prn_put_at_column(end_of_line, "");
}

std::string field_text(DbFieldRef field) {
    return dbf_field_text(field);
}

std::string field_trimmed(DbFieldRef field) {
    std::string text = dbf_field_text(field);
    // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string right_justified(std::string text, int width) {
    // A text that already has the width or more is returned unchanged, not cut.
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string money_text(double value) {
    char text[number_text_size];
    txt_format_number(value, "D", text, 10);
    return right_justified(text, 10);
}

std::string price_text(double value, char display) {
    char text[number_text_size];
    // The formatter takes the display type as a string, so the letter gets a closing zero.
    const char type[2] = {display, 0};
    txt_format_number(value, type, text, 11);
    return text;
}

// The screen -----------------------------------------------------------------------------------------------------

void show_report_frame(const std::string& title) {
    // The whole screen takes the report colours, so the gaps between the texts and the frame match them.
    scr_clear_colour(report_fg(), report_bg());
    scr_print_at(0, centred(program_name), report_fg(), report_bg(), program_name);
    scr_draw_box(1, 23, 0, 79, frame_mixed, frame_fg(), frame_bg(), frame_fg(), title.c_str());
}

void show_key_line(const char* text) {
    scr_blank_cells(24, 0, 80);
    scr_print_at(24, centred(text), settings.colour[218], settings.colour[219], text);
}

int ScrollArea::bottom() const {
    // With 19 rows and 50 lines, top 0 gives 18 and top 40 gives min(58, 49) = 49. The -1 of an
    // empty list keeps the loop in scroll_show from drawing a line.
    return count == 0 ? -1 : std::min(top + rows - 1, count - 1);
}

ScrollResult scroll_key(ScrollArea& area, int extended, int code) {
    if (!extended) return ScrollResult::other;
    // Changes top only when the move is possible, so a refused key leaves the page as it is and
    // needs no redraw.
    auto move = [&](bool possible, int top) {
        if (!possible) return ScrollResult::beep;
        area.top = top;
        return ScrollResult::moved;
    };
    switch (code) {
        case key::up:
            return move(area.top > 0, area.top - 1);
        case key::down:
            return move(area.bottom() < area.count - 1, area.top + 1);
        default:
            return ScrollResult::other;
    }
}

void scroll_show(const ScrollArea& area, const std::function<void(int line, int row)>& show_line) {
    scr_scroll_window(0, report_fg(), report_bg(), area.first_row, 2, area.first_row + area.rows - 1, 78, 0);
    for (int line = area.top; line <= area.bottom(); ++line) show_line(line, area.first_row + line - area.top);
}

void show_report_lines(int mode, ScrollArea& area, int edge, const LineShow& show_line) {
    area.top = std::max(mode == show_up_to_bottom ? edge - (area.rows - 1) : edge, 0);
    scroll_show(area, show_line);
}

void show_last_report_page(ScrollArea& area, const LineShow& show_line) {
    show_report_lines(show_up_to_bottom, area, area.count - 1, show_line);
}

void show_line_screen_frame(const std::string& title) {
    show_report_frame(title);
    scr_draw_separator(3, 0, 79, frame_fg(), frame_bg());
}

// Each key passes through fixed stages: Up and Down go to scroll_key, plain keys to on_key, and
// the page keys to the screen's own routines. A move that was carried out continues the loop, so
// whatever reaches the end of the body beeps.
void browse_report_lines(const LineScreen& screen, const std::string& report_date, int count, const LineShow& show_line,
                         const char* keys, const std::function<bool(int code)>& on_key) {
    screen.show_frame(report_date);
    ScrollArea area{.first_row = 4, .rows = 19, .count = count};
    screen.show_lines(show_from_top, area, 0, show_line);
    show_key_line(keys);
    for (;;) {
        int code = 0;
        const int extended = kbd_read_key(code);
        const ScrollResult scrolled = scroll_key(area, extended, code);
        if (scrolled == ScrollResult::moved) {
            scroll_show(area, show_line);
            continue;
        }
        if (scrolled == ScrollResult::beep) {
            sys_beep();
            continue;
        }
        // These tell whether lines lie beyond the page. A page key without lines in its direction
        // matches no branch and falls through to the beep.
        const bool above = area.top > 0, below = area.bottom() < count - 1;
        if (!extended) {
            // A plain key for which on_key returns false also falls through to the beep.
            if (on_key(code)) return;
        } else if (below && code == key::pgdn) {
            screen.show_lines(show_from_top, area, area.bottom() + 1, show_line);
            continue;
        } else if (above && code == key::pgup) {
            // The line above the page becomes the page's last.
            screen.show_lines(show_up_to_bottom, area, area.top - 1, show_line);
            continue;
        } else if (below && (code == key::ctrl_end || code == key::ctrl_pgdn)) {
            screen.last_page(area, show_line);
            continue;
        } else if (above && (code == key::ctrl_home || code == key::ctrl_pgup)) {
            screen.show_lines(show_from_top, area, 0, show_line);
            continue;
        }
        sys_beep();
    }
}

// The printout ----------------------------------------------------------------------------------------------------

ReportPrintout::ReportPrintout(const char* title) {
    scr_cursor_shape(1, 0, 0);
    saved_ = std::make_unique<SavedScreen>(10, 20, 15, 60);
    scr_scroll_window(0, report_fg(), report_bg(), 10, 20, 15, 60, 0);
    // The window covers rows 10 to 15 and columns 20 to 60. This call takes both rows first and
    // then both columns, while the calls above take row and column of each corner.
    scr_draw_box(10, 15, 20, 60, frame_mixed, frame_fg(), frame_bg(), frame_fg(), title);
    scr_print_at(13, 32, report_fg(), report_bg(), "Printing......");
    // The wait is made only when the printer_check setting is on. A printer that is not ready gets
    // no set-up, and the destructor then sends nothing either, so callers have to ask ready()
    // before they print.
    ready_ = !settings.printer_check || prn_wait_ready() == 0;
    if (!ready_) return;
    prn_send_esc2();
    if (laserjet()) prn_hpl_page_setup();
}

ReportPrintout::~ReportPrintout() {
    if (ready_) {
        // Ejects the last page before the reset goes out, so callers need no form feed of their
        // own at the end.
        print_form_feed();
        if (laserjet()) {
            prn_send_esc();
            prn_send_text("E");
        }
    }
    // Released last, so the saved screen is held until the closing codes have been sent.
    saved_.reset();
}

int ReportPrintout::page_heading(const PageHeading& heading, int page, const std::string& report_date) {
    auto at = [](int col, std::string_view text) { return col < 0 ? centred(text) : col; };
    prn_put_at_column(at(heading.program_col, heading.program), heading.program);
    prn_put_at_column(71, "Page ");
    prn_put_at_column(76, std::to_string(page).c_str());
    prn_put_at_column(end_of_line, "");
    prn_put_at_column(at(heading.report_col, heading.report), heading.report);
    prn_put_at_column(end_of_line, "");
    prn_put_at_column(at(heading.date_col, report_date), report_date.c_str());
    prn_put_at_column(end_of_line, "");
    for (int i = 0; i < heading.empty_lines; ++i) print_empty_line();
    // Three lines are sent above, as the page number shares the first one with the program name. A
    // heading with 2 empty lines thus counts 5.
    return 3 + heading.empty_lines;
}

void print_empty_line() {
    prn_put_at_column(end_of_line, "");
}

void print_form_feed() {
    prn_send_ff();
}

// Account groups ---------------------------------------------------------------------------------------------------

void put_account(const LineOut& out, int account_col) {
    const auto& a = report_fields.account;
    out.put(account_col, field_text(a.account));
    out.put(account_col + 9, field_text(a.name));
    out.put(account_col + 35, field_text(a.broker));
}

int print_account_heading(const char* columns, bool continued) {
    for (int i = 0; i < 3; ++i) print_empty_line();
    const LineOut out{.print = true};
    put_account(out, 3);
    if (continued) out.put(64, "(continued)");
    out.end();
    print_empty_line();
    out.put(3, columns);
    out.end();
    // Three empty lines, the account, an empty line and the columns. print_account_groups adds
    // this to its line count, so it must change along with the lines printed here.
    return 6;
}

int pft_print_totals(bool portfolio, double cost, double profit) {
    int lines = 2;
    if (portfolio) {
        print_empty_line();
        print_empty_line();
        lines += 2;
    }
    // These columns go straight to the printer, without the margin that LineOut adds. The rules
    // cover 44 to 53 and 56 to 65, just where the two amounts of 10 characters are put.
    prn_put_at_column(44, "==========  ==========");
    print_empty_line();
    prn_put_at_column(5, portfolio ? "PORTFOLIO TOTAL" : "Account Total");
    prn_put_at_column(44, money_text(cost).c_str());
    prn_put_at_column(56, money_text(profit).c_str());
    print_empty_line();
    return lines;
}

bool print_account_groups(ReportPrintout& job, const std::vector<AccountGroup>& groups, const GroupPrint& spec,
                          const std::string& report_date, int account_table, int transaction_table, PrintState& state) {
    auto new_page_if_full = [&](int needed) {
        if (state.line > 0 && state.line + needed >= page_lines) {
            print_form_feed();
            state.line = 0;
            ++state.page;
        }
    };
    for (size_t g = 0; g < groups.size(); ++g) {
        const AccountGroup& group = groups[g];
        // The heading reads the account through the shared field references, so its record must be
        // current before account_heading runs.
        dbf_select(account_table);
        dbf_go(group.account_record);
        new_page_if_full(5);
        if (state.line == 0) state.line = spec.page_heading(job, state.page, report_date);
        state.line += spec.account_heading(false);
        dbf_select(transaction_table);
        for (size_t r = 0; r < group.rows.size(); ++r) {
            dbf_go(group.rows[r]);
            spec.row();
            ++state.line;
            // Esc is looked at after each row, so a stopped printout can end inside an account,
            // without its totals.
            if (kbd_esc_pressed()) return true;
            // Breaks only when another row of the account follows. After the last row the totals
            // still go on this page, and the next account decides about a new one.
            if (state.line >= page_lines && r + 1 < group.rows.size()) {
                print_form_feed();
                ++state.page;
                state.line = spec.page_heading(job, state.page, report_date);
                // The repeated heading needs the account table, and the next row needs the
                // transactions selected again.
                dbf_select(account_table);
                state.line += spec.account_heading(true);
                dbf_select(transaction_table);
            }
        }
        if (spec.totals) {
            dbf_select(account_table);
            state.line += pft_print_totals(false, dbf_field_double(report_fields.account.tot_cost),
                                           dbf_field_double(report_fields.account.tot_pft));
        }
        // A full line count makes new_page_if_full eject the page when the next account starts.
        // The last account is left out, so the caller can go on printing below it.
        if (spec.page_break && g + 1 < groups.size()) state.line = page_lines;
    }
    return false;
}

int32_t walk_limit() {
    // Counts the selected table, so select it first. For 10 records the limit is 11: an ordinary
    // walk ends by itself before that.
    return dbf_record_count() + 1;
}

std::string row_account() {
    // The blanks are kept: ACCOUNT and TRX_ACCT are both 5 wide, so their texts can be compared
    // without trimming.
    return field_text(report_fields.trx.trx_acct);
}
