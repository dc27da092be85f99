// The update run: pass by pass over the trading days, each pass walking the master ticker list once, loading every
// active stock with the market date at the pass's end and counting its conditions into a table of the pass's days,
// which reaches the file only when the walk is complete.
#include "modules/access/update/access_update.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "charts/history/chart_history.h"
#include "charts/series/chart_series.h"
#include "charts/series/tic_params.h"
#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/files/find.h"
#include "common/records/records.h"
#include "common/screen/screen.h"
#include "data/lists/list_records.h"
#include "data/prices/price_files.h"
#include "modules/access/update/access_file.h"
#include "modules/access/update/stock_conditions.h"

namespace {

constexpr int list_slot = 0;
constexpr int list_fields = 16;
constexpr DayNumber no_date = 32000;

int fg() {
    return settings.colour[216];
}
int bg() {
    return settings.colour[217];
}

DayNumber previous_trading_day(DayNumber day) {
    do --day;
    while (chart_weekday(day) > 4);
    return day;
}

// A pass's end as it is stepped to: one day back, then back over days without trading.
DayNumber pass_end_day(int raw_end) {
    return previous_trading_day(static_cast<DayNumber>(std::min(raw_end, static_cast<int>(SHRT_MAX))));
}

std::string trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

long clock_seconds() {
    int h, m, s, c;
    time_read_clock(h, m, s, c);
    return h * 3600L + m * 60L + s + (c > 50 ? 1 : 0);
}

struct Pass {
    std::array<DayNumber, access_pass_days> day;
    std::array<std::array<int16_t, access_counter_slots>, access_pass_days> table;
    int loaded = 0, seen = 0, current = 0;
    DayNumber oldest_update = no_date;  // the smallest last date before the latest update
};

struct Run {
    int direction;
    DayNumber market_day, start_day, end_day;
    int no_mark;
    int status_row, status_col;
    TicParams params;
    // Each stock's last date before the latest update, from its header as the first pass read it: the run writes
    // no price file, so every later pass would read the same.
    std::unordered_map<std::string, DayNumber> last_day_before_update;
};

// 0 when the file is there; else the file-error window that names it, and its result.
int show_missing_list(const std::string& path) {
    if (file_exists(path.c_str())) return 0;
    dos_errno = dos_error::not_found;
    return file_check_open(-1, path.c_str(), 0);
}

// Says on the standard output why the arguments of the command are refused.
void tell_refused_arguments(const std::string& why) {
    const std::string line = "Zuzeza Index Update: " + why + "\n";
    dos_write(1, line.data(), static_cast<int>(line.size()));
}

void show_warning(int row) {
    scr_scroll_window(0, fg(), bg(), row, 1, row + 7, 78, 0);
    scr_draw_box(row, row + 7, 1, 78, frame_single, fg(), bg(), fg(), "");
    const char* lines[] = {"Updating the Zuzeza Index can be a very lengthy process.  The system",
                           "will compute the estimated processing time after one pass through your",
                           "data base.  If you wish to stop the update process, you may press ESCape.",
                           "You may begin updating again at a later time without losing information."};
    for (int i = 0; i < 4; ++i) scr_print_at(row + 2 + i, 4, fg(), bg(), lines[i]);
}

// Counts one loaded stock into the pass's rows: its bars walked back from the newest against the pass's days.
void count_stock(const Run& run, Pass& pass, DayNumber first_day, const AccessConditions& conditions) {
    int i = screen_points - 1;
    for (int s = access_pass_days - 1; s >= 0 && pass.day[s] >= run.start_day; --s) {
        const DayNumber p = pass.day[s];
        while (i >= 0 && chart_series.day[screen_first_bar + i] > p) --i;
        if (i < 0) return;
        const int bar = screen_first_bar + i;
        const DayNumber b = chart_series.day[bar];
        if (b < run.start_day || b < first_day) return;
        if (b != p) continue;
        if (chart_series.close[bar] > 0) {
            const unsigned long holds = conditions[i].to_ulong();
            for (int c = 0; c < access_counter::count; ++c)
                pass.table[s][c] = static_cast<int16_t>(pass.table[s][c] + (holds >> c & 1));
        }
        --i;
    }
}

// The stock's last date before the latest update, or false when it has no ticker file that opens.
bool last_day_before_update(Run& run, const std::string& symbol, DayNumber& before) {
    if (const auto known = run.last_day_before_update.find(symbol); known != run.last_day_before_update.end()) {
        before = known->second;
        return true;
    }
    TickerInfo info{};
    copy_symbol(info.symbol, sizeof info.symbol, symbol.c_str());
    int handle = 0;
    if (tick_open_ticker_file(info, handle, 1) != 0) return false;
    file_close(handle);
    before = info.last_day_before_update;
    run.last_day_before_update.emplace(symbol, before);
    return true;
}

// Loads and counts one TICLIST record that is an active stock.
void take_stock(Run& run, Pass& pass, const std::string& symbol) {
    ++pass.seen;
    scr_blank_cells(run.status_row, run.status_col, 8);
    scr_print_at(run.status_row, run.status_col, fg(), bg(), symbol.c_str());
    DayNumber before = 0;
    if (!last_day_before_update(run, symbol, before)) return;
    SymbolFile file{};
    copy_symbol(file.symbol, sizeof file.symbol, symbol.c_str());
    // Only the series the load fills is cleared: the index computes into its own series, and the other chart
    // state, which is large, is neither read nor written here.
    chart_series = ChartSeries{};
    if (tick_load_chart_history(file, screen_bars, 0, 1) != history_result::loaded) return;
    // Only the ticker file counts, as when its header was read: a group file of the same name is no stock.
    if (file.kind != symbol_kind::ticker) return;
    ++pass.loaded;
    if (before > 0 && before <= run.end_day) pass.oldest_update = std::min(pass.oldest_update, before);
    if (chart_series.day[screen_bars - 1] == run.market_day && chart_series.close[screen_bars - 1] > 0) ++pass.current;
    static AccessConditions conditions;
    acc_stock_conditions(run.params, conditions);
    count_stock(run, pass, file.first_day, conditions);
}

// Walks the list once. 1 when the user stopped the run.
int walk_list(Run& run, Pass& pass, ListFields& fields) {
    char key[60] = {};
    for (int r = list_execute(list_slot, ticker_list, 'F', key, fields, list_fields); r > 0;
         r = list_execute(list_slot, ticker_list, 'N', key, fields, list_fields)) {
        const std::string symbol = trimmed(fields[ticker_list_field::symbol]);
        if (trimmed(fields[ticker_list_field::status]) == "A" &&
            trimmed(fields[ticker_list_field::security_type]) == "S" && !symbol.empty())
            take_stock(run, pass, symbol);
        if (acc_confirm_stop()) return 1;
    }
    return 0;
}

DayNumber pass_mark(const Run& run, const Pass& pass) {
    if (pass.seen == 0) return 0;
    if (run.direction != 0) return std::min(pass.oldest_update, run.end_day);
    if (100 * pass.current / pass.seen > 89 && run.no_mark == 0) return run.end_day;
    return pass.oldest_update;
}

struct Written {
    DayNumber first = SHRT_MAX, last = SHRT_MIN;
    bool any() const { return first <= last; }
};

// Writes the pass's days from the run's start on, oldest first, and merges the header. A write that fails puts
// the file back as the last pass left it before its window comes up.
int write_pass(const Run& run, const Pass& pass, Written& written) {
    AccessWritesUndoable undoable;
    DayNumber first = 0, last = 0, mark = 0;
    int handle = 0;
    if (int r = acc_open(run.market_day, first, last, mark, handle)) return r;
    if (pass.loaded == 0) return acc_merge_header(run.market_day, handle, 0, last, 0);
    int first_call = 1;
    for (int s = 0; s < access_pass_days; ++s) {
        if (pass.day[s] < run.start_day) continue;
        if (int r = acc_write_day(first_call, handle, pass.day[s], pass.table[s].data())) {
            acc_undo_writes(handle);
            file_close(handle);
            return r;
        }
        first_call = 0;
        if (pass.table[s][0] > 0) {
            written.first = std::min(written.first, pass.day[s]);
            written.last = std::max(written.last, pass.day[s]);
        }
    }
    return acc_merge_header(run.market_day, handle, written.first, written.last, pass_mark(run, pass));
}

// The passes still to come after the one that ended: forward by the steps of the pass ends, backward by the
// trading days left before the oldest day written.
int remaining_passes(const Run& run, int raw_end, const Written& written) {
    if (run.direction == 0) {
        const int left = run.end_day + 1 - raw_end;
        return left <= 0 ? 0 : (left + access_calendar_step - 1) / access_calendar_step;
    }
    if (!written.any() || written.first <= run.start_day) return 0;
    const int days = cal_trading_index(previous_trading_day(written.first)) - cal_trading_index(run.start_day) + 1;
    return days <= 0 ? 0 : (days + access_pass_days - 1) / access_pass_days;
}

}  // namespace

void acc_show_estimate(int row, int col, long pass_seconds, int passes) {
    const long total = pass_seconds * passes;
    const long hours = total / 3600, days = hours / 24;
    char text[20];
    time_format(text, static_cast<int>(hours % 24), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60), 0,
                9);
    scr_print_at(row, col, fg(), bg(), text);
    // Wide enough for the longest day text, so nothing of an earlier one stays.
    scr_blank_cells(row, col + 10, 12);
    if (days > 0) {
        char more[32];
        if (days < 2)
            std::snprintf(more, sizeof more, "plus  1 day");
        else
            std::snprintf(more, sizeof more, "plus %ld days", days);
        scr_print_at(row, col + 10, fg(), bg(), more);
    }
}

int acc_confirm_stop() {
    if (!kbd_esc_pressed()) return 0;
    SavedScreen saved(9, 13, 19, 66);
    scr_scroll_window(0, fg(), bg(), 9, 13, 19, 66, 0);
    scr_draw_box(9, 19, 13, 66, frame_double, fg(), bg(), fg(), "");
    scr_print_at(11, 15, fg(), bg(), "You have pressed ESCape.");
    scr_print_at(13, 15, fg(), bg(), "ESCape will stop all processing and close all");
    scr_print_at(14, 15, fg(), bg(), "files.  This means that the ZEQ data base will not");
    scr_print_at(15, 15, fg(), bg(), "be updated with all of your data.");
    scr_print_at(17, 15, fg(), bg(), "Are you sure that you wish to stop processing?");
    scr_print_at(17, 63, fg(), bg(), "N");
    scr_set_cursor(17, 63);
    kbd_flush();
    int code = 0;
    const int extended = kbd_read_key(code);
    return !extended && (code == 'Y' || code == 'y') ? 1 : 0;
}

int acc_update(int direction, DayNumber market_day, DayNumber start_day, DayNumber end_day, int no_mark, int status_row,
               int status_col, int estimate_row, int estimate_col, int warning_row) {
    const DayNumber saved_market = settings.market_date;
    const std::string list = std::string(settings.ticker_path) + "TICLIST";
    for (const char* part : {".DAT", ".IDX"})
        if (const int missing = show_missing_list(list + part)) return missing;
    ListFields fields(ticker_list);
    char key[60];
    std::snprintf(key, sizeof key, "%s", list.c_str());
    if (int r = list_execute(list_slot, ticker_list, 'O', key, fields, list_fields)) return r;

    if (end_day - start_day > access_pass_days - 1) show_warning(warning_row);
    ind_load_tic_plt(tic_set::tickers);
    Run run{direction, market_day, start_day, end_day, no_mark, status_row, status_col, tic_params, {}};

    int raw_end = direction == 0 ? std::min(start_day + access_pass_days - 1, end_day + 1) : end_day + 1;
    int result = 0;
    static Pass pass;
    for (;;) {
        const long pass_start = clock_seconds();
        pass = Pass{};
        pass.day[access_pass_days - 1] = pass_end_day(raw_end);
        for (int s = access_pass_days - 1; s > 0; --s) pass.day[s - 1] = previous_trading_day(pass.day[s]);
        settings.market_date = pass.day[access_pass_days - 1];
        if (walk_list(run, pass, fields)) break;

        Written written;
        result = write_pass(run, pass, written);
        if (result != 0 || pass.loaded == 0) break;

        long seconds = clock_seconds() - pass_start;
        if (seconds < 0) seconds += 24 * 3600L;  // past midnight
        const int next_raw = direction == 0 ? std::min(raw_end + access_calendar_step, end_day + 1)
                                            : (written.any() ? written.first : start_day);
        const int left =
            direction == 0 ? remaining_passes(run, raw_end, written) : remaining_passes(run, next_raw, written);
        acc_show_estimate(estimate_row, estimate_col, seconds, left);
        // Every run ends: forwards once the pass reached past the last day, backwards at the start or when a
        // pass found nothing to count.
        if (direction == 0 ? raw_end >= end_day + 1 : !written.any() || written.first <= start_day) break;
        raw_end = next_raw;
    }

    char none[60] = {};
    list_execute(list_slot, ticker_list, 'C', none, fields, list_fields);
    scr_scroll_window(0, fg(), bg(), warning_row, 1, warning_row + 7, 78, 0);
    settings.market_date = saved_market;
    return result;
}

bool acc_parse_command_date(const char* text, DayNumber& day) {
    if (std::strlen(text) != 8) return false;
    for (int i = 0; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    int value = std::atoi(text);
    const int y = value / 10000, m = value / 100 % 100, d = value % 100;
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1980 || y > 2069) return false;
    const DayNumber n = cal_dmy_to_day(d, m, y);
    int dd, mm, yy;
    cal_day_to_dmy(n, dd, mm, yy);
    if (dd != d || mm != m || yy != y) return false;
    day = n;
    return true;
}

int acc_run_update_command(const ModuleArgs& args) {
    const DayNumber market = settings.market_date;
    DayNumber first = 0, last = market;
    const bool dated = args.count > 3;
    int direction = 0;
    if (dated) {
        // Both dates or none: a lone first date is refused.
        if (args.count < 5) {
            tell_refused_arguments("type both days, the first and the last, or none");
            return 1;
        }
        for (const auto& [text, day] : {std::pair{args.list[3], &first}, std::pair{args.list[4], &last}})
            if (!acc_parse_command_date(text, *day)) {
                tell_refused_arguments(std::string(text) + " is not a date; type it as YYYYMMDD, 1980 to 2069");
                return 1;
            }
        if (first > last) {
            tell_refused_arguments(std::string("the first day ") + args.list[3] + " is after the last day " +
                                   args.list[4]);
            return 1;
        }
        if (args.count > 5) {
            if (std::strcmp(args.list[5], "B") != 0 && std::strcmp(args.list[5], "b") != 0) {
                tell_refused_arguments(std::string(args.list[5]) + " is not B; type B after the days to run backwards");
                return 1;
            }
            direction = 1;
        }
    }
    if (!dated) {
        char path[80];
        acc_file_path(path, sizeof path);
        uint8_t block[block_size] = {};
        int stored_last = 0;
        const int handle = dos_open_file(path, dos_open::read_only | dos_open::binary);
        if (handle >= 5) {
            if (blk_read(handle, 1, block) == block_size) stored_last = rec_get_word(block, access_header::last_day);
            file_close(handle);
        }
        first = stored_last > 0 ? static_cast<DayNumber>(stored_last + 1) : static_cast<DayNumber>(market - 730);
    }
    scr_clear_colour(fg(), bg());
    scr_draw_box(0, 24, 0, 79, frame_double, fg(), bg(), fg(), " Zuzeza Index Update ");
    scr_print_at(12, 20, fg(), bg(), "Processing ticker:");
    scr_print_at(14, 20, fg(), bg(), "Estimated time remaining:");
    if (first > last) return 0;
    return acc_update(direction, market, first, last, 0, 12, 46, 14, 46, 2);
}
