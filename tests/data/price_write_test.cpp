/*
 * Daily price records are encoded into bytes, and a day is mapped to its block and offset. A
 * record holds four prices, a four-byte volume and, for futures and options, a two-byte extra
 * figure. The price width depends on the storage form, so later positions are computed from
 * price_bytes.
 */
#include "data/prices/price_write.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/prices/price_format.h"

TEST(PriceWrite, EachStorageFormHoldsWholeUnitsAndItsFraction) {
    // Whole units are stored low byte first, then the fraction: 300.999 becomes 301.00, and 301 is
    // 256 + 45, hence 45, 1, 0. In form 4 the fraction 2345 is 0x0929. Negative prices are stored
    // as zero.
    const struct {
        char storage;
        double price;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {'D', 12.34, {12, 0, 34}},
        {'D', 300.999, {45, 1, 0}},  // rounds up into the next whole unit
        {'F', 12.375, {12, 0, 12}},
        {'F', 1.01, {1, 0, 0}},  // to the nearest 32nd
        {'4', 1.2345, {1, 0, 0x29, 0x09}},
        {'I', 412.6, {0x9D, 1, 0, 0}},
        {'S', 70000, {0xFF, 0xFF}},  // held at the largest the form keeps
        {'D', -3, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        uint8_t record[24] = {};
        const double prices[4] = {c.price, c.price, c.price, c.price};
        tick_encode_price_day(record, 'S', c.storage, prices, 0x01020304, 99);
        const int width = price_bytes(c.storage);
        for (int i = 0; i < width; ++i) EXPECT_EQ(record[3 * width + i], c.bytes[i]) << c.storage << " " << c.price;
        EXPECT_EQ(record[4 * width], 4) << "the volume follows, low byte first";
        EXPECT_EQ(record[4 * width + 3], 1);
        EXPECT_EQ(record[4 * width + 4], 0) << "no extra figure for a plain ticker";
    }
}

TEST(PriceWrite, FuturesAndOptionsCarryTheExtraFigureAndDaysFindTheirBlock) {
    uint8_t record[24] = {};
    const double prices[4] = {1, 2, 3, 4};
    tick_encode_price_day(record, 'F', 'D', prices, 7, 0x0A0B);
    EXPECT_EQ(record[12], 7) << "the volume after four 3-byte prices";
    EXPECT_EQ(record[16], 0x0B);
    EXPECT_EQ(record[17], 0x0A);

    // 1992-01-06 is a Monday; plain storage keeps 42 records of 12 bytes a block.
    const DayNumber first = 4389;
    const struct {
        DayNumber day;
        int block, offset;
    } places[] = {{first, 3, 0}, {DayNumber(first + 7 * 8 + 1), 3, 41 * 12}, {DayNumber(first + 7 * 8 + 2), 4, 0}};
    // Weekends take no record: 57 days after the first Monday is eight weeks and a day, so 8 * 5 +
    // 1 = 41, the last slot of block 3.
    for (const auto& p : places) {
        int block, offset;
        tick_price_place('S', 'S', first, p.day, block, offset);
        EXPECT_EQ(block, p.block) << p.day;
        EXPECT_EQ(offset, p.offset) << p.day;
    }
}
