// Reading and writing one day of an option file. Chains are followed with a guard against loops and block numbers
// outside the file, since the file is filled by other programs.
#include "modules/options/files/option_day.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/uint24.h"
#include "modules/options/files/option_format.h"
#include "modules/options/model/valuation.h"

OptionDay option_day;
OptionCheck option_check;

namespace {

using Block = uint8_t[option_block_size];

int slot_offset() {
    return 2 * (cal_trading_index(option_day.current) % option_header::day_slots);
}

bool data_block(int block, int block_count) {
    return block >= 2 && block <= block_count;
}

// A slot serves one day: the one among the 244 trading days up to the file's newest date that maps to it. A day
// older than those has lost its slot to the day 244 trading days after it, and is no longer in the file.
bool day_within_file(const uint8_t* header) {
    const DayNumber newest = rec_get_int16(header, option_header::newest);
    return cal_trading_index(option_day.current) > cal_trading_index(newest) - option_header::day_slots;
}

OptionRecord record_from(const uint8_t* q) {
    OptionRecord r;
    rec_get_text(q, option_quote::symbol.offset, option_quote::symbol.width, r.symbol);
    std::snprintf(r.name, sizeof r.name, "%c%c%ld", q[option_quote::month] ? q[option_quote::month] : ' ',
                  q[option_quote::kind] ? q[option_quote::kind] : ' ',
                  static_cast<long>(rec_get_uint24(q, option_quote::strike)));
    r.first = static_cast<float>(rec_get_int16(q, option_quote::first_whole) +
                                 rec_get_int16(q, option_quote::first_32nds) * 0.03125);
    r.second = static_cast<float>(rec_get_int16(q, option_quote::second_whole) +
                                  rec_get_int16(q, option_quote::second_32nds) * 0.03125);
    r.volume = rec_get_uint24(q, option_quote::volume);
    r.open_interest = rec_get_uint24(q, option_quote::open_interest);
    return r;
}

int32_t uint24_of(long v) {
    return static_cast<int32_t>(std::clamp(v, 0L, 0xFFFFFFL));
}

void record_to(const OptionRecord& r, uint8_t* q) {
    std::memset(q, 0, option_quote::size);
    rec_put_text(q, option_quote::symbol.offset, r.symbol, option_quote::symbol.width);
    q[option_quote::month] = static_cast<uint8_t>(r.name[0]);
    q[option_quote::kind] = static_cast<uint8_t>(r.name[0] ? r.name[1] : 0);
    rec_put_uint24(q, option_quote::strike, uint24_of(r.name[0] && r.name[1] ? std::atol(r.name + 2) : 0));
    int whole = 0, parts = 0;
    opt_price_parts(r.first, &whole, &parts);
    rec_put_int16(q, option_quote::first_whole, whole);
    rec_put_int16(q, option_quote::first_32nds, parts);
    opt_price_parts(r.second, &whole, &parts);
    rec_put_int16(q, option_quote::second_whole, whole);
    rec_put_int16(q, option_quote::second_32nds, parts);
    rec_put_uint24(q, option_quote::volume, uint24_of(r.volume));
    rec_put_uint24(q, option_quote::open_interest, uint24_of(r.open_interest));
}

// The header of an open file; false after the file-error window.
bool read_header(int handle, Block header) {
    if (blk_read(handle, 1, header) == option_block_size) return true;
    file_error_box(file_error::read, "FILE ACCESS ERROR");
    return false;
}

bool write_block(int handle, int block, const Block data) {
    if (blk_write(handle, block, data) == 0) return true;
    file_error_box(file_error::write, "FILE ACCESS ERROR");
    return false;
}

int open_option_file(const char* path) {
    if (!*path) return -1;
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    return file_check_open(handle, path, 1) == 0 ? handle : -1;
}

// A day being written block by block: the header as it will be, and the blocks the new chain has taken.
struct DayBlockWrite {
    bool under_way = false;
    Block header = {};
    int block_count = 0, free_head = 0;
    int old_first = 0;  // the day's chain before the write, freed when the write ends
    std::vector<int> chain;
};
DayBlockWrite day_write;

// The block that the next allocation of the write takes. A free list that comes round to a block the chain took
// already is dropped, so no block is taken twice.
int next_block(const DayBlockWrite& w) {
    const bool taken = std::find(w.chain.begin(), w.chain.end(), w.free_head) != w.chain.end();
    return data_block(w.free_head, w.block_count) && !taken ? w.free_head : w.block_count + 1;
}

// Takes the next block for the chain. A block from the free list leaves it in the header on the disk before it is
// overwritten, so a write that fails later leaves a sound free list.
int take_block(int handle, DayBlockWrite& w) {
    const bool reused = data_block(w.free_head, w.block_count) && next_block(w) == w.free_head;
    if (!reused) w.free_head = 0;
    const int block = opt_alloc_block(handle, &w.block_count, &w.free_head);
    w.chain.push_back(block);
    if (reused) {
        rec_put_int16(w.header, option_header::block_count, w.block_count);
        rec_put_int16(w.header, option_header::free_head, w.free_head);
        if (!write_block(handle, 1, w.header)) return -2;
    }
    return block;
}

// The last block is written: the slot names the new chain, the newest date moves on, and the old chain is freed.
int end_day_write(int handle, DayBlockWrite& w) {
    w.under_way = false;
    rec_put_int16(w.header, slot_offset(), w.chain.front());
    rec_put_int16(w.header, option_header::block_count, w.block_count);
    rec_put_int16(w.header, option_header::free_head, w.free_head);
    const DayNumber newest = rec_get_int16(w.header, option_header::newest);
    if (w.header[option_header::kind] != 'H' || newest < option_day.current)
        rec_put_int16(w.header, option_header::newest, option_day.current);
    if (!write_block(handle, 1, w.header)) return -2;
    if (w.old_first <= 0) return 0;
    if (opt_free_chain(handle, w.old_first, w.block_count, &w.free_head) != 0) return -2;
    rec_put_int16(w.header, option_header::free_head, w.free_head);
    return write_block(handle, 1, w.header) ? 0 : -2;
}

}  // namespace

void opt_mark_block(int block) {
    if (!option_check.on || block < 0) return;
    if (static_cast<size_t>(block) >= option_check.marks.size()) option_check.marks.resize(block + 1);
    option_check.marks[block] += std::to_string(option_day.current) + "D";
}

void opt_check_begin() {
    option_check.on = true;
    option_check.marks.assign(1464, std::string());
}

void opt_check_end() {
    option_check.marks.clear();
    option_check.marks.shrink_to_fit();
}

void opt_price_parts(double price, int* whole, int* thirty_seconds) {
    if (!(price > -32768 && price < 32768)) price = 0;
    *whole = static_cast<int>(price);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", (price - *whole) * 0.32 * 100);
    *thirty_seconds = std::atoi(text);
}

int opt_day_first_block(int handle) {
    Block header;
    if (blk_read(handle, 1, header) != option_block_size) return -1;
    if (!day_within_file(header)) return 0;
    const int first = rec_get_int16(header, slot_offset());
    if (first == 0) return 0;
    if (!data_block(first, rec_get_int16(header, option_header::block_count))) {
        rec_put_int16(header, slot_offset(), 0);
        blk_write(handle, 1, header);
        return 0;
    }
    return first;
}

int opt_alloc_block(int handle, int* block_count, int* free_head) {
    if (data_block(*free_head, *block_count)) {
        Block b;
        const int taken = *free_head;
        *free_head = blk_read(handle, taken, b) == option_block_size ? rec_get_int16(b, option_block::free_next) : 0;
        return taken;
    }
    *free_head = 0;
    return ++*block_count;
}

int opt_free_chain(int handle, int first, int block_count, int* free_head) {
    if (first == 0) return 0;
    std::vector<bool> seen(std::max(block_count, 0) + 1, false);
    int block = first, last = 0;
    while (data_block(block, block_count) && !seen[block]) {
        seen[block] = true;
        Block b;
        if (blk_read(handle, block, b) != option_block_size) break;
        const int next = rec_get_int16(b, option_block::next);
        const bool more = data_block(next, block_count) && !seen[next];
        std::memset(b, 0, sizeof b);
        rec_put_int16(b, option_block::free_next, more ? next : 0);
        opt_mark_block(block);
        if (!write_block(handle, block, b)) return -2;
        last = block;
        if (!more) break;
        block = next;
    }
    if (last == 0) return 0;
    Block b;
    if (blk_read(handle, last, b) != option_block_size) return -2;
    rec_put_int16(b, option_block::free_next, data_block(*free_head, block_count) ? *free_head : 0);
    if (!write_block(handle, last, b)) return -2;
    *free_head = first;
    return 0;
}

int opt_read_day(const char* path, int show) {
    const int handle = open_option_file(path);
    if (handle < 0) return day_read::no_file;
    FileHandle guard(handle);
    Block header;
    if (blk_read(handle, 1, header) != option_block_size) return day_read::failed;
    const int first = opt_day_first_block(handle);
    if (first <= 0) return first < 0 ? day_read::failed : day_read::no_data;
    const int block_count = rec_get_int16(header, option_header::block_count);

    std::vector<OptionRecord> records;
    std::vector<int> chain;
    std::vector<bool> seen(std::max(block_count, 0) + 1, false);
    // A chain that loops or leaves the file ends the day where it breaks: the records before the break are kept.
    for (int block = first; data_block(block, block_count) && !seen[block];) {
        seen[block] = true;
        chain.push_back(block);
        Block b;
        if (blk_read(handle, block, b) != option_block_size) return day_read::failed;
        int k = 0;
        for (; k < option_block::records && b[k * option_quote::size] != option_end_mark; ++k)
            records.push_back(record_from(b + k * option_quote::size));
        if (k < option_block::records || b[option_block::last_flag] != 0) break;
        block = rec_get_int16(b, option_block::next);
    }
    option_day.records = std::move(records);
    option_day.chain = std::move(chain);
    const int count = static_cast<int>(option_day.records.size());
    if (show)
        for (int i = 0; i < std::min(count, 17); ++i) opt_show_option_row(i, 3 + i, 0);
    return count;
}

int opt_write_day_block(int handle, uint8_t* block, int first_flag, int more_flag) {
    DayBlockWrite& w = day_write;
    if (first_flag == 1) {
        w = DayBlockWrite{};
        if (!read_header(handle, w.header)) return -1;
        w.block_count = std::max<int>(rec_get_int16(w.header, option_header::block_count), 1);
        w.free_head = rec_get_int16(w.header, option_header::free_head);
        w.old_first = opt_day_first_block(handle);
        w.under_way = true;
    } else if (!w.under_way) {
        return -1;
    }
    const int here = take_block(handle, w);
    rec_put_int16(block, option_block::next, more_flag == 1 ? next_block(w) : 0);
    if (here < 0 || !write_block(handle, here, block)) {
        w.under_way = false;
        return -2;
    }
    return more_flag == 1 ? 0 : end_day_write(handle, w);
}

int opt_write_day(const char* path, int count) {
    const int handle = open_option_file(path);
    if (handle < 0) return -1;
    FileHandle guard(handle);
    count = std::clamp(count, 0, static_cast<int>(option_day.records.size()));
    const int needed = std::max(1, (count + option_block::records - 1) / option_block::records);
    for (int n = 0; n < needed; ++n) {
        Block b = {};
        const int from = n * option_block::records, to = std::min(count, from + option_block::records);
        for (int i = from; i < to; ++i) record_to(option_day.records[i], b + (i - from) * option_quote::size);
        const bool last = n == needed - 1;
        if (to - from < option_block::records)
            b[(to - from) * option_quote::size] = option_end_mark;
        else
            b[option_block::last_flag] = last ? option_end_mark : 0;
        const int r = opt_write_day_block(handle, b, n == 0 ? 1 : 0, last ? 0 : 1);
        if (r != 0) return r;
    }
    return 0;
}

int opt_default_date_range(const char* path, DayNumber* begin, DayNumber* end) {
    const int handle = open_option_file(path);
    if (handle < 0) return -1;
    FileHandle guard(handle);
    Block header;
    if (blk_read(handle, 1, header) != option_block_size) return -1;
    *end = rec_get_int16(header, option_header::newest);
    *begin = header[option_header::kind] == 'H' ? rec_get_int16(header, option_header::oldest) : *end;
    return 0;
}
