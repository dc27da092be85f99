// Writing a price file's header block back. The last day before the latest update records where the data stood
// when the file was opened, unless the data moved on or the writer insists.
#include <cstring>

#include "common/files/files.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"

namespace {

// Writes block 1 and closes the file: the first failure of the two, else 0.
int write_and_close(int handle, const uint8_t* block) {
    const int w = blk_write(handle, price_blocks::header, block);
    // The close runs even when the write failed, so the handle is released on either outcome.
    const int c = file_close(handle);
    return w ? w : c;
}

}  // namespace

DayNumber tick_day_before_update(DayNumber last, DayNumber at_open, DayNumber market_date, int force) {
    // With market date 100, a last day of 99 is stored as 99. A last day of 100 on data that stood
    // at 97 when opened stores 97, so the days added since then can still be told apart; with
    // force it stores 100.
    return force || last < market_date ? last : at_open;
}

// Replaces the listed fields in the header block read from the file, so its other bytes survive.
// The handle is closed on every path, and the caller must not use it again. Returns 0 when both
// write and close succeed.
int tick_write_ticker_header(const TickerInfo& info, int handle, DayNumber market_date, int force) {
    uint8_t block[price_blocks::size];
    // A short or failed read stops here, before a partly filled block could overwrite the header.
    if (blk_read(handle, price_blocks::header, block) != price_blocks::size) {
        file_close(handle);
        return 1;
    }
    using namespace ticker_header;
    rec_put_text(block, symbol.offset, info.symbol, symbol.width);
    rec_put_text(block, name.offset, info.name, name.width);
    rec_put_text(block, security_type.offset, info.security_type, 1);
    rec_put_text(block, storage.offset, info.storage, 1);
    rec_put_text(block, display.offset, info.display, 1);
    rec_put_text(block, text46.offset, info.text46, text46.width);
    rec_put_text(block, text48.offset, info.text48, text48.width);
    rec_put_text(block, option_flag.offset, info.option_flag, 1);
    rec_put_text(block, status.offset, info.status, 1);
    rec_put_text(block, text56.offset, info.text56, text56.width);
    rec_put_text(block, option_code.offset, info.option_code, option_code.width);
    rec_put_int16(block, first_day, info.first_day);
    rec_put_int16(block, last_day, info.last_day);
    // This comes from last_day_at_open, which must still hold the value from the opening. The
    // last_day_before_update in info is neither used nor changed.
    rec_put_int16(block, last_day_before_update,
                  tick_day_before_update(info.last_day, info.last_day_at_open, market_date, force));
    return write_and_close(handle, block);
}

// Follows the same steps as tick_write_ticker_header, with the group layout, and likewise closes
// the handle on success and failure.
int tick_write_group_header(const GroupInfo& info, int handle, DayNumber market_date, int force) {
    uint8_t block[price_blocks::size];
    if (blk_read(handle, price_blocks::header, block) != price_blocks::size) {
        file_close(handle);
        return 1;
    }
    using namespace group_header;
    rec_put_text(block, symbol.offset, info.symbol, symbol.width);
    rec_put_text(block, name.offset, info.name, name.width);
    rec_put_text(block, type.offset, info.type, 1);
    rec_put_text(block, letter41.offset, info.letter41, 1);
    rec_put_int16(block, first_day, info.first_day);
    rec_put_int16(block, last_day, info.last_day);
    rec_put_int16(block, last_day_before_update,
                  tick_day_before_update(info.last_day, info.last_day_at_open, market_date, force));
    // The member table is binary and may contain zero bytes, so it is copied by length and not as
    // text.
    std::memcpy(block + members, info.members, member_bytes);
    return write_and_close(handle, block);
}
