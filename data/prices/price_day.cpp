// One trading day's prices from a price file, read through a single cached block. A day whose block lies past
// the end of the file extends the file with zero blocks; extension only ever appends, so the records already in
// a partial last block stay as they are.
#include <cstring>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"

namespace {

// The one price block of the module. It knows only its block number, not its file: callers pass reload on
// their first read of each file.
struct PriceBlockCache {
    uint8_t block[price_blocks::size] = {};
    int number = 0;
};
PriceBlockCache price_cache;

bool has_extra(char security_type) {
    return security_type == 'F' || security_type == 'O';
}

double decode_price(const uint8_t* at, char storage) {
    const double whole = static_cast<uint16_t>(rec_get_word(at, 0));
    switch (storage) {
        case 'I':
            return rec_get_long(at, 0);
        case 'D':
            return whole + at[2] * 0.01;
        case 'F':
            return whole + at[2] * 3125 * 0.00001;
        case '4':
            return whole + static_cast<uint16_t>(rec_get_word(at, 2)) * 0.0001;
        default:
            return whole;
    }
}

// Where the record of trading day t of a file lies: its block among the price blocks and its offset in it. The
// record sizes are few, and each divides by a constant, which costs a multiplication rather than a division.
struct RecordPlace {
    int block, offset;
};
template <int size>
RecordPlace place_of(int t) {
    constexpr int per_block = price_blocks::size / size;
    return {t / per_block, t % per_block * size};
}
RecordPlace record_place(int t, int size) {
    switch (size) {
        case 12:
            return place_of<12>(t);
        case 16:
            return place_of<16>(t);
        case 20:
            return place_of<20>(t);
        case 24:
            return place_of<24>(t);
        default: {
            const int per_block = price_blocks::size / size;
            return {t / per_block, t % per_block * size};
        }
    }
}

// The trading index of a file's first day: the same file is read day after day, so the last one is kept.
int first_day_index(DayNumber first_day) {
    static DayNumber day = 0;
    static int index = cal_trading_index(0);
    if (first_day != day) {
        day = first_day;
        index = cal_trading_index(first_day);
    }
    return index;
}

int load_block(int handle, int b) {
    return blk_read_appending(handle, b, price_cache.block);
}

}  // namespace

int price_bytes(char storage) {
    switch (storage) {
        case 'I':
        case '4':
            return 4;
        case 'D':
        case 'F':
            return 3;
        default:
            return 2;
    }
}

int price_record_size(char security_type, char storage) {
    return 4 * price_bytes(storage) + 4 + (has_extra(security_type) ? 4 : 0);
}

int tick_read_price_day(int reload, int handle, const char* security_type, const char* storage, DayNumber first_day,
                        DayNumber day, double prices[4], int32_t& volume, int32_t& extra) {
    if (handle == 0) {
        price_cache.number = 0;
        return 0;
    }
    const char type = *security_type, store = *storage;
    const int size = price_record_size(type, store);
    const int t = cal_trading_index(day) - first_day_index(first_day);
    // A day before the file's first day has no record: no data.
    if (t < 0) {
        for (int i = 0; i < 4; ++i) prices[i] = 0;
        volume = 0;
        if (has_extra(*security_type)) extra = 0;
        return 0;
    }
    const RecordPlace place = record_place(t, size);
    const int b = place.block + price_blocks::first_prices;
    if (b != price_cache.number || reload) {
        price_cache.number = 0;
        if (int e = load_block(handle, b)) return e;
    }
    price_cache.number = b;
    const uint8_t* record = price_cache.block + place.offset;
    const int width = price_bytes(store);
    for (int i = 0; i < 4; ++i) prices[i] = decode_price(record + i * width, store);
    volume = rec_get_long(record, 4 * width);
    if (has_extra(type)) extra = rec_get_long(record, 4 * width + 4);
    return 0;
}
