// The list of Find Option Data on the screen: its window, a page of lines, the pager and the report menu.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/device/transfer_area.h"
#include "common/screen/screen.h"
#include "modules/options/find/option_list.h"

// Draws the list window and keeps, pages and prints the lines that the day walk produces. The
// lines live in the shared find_state: opt_list_add appends them, and the page, pager and menu
// read them from there. The window has to be drawn first, because later clearing touches just the
// cells inside the frame. The report menu either prints or hands over to the pager, which can
// print as well.
FindState find_state;

namespace {

// The page size must equal the number of rows from first_row to last_row: 22 - 3 + 1 = 20.
constexpr int first_row = 3, last_row = 22, page_lines = 20;
constexpr int date_col = 2, status_col = 16, divider_col = 14;

int fg() {
    return settings.colour[216];
}
int bg() {
    return settings.colour[217];
}

void prompt(const char* text) {
    // The whole row is blanked first, as a shorter text would leave the ends of a longer one. A
    // text of 43 characters starts at column (80 - 43) / 2 = 18.
    scr_blank_cells(24, 0, 80);
    scr_print_at(24, (80 - static_cast<int>(std::strlen(text))) / 2, fg(), bg(), text);
}

void clear_page() {
    for (int row = first_row; row <= last_row; ++row) {
        scr_blank_cells(row, 1, divider_col - 1);
        // Starts right of the divider at column 15 and blanks 78 - 14 = 64 cells, ending at column
        // 78, so the frame at column 79 stays.
        scr_blank_cells(row, divider_col + 1, 78 - divider_col);
    }
}

// P on the report menu or in the pager: the printer is reset and, when it answers, the list is printed.
void print_if_ready() {
    // A set bit among the three in 0x25 means not available: a status of 0x90 has none of them and
    // goes on to print.
    if (prn_init_status(0) & 0x25) {
        prompt("Your printer is not available, hit any key.");
        int code = 0;
        kbd_read_key(code);
        return;
    }
    opt_print_list(find_state.ticker);
}

}  // namespace

void opt_list_add(DayNumber day, const std::string& status) {
    OptionListLine line;
    std::snprintf(line.date, sizeof line.date, "%s", date_to_text(day));
    line.status = status;
    // Appending may move the stored lines, so a reference to an earlier line must not be kept
    // across this call.
    find_state.lines.push_back(line);
}

void opt_list_window(const char* ticker) {
    // The list's colours fill the screen, the heading row too, which no later clearing reaches.
    scr_clear_colour(fg(), bg());
    const std::string title = std::string(" Find Option Data for ") + ticker + " ";
    scr_draw_box(0, 23, 0, 79, frame_single, fg(), bg(), fg(), title.c_str());
    for (int col = 1; col < 79; ++col) scr_print_at(2, col, fg(), bg(), "\xC4");
    scr_print_at(2, 0, fg(), bg(), "\xC3");
    scr_print_at(2, 79, fg(), bg(), "\xB4");
    for (int row = 1; row < 23; ++row) scr_print_at(row, divider_col, fg(), bg(), "\xB3");
    // The junction characters go on last, because the rule and the divider have both written over
    // the cells where they meet.
    scr_print_at(0, divider_col, fg(), bg(), "\xC2");
    scr_print_at(2, divider_col, fg(), bg(), "\xC5");
    scr_print_at(23, divider_col, fg(), bg(), "\xC1");
    scr_print_at(1, date_col, fg(), bg(), "option date");
    scr_print_at(1, status_col, fg(), bg(), "status");
}

void opt_show_list_page(int first) {
    clear_page();
    const auto& lines = find_state.lines;
    for (int i = 0; i < page_lines && first + i < static_cast<int>(lines.size()); ++i) {
        scr_print_at(first_row + i, date_col, fg(), bg(), lines[first + i].date);
        // 62 characters from column 16 end at column 77, inside the frame.
        scr_print_at(first_row + i, status_col, fg(), bg(), lines[first + i].status.substr(0, 62).c_str());
    }
}

void opt_list_pager(int line_count, const char* ticker) {
    (void)ticker;
    // Rounds up: 20 lines make 1 page, 21 make 2, and an empty list gives 0, which is handled like
    // a single page.
    const int pages = (line_count + page_lines - 1) / page_lines;
    int page = 1;
    for (;;) {
        opt_show_list_page((page - 1) * page_lines);
        if (pages <= 1)
            prompt("Send report to (P)rinter or ESCape to exit.");
        else if (page == 1)
            prompt("Send report to (P)rinter, PgDn to view next page, or ESCape to exit.");
        else if (page == pages)
            prompt("Send report to (P)rinter, PgUp to view previous page, or ESCape to exit.");
        else
            prompt("Send report to (P)rinter, PgDn and PgUp to view pages, or ESCape to exit.");
        int code = 0;
        const int extended = kbd_read_key(code);
        if (!extended && code == key::esc) return;
        if (!extended && (code == 'P' || code == 'p')) {
            print_if_ready();
            return;
        }
        // These tests keep page between 1 and pages; any other key just draws the same page again.
        if (extended && code == key::pgdn && page < pages) ++page;
        if (extended && code == key::pgup && page > 1) --page;
    }
}

int opt_report_menu(bool offer_screen) {
    prompt(offer_screen ? "Send report to (P)rinter or (S)creen, or ESCape to exit."
                        : "Send report to (P)rinter or ESCape to exit.");
    for (;;) {
        int code = 0;
        const int extended = kbd_read_key(code);
        // Extended keys are dropped before the letters are compared, since their codes can equal a
        // letter's: the DOS code of the down arrow is 80, the same as 'P'.
        if (extended) continue;
        if (code == key::esc) return 0;
        if (code == 'P' || code == 'p') {
            print_if_ready();
            return 0;
        }
        if (offer_screen && (code == 'S' || code == 's')) {
            opt_list_pager(static_cast<int>(find_state.lines.size()), find_state.ticker);
            return 0;
        }
    }
}
