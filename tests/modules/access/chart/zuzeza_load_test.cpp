/*
 * Checks how the chart's daily counts and percentages are loaded from ACCESS.DAT into
 * zuzeza_series. The fixture fills the shared chart window with dates and sets the market date. A
 * test then opens the file, writes single days, merges the covered date range into the header and
 * loads the chart. The range has to be merged before loading, because the load goes by it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "charts/series/chart_series.h"
#include "common/settings/settings.h"
#include "modules/access/chart/zuzeza_series.h"
#include "modules/access/update/access_file.h"
#include "tests/support/harness.h"

namespace {

// Day 0 is a Monday, so trading index k of the first weeks is day 7 (k / 5) + k % 5.
constexpr DayNumber trading_day(int k) {
    // Five trading days fill a calendar week of seven: k = 7 gives 7 x 1 + 2 = 9, the Wednesday of
    // the second week.
    return static_cast<DayNumber>(7 * (k / 5) + k % 5);
}
// Shown day k of the window is trading day k + 200.
constexpr DayNumber shown_day(int k) {
    return trading_day(k + 200);
}

struct ZuzezaLoad : ::testing::Test {
    TempFolder folder;
    TestMachine machine;
    void SetUp() override {
        parm_set_defaults();
        std::strcpy(settings.ticker_path, "\\");
        settings.market_date = shown_day(165);
        chart_series = ChartSeries{};
        // The window's days begin at element 180 of the chart series, while zuzeza_series counts
        // the same days from 0.
        for (int k = 0; k < screen_points; ++k) chart_series.day[static_cast<size_t>(180 + k)] = shown_day(k);
        acc_read_day(0, 0, 0, nullptr);
        acc_write_day(0, 0, 0, nullptr);
    }
    // Slot 0 carries the number of stocks and the chosen slot how many of them met the condition;
    // the other slots stay 0. The load turns the pair into a percentage, so 3 of 4 becomes 75. A
    // failed assertion here leaves only this helper, not the calling test.
    void write_day(int handle, int k, int stocks, int counter, int met) {
        int16_t counters[access_counter_slots] = {};
        counters[0] = static_cast<int16_t>(stocks);
        counters[counter] = static_cast<int16_t>(met);
        ASSERT_EQ(acc_write_day(1, handle, shown_day(k), counters), 0);
    }
};

TEST_F(ZuzezaLoad, WithoutTheFileEverySeriesIsZeroAndNoFileIsMade) {
    // Leftovers from an earlier load, which must be cleared even though there is no file to read.
    zuzeza_series.stocks[3] = 7;
    zuzeza_series.percent[1][3] = 40;
    EXPECT_EQ(acc_load_chart(), 0);
    EXPECT_FALSE(folder.exists("ACCESS.DAT"));
    for (size_t k = 0; k < screen_points; ++k) {
        EXPECT_EQ(zuzeza_series.stocks[k], 0);
        EXPECT_EQ(zuzeza_series.percent[1][k], 0);
        EXPECT_EQ(zuzeza_series.percent_float[1][k], 0.0f);
    }
}

TEST_F(ZuzezaLoad, DaysWithinTheFilesRangeGiveTheirCountsAndPercentages) {
    DayNumber first = 0, last = 0, mark = 0;
    int handle = 0;
    ASSERT_EQ(acc_open(settings.market_date, first, last, mark, handle), 0);
    write_day(handle, 165, 4, 17, 3);  // 75 %
    write_day(handle, 120, 3, 1, 1);   // 33 %
    write_day(handle, 100, 0, 1, 0);   // no stocks that day
    write_day(handle, 50, 2, 1, 1);    // before the file's first day
    // The header's range decides what is loaded: day 50 was written above but lies before day 60,
    // so it must read as zero.
    ASSERT_EQ(acc_merge_header(settings.market_date, handle, shown_day(60), shown_day(165), 0), 0);
    ASSERT_EQ(acc_load_chart(), 0);
    const ZuzezaSeries& z = zuzeza_series;
    EXPECT_EQ(z.stocks[165], 4);
    EXPECT_EQ(z.percent[17][165], 75);
    EXPECT_EQ(z.percent_float[17][165], 75.0f);
    EXPECT_EQ(z.stocks[120], 3);
    // 1 of 3 is 33.3 %, stored as the whole number 33.
    EXPECT_EQ(z.percent[1][120], 33);
    EXPECT_EQ(z.stocks[100], 0);
    EXPECT_EQ(z.stocks[50], 0);
    EXPECT_EQ(z.percent[1][50], 0);
    EXPECT_EQ(z.stocks[121], 0);
}

TEST_F(ZuzezaLoad, OpeningForALaterMarketDatePadsTheFileWithZeroDays) {
    DayNumber first = 0, last = 0, mark = 0;
    int handle = 0;
    // An earlier market date keeps the file short at first: trading index 350 lies in block 350 /
    // 20 + 2 = 19.
    settings.market_date = shown_day(150);
    ASSERT_EQ(acc_open(settings.market_date, first, last, mark, handle), 0);
    write_day(handle, 150, 5, 2, 5);
    ASSERT_EQ(acc_merge_header(settings.market_date, handle, shown_day(150), shown_day(150), 0), 0);
    const size_t before = folder.read("ACCESS.DAT").size();
    settings.market_date = shown_day(165);
    // Loading opens the file for the later market date and so lengthens it, although no day is
    // written here.
    ASSERT_EQ(acc_load_chart(), 0);
    // Trading index 365 lies in block 365 / 20 + 2 = 20: the file reaches its end.
    EXPECT_GT(folder.read("ACCESS.DAT").size(), before);
    EXPECT_EQ(folder.read("ACCESS.DAT").size(), 20u * 512u);
    // The day written before the file grew must keep its values, and the added day 165 reads as
    // zero.
    EXPECT_EQ(zuzeza_series.stocks[150], 5);
    EXPECT_EQ(zuzeza_series.percent[2][150], 100);
    EXPECT_EQ(zuzeza_series.stocks[165], 0);
}

}  // namespace
