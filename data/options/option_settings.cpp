// The small settings files of the option path and a ticker's option settings.
#include "data/options/option_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/files/find.h"
#include "common/help/help.h"
#include "common/memory/memory.h"
#include "data/lists/list_records.h"
#include "data/prices/price_files.h"
#include "platform/dos/path.h"

// Reads and writes the three small settings files and looks up a ticker's option data in the
// ticker list. opt_read_ticker_settings drives the lookup: find_settings opens the list, fetches
// the record and closes the list, and a full success leads on to the volatility reminder, which
// reads and rewrites the date file. Rate, volatility, dividend and reminder text are left in the
// shared option_settings, so the next ticker's figures replace those of the one before.
OptionSettings option_settings;

namespace {

constexpr int setting_bytes = 25;
constexpr int list_slot = 1;
constexpr int reminder_page = 4;
constexpr int reminder_days = 30;

const char* setting_file(int kind) {
    switch (kind) {
        case option_setting::rate:
            return "interate.dat";
        case option_setting::strategy:
            return "strategy.dat";
        case option_setting::volatility_date:
            return "voldate.dat";
        default:
            return nullptr;
    }
}

std::string setting_path(const char* name) {
    return std::string(settings.option_path) + name;
}

// The day of a month/day/year text whose two-digit year lies in the hundred years up to today.
DayNumber reminder_day(const char* text, DayNumber today) {
    int m = 0, d = 0, yy = 0;
    // A result of 0 tells the caller that there is no usable date, and the reminder page is then
    // not shown.
    if (std::sscanf(text, "%d/%d/%d", &m, &d, &yy) != 3) return 0;
    int td = 0, tm = 0, ty = 0;
    cal_day_to_dmy(today, td, tm, ty);
    int year = yy >= 100 ? yy : ty - ty % 100 + yy;
    // With today in January 2001, 12/15/99 first becomes 2099, which is after today, and so ends
    // as 1999.
    if (yy < 100 && cal_dmy_to_day(d, m, year) > today) year -= 100;
    return cal_dmy_to_day(d, m, year);
}

// Shows help page 4 when the volatilities were last updated more than 30 days ago, then notes today.
void volatility_reminder() {
    const DayNumber today = cal_market_date();
    if (file_exists(setting_path("voldate.dat").c_str())) {
        char text[setting_bytes + 1] = {};
        if (opt_read_setting(option_setting::volatility_date, text) == 0) {
            std::snprintf(option_settings.reminder, sizeof option_settings.reminder, "%s", text);
            const DayNumber last = reminder_day(text, today);
            if (last != 0 && today - last > reminder_days) help_show_page(reminder_page);
        }
    }
    // The date text follows the global date_order, while reminder_day reads month, day, year. The
    // order is switched for this one text and put back, or dates shown elsewhere would change
    // their form.
    const DateOrder saved = date_order;
    std::strcpy(date_order.text, "MDY/");
    char text[9];
    std::snprintf(text, sizeof text, "%s", date_to_text(today));
    date_order = saved;
    opt_write_setting(option_setting::volatility_date, text);
}

int find_settings(const char* ticker, char* option_code, char* security_type) {
    char list_path[60];
    std::snprintf(list_path, sizeof list_path, "%sTICLIST", settings.ticker_path);
    ListFields fields(ticker_list);
    if (list_execute(list_slot, ticker_list, 'O', list_path, fields, 16) != 0) return ticker_settings::no_list;
    char key[60];
    std::snprintf(key, sizeof key, "%s", ticker);
    int result = ticker_settings::found;
    // Here 0 means that no record was fetched, whereas 0 from the open above means success. An
    // unsafe name is refused before the lookup.
    if (dos_name_unsafe(ticker) || list_execute(list_slot, ticker_list, 'G', key, fields, 16) == 0) {
        result = ticker_settings::no_record;
    } else if (fields[ticker_list_field::option_flag][0] != 'Y') {
        result = ticker_settings::no_options;
    } else {
        security_type[0] = fields[ticker_list_field::security_type][0];
        security_type[1] = 0;
        // The list holds a percentage: 35 becomes 0.35. Volatility and dividend are already
        // replaced when the option file turns out to be missing.
        option_settings.volatility = std::atof(fields[ticker_list_field::volatility]) * 0.01;
        option_settings.dividend = std::atof(fields[ticker_list_field::dividend]);
        // Three characters and a NUL, so the caller's buffer needs at least 4 bytes.
        std::snprintf(option_code, 4, "%s", fields[ticker_list_field::option_code]);
        char path[96];
        opt_data_file_name(path, sizeof path, option_code);
        if (!*path || !file_exists(path)) result = ticker_settings::no_option_file;
    }
    // Each path after a successful open comes through here, so the list is closed whatever the
    // result.
    list_execute(list_slot, ticker_list, 'C', key, fields, 16);
    return result;
}

}  // namespace

void opt_data_file_name(char* out, int size, const char* code) {
    *out = 0;
    if (!*code || dos_name_unsafe(code)) return;
    std::snprintf(out, size, "%sDO_%s.DAT", settings.option_path, code);
}

int opt_read_setting(int kind, char* text) {
    const char* name = setting_file(kind);
    if (!name) return -1;
    // Set before the file is looked for, so a missing file gives the default with result 0. For
    // the other kinds a missing file leaves text untouched, so the caller must initialise it.
    if (kind == option_setting::rate) option_settings.rate_percent = default_rate_percent;
    const std::string path = setting_path(name);
    if (!file_exists(path.c_str())) return 0;
    DosStream* stream = dos_fopen(path, "rb");
    if (int r = file_check_fopen(stream, path.c_str(), 0)) return r;
    FileStream guard(stream);
    // The spare zero byte ends the text when the file fills all 25 bytes; the caller's text must
    // therefore hold 26 for the strategy.
    char bytes[setting_bytes + 1] = {};
    dos_fread(bytes, 1, setting_bytes, stream);
    if (kind == option_setting::rate) {
        const double rate = std::atof(bytes);
        // atof also gives 0 for text that is not a number, which then takes the default.
        option_settings.rate_percent = rate == 0 ? default_rate_percent : rate;
    } else {
        if (kind == option_setting::volatility_date) bytes[8] = 0;
        std::strcpy(text, bytes);
    }
    return 0;
}

int opt_write_setting(int kind, const char* text) {
    const char* name = setting_file(kind);
    if (!name) return -1;
    char bytes[setting_bytes + 8] = {};
    int count = 0;
    if (kind == option_setting::rate) {
        count = std::snprintf(bytes, sizeof bytes, "%.2f", option_settings.rate_percent);
    } else if (kind == option_setting::strategy) {
        // The NUL is counted: abc writes 4 bytes, and a longer text is cut to 24 characters plus
        // the NUL.
        count = static_cast<int>(strnlen(text, setting_bytes - 1)) + 1;
        std::memcpy(bytes, text, count - 1);
    } else {
        // The zeroed buffer pads a shorter date to 8 bytes.
        count = 8;
        std::memcpy(bytes, text, strnlen(text, 8));
    }
    const std::string path = setting_path(name);
    DosStream* stream = dos_fopen(path, "wb");
    if (int r = file_check_fopen(stream, path.c_str(), 0)) return r;
    FileStream guard(stream);
    if (dos_fwrite(bytes, 1, count, stream) != static_cast<size_t>(count))
        return file_error_box(file_error::write, ("FILE WRITE ERROR - " + path.substr(0, 60)).c_str()), 1;
    return 0;
}

int opt_read_ticker_settings(const char* ticker, char* option_code, char* security_type) {
    char saved_help[sizeof help_state.file_name] = {};
    std::strcpy(saved_help, help_state.file_name);
    if (*saved_help) help_show_page(-1);
    help_name_file("DADARI.VAZ");
    help_show_page(0);

    const int result = find_settings(ticker, option_code, security_type);
    // The reminder's page belongs to the help file named above, so this runs before the earlier
    // file is restored.
    if (result == ticker_settings::found) volatility_reminder();

    help_show_page(-1);
    if (*saved_help) {
        help_name_file(saved_help);
        help_show_page(0);
    }
    return result;
}

int opt_read_option_code(const char* ticker, char* code) {
    TickerInfo info{};
    copy_symbol(info.symbol, sizeof info.symbol, ticker);
    int handle = 0;
    if (tick_open_ticker_file(info, handle, 0) != 0) {
        *code = 0;
        return 1;
    }
    std::snprintf(code, 4, "%s", info.option_code);
    file_close(handle);
    return 0;
}
