// The check mode's rebuild: the days of the range are copied, newest first, into a new file that then takes the
// old file's name in one step. Days whose blocks another day also claims are left out, and index options are
// checked against the model on the way.
#include "modules/options/files/compaction.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/files/find.h"
#include "common/records/records.h"
#include "data/options/option_settings.h"
#include "modules/options/files/option_day.h"
#include "modules/options/files/option_format.h"
#include "modules/options/find/option_list.h"
#include "modules/options/model/valuation.h"

namespace {

using Block = uint8_t[option_block_size];

int fg() {
    return settings.colour[216];
}
int bg() {
    return settings.colour[217];
}

void show(int row, int col, const char* text) {
    scr_print_at(row, col, fg(), bg(), text);
}

// Left-aligned and padded to nine characters, so a shorter number wipes the digits of a longer one
// shown before it: 87 over 12345 leaves no 345 behind.
void show_number(int row, int col, long value) {
    char text[16];
    std::snprintf(text, sizeof text, "%-9ld", value);
    show(row, col, text);
}

// A failed size query counts as 0, so in opt_rebuild it shows 0 and does not trigger the size
// limit.
long size_of(const char* path) {
    int32_t size = 0;
    return file_size(path, &size) == 0 ? size : 0;
}

void show_labels(const char* old_path) {
    show(8, 12, "NEWEST");
    show(9, 12, "DATE");
    show(8, 22, "OLDEST");
    show(9, 22, "DATE");
    show(9, 42, "FILE SIZE");
    show(11, 1, "DO_YYY.DAT");
    show(8, 60, "NUMBER OF DAYS");
    show(9, 60, "OF OPTION DATA");
    show(14, 1, old_path);
}

// Empties the current day: its chain goes to the free list and its slot is cleared.
int empty_day(const char* path) {
    // Works on option_day.current, which the caller must have set. Returns 0 when the day is empty
    // afterwards, -1 when the file did not open and -2 when a block could not be read or written.
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    if (file_check_open(handle, path, 0) != 0) return -1;
    FileHandle guard(handle);
    Block header;
    if (blk_read(handle, 1, header) != option_block_size) return -2;
    // No chain for this day means there is nothing to free, which counts as success.
    const int first = opt_day_first_block(handle);
    if (first <= 0) return 0;
    int free_head = rec_get_int16(header, option_header::free_head);
    const int block_count = rec_get_int16(header, option_header::block_count);
    // Each slot is two bytes wide and the trading index wraps round the slot count: a remainder of
    // 5 gives byte offset 10.
    const int slot = 2 * (cal_trading_index(option_day.current) % option_header::day_slots);
    // The cleared slot is written before the chain is freed. If the run stops between the writes,
    // blocks are merely lost from use; in the reverse order the day could still point at blocks
    // already on the free list.
    rec_put_int16(header, slot, 0);
    if (blk_write(handle, 1, header) != 0) return -2;
    if (opt_free_chain(handle, first, block_count, &free_head) != 0) return -2;
    // opt_free_chain receives free_head by address, and the list's new start reaches the file only
    // with this second header write.
    rec_put_int16(header, option_header::free_head, free_head);
    return blk_write(handle, 1, header) == 0 ? 0 : -2;
}

// The walk's result beyond its lines.
enum class Walk { done, read_failed, write_failed };

}  // namespace

int opt_filter_day(const char* path) {
    // The records arrive in the shared option_day, not through the return value, which is their
    // count or a negative code. Only the no-file code is translated, to -1.
    const int count = opt_read_day(path, 0);
    if (count < 0) return count == day_read::no_file ? -1 : count;
    auto& records = option_day.records;
    // A record stays only when both values are above zero: 2.5 with 0 is dropped, and so is 0 with
    // 40. The order of the remaining records does not change.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const OptionRecord& r) { return !(r.first > 0.0 && r.second > 0); }),
                  records.end());
    const int kept = static_cast<int>(records.size());
    if (kept == count) {
        // Nothing to rewrite; the check mode still learns which blocks the day holds.
        for (int block : option_day.chain) opt_mark_block(block);
        return kept;
    }
    // The day had records but none passed, so its chain is released instead of a day with no
    // records being written.
    if (kept == 0) {
        const int r = empty_day(path);
        return r == 0 ? 0 : r;
    }
    // The shortened day goes back into the same file it was read from. option_day keeps the
    // filtered records, which is what opt_rebuild then copies to the new file.
    const int r = opt_write_day(path, kept);
    return r == 0 ? kept : r;
}

// Returns 1 when the day may be copied and 0 when its entry is found in a block's mark. The D on
// both sides keeps one day number from matching inside another: D123D does not occur in D1234D.
int opt_day_not_cross_linked(int count) {
    const std::string entry = "D" + std::to_string(option_day.current) + "D";
    // The count is capped at the marks held; a count of zero or less skips the loop and gives 1.
    const int n = std::min<int>(count, static_cast<int>(option_check.marks.size()));
    for (int b = 0; b < n; ++b) {
        const std::string& mark = option_check.marks[b];
        if (mark.size() > 6 && mark.find(entry) != std::string::npos) return 0;
    }
    return 1;
}

// Returns 0 with the old header's fields carried over, 1 when the old header could not be read and
// those fields stay zero, and -2 when the new file could not be created or written. Only -2 stops
// opt_rebuild.
int opt_copy_header(DayNumber newest, const char* old_path, const char* new_path) {
    Block old = {}, fresh = {};
    bool read = false;
    const int handle = dos_open_file(old_path, dos_open::read_write | dos_open::binary);
    if (file_check_open(handle, old_path, 1) == 0) {
        FileHandle guard(handle);
        read = blk_read(handle, 1, old) == option_block_size;
    }
    if (read) {
        using namespace option_header;
        // Only these fields are carried over. The day slots and the free-list head must stay zero,
        // because they would refer to block numbers of the old file.
        std::memcpy(fresh + underlying.offset, old + underlying.offset, underlying.width);
        rec_put_int16(fresh, word498, rec_get_int16(old, word498));
        fresh[kind] = old[kind];
        rec_put_int16(fresh, word490, rec_get_int16(old, word490));
        std::memcpy(fresh + price, old + price, 3);
    }
    // The new file holds just this header block so far. Both range fields start at the newest day
    // and are replaced by opt_write_date_range after the walk.
    rec_put_int16(fresh, option_header::block_count, 1);
    rec_put_int16(fresh, option_header::oldest, newest);
    rec_put_int16(fresh, option_header::newest, newest);
    const int out = dos_create_file(new_path);
    if (file_check_open(out, new_path, 0) != 0) return -2;
    FileHandle guard(out);
    if (blk_write(out, 1, fresh) != 0) return -2;  // the block routine's window says so
    return read ? 0 : 1;
}

int opt_write_date_range(const char* path) {
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    if (file_check_open(handle, path, 0) != 0) return -1;
    FileHandle guard(handle);
    Block header;
    // The header is read back and only the two range fields are changed, so whatever else it holds
    // by then is preserved.
    if (blk_read(handle, 1, header) != option_block_size) return -1;
    rec_put_int16(header, option_header::oldest, option_check.oldest);
    rec_put_int16(header, option_header::newest, option_check.newest);
    return blk_write(handle, 1, header) == 0 ? 0 : -1;
}

// Code YYY gives DO_YYYY.DAT, while a code such as ABC gives DO_YYY.DAT.
void opt_rebuild_file_name(char* out, int size, const char* code) {
    // The work file must never be the file being rebuilt.
    std::snprintf(out, size, "%sDO_%s.DAT", settings.option_path, std::strcmp(code, "YYY") == 0 ? "YYYY" : "YYY");
}

// Returns 0 when the file was replaced with nothing to report and -2 when a write or the
// replacement failed. A 1 covers two outcomes: replaced with lines in the list, or stopped by a
// read error before the replacement.
int opt_rebuild(const char* ticker, const char* code, DayNumber begin, DayNumber end) {
    char old_path[96], new_path[96];
    opt_data_file_name(old_path, sizeof old_path, code);
    opt_rebuild_file_name(new_path, sizeof new_path, code);
    // The final result depends on whether this list is empty, so lines of an earlier search must
    // not remain.
    find_state.lines.clear();
    scr_clear();
    opt_read_setting(option_setting::rate, nullptr);
    file_delete(new_path);
    // A failure is shown once the work file is gone, so that a run that ends at the window leaves none behind.
    FileErrorsHeld windows;
    if (opt_copy_header(end, old_path, new_path) == -2) {
        file_delete(new_path);
        windows.show();
        return -2;
    }

    // The walk goes back at most 243 trading days from the end and never before begin: with an end
    // index of 5000 the limit is the day of index 4757, unless begin is later.
    const DayNumber lower = std::max<DayNumber>(cal_day_from_trading_index(cal_trading_index(end) - 243), begin);
    option_check.oldest = end;
    option_check.newest = 0;
    show_labels(old_path);

    // Zeroed so that the test for 'I' below fails if no type is filled in.
    char security_type[2] = {};
    char listed_code[4] = {};
    opt_read_ticker_settings(ticker, listed_code, security_type);
    valuation_state.stored_volatility = static_cast<float>(option_settings.volatility);

    Walk walk = Walk::done;
    int copied = 0;
    // Steps through calendar days downwards, but only days actually written count towards the day
    // limit.
    for (DayNumber d = end; copied < rebuild_day_limit && d >= lower; --d) {
        if (cal_weekday(d) >= 5) continue;
        // Tested before a day is added, so the finished file may pass the limit by the size of one
        // day.
        if (size_of(new_path) >= rebuild_size_limit) break;
        // Must be set before the calls below: the cross-link test, the emptying of a day and its
        // slot all take the day from here.
        option_day.current = d;
        // The day is skipped, not treated as a failure, but its line in the list makes a completed
        // run return 1.
        if (!opt_day_not_cross_linked(static_cast<int>(option_check.marks.size()))) {
            opt_list_add(d, "Data eliminated");
            continue;
        }
        const int count = opt_read_day(old_path, 0);
        // A read failure ends the whole walk, since a file lacking an unreadable day must not
        // replace the old one. Other counts of zero or less just mean there is nothing to copy for
        // that day.
        if (count == day_read::failed || count == day_read::no_file) {
            walk = Walk::read_failed;
            opt_list_add(d, "Read error...the option file is kept as it was");
            break;
        }
        if (count <= 0) continue;
        const int kept = opt_filter_day(old_path);
        if (kept == -2) {
            walk = Walk::write_failed;
            break;
        }
        // The filter reads the day a second time, so a read failure can still turn up here.
        if (kept < 0 && kept != day_read::no_data) {
            walk = Walk::read_failed;
            opt_list_add(d, "Read error...the option file is kept as it was");
            break;
        }
        if (kept <= 0) continue;
        // Only type 'I' is compared with the model, and a negative result merely adds a warning;
        // the day is still copied.
        if (security_type[0] == 'I' && opt_check_market_vs_model(kept, ticker) < 0)
            opt_list_add(d, "Warning...market prices and theoretical prices out of line");
        show(11, 22, date_to_text(d));
        show_number(11, 42, size_of(new_path));
        show_number(11, 60, copied);
        show_number(14, 42, size_of(old_path));
        if (opt_write_day(new_path, kept) != 0) {
            walk = Walk::write_failed;
            break;
        }
        // Days come in descending order, so the first copied day normally sets the newest date and
        // later ones only move the oldest.
        if (d > option_check.newest) {
            option_check.newest = d;
            show(11, 12, date_to_text(d));
        }
        if (d < option_check.oldest) option_check.oldest = d;
        ++copied;
    }

    opt_check_end();
    scr_clear();
    // The old file's name has not been touched yet, so giving up only means deleting the work
    // file.
    if (walk != Walk::done) {
        file_delete(new_path);
        windows.show();
        return walk == Walk::write_failed ? -2 : 1;
    }
    // A new file whose header still holds the old range must not take the old file's place.
    if (opt_write_date_range(new_path) != 0) {
        file_delete(new_path);
        windows.show();
        return -2;
    }
    // The last step that can fail: until it succeeds the old name still refers to the old file.
    // The path is cut to 60 characters for the error box.
    if (dos_replace_file(new_path, old_path) != 0) {
        file_delete(new_path);
        windows.show();
        file_error_box(file_error::write, ("FILE RENAME ERROR - " + std::string(old_path).substr(0, 60)).c_str());
        return -2;
    }
    // Shows windows held back from errors that did not stop the run, such as an old header that
    // could not be opened.
    windows.show();
    return find_state.lines.empty() ? 0 : 1;
}
