/*
 * Checks reading and writing of the price files: finding a symbol's file, turning a date into a
 * record position, decoding the storage forms, growing a file, and keeping dates and trend lines
 * in the header. The tests build a file image byte by byte, open it through tick_open_symbol, read
 * days through tick_read_price_day and close it again. The tests pass 1 as the first argument of
 * the first read after an open. Reading is not free of side effects, since a day past the end
 * makes the file longer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "data/prices/price_files.h"
#include "data/prices/trend_lines.h"
#include "tests/support/harness.h"

namespace {

// 1992-01-06, a Monday: trading index t of the file is the day first + 7 (t / 5) + t mod 5.
constexpr DayNumber first = 4389;
// Five trading days make a week of seven, so index 42 is eight weeks and two days on: 4389 + 56 +
// 2 = 4447, a Wednesday.
DayNumber trading_day(int t) {
    return DayNumber(first + 7 * (t / 5) + t % 5);
}

void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
// Low byte first; the value is made unsigned before shifting so that a negative one is split by
// its bit pattern.
void put32(std::string& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

// A ticker file: header block, unused block 2, then `blocks` blocks of price records.
std::string ticker_file(char security_type, char storage, int blocks) {
    // With `blocks` at 0 the image ends after block 2, at byte 1024, where the price records would
    // begin. The three dates at 72, 74 and 76 are the first day, the last day and the last day
    // before the update.
    std::string b(512 * (2 + blocks), '\0');
    std::memcpy(&b[8], "INTL BUSINESS MACHINES", 22);
    b[43] = security_type;
    b[44] = storage;
    b[45] = 'F';
    b[55] = 'A';
    std::memcpy(&b[64], "IBM", 3);
    put16(b, 72, first);
    put16(b, 74, first + 30);
    put16(b, 76, first + 20);
    return b;
}

class PriceFile : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    void SetUp() override {
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.group_path, "GROUP\\");
        tick_read_price_day(0, 0, "C", "S", 0, 0, prices, volume, extra);
    }
    double prices[4] = {};
    // The -7 is a marker: a read that has no extra figure to give must leave it alone.
    int32_t volume = 0, extra = -7;
    int open(const char* symbol, SymbolFile& file, int& handle, int tolerate = 1) {
        std::strcpy(file.symbol, symbol);
        return tick_open_symbol(file, handle, tolerate);
    }
};

}  // namespace

// 42 records take 504 bytes, and the last 8 of a block stay unused. Index 41 therefore lies at
// 1024 + 492 = 1516, while index 42 starts the next block at 1536, not at 1528.
TEST_F(PriceFile, DaysAreFoundByTheirTradingIndex) {
    // Storage S: 2-byte prices, 12-byte records, 42 to a block.
    std::string b = ticker_file('C', 'S', 2);
    for (int t : {0, 5, 41, 42}) {
        const size_t at = 512 * (2 + t / 42) + (t % 42) * 12;
        for (int i = 0; i < 4; ++i) put16(b, at + 2 * i, 100 + t + i);
        put32(b, at + 8, 5000 + t);
    }
    folder.write("TICK/IBM.DTA", b);
    SymbolFile file;
    int handle = 0;
    ASSERT_EQ(open("IBM", file, handle), 0);
    EXPECT_EQ(file.kind, symbol_kind::ticker);
    EXPECT_STREQ(file.name, "INTL BUSINESS MACHINES");
    EXPECT_EQ(file.first_day, first);
    EXPECT_STREQ(file.storage, "S");
    EXPECT_STREQ(file.display, "F");
    EXPECT_STREQ(file.ticker->option_code, "IBM");
    for (int t : {0, 41, 42}) {
        ASSERT_EQ(tick_read_price_day(t == 0, handle, "C", "S", first, trading_day(t), prices, volume, extra), 0);
        EXPECT_EQ(prices[0], 100 + t) << t;
        EXPECT_EQ(prices[3], 103 + t) << t;
        EXPECT_EQ(volume, 5000 + t) << t;
    }
    EXPECT_EQ(extra, -7) << "no extra figure for this security type";
    // Saturday and Sunday take the slot of the Monday after.
    tick_read_price_day(0, handle, "C", "S", first, DayNumber(first + 5), prices, volume, extra);
    EXPECT_EQ(volume, 5005);
    tick_read_price_day(0, handle, "C", "S", first, DayNumber(first + 8), prices, volume, extra);
    EXPECT_EQ(volume, 0) << "a day without a record";
    tick_close_symbol(file, handle, first + 30, 0);
}

// The forms differ in how the fraction is kept: none for S and I, hundredths for D, thirty-seconds
// for F (12 / 32 = 0.375), ten-thousandths for 4, where 12 + 12345 / 10000 gives 13.2345. The
// letter F means something else as a security type: it adds a second 4-byte figure after the
// volume.
TEST_F(PriceFile, EachStorageFormReadsItsPrices) {
    const struct {
        char storage;
        std::vector<uint8_t> price;
        double value;
        int size;
    } cases[] = {
        {'I', {0x39, 0x30, 0, 0}, 12345, 20},    {'D', {12, 0, 34}, 12.34, 16}, {'F', {12, 0, 12}, 12.375, 16},
        {'4', {12, 0, 0x39, 0x30}, 13.2345, 20}, {'S', {12, 0}, 12, 12},
    };
    for (const auto& c : cases) {
        for (char type : {'C', 'F'}) {
            std::string b = ticker_file(type, c.storage, 1);
            const int size = c.size + (type == 'F' ? 4 : 0);
            const size_t at = 1024 + size;  // trading index 1
            for (int i = 0; i < 4; ++i)
                for (size_t k = 0; k < c.price.size(); ++k) b[at + i * c.price.size() + k] = char(c.price[k]);
            put32(b, at + 4 * c.price.size(), 777);
            put32(b, at + 4 * c.price.size() + 4, 888);
            folder.write("TICK/X.DTA", b);
            SymbolFile file;
            int handle = 0;
            ASSERT_EQ(open("X", file, handle), 0);
            const char st[2] = {c.storage, 0}, ty[2] = {type, 0};
            extra = 0;
            ASSERT_EQ(tick_read_price_day(1, handle, ty, st, first, trading_day(1), prices, volume, extra), 0);
            // The third price is checked because it is right only if the width of a single price
            // is right as well.
            EXPECT_NEAR(prices[2], c.value, 1e-9) << c.storage << type;
            EXPECT_EQ(volume, 777) << c.storage << type;
            EXPECT_EQ(extra, type == 'F' ? 888 : 0) << c.storage << type;
            tick_close_symbol(file, handle, 0, 0);
        }
    }
}

// Each record size fills its blocks whole: the last record of the first price block, the first of the next, and the
// same day read against a first day a week later, five records back.
TEST_F(PriceFile, EachRecordSizeFindsItsDayAcrossABlock) {
    const struct {
        char type, storage;
        int size;
    } cases[] = {{'C', 'S', 12}, {'F', 'S', 16}, {'F', 'D', 20}, {'F', 'I', 24}};
    for (const auto& c : cases) {
        const int per = 512 / c.size;  // 42, 32, 25, 21
        std::string b = ticker_file(c.type, c.storage, 2);
        // The volume is the last four bytes of a record, or the four before those when type F adds
        // its extra figure.
        const int volume_at = c.size - (c.type == 'F' ? 8 : 4);
        for (int t = 0; t < 2 * per; ++t) put32(b, 512 * (2 + t / per) + (t % per) * c.size + volume_at, 1000 + t);
        folder.write("TICK/X.DTA", b);
        SymbolFile file;
        int handle = 0;
        ASSERT_EQ(open("X", file, handle), 0);
        const char st[2] = {c.storage, 0}, ty[2] = {c.type, 0};
        // The second read passes 0 and falls in the next block, so the block from the first read
        // must not be used for it.
        for (int t : {per - 1, per}) {
            ASSERT_EQ(tick_read_price_day(t == per - 1, handle, ty, st, first, trading_day(t), prices, volume, extra),
                      0);
            EXPECT_EQ(volume, 1000 + t) << c.size;
        }
        // Moving the first day on by a week lowers the index by five: for 12-byte records 42
        // becomes 37, with volume 1037, back in the first price block.
        ASSERT_EQ(tick_read_price_day(0, handle, ty, st, DayNumber(first + 7), trading_day(per), prices, volume, extra),
                  0);
        EXPECT_EQ(volume, 1000 + per - 5) << c.size;
        tick_close_symbol(file, handle, 0, 0);
    }
}

// The image has three blocks. Index 100 is in the third price block, as 100 / 42 is 2, so the file
// must grow to 2 + 3 = 5 blocks, and the new records read as zero.
TEST_F(PriceFile, ADayPastTheEndAppendsZeroBlocks) {
    folder.write("TICK/IBM.DTA", ticker_file('C', 'S', 1));
    SymbolFile file;
    int handle = 0;
    ASSERT_EQ(open("IBM", file, handle), 0);
    // Index 100 lies in block 5: two blocks past the end.
    ASSERT_EQ(tick_read_price_day(1, handle, "C", "S", first, trading_day(100), prices, volume, extra), 0);
    EXPECT_EQ(prices[3], 0);
    EXPECT_EQ(volume, 0);
    tick_close_symbol(file, handle, 0, 0);
    EXPECT_EQ(folder.read("TICK/IBM.DTA").size(), 5u * 512);
}

// The file is 1124 bytes long, ending 100 bytes into block 3. A record in that part must still
// read, and growing for index 90 has to add zeros from byte 1124 on, not from the start of the
// block, or the existing records would be lost.
TEST_F(PriceFile, ExtensionKeepsAPartialLastBlock) {
    std::string b = ticker_file('C', 'S', 0) + std::string(100, '\0');
    put16(b, 1024, 42);  // the open of trading index 0, in the partial block 3
    put32(b, 1024 + 8, 999);
    folder.write("TICK/IBM.DTA", b);
    SymbolFile file;
    int handle = 0;
    ASSERT_EQ(open("IBM", file, handle), 0);
    ASSERT_EQ(tick_read_price_day(1, handle, "C", "S", first, trading_day(0), prices, volume, extra), 0);
    EXPECT_EQ(prices[0], 42);
    EXPECT_EQ(volume, 999);
    ASSERT_EQ(tick_read_price_day(1, handle, "C", "S", first, trading_day(90), prices, volume, extra), 0);
    tick_close_symbol(file, handle, 0, 0);
    const std::string after = folder.read("TICK/IBM.DTA");
    EXPECT_EQ(after.size(), 5u * 512);
    EXPECT_TRUE(after.substr(0, b.size()) == b) << "the records already there are kept";
    EXPECT_TRUE(after.substr(b.size()) == std::string(after.size() - b.size(), '\0'));
}

TEST_F(PriceFile, AFailedReadOrAnEarlyDateWritesNothing) {
    const std::string b = ticker_file('C', 'S', 1);
    folder.write("TICK/IBM.DTA", b);
    SymbolFile file;
    int handle = 0;
    ASSERT_EQ(open("IBM", file, handle), 0);
    // A marker, to show that a day before the file's first one clears the prices, although the
    // call reports success.
    prices[0] = 5;
    EXPECT_EQ(tick_read_price_day(1, handle, "C", "S", first, DayNumber(first - 3), prices, volume, extra), 0);
    EXPECT_EQ(prices[0], 0);
    machine.key("Esc");    // the read error's file-error window
    // Set right before the read it is meant for. A read error must not be taken for the end of the
    // file, which would append blocks; the comparison at the end shows that nothing was written.
    fail_file_call(2, 5);  // the read after the seek
    EXPECT_NE(tick_read_price_day(1, handle, "C", "S", first, trading_day(0), prices, volume, extra), 0);
    EXPECT_EQ(machine.keys_left(), 0u) << "the read error was shown";
    tick_close_symbol(file, handle, 0, 0);
    EXPECT_TRUE(folder.read("TICK/IBM.DTA") == b);
}

// A short header gives a positive error, unlike the -1 for a symbol not on file, and the file is
// not filled up to a whole block.
TEST_F(PriceFile, AFileShorterThanItsHeaderIsReported) {
    folder.write("TICK/IBM.DTA", std::string(100, 'x'));
    SymbolFile file;
    int handle = 0;
    machine.key("Esc");
    EXPECT_GT(open("IBM", file, handle), 0);
    EXPECT_EQ(machine.keys_left(), 0u);
    EXPECT_EQ(folder.read("TICK/IBM.DTA").size(), 100u);
}

TEST_F(PriceFile, DeviceNamesGetTwoLettersAdded) {
    folder.write("TICK/CONXX.DTA", ticker_file('C', 'S', 1));
    folder.write("TICK/CONX.DTA", ticker_file('I', 'S', 1));
    SymbolFile con, conx;
    int h1 = 0, h2 = 0;
    ASSERT_EQ(open("CON", con, h1), 0);
    ASSERT_EQ(open("CONX", conx, h2), 0);
    EXPECT_STREQ(con.security_type, "C");
    EXPECT_STREQ(conx.security_type, "I");
    tick_close_symbol(con, h1, 0, 0);
    tick_close_symbol(conx, h2, 0, 0);
}

// A group header has its own layout, with the name at byte 5 and the dates at 47 and 49. The image
// holds no storage or display letter, so both D's are set by the open. Members take eight
// characters apiece, padded with blanks.
TEST_F(PriceFile, AGroupFileOpensWhenThereIsNoTickerFile) {
    std::string g(1024, '\0');
    std::memcpy(&g[5], "OIL SERVICES", 12);
    g[40] = 'G';
    put16(g, 47, first);
    put16(g, 49, first + 10);
    std::memcpy(&g[90], "SLB     HAL", 11);
    folder.write("GROUP/OILS.IDD", g);
    SymbolFile file;
    int handle = 0;
    ASSERT_EQ(open("OILS", file, handle), 0);
    EXPECT_EQ(file.kind, symbol_kind::group);
    EXPECT_STREQ(file.storage, "D");
    EXPECT_STREQ(file.display, "D");
    EXPECT_STREQ(file.security_type, "G");
    EXPECT_EQ(file.last_day, first + 10);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(file.group->members), 11), "SLB     HAL");
    tick_close_symbol(file, handle, 0, 0);
}

TEST_F(PriceFile, ASymbolWithNoFileOrAPathInItIsNotOnFile) {
    // This file lies one folder above TICK, so "..\IBM" would find it if the path were let
    // through.
    folder.write("IBM.DTA", ticker_file('C', 'S', 1));
    for (const char* symbol : {"NONE", "..\\IBM", "A/B", "C:IBM", ""}) {
        SymbolFile file;
        int handle = 0;
        EXPECT_EQ(open(symbol, file, handle), -1) << symbol;
        EXPECT_EQ(machine.keys_left(), 0u);
    }
    SymbolFile file;
    int handle = 0;
    machine.key("Esc");
    EXPECT_EQ(open("NONE", file, handle, 0), -1);
    EXPECT_EQ(machine.keys_left(), 0u) << "the window for a symbol that must exist";
}

// Closing with the same last day must leave the bytes unchanged. After that the date at 76 depends
// on the market date passed in. With data up to it, first + 31, the last day at open is recorded,
// first + 25; with the market at first + 40 the data is behind, and its own last day, first + 31,
// is recorded instead.
TEST_F(PriceFile, WritingTheHeaderBackRecordsWhereTheDataStoodAtOpen) {
    const std::string b = ticker_file('C', 'S', 1);
    folder.write("TICK/IBM.DTA", b);
    SymbolFile file;
    int handle = 0;
    ASSERT_EQ(open("IBM", file, handle), 0);
    EXPECT_EQ(tick_close_symbol(file, handle, first + 30, 0), 0);
    EXPECT_TRUE(folder.read("TICK/IBM.DTA") == b);

    TickerInfo info{};
    std::strcpy(info.symbol, "IBM");
    ASSERT_EQ(tick_open_ticker_file(info, handle, 0), 0);
    EXPECT_EQ(info.last_day_before_update, first + 20);
    info.last_day = first + 31;
    info.last_day_at_open = first + 25;
    EXPECT_EQ(tick_write_ticker_header(info, handle, first + 31, 0), 0);
    std::string after = folder.read("TICK/IBM.DTA");
    EXPECT_EQ(uint8_t(after[74]) | uint8_t(after[75]) << 8, first + 31);
    EXPECT_EQ(uint8_t(after[76]) | uint8_t(after[77]) << 8, first + 25) << "data up to the market date";
    EXPECT_EQ(after.substr(0, 8), std::string("IBM\0\0\0\0\0", 8));
    EXPECT_EQ(after.substr(8, 23), std::string("INTL BUSINESS MACHINES\0", 23));

    ASSERT_EQ(tick_open_ticker_file(info, handle, 0), 0);
    info.last_day_at_open = first + 25;
    EXPECT_EQ(tick_write_ticker_header(info, handle, first + 40, 0), 0);
    after = folder.read("TICK/IBM.DTA");
    EXPECT_EQ(uint8_t(after[76]) | uint8_t(after[77]) << 8, first + 31) << "data behind the market date";
}

// Prices are rounded to whole cents, so 12.345 is stored as 1235, bytes D3 04, and reads back as
// 12.35. Deleting takes the last line in use: first line[1], then line[0]. With none left it still
// returns 0 and leaves the file as it was.
TEST_F(PriceFile, TrendLinesAreKeptInTheHeaderInCents) {
    folder.write("TICK/IBM.DTA", ticker_file('C', 'S', 1));
    TrendLines lines{};
    lines.line[0] = {100, 12.345f, 110, 12.0f};
    lines.line[1] = {120, 1.5f, 130, 2.0f};
    ASSERT_EQ(tick_write_trend_lines(lines, "IBM"), 0);
    const std::string b = folder.read("TICK/IBM.DTA");
    EXPECT_EQ(b.substr(96, 5), std::string("\x64\0\xD3\x04\0", 5)) << "day 100, 1235 cents";
    TrendLines back{};
    ASSERT_EQ(tick_read_trend_lines(back, "IBM"), 0);
    EXPECT_EQ(back.line[1].day2, 130);
    EXPECT_FLOAT_EQ(back.line[0].price1, 12.35f);
    EXPECT_EQ(tick_delete_trend_line(back, "IBM"), 0);
    ASSERT_EQ(tick_read_trend_lines(back, "IBM"), 0);
    EXPECT_EQ(back.line[1].day1, 0);
    EXPECT_EQ(back.line[0].day1, 100);
    EXPECT_EQ(tick_delete_trend_line(back, "IBM"), 0);
    ASSERT_EQ(tick_read_trend_lines(back, "IBM"), 0);
    EXPECT_EQ(back.line[0].day1, 0);
    const std::string emptied = folder.read("TICK/IBM.DTA");
    EXPECT_EQ(tick_delete_trend_line(back, "IBM"), 0);
    EXPECT_TRUE(folder.read("TICK/IBM.DTA") == emptied);
    EXPECT_EQ(tick_read_trend_lines(back, "NONE"), -1);
}

// The line rises 2 in 10 days, 0.2 a day: 11 at day 105, and 13 at day 115, past its second point.
// Two points on one day have no slope, so the value is 0 instead of a division by zero.
TEST(TrendLineValue, LinesExtendBeyondTheirPoints) {
    TrendLines lines{};
    lines.line[0] = {100, 10.0f, 110, 12.0f};
    lines.line[1] = {100, 10.0f, 100, 12.0f};
    float a = 0, b = 0;
    tick_trend_line_value(lines, 105, a, b);
    EXPECT_NEAR(a, 11.0f, 1e-4);
    EXPECT_EQ(b, 0) << "two points on one day";
    tick_trend_line_value(lines, 115, a, b);
    EXPECT_NEAR(a, 13.0f, 1e-4);
}
