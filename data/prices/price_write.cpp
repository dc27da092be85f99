// One day's record in the form the price reader takes apart: whole units and a fraction byte or word after them,
// or a plain long for integer storage.
#include "data/prices/price_write.h"

#include <cmath>

#include "common/dates/calendar.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"

namespace {

void put_long(uint8_t* at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

void put_word(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8 & 0xFF);
}

// Steps of a price in the form: the count of 1/steps units, held inside 0 and the largest the form keeps.
uint32_t steps_of(double price, double steps, double largest) {
    const double scaled = price * steps + 0.5;
    if (!(scaled > 0)) return 0;  // also NaN
    if (scaled >= largest) return static_cast<uint32_t>(largest);
    return static_cast<uint32_t>(scaled);
}

void encode_price(uint8_t* at, char storage, double price) {
    switch (storage) {
        case 'I':
            put_long(at, static_cast<int32_t>(steps_of(price, 1, 2147483647.0)));
            return;
        case 'D':
        case 'F':
        case '4': {
            const int steps = storage == 'D' ? 100 : storage == 'F' ? 32 : 10000;
            const uint32_t n = steps_of(price, steps, 65535.0 * steps + (steps - 1));
            put_word(at, n / steps);
            if (storage == '4')
                put_word(at + 2, n % steps);
            else
                // The reader takes the 32nds byte as 3125 x 0.00001 a step.
                at[2] = static_cast<uint8_t>(n % steps);
            return;
        }
        default:
            put_word(at, steps_of(price, 1, 65535.0));
    }
}

}  // namespace

void tick_price_place(char security_type, char storage, DayNumber first_day, DayNumber day, int& block, int& offset) {
    const int size = price_record_size(security_type, storage);
    const int per_block = price_blocks::size / size;
    const int t = cal_trading_index(day) - cal_trading_index(first_day);
    block = t / per_block + price_blocks::first_prices;
    offset = t % per_block * size;
}

void tick_encode_price_day(uint8_t* record, char security_type, char storage, const double prices[4], int32_t volume,
                           int32_t extra) {
    const int width = price_bytes(storage);
    for (int i = 0; i < 4; ++i) encode_price(record + i * width, storage, prices[i]);
    put_long(record + 4 * width, volume);
    if (security_type == 'F' || security_type == 'O') put_long(record + 4 * width + 4, extra);
}
