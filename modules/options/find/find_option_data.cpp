// Find Option Data: the ticker and date range, the day walk that lists and filters each day of the option file,
// the check mode's rebuild, and the report menu.
#include "modules/options/find/find_option_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/files/find.h"
#include "common/help/help.h"
#include "common/screen/screen.h"
#include "common/texts/texts.h"
#include "data/options/option_settings.h"
#include "modules/options/files/compaction.h"
#include "modules/options/files/option_day.h"
#include "modules/options/find/option_list.h"
#include "modules/options/model/valuation.h"

namespace {

// Takes a ticker and a date range, then walks the range one calendar day at a time: the day's
// option records are read and filtered by way of option_day.current, and the resulting status is
// added to find_state.lines and drawn. The walk has to follow an accepted input and a newly drawn
// list window, because it relies on the code, range and screen these set up. After a complete walk
// the check mode rebuilds the file; otherwise an interactive run gets the report menu. A failed
// write ends the run with -2.
constexpr int field_col = 41;
constexpr int no_option_file_page = 37;
constexpr int first_row = 3, last_row = 22, divider_col = 14;

int fg() {
    return settings.colour[216];
}
int bg() {
    return settings.colour[217];
}

// The range that the option file allows for a ticker: false (after help page 37) when the ticker's price file or
// option file cannot be read.
struct Range {
    DayNumber lower = 0, upper = 0;
};

// The path stays empty when the ticker's code cannot be read, so the single test below covers both
// failures and the file is not opened without a name.
bool ticker_range(const char* ticker, char* code, Range& range) {
    char path[96] = {};
    if (opt_read_option_code(ticker, code) == 0) opt_data_file_name(path, sizeof path, code);
    DayNumber begin = 0, end = 0;
    if (!*path || opt_default_date_range(path, &begin, &end) != 0) {
        help_show_page(no_option_file_page);
        return false;
    }
    range.lower = begin;
    // The upper end is cut to the market date but the lower is not, so a file whose days are all
    // later gives lower above upper.
    range.upper = std::min(settings.market_date, end);
    return true;
}

void prepare_fields(FieldDesc* fields, char* mask) {
    date_mask_text(mask);
    const struct {
        int row;
        char type;
        int width, required, help;
        const char* prompt;
    } specs[3] = {
        {3, field_upper, 6, 1, 34, "Enter the Ticker, press F1 for help, or ESCape to exit."},
        {4, field_date, 9, 0, 35, "Enter the First Date to Search for Option Data."},
        {5, field_date, 9, 0, 36, "Enter the Last Date to Search for Option Data."},
    };
    for (int i = 0; i < 3; ++i) {
        FieldDesc& f = fields[i];
        f.row = specs[i].row;
        f.col = field_col;
        f.type = specs[i].type;
        f.width = specs[i].width;
        f.required = specs[i].required;
        f.help_page = specs[i].help;
        f.prompt = specs[i].prompt;
        f.up = i - 1;
        f.down = i + 1;
        if (i > 0) f.mask = mask;
    }
    // The allocation has to come first, because the start dates are written into the initial
    // buffers. A width of 9 leaves room for 8 characters and the closing zero.
    scr_fields_alloc(fields, 3);
    for (int i = 1; i < 3; ++i)
        std::snprintf(fields[i].initial, fields[i].width, "%s", date_to_text(settings.market_date));
}

std::string trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// Steps through ticker, first date and last date with its own index, which moves on when a value
// is accepted; a refused value edits the same field again. Going back with Up means the later
// fields must be passed again, so the dates are checked against the range of the ticker last
// accepted. Gives 0 with the outputs set, or -1 for Esc.
int edit_input(char* ticker, char* code, DayNumber* begin, DayNumber* end) {
    FieldDesc fields[3];
    char mask[9] = {};
    prepare_fields(fields, mask);
    Range range;
    int current = 0, result = -1;
    for (bool done = false; !done;) {
        int key_code = 0;
        const int extended = scr_edit_field(fields[current], key_code);
        if (!extended && key_code == key::esc) break;
        // Stored before the Up key is looked at, so the typed text is kept when the user moves
        // back without a check.
        std::strcpy(fields[current].initial, fields[current].result);
        if (extended && key_code == key::up && current > 0) {
            --current;
            continue;
        }
        if (current == 0) {
            const std::string t = trimmed(fields[0].result);
            if (t == "CHK") {
                option_check.on = true;
                opt_check_begin();
                // The copy above has just put "CHK" into the initial text; it is emptied so that a
                // real ticker can be entered in the same field.
                fields[0].initial[0] = 0;
                scr_show_field(fields[0].row, fields[0].col, settings.colour[209], settings.colour[210],
                               fields[0].width, nullptr, "");
                continue;
            }
            // An empty ticker is asked for again without the help page, which ticker_range shows
            // on its failures.
            if (t.empty() || !ticker_range(t.c_str(), code, range)) continue;
            std::snprintf(ticker, 6, "%s", t.c_str());
            current = 1;
        } else if (current == 1) {
            const int32_t day = fld_date_value(fields[1]);
            if (day > settings.market_date || day < range.lower) continue;
            *begin = static_cast<DayNumber>(day);
            current = 2;
        } else {
            const int32_t day = fld_date_value(fields[2]);
            // The last date may equal the first, giving a range of one day. With a first date of
            // 105 and an upper end of 120, the days 105 to 120 pass.
            if (day < *begin || day > settings.market_date || day > range.upper) continue;
            *end = static_cast<DayNumber>(day);
            result = 0;
            done = true;
        }
    }
    scr_fields_free(fields, 3);
    return result;
}

void show_day_line(const OptionListLine& line) {
    int& row = find_state.row;
    if (row > last_row) {
        // The two halves scroll separately so that the divider column stays in place. The 20th
        // line goes on row 22 and leaves row at 23; the 21st finds 23 above 22, scrolls by one and
        // is put on row 22 again.
        scr_scroll_window(1, fg(), bg(), first_row, 1, last_row, divider_col - 1, 0);
        scr_scroll_window(1, fg(), bg(), first_row, divider_col + 1, last_row, 78, 0);
        row = last_row;
    }
    scr_print_at(row, 2, fg(), bg(), line.date);
    scr_print_at(row, 16, fg(), bg(), line.status.c_str());
    ++row;
}

std::string day_status(const char* path, DayNumber day, int* failure) {
    if (cal_weekday(day) >= 5) return "Market closed";
    // The reader finds the day's slot from option_day.current, so this must be set before the file
    // is read.
    option_day.current = day;
    // An empty day and the reader's negative results, such as a missing file or a block that does
    // not read, get the same text.
    if (opt_read_day(path, 0) <= 0) return "No data exists";
    const int kept = opt_filter_day(path);
    // Just -2 is passed on as a failure; the text returned with it is dropped, since the walk
    // stops before adding the line.
    if (kept == -2) *failure = -2;
    if (kept <= 0) return "No data exists";
    return "Data for " + std::to_string(kept) + (kept == 1 ? " option exists" : " options exists");
}

// Lists each day of the range; false when Esc ended the walk, with *failure -2 after a failed write.
bool day_walk(const char* path, int* failure) {
    find_state.row = first_row;
    // A missing file counts as a completed walk with an empty list, so the caller still goes on to
    // the rebuild or the menu.
    if (!file_exists(path)) return true;
    // An int counter can step past the end day even when that is the largest DayNumber.
    for (int d = find_state.begin; d <= find_state.end; ++d) {
        if (kbd_esc_pressed()) return false;
        const std::string status = day_status(path, static_cast<DayNumber>(d), failure);
        if (*failure) return false;
        opt_list_add(static_cast<DayNumber>(d), status);
        show_day_line(find_state.lines.back());
    }
    return true;
}

}  // namespace

int opt_input_window(char* ticker, char* code, DayNumber* begin, DayNumber* end, int interactive) {
    const int* colour = settings.colour;
    if (interactive) {
        // The list of the last pass goes: the new ticker's days are not to be read against it.
        scr_clear();
        scr_open_window(2, 1, 78, 9, frame_mixed, colour[220], colour[221], colour[220], " Find Option Data  ");
        scr_print_at(3, 33, colour[216], colour[221], "Ticker:");
        scr_print_at(4, 25, colour[216], colour[221], "Beginning Date:");
        scr_print_at(5, 31, colour[216], colour[221], "End Date:");
        return edit_input(ticker, code, begin, end);
    }
    Range range;
    if (!ticker_range(ticker, code, range)) return -1;
    *begin = range.lower;
    *end = range.upper;
    // Refuses a range that the cut to the market date turned round: a single-day file of day 120
    // with market date 110 gives begin 120 and end 110.
    if (*begin > settings.market_date || *end < *begin) return -1;
    return 0;
}

int opt_find_option_data(int interactive, const char* ticker) {
    for (;;) {
        FindState& f = find_state;
        std::snprintf(f.ticker, sizeof f.ticker, "%s", ticker);
        if (opt_input_window(f.ticker, f.code, &f.begin, &f.end, interactive) != 0) return 0;
        std::memcpy(valuation_state.ticker, f.ticker, sizeof f.ticker);
        valuation_state.row_day = 0;
        opt_list_window(f.ticker);
        f.lines.clear();
        char path[96];
        opt_data_file_name(path, sizeof path, f.code);
        int failure = 0;
        const bool walked = day_walk(path, &failure);
        if (failure) return -2;
        // A walk ended by Esc skips the rebuild and the menu. In the check mode a completed walk
        // finishes the call even when interactive, while a normal interactive pass goes round for
        // another ticker.
        if (walked && option_check.on) {
            const int r = opt_rebuild(f.ticker, f.code, f.begin, f.end);
            if (r == -2) return -2;
            if (r == 1 && interactive) opt_report_menu(true);
            f.lines.clear();
            return 0;
        }
        // The window has 20 rows, so up to 19 lines the screen choice is left out: they are still
        // in view.
        if (walked && interactive) opt_report_menu(f.lines.size() >= 20);
        f.lines.clear();
        if (!interactive) return 0;
        ticker = "";
    }
}
