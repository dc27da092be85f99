// The check mode's rebuild of an option file: which days it copies, its limits, the days that other days' chains
// cross, and the old file kept whole when the walk fails.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/dates/calendar.h"
#include "modules/options/files/compaction.h"
#include "modules/options/files/option_day.h"
#include "modules/options/find/option_list.h"
#include "option_file_fixture.h"
#include "tests/support/harness.h"

using namespace option_fixture;

namespace {

// Counts weekdays only, five to a week: t = 7 is monday + 7 + 2, the Wednesday of the second week.
DayNumber trading_day(int t) {
    return DayNumber(monday + 7 * (t / 5) + t % 5);
}

// Market holidays have no data to copy: the market calendar is the foundation's.
bool holiday(int t) {
    // The calendar reports weekday 7 for a holiday. The tests with long ranges count these days
    // out instead of assuming a fixed number of open days.
    return cal_weekday(trading_day(t)) == 7;
}

class Rebuild : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    // The option day, the check state and the result list are globals, so each test starts by
    // emptying them and beginning a new check.
    void SetUp() override {
        std::strcpy(settings.option_path, "OPT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        std::filesystem::create_directory(folder.path() + "/TICK");
        option_day = OptionDay{};
        option_check = OptionCheck{};
        find_state = FindState{};
        opt_check_begin();
    }
    std::string file(const char* name = "OPT/DO_SPX.DAT") const { return folder.read(name); }
    // The header starts with 244 words of two bytes, one per day, and 0 means no data. They end at
    // byte 487, before the fields from 490 on.
    int days_in(const std::string& f) const {
        int n = 0;
        for (int s = 0; s < 244; ++s) n += get16(f, 2 * s) != 0;
        return n;
    }
};

}  // namespace

TEST_F(Rebuild, CopiesTheDaysWithPricesAndTakesTheOldName) {
    std::string f = option_file(6, 'H', monday, monday + 4);
    put_day(f, monday + 4, {2}, quotes(3, "F"));
    std::vector<Quote> dead = quotes(2, "T");
    // Without prices the day's records are not worth a copy: its chain must be empty in the new
    // file, although the old one held data.
    for (auto& q : dead) q.whole2 = q.parts2 = 0;
    put_day(f, monday + 3, {3}, dead);
    put_day(f, monday + 2, {4}, quotes(1, "W"));
    put_day(f, monday + 1, {5, 6}, quotes(25, "U"));
    folder.write("OPT/DO_SPX.DAT", f);

    // The range ends on a Saturday: the walk begins with the Friday before.
    EXPECT_EQ(opt_rebuild("SPX", "SPX", monday, monday + 5), 0);
    EXPECT_FALSE(folder.exists("OPT/DO_YYY.DAT"));
    const std::string g = file();
    // One header block, one block each for the days at +4 and +2, and two for the day at +1.
    // Blocks are numbered afresh in copying order, newest day first, so the old 4 becomes 3 and 5,
    // 6 become 4, 5.
    ASSERT_EQ(g.size(), 512u * 5);
    EXPECT_EQ(get16(g, 505), 5);
    // The first date is that of the oldest day copied, not the start of the requested range, since
    // monday has no data.
    EXPECT_EQ(get16(g, 501), monday + 1);
    EXPECT_EQ(get16(g, 503), monday + 4);
    EXPECT_EQ(g.substr(490, 11), f.substr(490, 11)) << "words 490 and 498, the symbol and kind carry over";
    EXPECT_EQ(g.substr(509, 3), f.substr(509, 3)) << "and the price";
    EXPECT_EQ(chain_of(g, monday + 4), (std::vector<int>{2}));
    EXPECT_EQ(chain_of(g, monday + 3), (std::vector<int>{}));
    EXPECT_EQ(chain_of(g, monday + 2), (std::vector<int>{3}));
    EXPECT_EQ(chain_of(g, monday + 1), (std::vector<int>{4, 5}));
    option_day.current = monday + 1;
    ASSERT_EQ(opt_read_day("OPT\\DO_SPX.DAT", 0), 25);
    // The last of 25 records sits in the second block, so this shows that the chain was followed
    // to its end.
    EXPECT_STREQ(option_day.records[24].symbol, "U24");
}

TEST_F(Rebuild, StopsOnceTheNewFileReaches600000Bytes) {
    // 210 trading days of 120 records, six blocks each: after n days the new file holds 512 + 3072 n bytes,
    // which passes 600,000 with the 196th day copied.
    std::string f = option_file(1 + 6 * 210, 'H', trading_day(0), trading_day(209));
    for (int t = 0; t < 210; ++t) {
        std::vector<int> blocks;
        // Block 1 is the header, so day t owns blocks 2 + 6t to 7 + 6t. The size limit falls
        // between 512 + 3072 x 195 = 599,552 and 602,624 bytes.
        for (int k = 0; k < 6; ++k) blocks.push_back(2 + 6 * t + k);
        put_day(f, trading_day(t), blocks, quotes(120));
    }
    folder.write("OPT/DO_SPX.DAT", f);
    EXPECT_EQ(opt_rebuild("SPX", "SPX", trading_day(0), trading_day(209)), 0);
    const std::string g = file();
    EXPECT_EQ(days_in(g), 196);
    int oldest = 209;
    // Steps back from the newest day and counts open days only, until oldest is the 196th day
    // copied.
    for (int copied = holiday(oldest) ? 0 : 1; copied < 196;) copied += holiday(--oldest) ? 0 : 1;
    EXPECT_EQ(get16(g, 501), trading_day(oldest));
    EXPECT_EQ(get16(g, 503), trading_day(209));
}

TEST_F(Rebuild, TakesAtMostTheNewest244TradingDays) {
    std::string f = option_file(1 + 250, 'H', trading_day(0), trading_day(249));
    for (int t = 0; t < 250; ++t) put_day(f, trading_day(t), {2 + t}, quotes(1));
    folder.write("OPT/DO_SPX.DAT", f);
    EXPECT_EQ(opt_rebuild("SPX", "SPX", trading_day(0), trading_day(249)), 0);
    const std::string g = file();
    // The lower bound is 243 trading days before the end; holidays hold nothing.
    int open_days = 0;
    // Days 6 to 249 are 244 trading days. A holiday among them uses up a place in the range
    // without adding a day.
    for (int t = 6; t < 250; ++t) open_days += holiday(t) ? 0 : 1;
    EXPECT_EQ(days_in(g), open_days);
    EXPECT_EQ(get16(g, 501), trading_day(holiday(6) ? 7 : 6));
}

TEST_F(Rebuild, ADayWhoseBlockAnotherDayFreedFirstIsLeftOut) {
    option_day.current = monday;
    // The first day to mark a block owns it. The day after marks the same block and is reported as
    // cross-linked (0), while monday still passes (1).
    opt_mark_block(5);
    option_day.current = monday + 1;
    opt_mark_block(5);
    EXPECT_EQ(opt_day_not_cross_linked(1464), 0);
    option_day.current = monday;
    EXPECT_EQ(opt_day_not_cross_linked(1464), 1);

    // Both days claim block 3; the listing filtered the older day first.
    std::string f = option_file(4, 'H', monday, monday + 1);
    put_day(f, monday, {2, 3}, quotes(30, "A"));
    put_day(f, monday + 1, {4, 3}, quotes(30, "B"));
    folder.write("OPT/DO_SPX.DAT", f);
    opt_check_begin();
    // The order decides who loses: monday is filtered first and claims block 3, so the next day is
    // the one left out.
    for (DayNumber d : {monday, DayNumber(monday + 1)}) {
        option_day.current = d;
        ASSERT_GT(opt_filter_day("OPT\\DO_SPX.DAT"), 0);
    }
    EXPECT_EQ(opt_rebuild("SPX", "SPX", monday, monday + 1), 1);
    ASSERT_EQ(find_state.lines.size(), 1u);
    EXPECT_EQ(find_state.lines[0].status, "Data eliminated");
    EXPECT_STREQ(find_state.lines[0].date, "01/07/92");
    const std::string g = file();
    EXPECT_EQ(days_in(g), 1);
    EXPECT_EQ(chain_of(g, monday + 1), (std::vector<int>{}));
}

TEST_F(Rebuild, AReadFailureKeepsTheOldFile) {
    // The second day's chain runs into a block that the file is too short to hold.
    std::string f = option_file(4, 'H', monday, monday + 1);
    put_day(f, monday + 1, {2}, quotes(2));
    put_day(f, monday, {3, 4}, quotes(30));
    // Three blocks remain, so block 4 is missing. The newer day copies from block 2 without
    // trouble, and the walk fails only on the older one, with a new file already begun.
    f.resize(512 * 3);
    folder.write("OPT/DO_SPX.DAT", f);
    machine.key("Esc", 3);
    EXPECT_EQ(opt_rebuild("SPX", "SPX", monday, monday + 1), 1);
    EXPECT_EQ(file(), f);
    EXPECT_FALSE(folder.exists("OPT/DO_YYY.DAT"));
    ASSERT_EQ(find_state.lines.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the status text is left open.
    EXPECT_EQ(find_state.lines[0].status.rfind("Read error", 0), 0u);
}

TEST_F(Rebuild, AWriteFailureEndsTheRunAndKeepsTheOldFile) {
    std::string f = option_file(5, 'H', monday, monday + 2);
    put_day(f, monday + 2, {2}, quotes(2));
    put_day(f, monday + 1, {3}, quotes(2));
    put_day(f, monday, {4, 5}, quotes(30));
    folder.write("OPT/DO_SPX.DAT", f);
    machine.key("Esc", 5);
    // 1500 bytes hold two blocks of 512 but not a third, while the full copy needs five, so
    // writing fails partway. The result is -2, unlike the 1 of a read failure.
    fill_disk_after(1500);
    EXPECT_EQ(opt_rebuild("SPX", "SPX", monday, monday + 2), -2);
    fill_disk_after(0);
    EXPECT_EQ(file(), f);
    EXPECT_FALSE(folder.exists("OPT/DO_YYY.DAT"));
}

// Here the option's own file has the name that the rebuild uses for its new file, so the clean-up
// that removes DO_YYY.DAT in the other cases must not take the data with it.
TEST_F(Rebuild, TheOptionCodeYYYKeepsItsFile) {
    std::string f = option_file(2, 'H', monday, monday);
    put_day(f, monday, {2}, quotes(4));
    folder.write("OPT/DO_YYY.DAT", f);
    EXPECT_EQ(opt_rebuild("YYY", "YYY", monday, monday), 0);
    const std::string g = file("OPT/DO_YYY.DAT");
    EXPECT_EQ(days_in(g), 1);
    EXPECT_EQ(chain_of(g, monday), (std::vector<int>{2}));
}
