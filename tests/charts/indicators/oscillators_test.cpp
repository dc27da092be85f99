/*
 * Runs each oscillator on a short run of prices chosen so that the expected values can be worked
 * out by hand. The price oscillators read whole chart series and are checked by day from 180 on;
 * the SK and SD averages work on positions in an output series. Outputs are filled with -1 first
 * where a test must tell a written 0 from an untouched slot.
 */
#include "charts/indicators/oscillators.h"

#include <gtest/gtest.h>

#include "series_fixture.h"

TEST(TradingChannel, AveragesStartFromZero) {
    ChartSeries s;
    // High, low and close are equal, so the day's price is 30 however the three are weighted.
    for (int i = 180; i < chart_days; ++i) set_day(s, i, 30.0f, 30.0f, 30.0f, 0);
    IndicatorSeries out;
    ind_calc_trading_channel(3, 1, chart_days, 180, s, out);
    // Factor 0.5 from 0: e = 15, |30 - 15| = 15, dev = 7.5, (30 - 15) / (7.5 * 0.015) = 133.33 (smoothing factor 1).
    // Next day: e = 22.5, d = 7.5, dev = 7.5, 7.5 / 0.1125 = 66.67.
    EXPECT_FLOAT_EQ(at_day(out, 180), 133.333333f);
    EXPECT_FLOAT_EQ(at_day(out, 181), 66.666667f);
}

TEST(Rsi, EachSideIsAveragedOverItsOwnDays) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) s.close[i] = 10.0f;
    s.close[179] = 14.0f;  // up 4
    s.close[180] = 12.0f;  // down 2
    s.close[181] = 12.0f;  // unchanged counts as a fall of 0
    for (int i = 182; i < chart_days; ++i) s.close[i] = 12.0f;
    IndicatorSeries out;
    ind_calc_rsi(3, chart_days, 0, out, s.close);
    // Factor 0.5. Day 179: up 2, down 0; day 180: down 1 (up stays 2): 100 - 100 / 3 = 66.67.
    // Day 181: down 0.5: 100 - 100 / 5 = 80.
    EXPECT_FLOAT_EQ(at_day(out, 180), 66.666667f);
    EXPECT_FLOAT_EQ(at_day(out, 181), 80.0f);
}

TEST(Rsi, StaysZeroWhileNothingFell) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) s.close[i] = 10.0f + i;
    IndicatorSeries out;
    out.fill(-1.0f);
    ind_calc_rsi(7, chart_days, 0, out, s.close);
    // Without a fall there is nothing to divide by, and the result is 0 here, not 100.
    for (int d = 180; d < chart_days; ++d) EXPECT_EQ(at_day(out, d), 0.0f) << d;
}

TEST(Stochastic, CloseWithinTheWindowsRange) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 11.0f, 9.0f, 10.0f, 0);
    // This high counts for day 180 alone among the checked days; on day 181 it has left the window
    // of three.
    set_day(s, 178, 14.0f, 9.0f, 10.0f, 0);
    // The close lies above its own day's high, which shows that the range is taken from highs and
    // lows and not from closes.
    set_day(s, 180, 11.0f, 8.0f, 12.0f, 0);
    IndicatorSeries out;
    ind_calc_stochastic(3, chart_days, out, s.high, s.low, s.close);
    // Days 178-180: highest 14, lowest 8: (12 - 8) / 6 * 100. Day 181 (179-181): 11 and 8: (10 - 8) / 3 * 100.
    // Day 183 (181-183): 11 and 9: 50.
    EXPECT_FLOAT_EQ(at_day(out, 180), 66.666667f);
    EXPECT_FLOAT_EQ(at_day(out, 181), 66.666667f);
    EXPECT_FLOAT_EQ(at_day(out, 183), 50.0f);
}

TEST(Stochastic, FlatPricesGiveZero) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 10.0f, 10.0f, 10.0f, 0);
    IndicatorSeries out;
    out.fill(-1.0f);
    ind_calc_stochastic(21, chart_days, out, s.high, s.low, s.close);
    // The highest and lowest price are the same, so the range is 0 and must not become the
    // divisor.
    for (int d = 180; d < chart_days; ++d) EXPECT_EQ(at_day(out, d), 0.0f) << d;
}

TEST(SkSd, StartsAtPositionsTenAndTwenty) {
    IndicatorSeries k, sk, sd, diff;
    for (int p = 0; p < output_days; ++p) k[p] = static_cast<float>(p);
    sk.fill(-1.0f);
    sd.fill(-1.0f);
    ind_calc_sk_sd(3, output_days, k, sk, sd, diff);
    // SK = (p + p - 1 + p - 2) / 3 = p - 1; SD = the same over SK = p - 2.
    EXPECT_EQ(sk[9], -1.0f);
    EXPECT_FLOAT_EQ(sk[10], 9.0f);
    EXPECT_FLOAT_EQ(sk[100], 99.0f);
    EXPECT_EQ(sd[19], -1.0f);
    // SD at 20 averages SK at 18 to 20: (17 + 18 + 19) / 3 = 18. Position 19 keeps its mark.
    EXPECT_FLOAT_EQ(sd[20], 18.0f);
    EXPECT_FLOAT_EQ(diff[200], 1.0f);
}
