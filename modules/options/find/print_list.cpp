// The printed listing of Find Option Data: 55 lines a page under a header with the ticker, page and market date.
#include <string>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/device/transfer_area.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "modules/options/find/option_list.h"

namespace {
// Turns find_state.lines into pages by placing each text at a column and ending each line through
// end_line. opt_print_list keeps the page number and the count of lines on the page, and calls
// opt_print_page_header at the start and after each page break.
constexpr int lines_per_page = 55;
constexpr int end_of_line = 81;

void end_line() {
    prn_put_at_column(end_of_line, "");
}
}  // namespace

// The header ends six lines, blank ones included, so a full page is 61 lines long.
void opt_print_page_header(int page, const char* ticker) {
    prn_put_at_column(38, "ZEQ");
    end_line();
    prn_put_at_column(24, (std::string(ticker) + " Find Option Data Listing").c_str());
    prn_put_at_column(71, "Page ");
    prn_put_at_column(76, std::to_string(page).c_str());
    end_line();
    prn_put_at_column(36, date_to_text(cal_market_date()));
    end_line();
    end_line();
    prn_put_at_column(5, "Date      Status");
    end_line();
    end_line();
}

void opt_print_list(const char* ticker) {
    const int* colour = settings.colour;
    SavedScreen saved(5, 20, 10, 60);
    scr_open_window(20, 5, 60, 10, frame_single, colour[220], colour[221], colour[220],
                    " Print Find Option Data Listing ");
    scr_print_at(8, 32, colour[216], colour[221], "Printing...");
    prn_init_status(0);
    prn_send_esc2();
    int page = 1, on_page = 0;
    opt_print_page_header(page, ticker);
    const auto& lines = find_state.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (kbd_esc_pressed()) break;
        // Breaking before a line rather than after the 55th avoids a last page with only a header:
        // 55 lines fill one page, and the 56th starts page 2.
        if (on_page == lines_per_page) {
            prn_send_ff();
            opt_print_page_header(++page, ticker);
            on_page = 0;
        }
        prn_put_at_column(5, lines[i].date);
        prn_put_at_column(15, lines[i].status.c_str());
        end_line();
        ++on_page;
    }
    // Reached after Esc and for an empty list too, so the page already begun is ejected.
    prn_send_ff();
}
