#include "charts/series/compare_loader.h"

#include <gtest/gtest.h>

#include "price_file_fixture.h"

using namespace price_fixture;

namespace {

// The charted ticker: a close of 50.25 on every bar up to the newest day.
ChartSeries chart_up_to(DayNumber newest) {
    ChartSeries s;
    s.close.fill(50.25f);
    s.day[chart_days - 1] = newest;
    return s;
}

}  // namespace

TEST(CompareLoader, AnIndexEndingTenDaysEarlyLeavesTheTopSlotsEmpty) {
    DataFolder data;
    data.folder.write("TICK/SPX.DTA", ticker_file(40, "", ""));
    const ChartSeries s = chart_up_to(trading_day(50));  // ten trading days after the index's last
    CompareSeries c;
    ind_calc_relative_strength_line("SPX", 0, chart_days, s, c);
    for (int k = 428; k < chart_days; ++k) {
        EXPECT_EQ(c.close[k], 0.0f) << k;
        EXPECT_EQ(c.rs[k], 100.0f) << k;
    }
    EXPECT_FLOAT_EQ(c.close[427], close_of(40));
    EXPECT_FLOAT_EQ(c.high[427 - 180], close_of(40) + 1.0f);
    EXPECT_FLOAT_EQ(c.low[427 - 180], close_of(40) - 1.0f);
    // Presidents' Day (trading index 30) is a holiday and takes no slot.
    EXPECT_FLOAT_EQ(c.close[418], close_of(31));
    EXPECT_FLOAT_EQ(c.close[417], close_of(29));
    // The line is 100 on the index's first day (trading index 0, slot 388), then the chart's close over the
    // index's, relative to that day: (50.25 / 50.25) / (50.25 / 10.25) * 100 at index 40.
    EXPECT_EQ(c.close[387], 0.0f);
    EXPECT_FLOAT_EQ(c.close[388], close_of(0));
    EXPECT_EQ(c.rs[388], 100.0f);
    EXPECT_FLOAT_EQ(c.rs[427], 10.25f / 50.25f * 100.0f);
}

TEST(CompareLoader, WithoutAPriceFileTheLineIsFlat) {
    DataFolder data;
    const ChartSeries s = chart_up_to(trading_day(50));
    CompareSeries c;
    c.close.fill(7.0f);
    c.high.fill(7.0f);
    EXPECT_EQ(ind_load_compare_history("NONE", chart_days, 0, s.day[437], c.high, c.low, c.close), -1);
    ind_calc_relative_strength_line("NONE", 0, chart_days, s, c);
    for (int k = 0; k < chart_days; ++k) {
        EXPECT_EQ(c.close[k], 0.0f);
        EXPECT_EQ(c.rs[k], 100.0f);
    }
    EXPECT_EQ(c.high[100], 0.0f);
    c.rs.fill(3.0f);
    ind_calc_relative_strength_line("", 0, chart_days, s, c);
    EXPECT_EQ(c.rs[200], 100.0f) << "no symbol: flat too";
}
