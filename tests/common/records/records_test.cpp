/*
 * Checks how numbers, prices and texts are laid out as bytes at given offsets of a record. Buffers
 * are often filled with 0x55 first, so a write outside the field shows in its neighbours. Two
 * 16-bit forms exist side by side: rec_put_int16 has its own rule for negative values, while
 * rec_put_word stores plain two's complement, so a field must be read by the routine that matches
 * its writer.
 */
#include "common/records/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

std::vector<int> bytes(const unsigned char* b, int n) {
    return std::vector<int>(b, b + n);
}

}  // namespace

TEST(Int16Pair, NegativeValuesFollowTheHighByteRule) {
    const struct {
        int value;
        int b0, b1;
        int as_int16, as_word;
    } cases[] = {
        {1000, 0xE8, 0x03, 1000, 1000},    {0, 0, 0, 0, 0},
        {32767, 0xFF, 0x7F, 32767, 32767}, {-300, 0xD4, 0xFF, -300, -44},
        {-1, 0xFF, 0x00, 255, 255},        {-255, 0x01, 0x00, 1, 1},
        {-256, 0x00, 0xFF, -512, -256},    {-1234, 0x2E, 0xFC, -1234, -978},
    };
    for (const auto& c : cases) {
        unsigned char b[5] = {0x55, 0x55, 0x55, 0x55, 0x55};
        rec_put_int16(b, 1, c.value);  // an odd offset: fields need no alignment
        EXPECT_EQ(bytes(b, 4), (std::vector<int>{0x55, c.b0, c.b1, 0x55})) << c.value;
        EXPECT_EQ(rec_get_int16(b, 1), c.as_int16) << c.value;
        EXPECT_EQ(rec_get_word(b, 1), c.as_word) << c.value;
    }
}

TEST(Word, PlainTwosComplementBothWays) {
    unsigned char b[3] = {};
    rec_put_word(b, 1, -300);
    EXPECT_EQ(b[1], 0xD4);
    EXPECT_EQ(b[2], 0xFE);
    EXPECT_EQ(rec_get_word(b, 1), -300);
}

TEST(Long, LittleEndianThirtyTwoBits) {
    const unsigned char b[] = {0x00, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(rec_get_long(b, 1), 0x12345678);
    EXPECT_EQ(rec_get_long(b, 5), -1);
}

TEST(Price, StoresCentsRoundedHalfUpAndReadsWithTheSinglePrecisionScale) {
    const struct {
        float value;
        int b0, b1, b2;
    } cases[] = {
        {12.345f, 0xD3, 0x04, 0x00},
        {0.004f, 0, 0, 0},
        {0.006f, 1, 0, 0},
        {100.0f, 0x10, 0x27, 0x00},
        {167772.15f, 0xFF, 0xFF, 0xFF},
        // Outside the three bytes: clamped, never wrapped.
        {-5.0f, 0, 0, 0},
        {200000.0f, 0xFF, 0xFF, 0xFF},
        {NAN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        unsigned char b[5] = {0x55, 0x55, 0x55, 0x55, 0x55};
        rec_put_price(b, 1, c.value);
        EXPECT_EQ(bytes(b, 5), (std::vector<int>{0x55, c.b0, c.b1, c.b2, 0x55})) << c.value;
    }
    const unsigned char stored[] = {0xD2, 0x04, 0x00, 0xFF, 0xFF, 0xFF};
    // 1234 x 0.0099999998 is 12.3399998, whose nearest float is 12.34f.
    EXPECT_EQ(*rec_get_price(stored, 0), 12.34f);
    const float* p = rec_get_price(stored, 3);
    EXPECT_EQ(*p, static_cast<float>(16777215.0 * static_cast<double>(0.01f)));
    // A later call overwrites the result of an earlier one, so a caller that needs two prices must
    // copy the first.
    EXPECT_EQ(p, rec_get_price(stored, 0)) << "one static result";
}

TEST(Text, PutPadsWithNulAndCutsToTheWidth) {
    unsigned char b[8];
    std::memset(b, 0x55, sizeof b);
    rec_put_text(b, 1, "ABC", 6);
    EXPECT_EQ(bytes(b, 8), (std::vector<int>{0x55, 'A', 'B', 'C', 0, 0, 0, 0x55}));
    // A text that fills the width is stored without a closing NUL, so the reader has to know the
    // width.
    rec_put_text(b, 1, "ABCDEFGH", 6);
    EXPECT_EQ(bytes(b, 8), (std::vector<int>{0x55, 'A', 'B', 'C', 'D', 'E', 'F', 0x55}));
    std::memset(b, 0x55, sizeof b);
    // Writes the two characters and nothing more: the byte behind them keeps its 0x55.
    rec_put_chars(b, 2, "XY");
    EXPECT_EQ(bytes(b, 5), (std::vector<int>{0x55, 0x55, 'X', 'Y', 0x55}));
}

TEST(Text, GetStopsAtNulOrTheWidth) {
    char field[31];
    std::memset(field, 'P', 30);
    field[30] = 'X';  // the next field
    // One byte more than the 30 of the field is needed for the NUL that rec_get_text adds.
    char out[32];
    rec_get_text(field, 0, 30, out);
    EXPECT_EQ(std::string(out), std::string(30, 'P'));
    field[0] = 0;
    std::memset(out, 'z', sizeof out);
    rec_get_text(field, 0, 30, out);
    EXPECT_STREQ(out, "");
    const char short_text[] = "AB\0CD";
    rec_get_text(short_text, 0, 5, out);
    EXPECT_STREQ(out, "AB");
}
