/*
 * Checks the day-record file ACCESS.DAT byte by byte, and the percentage and slope arithmetic that
 * goes with it. The expected layout is a 512-byte header block with three little-endian words
 * (first day, last day, mark), followed by blocks of twenty 25-byte day records. The file tests
 * put a file image into the temporary folder, let acc_open check and pad it, read or write a day
 * through the handle, and compare the raw bytes after the handle is closed. That close comes from
 * dos_close or from acc_merge_header, which closes the handle itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/settings/settings.h"
#include "modules/access/update/access_file.h"
#include "modules/access/update/stock_conditions.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"

namespace {

// Day 0 is a Monday, so trading index k of the first weeks is day 7 (k / 5) + k % 5.
constexpr DayNumber trading_day(int k) {
    // Index 5 gives day 7, the second Monday; days 5 and 6 are a weekend and have no index.
    return static_cast<DayNumber>(7 * (k / 5) + k % 5);
}

// Builds a file image with the words at bytes 0, 2 and 4, low byte first: 300 is stored as 0x2C,
// 0x01. The remaining bytes are zero, so a larger block count adds empty record blocks.
std::vector<uint8_t> header(int first, int last, int mark, int blocks = 1) {
    std::vector<uint8_t> bytes(512 * blocks, 0);
    const int values[] = {first, last, mark};
    for (int i = 0; i < 3; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(values[i] & 0xff);
        bytes[2 * i + 1] = static_cast<uint8_t>((values[i] >> 8) & 0xff);
    }
    return bytes;
}

int word_at(const std::string& bytes, size_t at) {
    // The bytes are made unsigned before they are joined, because a char may be signed: the low
    // byte 0xC8 of 200 would otherwise turn negative and overwrite the high byte.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

struct AccessFile : ::testing::Test {
    TempFolder folder;
    TestMachine machine;
    void SetUp() override {
        parm_set_defaults();
        std::strcpy(settings.ticker_path, "\\");
        // Forget the caches of another test's file.
        acc_read_day(0, 0, 0, nullptr);
        acc_write_day(0, 0, 0, nullptr);
    }
    std::string file() const { return folder.read("ACCESS.DAT"); }
};

TEST(AccessRecord, ADayLiesByItsTradingIndexTwentyToABlock) {
    // The block is 2 + k / 20 and the offset 25 * (k % 20), so index 45 lies in block 4 at 5 * 25
    // = 125. Blocks count from 1, the header being block 1. Twenty records take 500 bytes, which
    // leaves the last 12 of a block without a record.
    const struct { int k, block, offset; } cases[] = {{0, 2, 0}, {1, 2, 25}, {19, 2, 475}, {20, 3, 0}, {45, 4, 125}};
    for (const auto& c : cases) {
        AccessSpot spot{};
        ASSERT_TRUE(acc_record_spot(trading_day(c.k), spot)) << c.k;
        EXPECT_EQ(spot.block, c.block) << c.k;
        EXPECT_EQ(spot.offset, c.offset) << c.k;
    }
    AccessSpot spot{};
    EXPECT_FALSE(acc_record_spot(-1, spot));
    EXPECT_FALSE(acc_record_spot(-300, spot));
}

TEST(AccessRecord, PercentagesRoundToWholeNumbers) {
    const struct {
        int counter, stocks, percent;
    } cases[] = {{1, 3, 33}, {2, 3, 67}, {200, 200, 100}, {0, 5, 0}, {1, 200, 1}, {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(acc_percentage(c.counter, c.stocks), c.percent) << c.counter << "/" << c.stocks;
}

TEST_F(AccessFile, AMissingFileIsCreatedForTheMarketDay) {
    DayNumber first = 1, last = 1, mark = 1;
    int handle = 0;
    ASSERT_EQ(acc_open(4000, first, last, mark, handle), 0);
    // 5000 is later than the stored first day 4000 and the zeros widen nothing, so the header must
    // stay as acc_open wrote it.
    EXPECT_EQ(acc_merge_header(4000, handle, 5000, 0, 0), 0);
    EXPECT_EQ(first, 4000);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(mark, 0);
    const std::string bytes = file();
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(word_at(bytes, 0), 4000);
    EXPECT_EQ(word_at(bytes, 2), 0);
    EXPECT_EQ(word_at(bytes, 4), 0);
}

TEST_F(AccessFile, AShortHeaderStartsTheFileAgain) {
    std::vector<uint8_t> bytes = header(100, 200, 300);
    // With 100 bytes the three words are present, but the header block is incomplete, so their
    // values must not be believed.
    bytes.resize(100);
    folder.write("ACCESS.DAT", bytes);
    DayNumber first, last, mark;
    int handle = 0;
    ASSERT_EQ(acc_open(4000, first, last, mark, handle), 0);
    dos_close(handle);
    EXPECT_EQ(first, 4000);
    EXPECT_EQ(last, 0);
    const std::string now = file();
    ASSERT_EQ(now.size(), 512u);
    EXPECT_EQ(word_at(now, 0), 4000);
}

// A failed read differs from a short header: starting again here would wipe two blocks of records,
// so acc_open must report the error and leave all three blocks alone.
TEST_F(AccessFile, AHeaderThatWillNotReadIsKept) {
    folder.write("ACCESS.DAT", header(100, 200, 300, 3));
    machine.key("Enter", 3);
    // The open, then the seek and the read of block 1.
    fail_file_call(3, 5);
    DayNumber first, last, mark;
    int handle = 0;
    EXPECT_NE(acc_open(4000, first, last, mark, handle), 0);
    dos_clear_faults();
    EXPECT_EQ(file().size(), 3 * 512u);
    EXPECT_EQ(word_at(file(), 2), 200);
}

TEST_F(AccessFile, OpeningAfterTheLastDayAppendsZeroRecordsAndKeepsTheHeader) {
    // Last day: trading index 15; the market day ten trading days on, index 25, lies in block 3.
    std::vector<uint8_t> bytes = header(trading_day(0), trading_day(15), 7, 2);
    // Index 15 begins at byte 512 + 375 = 887 and must survive. Index 16 begins at 912, inside the
    // same block, so padding has to clear the rest of block 2 as well as add block 3.
    for (int i = 0; i < 25; ++i) bytes[512 + 25 * 15 + i] = 0x11;
    bytes[512 + 25 * 16] = 0x22;  // a stale byte after the last day
    folder.write("ACCESS.DAT", bytes);
    DayNumber first, last, mark;
    int handle = 0;
    ASSERT_EQ(acc_open(trading_day(25), first, last, mark, handle), 0);
    dos_close(handle);
    // The stored last day is returned and kept, since padded days have not been counted yet; the
    // header moves on in acc_merge_header.
    EXPECT_EQ(last, trading_day(15));
    const std::string now = file();
    ASSERT_EQ(now.size(), 3 * 512u);
    EXPECT_EQ(word_at(now, 0), trading_day(0));
    EXPECT_EQ(word_at(now, 2), trading_day(15));
    EXPECT_EQ(word_at(now, 4), 7);
    EXPECT_EQ(static_cast<uint8_t>(now[512 + 25 * 15]), 0x11);
    EXPECT_EQ(now[512 + 25 * 16], 0);
    for (size_t i = 1024; i < now.size(); ++i) EXPECT_EQ(now[i], 0) << i;
}

TEST_F(AccessFile, ADayIsWrittenWholeAndReadBack) {
    // Block 2 full of an earlier run's bytes.
    std::vector<uint8_t> bytes = header(0, 0, 0, 2);
    std::memset(bytes.data() + 512, 0x55, 500);
    folder.write("ACCESS.DAT", bytes);
    DayNumber first, last, mark;
    int handle = 0;
    ASSERT_EQ(acc_open(trading_day(2), first, last, mark, handle), 0);
    // Slot 0 is the number of stocks and the other slots are counts. On disk the stocks take bytes
    // 0 and 1, and counter c becomes a percentage in byte 1 + c: 2 of 3 is 67 in byte 3, and
    // counter 19 is 100 in byte 20.
    int16_t counters[access_counter_slots] = {3, 1, 2};
    counters[19] = 3;
    ASSERT_EQ(acc_write_day(1, handle, trading_day(1), counters), 0);
    int16_t out[access_counter_slots];
    ASSERT_EQ(acc_read_day(1, handle, trading_day(1), out), 0);
    dos_close(handle);

    const std::string now = file();
    const std::string record = now.substr(512 + 25, 25);
    std::string expected(25, '\0');
    expected[0] = 3;
    expected[2] = 33;
    expected[3] = 67;
    expected[20] = 100;
    EXPECT_EQ(record, expected);
    EXPECT_EQ(static_cast<uint8_t>(now[512 + 50 + 24]), 0);  // the next day, zeroed by the open's padding
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[1], 33);
    EXPECT_EQ(out[2], 67);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[19], 100);
    EXPECT_EQ(out[24], 0);
}

TEST_F(AccessFile, ADayBeforeDayZeroHasNoRecord) {
    DayNumber first, last, mark;
    int handle = 0;
    ASSERT_EQ(acc_open(10, first, last, mark, handle), 0);
    int16_t counters[access_counter_slots] = {5, 5, 5};
    // Both calls succeed without touching the file, and the read clears the caller's array, so the
    // 9s do not pass for counts.
    EXPECT_EQ(acc_write_day(1, handle, -3, counters), 0);
    int16_t out[access_counter_slots] = {9, 9};
    EXPECT_EQ(acc_read_day(1, handle, -3, out), 0);
    dos_close(handle);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(file().size(), 512u);
}

TEST_F(AccessFile, ReadingPastTheEndGrowsTheFileWithZeroBlocks) {
    folder.write("ACCESS.DAT", header(0, trading_day(50), 0, 1));
    DayNumber first, last, mark;
    int handle = 0;
    ASSERT_EQ(acc_open(trading_day(50), first, last, mark, handle), 0);
    int16_t out[access_counter_slots];
    // Index 100 lies in block 100 / 20 + 2 = 7, far beyond the single header block, so even a read
    // lengthens the file to seven blocks.
    ASSERT_EQ(acc_read_day(1, handle, trading_day(100), out), 0);
    dos_close(handle);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(file().size(), 7 * 512u);
}

TEST_F(AccessFile, TheMergeOnlyWidensTheRange) {
    const struct {
        int first, last, mark, want_first, want_last, want_mark;
    } cases[] = {{50, 300, 400, 50, 300, 400}, {150, 150, 10, 100, 200, 30}, {0, 200, 30, 0, 200, 30}};
    for (const auto& c : cases) {
        folder.write("ACCESS.DAT", header(100, 200, 30));
        DayNumber first, last, mark;
        int handle = 0;
        ASSERT_EQ(acc_open(0, first, last, mark, handle), 0);
        EXPECT_EQ(acc_merge_header(0, handle, c.first, c.last, c.mark), 0);
        const std::string now = file();
        EXPECT_EQ(word_at(now, 0), c.want_first) << c.first;
        EXPECT_EQ(word_at(now, 2), c.want_last) << c.first;
        EXPECT_EQ(word_at(now, 4), c.want_mark) << c.first;
        // The handle is closed: a second close fails.
        EXPECT_NE(dos_close(handle), 0);
    }
}

TEST(AccessSlope, LeastSquaresOverTheAvailablePoints) {
    const float line[] = {1, 2, 3, 4, 5, 6};
    // The second argument is the element of the newest point, so elements 1 to 5 are used here.
    // The newest point has x equal to the length, and points before element 0 are left out.
    EXPECT_FLOAT_EQ(acc_slope(5, 5, line), 1.0f);
    const float v[] = {2, 5, 4, 9};
    // Points (1,2), (2,5), (3,4), (4,9) of a 4-point slope: (4 x 60 - 10 x 20) / (4 x 30 - 100) = 2.
    EXPECT_FLOAT_EQ(acc_slope(4, 3, v), 2.0f);
    // Only two points left at the start: (4, 2), (5, 5).
    EXPECT_FLOAT_EQ(acc_slope(5, 1, v), 3.0f);
    // A single point, or a length of 1, has no spread in x; the slope is 0 rather than 0 / 0.
    EXPECT_FLOAT_EQ(acc_slope(5, 0, v), 0.0f);
    EXPECT_FLOAT_EQ(acc_slope(1, 3, v), 0.0f);
    // The two lengths the index uses, all their points in the series: (5 x 95 - 15 x 27) / (5 x 55 - 225) = 1.4,
    // and (10 x 100 - 55 x 10) / (10 x 385 - 3025) = 6/11.
    const float w[] = {3, 2, 5, 4, 9, 7};
    EXPECT_FLOAT_EQ(acc_slope(5, 5, w), 1.4f);
    const float step[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10};
    EXPECT_FLOAT_EQ(acc_slope(10, 10, step), 6.0f / 11.0f);
}

}  // namespace
