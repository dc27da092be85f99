/*
 * Checks the moving average, Bollinger bands, MACD and exponential average against values worked
 * out by hand, reading the results by day. Closes that a test does not set count as days without
 * data, which is how the short histories and the seed days are made. Where it matters whether a
 * day is written at all, the output is filled with -1 beforehand.
 */
#include "charts/indicators/price_averages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "series_fixture.h"

TEST(MovingAverage, DividesByThePeriodFromDay199On) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) s.close[i] = static_cast<float>(i);
    IndicatorSeries out;
    out.fill(-1.0f);
    ind_calc_moving_average(3, chart_days, s.close, 200, out);
    // Day 199: (199 + 198 + 197) / 3 = 198.
    EXPECT_FLOAT_EQ(at_day(out, 199), 198.0f);
    // With the day number as the close, a three-day average is the day before: (300 + 299 + 298) /
    // 3 = 299.
    EXPECT_FLOAT_EQ(at_day(out, 300), 299.0f);
    EXPECT_FLOAT_EQ(at_day(out, 437), 436.0f);
    for (int d = 180; d < 199; ++d) EXPECT_EQ(at_day(out, d), -1.0f) << "day " << d << " is not written";
}

TEST(MovingAverage, AShortHistoryDividesByTheDaysItHas) {
    ChartSeries s;
    s.close[250] = 10.0f;
    s.close[251] = 20.0f;
    s.close[252] = 30.0f;
    s.close[253] = 40.0f;
    IndicatorSeries out;
    out.fill(-1.0f);
    // The end is exclusive: 254 makes day 253 the last one computed.
    ind_calc_moving_average(3, 254, s.close, 200, out);
    // 10 / 1, (10 + 20) / 2, (10 + 20 + 30) / 3, (20 + 30 + 40) / 3; days without data show 0.
    EXPECT_FLOAT_EQ(at_day(out, 250), 10.0f);
    EXPECT_FLOAT_EQ(at_day(out, 251), 15.0f);
    EXPECT_FLOAT_EQ(at_day(out, 252), 20.0f);
    EXPECT_FLOAT_EQ(at_day(out, 253), 30.0f);
    // The 0 is written over the -1, so a day without data is shown as 0 and not skipped.
    EXPECT_EQ(at_day(out, 249), 0.0f);
}

TEST(BollingerBands, HalfWidthIsTheDeviationFromEachDaysOwnAverage) {
    ChartSeries s;
    // Alternating closes give any two neighbouring days the average 11, so the deviation is the
    // same on each day.
    for (int i = 0; i < chart_days; ++i) s.close[i] = i % 2 ? 12.0f : 10.0f;
    IndicatorSeries avg, half;
    ind_calc_bollinger_bands(2, 2.0f, chart_days, s.close, avg, half);
    // Two-day average 11, each day 1 away: squared deviations 1 + 1 over n - 1 = 1 day, sqrt(2) times the width 2.
    EXPECT_FLOAT_EQ(at_day(avg, 300), 11.0f);
    EXPECT_FLOAT_EQ(at_day(half, 300), static_cast<float>(std::sqrt(2.0) * 2.0));
}

TEST(BollingerBands, AOneDayPeriodHasNoWidthAndAveragesTheDayItself) {
    const ChartSeries s = varied_series();
    IndicatorSeries avg, half;
    avg.fill(-1.0f);
    half.fill(-1.0f);
    // With a period of 1 the divisor n - 1 would be 0, so the width has to come out as 0 instead.
    ind_calc_bollinger_bands(1, 2.0f, chart_days, s.close, avg, half);
    for (int d = 180; d < chart_days; ++d) {
        EXPECT_EQ(at_day(half, d), 0.0f) << d;
        EXPECT_FLOAT_EQ(at_day(avg, d), s.close[d]) << d;
    }
}

TEST(Macd, StepFromTheSeedDay) {
    ChartSeries s;
    s.close[179] = 10.0f;
    for (int i = 180; i < chart_days; ++i) s.close[i] = 20.0f;
    IndicatorSeries macd, signal, hist;
    ind_calc_macd(1, 3, 1, chart_days, 180, s.close, macd, signal, hist);
    // Fast factor 1 follows the input; slow factor 0.5: 15 then 17.5; signal factor 1 follows the MACD.
    EXPECT_FLOAT_EQ(at_day(macd, 180), 5.0f);
    EXPECT_FLOAT_EQ(at_day(signal, 180), 5.0f);
    EXPECT_FLOAT_EQ(at_day(hist, 180), 0.0f);
    EXPECT_FLOAT_EQ(at_day(macd, 181), 2.5f);
}

TEST(Macd, EqualFastAndSlowGiveZeroLines) {
    const ChartSeries s = varied_series();
    IndicatorSeries macd, signal, hist;
    macd.fill(-1.0f);
    ind_calc_macd(12, 12, 9, chart_days, 101, s.close, macd, signal, hist);
    for (int d = 180; d < chart_days; ++d) {
        // Both averages take the same steps, so their difference is exactly 0 and needs no
        // tolerance.
        EXPECT_EQ(at_day(macd, d), 0.0f);
        EXPECT_EQ(at_day(signal, d), 0.0f);
        EXPECT_EQ(at_day(hist, d), 0.0f);
    }
}

TEST(Ema, SeedsWithTheFirstPositiveValueAndLeavesItsDayOut) {
    ChartSeries s;
    // The search starts at day 101 and passes over the zeros, so this close becomes the seed. It
    // is not averaged in itself: the first step is day 180, (10 + 20) / 2 = 15.
    s.close[179] = 10.0f;
    for (int i = 180; i < chart_days; ++i) s.close[i] = 20.0f;
    IndicatorSeries out;
    out.fill(-1.0f);
    ind_calc_ema(3, chart_days, 101, s.close, out);
    // Factor 0.5 from the seed 10: 15, 17.5.
    EXPECT_FLOAT_EQ(at_day(out, 180), 15.0f);
    EXPECT_FLOAT_EQ(at_day(out, 181), 17.5f);

    ChartSeries empty;
    out.fill(-1.0f);
    ind_calc_ema(3, chart_days, 101, empty.close, out);
    EXPECT_EQ(at_day(out, 300), -1.0f) << "no positive value: nothing written";
}
