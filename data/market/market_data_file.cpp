// MKTDATA.DAT: opening it with its header, reading a day through one cached block, writing a day and the header.
//
// The file only ever grows at its end. Whatever lies past the header's last date is kept: a day is read from the
// block the file holds, and only a block past the end of the file is appended as zeros.
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "data/market/market_data.h"

MarketReadState market_read_state;

namespace {

// A block that did not read (the window has been shown) is failure 1, as a short header block is.
int as_market_failure(int e) {
    return e == file_error::read ? 1 : e;
}

void decode_day(const uint8_t* block, int o, MarketBreadthDay& out) {
    using namespace market_record;
    out.advances = rec_get_word(block, o + advances);
    out.declines = rec_get_word(block, o + declines);
    out.count3 = rec_get_word(block, o + count3);
    out.count4 = rec_get_word(block, o + count4);
    out.new_highs = rec_get_word(block, o + new_highs);
    out.new_lows = rec_get_word(block, o + new_lows);
    out.up_volume = static_cast<uint32_t>(rec_get_long(block, o + up_volume));
    out.down_volume = static_cast<uint32_t>(rec_get_long(block, o + down_volume));
    out.unchanged_volume = static_cast<uint32_t>(rec_get_long(block, o + unchanged_volume));
    out.total_volume = static_cast<uint32_t>(rec_get_long(block, o + total_volume));
}

void encode_day(uint8_t* block, int o, const MarketBreadthDay& day) {
    using namespace market_record;
    rec_put_int16(block, o + advances, day.advances);
    rec_put_int16(block, o + declines, day.declines);
    rec_put_int16(block, o + count3, day.count3);
    rec_put_int16(block, o + count4, day.count4);
    rec_put_int16(block, o + new_highs, day.new_highs);
    rec_put_int16(block, o + new_lows, day.new_lows);
    rec_put_long(block, o + up_volume, static_cast<int32_t>(day.up_volume));
    rec_put_long(block, o + down_volume, static_cast<int32_t>(day.down_volume));
    rec_put_long(block, o + unchanged_volume, static_cast<int32_t>(day.unchanged_volume));
    rec_put_long(block, o + total_volume, static_cast<int32_t>(day.total_volume));
}

// Block 1 whole, or 1 after the file has been closed.
int read_header_block(int handle, uint8_t* block) {
    if (blk_read(handle, 1, block) == block_size) return 0;
    file_close(handle);
    return 1;
}

// Word 4 records where the data stood before the latest update (the rule of the price file headers).
void put_last_days(uint8_t* block, const MarketDataHeader& header, DayNumber market_date, int force) {
    rec_put_int16(block, market_header::last_day, header.last_day);
    rec_put_int16(block, market_header::last_day_before_update,
                  tick_day_before_update(header.last_day, header.last_day_at_open, market_date, force));
}

int write_and_close(int handle, const uint8_t* block) {
    const int w = blk_write(handle, 1, block);
    const int c = file_close(handle);
    return w ? w : c;
}

}  // namespace

MarketSlot mkt_slot_of(const MarketDataHeader& header, DayNumber day) {
    const int t = cal_trading_index(day) - cal_trading_index(header.first_day);
    // Truncating toward zero: a day before the first date gives a t below 0, which no reader or writer takes.
    const int b = t / market_data::slots_per_block + 1;
    return {t, b, (t - market_data::slots_per_block * (b - 1)) * market_data::slot_size};
}

int mkt_open_data_file(MarketDataHeader& header, int& handle, int tolerate_missing) {
    const std::string path = std::string(settings.market_path) + market_data::file_name;
    handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    if (int r = file_check_open(handle, path.c_str(), tolerate_missing)) {
        handle = -1;
        return r;
    }
    uint8_t block[block_size];
    const int got = blk_read(handle, 1, block);
    if (got != block_size) {
        // A file too short for its header is damaged: say so, unless the read has already.
        if (got >= 0) file_error_box(file_error::read, "FILE ACCESS ERROR");
        file_close(handle);
        handle = -1;
        return 1;
    }
    header.first_day = rec_get_int16(block, market_header::first_day);
    header.last_day = rec_get_int16(block, market_header::last_day);
    header.last_day_before_update = rec_get_int16(block, market_header::last_day_before_update);
    header.last_day_at_open = header.last_day;
    return 0;
}

int mkt_read_block(int handle, int block, uint8_t* buffer, int& block_count) {
    if (int e = blk_read_appending(handle, block, buffer)) return as_market_failure(e);
    if (block > block_count) block_count = block;
    return 0;
}

int mkt_read_day(const MarketDataHeader& header, int handle, DayNumber day, int reload, MarketBreadthDay& out) {
    const MarketSlot slot = mkt_slot_of(header, day);
    // The first date and the weekend before it fall on the header's slot, which holds no record.
    if (day <= header.first_day || slot.t <= 0) {
        out = MarketBreadthDay{};
        return 0;
    }
    auto& state = market_read_state;
    if (state.block_count == -1) {
        const int32_t length = dos_file_length(handle);
        state.block_count = length > 0 ? static_cast<int>(length / block_size) : 0;
    }
    if (reload || slot.block != state.number) {
        // A failed read may have left part of another block in the buffer: it then holds no block.
        if (int e = mkt_read_block(handle, slot.block, state.block, state.block_count)) {
            state.number = -1;
            return e;
        }
    }
    state.number = slot.block;
    decode_day(state.block, slot.offset, out);
    return 0;
}

int mkt_write_day(MarketDataHeader& header, int handle, DayNumber day, const MarketBreadthDay& record) {
    if (cal_weekday(day) >= 5) return 0;
    const MarketSlot slot = mkt_slot_of(header, day);
    if (day <= header.first_day || slot.t <= 0) return 0;
    uint8_t block[block_size];
    if (int e = blk_read_appending(handle, slot.block, block)) return as_market_failure(e);
    encode_day(block, slot.offset, record);
    if (int e = blk_write(handle, slot.block, block)) return e;
    auto& state = market_read_state;
    if (state.number == slot.block) std::memcpy(state.block, block, block_size);
    if (slot.block > state.block_count && state.block_count != -1) state.block_count = slot.block;
    if (day > header.last_day) {
        header.last_day_at_open = header.last_day;
        header.last_day = day;
    }
    return 0;
}

int mkt_write_header(const MarketDataHeader& header, int handle, int force) {
    uint8_t block[block_size];
    if (read_header_block(handle, block)) return 1;
    rec_put_int16(block, market_header::first_day, header.first_day);
    put_last_days(block, header, settings.market_date, force);
    return write_and_close(handle, block);
}

int mkt_close_data_file(const MarketDataHeader& header, int handle, DayNumber market_date, int force) {
    uint8_t block[block_size];
    if (read_header_block(handle, block)) return 1;
    put_last_days(block, header, market_date, force);
    return write_and_close(handle, block);
}
