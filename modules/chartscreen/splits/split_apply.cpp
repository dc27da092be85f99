// Adjusting a ticker's stored history for a split: computed in memory and checked first, then written into a copy
// of the price file that replaces it, so that a failure halfway leaves the file as it was.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "data/prices/price_format.h"
#include "modules/chartscreen/splits/split_factors.h"

namespace {

int record_size(char security_type, char storage) {
    int size = 12;
    if (storage == 'I' || storage == '4') size = 20;
    if (storage == 'F' || storage == 'D') size = 16;
    if (security_type == 'F' || security_type == 'O') size += 4;
    return size;
}

// The largest price a storage letter holds: int32 whole units for I, else a uint16 of whole units.
double price_limit(char storage) {
    return storage == 'I' ? static_cast<double>(std::numeric_limits<int32_t>::max()) : 65535.0;
}

void put_u16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

void put_i32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

// One price in the form of the storage letter; returns the bytes written.
int encode_price(uint8_t* p, char storage, double price) {
    const long whole = static_cast<long>(price);
    const double part = price - static_cast<double>(whole);
    switch (storage) {
        case 'I':
            put_i32(p, static_cast<int32_t>(whole));
            return 4;
        case 'F':
            put_u16(p, static_cast<uint32_t>(whole));
            p[2] = static_cast<uint8_t>(static_cast<int>(part * 100000 * 0.00032));
            return 3;
        case 'D':
            put_u16(p, static_cast<uint32_t>(whole));
            p[2] = static_cast<uint8_t>(static_cast<int>((part + 0.005) * 100));
            return 3;
        case '4':
            put_u16(p, static_cast<uint32_t>(whole));
            put_u16(p + 2, static_cast<uint32_t>(static_cast<int>((part + 0.00005) * 10000)));
            return 4;
        default:
            put_u16(p, static_cast<uint32_t>(whole));
            return 2;
    }
}

struct BlockCache {
    int block = 0;
    uint8_t bytes[block_size] = {};
};
BlockCache cache;

}  // namespace

int cscr_write_price_day(TickerInfo& info, int handle, int reload, DayNumber day, const double prices[4],
                         int32_t volume, int32_t extra) {
    if (handle == 0) {
        cache.block = 0;
        return 0;
    }
    const char type = info.security_type[0], storage = info.storage[0];
    const int size = record_size(type, storage);
    const int per_block = block_size / size;
    const int t = cal_trading_index(day) - cal_trading_index(info.first_day);
    const int block = price_blocks::first_prices + t / per_block;
    const int offset = (t % per_block) * size;
    if (block != cache.block || reload) {
        // A block beyond the end is appended as zeros, never written over a block that did not read.
        if (int r = blk_read_appending(handle, block, cache.bytes)) {
            cache.block = 0;
            return r;
        }
        cache.block = block;
    }
    uint8_t* p = cache.bytes + offset;
    for (int i = 0; i < 4; ++i) p += encode_price(p, storage, prices[i]);
    put_i32(p, volume);
    p += 4;
    if (type == 'F' || type == 'O') put_i32(p, extra);
    if (day > info.last_day) {
        info.last_day_at_open = info.last_day;
        info.last_day = day;
    }
    return blk_write(handle, block, cache.bytes);
}

int cscr_split_days(std::vector<SplitDay>& stored, DayNumber effective, double factor, char storage,
                    TrendLines& lines) {
    if (!(factor > 0) || !std::isfinite(factor)) return split_result::refused;
    // Worked on a copy, so that a refusal leaves the caller's days as they were.
    std::vector<SplitDay> days = stored;
    const double limit = price_limit(storage);
    TrendLines adjusted = lines;
    double unadjusted_close = -1;
    bool first = true;
    for (SplitDay& d : days) {
        if (d.day < effective) {
            unadjusted_close = d.prices[3];
            for (double& p : d.prices) {
                p /= factor;
                if (p < 0 || p > limit) return split_result::refused;
            }
            const double volume = static_cast<double>(d.volume) * factor;
            if (volume > std::numeric_limits<int32_t>::max() || volume < std::numeric_limits<int32_t>::min())
                return split_result::refused;
            d.volume = static_cast<int32_t>(volume);
            for (TrendLine& l : adjusted.line) {
                if (l.day1 == d.day && l.price1 > 0) l.price1 = static_cast<float>(l.price1 / factor);
                if (l.day2 == d.day && l.price2 > 0) l.price2 = static_cast<float>(l.price2 / factor);
            }
        } else if (d.day == effective && (first || d.prices[0] == unadjusted_close)) {
            d.prices[0] /= factor;
        }
        first = false;
    }
    stored = std::move(days);
    lines = adjusted;
    return split_result::done;
}

namespace {

// Reads the stored trading days from the first date up to the effective date.
int read_days(TickerInfo& info, int handle, DayNumber effective, std::vector<SplitDay>& days) {
    const DayNumber last = std::min(effective, info.last_day);
    int reload = 1;
    for (int32_t d = info.first_day; d <= last; ++d) {
        const DayNumber day = static_cast<DayNumber>(d);
        if (cal_weekday(day) >= 5) continue;
        SplitDay s{.day = day, .prices = {}, .volume = 0, .extra = 0};
        if (int r = tick_read_price_day(reload, handle, info.security_type, info.storage, info.first_day, day, s.prices,
                                        s.volume, s.extra))
            return r;
        reload = 0;
        days.push_back(s);
    }
    return 0;
}

// A byte-for-byte copy of the file, beside it.
int copy_file(int from, const char* to_path) {
    const int to = dos_create_file(to_path);
    if (file_check_open(to, to_path, 0) != 0) return file_error::open;
    FileHandle out(to);
    if (dos_seek(from, 0, 0) != 0) return file_error::seek;
    uint8_t buffer[block_size];
    for (;;) {
        const int n = dos_read(from, buffer, block_size);
        if (n < 0) return file_error_box(file_error::read, to_path), file_error::read;
        if (n == 0) break;
        if (dos_write(to, buffer, n) != n)
            return file_error_box(file_error::disk_full, "FILE ACCESS ERROR - OUT OF DISK SPACE"),
                   file_error::disk_full;
    }
    return 0;
}

int write_copy(const char* path, TickerInfo& info, const std::vector<SplitDay>& days, const TrendLines& lines) {
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    if (file_check_open(handle, path, 0) != 0) return file_error::open;
    FileHandle file(handle);
    cscr_write_price_day(info, 0, 0, 0, nullptr, 0, 0);
    int reload = 1;
    for (const SplitDay& d : days) {
        if (int r = cscr_write_price_day(info, handle, reload, d.day, d.prices, d.volume, d.extra)) return r;
        reload = 0;
    }
    cscr_write_price_day(info, 0, 0, 0, nullptr, 0, 0);
    uint8_t header[block_size] = {};
    if (blk_read(handle, price_blocks::header, header) != block_size) return file_error::read;
    for (int k = 0; k < 2; ++k) {
        const int at = ticker_header::trend_lines + k * trend_line_field::line;
        rec_put_int16(header, at + trend_line_field::day1, lines.line[k].day1);
        rec_put_price(header, at + trend_line_field::price1, lines.line[k].price1);
        rec_put_int16(header, at + trend_line_field::day2, lines.line[k].day2);
        rec_put_price(header, at + trend_line_field::price2, lines.line[k].price2);
    }
    return blk_write(handle, price_blocks::header, header);
}

}  // namespace

int cscr_split_apply(const char* symbol, DayNumber effective, double factor, TrendLines& lines) {
    TickerInfo info{};
    copy_symbol(info.symbol, sizeof info.symbol, symbol);
    int handle = 0;
    if (int r = tick_open_ticker_file(info, handle, 0)) return r;
    char path[96], copy[96];
    tick_file_name(path, sizeof path, settings.ticker_path, info.symbol, ".DTA");
    tick_file_name(copy, sizeof copy, settings.ticker_path, info.symbol, ".$$$");
    std::vector<SplitDay> days;
    TrendLines adjusted = lines;
    int result = read_days(info, handle, effective, days);
    if (result == 0) result = cscr_split_days(days, effective, factor, info.storage[0], adjusted);
    // The copy is the program's own: a failure while it is written is shown as one of the price file, and only
    // once the copy is gone, so that a run that ends at the window leaves no copy behind.
    FileErrorsHeld windows;
    if (result == 0) result = copy_file(handle, copy);
    file_close(handle);
    if (result == 0) result = write_copy(copy, info, days, adjusted);
    if (result == 0 && dos_replace_file(copy, path) != 0) {
        file_error_box(file_error::write, path);
        result = file_error::write;
    }
    if (result != 0) {
        if (dos_file_exists(copy)) dos_delete(copy);
        windows.show(path);
        return result;
    }
    lines = adjusted;
    return 0;
}
