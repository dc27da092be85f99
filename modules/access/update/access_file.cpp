// The Zuzeza index file: its header, where each day's record lies, and the one-block caches that read and write
// the records, growing the file with zero blocks as far as a day needs.
#include "modules/access/update/access_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"

namespace {

// One block of the file and its number; 0 holds nothing.
struct BlockCache {
    uint8_t bytes[block_size] = {};
    int block = 0;
};
BlockCache read_cache, write_cache;

// What the writes since the open overwrote, while they are undoable.
struct UndoLog {
    int depth = 0;                                        // the undoable stretches open
    int handle = 0;                                       // the file acc_open opened in the stretch; 0 before
    int32_t length = 0;                                   // its length then
    std::map<int, std::array<uint8_t, block_size>> kept;  // each block as it was before its first overwrite
};
UndoLog undo_log;

// Forgets what was kept, and the file; `depth` stretches stay open.
void reset_undo_log(int depth) {
    undo_log.depth = depth;
    undo_log.handle = 0;
    undo_log.length = 0;
    undo_log.kept.clear();
}

void start_undo_log(int handle) {
    if (undo_log.depth == 0) return;
    undo_log.handle = handle;
    undo_log.length = dos_file_length(handle);
    undo_log.kept.clear();
}

// Writes a block, having kept what it held first when the writes are undoable. Blocks past the old end need no
// keeping: the undo cuts the file back to its old length.
int write_block(int handle, int block, const uint8_t* bytes) {
    const int32_t from = (block - 1) * int32_t{block_size};
    if (undo_log.depth > 0 && handle == undo_log.handle && from < undo_log.length && !undo_log.kept.contains(block)) {
        std::array<uint8_t, block_size> old{};
        const int got = blk_read_at(handle, block, block_size, old.data());
        if (got < std::min<int32_t>(block_size, undo_log.length - from)) {
            // A failed read has shown its window; a short one inside the file has not.
            if (got >= 0) file_error_box(file_error::read, "FILE ACCESS ERROR");
            return file_error::read;
        }
        undo_log.kept.emplace(block, old);
    }
    return blk_write(handle, block, bytes);
}

// Brings the block into the cache unless it is there already and the caller does not ask for a fresh read.
int load(BlockCache& cache, int first_call, int handle, int block) {
    if (!first_call && cache.block == block) return 0;
    cache.block = 0;
    if (int r = blk_read_appending(handle, block, cache.bytes)) return r;
    cache.block = block;
    return 0;
}

void put_header(uint8_t* block, DayNumber first, DayNumber last, DayNumber mark) {
    std::memset(block, 0, block_size);
    rec_put_int16(block, access_header::first_day, first);
    rec_put_int16(block, access_header::last_day, last);
    rec_put_int16(block, access_header::mark_day, mark);
}

int create_file(const char* path, DayNumber market_day, int& handle) {
    const int h = dos_open_file(path, dos_open::read_write | dos_open::create | dos_open::truncate | dos_open::binary);
    if (file_check_open(h, path, 0) != 0) return file_error::open;
    uint8_t block[block_size];
    put_header(block, market_day, 0, 0);
    if (int r = blk_write(h, 1, block)) {
        file_close(h);
        return r;
    }
    handle = h;
    return 0;
}

// Zero records for the trading days from first through last, a block at a time.
int pad_with_zero_days(int handle, DayNumber first, DayNumber last) {
    BlockCache& cache = write_cache;
    int dirty = 0;
    for (int d = first; d <= last; ++d) {
        const DayNumber day = static_cast<DayNumber>(d);
        AccessSpot spot;
        if (cal_weekday(day) > 4 || !acc_record_spot(day, spot)) continue;
        if (spot.block != cache.block) {
            if (dirty)
                if (int r = write_block(handle, dirty, cache.bytes)) return r;
            dirty = 0;
            if (int r = load(cache, 1, handle, spot.block)) return r;
        }
        std::memset(cache.bytes + spot.offset, 0, access_record::size);
        dirty = spot.block;
    }
    return dirty ? write_block(handle, dirty, cache.bytes) : 0;
}

}  // namespace

void acc_file_path(char* out, int size) {
    std::snprintf(out, size, "%s%s", settings.ticker_path, access_file_name);
}

bool acc_record_spot(DayNumber day, AccessSpot& spot) {
    // The weekend before day 0 would share day 0's index.
    const int k = cal_trading_index(day) - cal_trading_index(0);
    if (day < 0 || k < 0) return false;
    spot.block = k / access_record::per_block + access_record::first_block;
    spot.offset = access_record::size * (k % access_record::per_block);
    return true;
}

int acc_percentage(int counter, int stocks) {
    if (counter <= 0 || stocks <= 0) return 0;
    return static_cast<int>((static_cast<double>(counter) / stocks + 0.005) * 100.0);
}

int acc_open(DayNumber market_day, DayNumber& first_day, DayNumber& last_day, DayNumber& mark_day, int& handle) {
    char path[80];
    acc_file_path(path, sizeof path);
    handle = 0;
    int h = dos_open_file(path, dos_open::read_write | dos_open::binary);
    const int opened = file_check_open(h, path, 1);
    if (opened > 0) return file_error::open;
    // The caches may hold blocks of an earlier handle or of the file before it was padded.
    read_cache.block = write_cache.block = 0;
    if (opened == 0) {
        uint8_t block[block_size];
        const int got = blk_read(h, 1, block);
        if (got < 0) {
            // A header that would not read says nothing of the file's length: it is kept.
            file_close(h);
            return file_error::read;
        }
        if (got == block_size) {
            first_day = rec_get_word(block, access_header::first_day);
            last_day = rec_get_word(block, access_header::last_day);
            mark_day = rec_get_word(block, access_header::mark_day);
            start_undo_log(h);
            if (last_day + 1 < market_day) {
                if (int r = pad_with_zero_days(h, static_cast<DayNumber>(last_day + 1), market_day)) {
                    acc_undo_writes(h);
                    file_close(h);
                    return r;
                }
            }
            handle = h;
            return 0;
        }
        // A short header: the file was never written whole, so it starts again.
        file_close(h);
        file_delete(path);
    }
    first_day = market_day;
    last_day = 0;
    mark_day = 0;
    const int r = create_file(path, market_day, handle);
    if (r == 0) start_undo_log(handle);
    return r;
}

int acc_read_day(int first_call, int handle, DayNumber day, int16_t out[access_counter_slots]) {
    if (handle == 0) {
        read_cache.block = 0;
        return 0;
    }
    std::memset(out, 0, sizeof(int16_t) * access_counter_slots);
    AccessSpot spot;
    if (!acc_record_spot(day, spot)) return 0;
    if (int r = load(read_cache, first_call, handle, spot.block)) return r;
    const uint8_t* record = read_cache.bytes + spot.offset;
    out[0] = rec_get_word(record, access_record::stocks);
    // The record's own bytes only: its last four are reserved and read as 0.
    for (int i = 1; i < access_record::size - 1; ++i) out[i] = record[access_record::percentages + i - 1];
    return 0;
}

int acc_write_day(int first_call, int handle, DayNumber day, const int16_t counters[access_counter_slots]) {
    if (handle == 0) {
        write_cache.block = 0;
        return 0;
    }
    AccessSpot spot;
    if (!acc_record_spot(day, spot)) return 0;
    if (int r = load(write_cache, first_call, handle, spot.block)) return r;
    uint8_t* record = write_cache.bytes + spot.offset;
    // Whole: a condition that no stock met on the day must not keep the percentage of an earlier run.
    std::memset(record, 0, access_record::size);
    rec_put_int16(record, access_record::stocks, counters[0]);
    for (int i = 1; i < access_record::counters; ++i)
        record[access_record::percentages + i - 1] = static_cast<uint8_t>(acc_percentage(counters[i], counters[0]));
    const int r = write_block(handle, spot.block, write_cache.bytes);
    if (r) write_cache.block = 0;
    return r;
}

int acc_merge_header(DayNumber, int handle, DayNumber first, DayNumber last, DayNumber mark) {
    uint8_t block[block_size];
    int result = 0;
    if (blk_read(handle, 1, block) == block_size) {
        const DayNumber stored_first = rec_get_word(block, access_header::first_day);
        const DayNumber stored_last = rec_get_word(block, access_header::last_day);
        const DayNumber stored_mark = rec_get_word(block, access_header::mark_day);
        put_header(block, stored_first > first ? first : stored_first, stored_last < last ? last : stored_last,
                   stored_mark < mark ? mark : stored_mark);
        result = write_block(handle, 1, block);
        if (result) acc_undo_writes(handle);
    }
    file_close(handle);
    if (handle == undo_log.handle) reset_undo_log(undo_log.depth);
    read_cache.block = write_cache.block = 0;
    return result;
}

AccessWritesUndoable::AccessWritesUndoable() {
    reset_undo_log(undo_log.depth + 1);
}

AccessWritesUndoable::~AccessWritesUndoable() noexcept(false) {
    reset_undo_log(undo_log.depth - 1);
}

void acc_undo_writes(int handle) {
    if (undo_log.depth == 0 || handle == 0 || handle != undo_log.handle) return;
    // Old bytes over blocks inside the file take no new space, so this works after a full disk too.
    for (const auto& [block, bytes] : undo_log.kept) blk_write(handle, block, bytes.data());
    undo_log.kept.clear();
    const int32_t now = dos_file_length(handle);
    if (now > undo_log.length && dos_truncate(handle, undo_log.length) != 0)
        file_error_box(file_error::write, "FILE ACCESS ERROR");
    read_cache.block = write_cache.block = 0;
}
