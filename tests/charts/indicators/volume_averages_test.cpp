/*
 * Checks the volume indicators against histories small enough to work out by hand. Prices or
 * volumes are mostly held level, so that averages and running totals reach the changed days with a
 * known value. Where an average is traced its period is 3, which gives the factor 2 / (3 + 1) =
 * 0.5. Results are read through at_day, which turns a day of the history into a place in the
 * output, so 180 is the earliest day that can be checked.
 */
#include "charts/indicators/volume_averages.h"

#include <gtest/gtest.h>

#include "series_fixture.h"

TEST(VolumePriceTrend, AveragesPriceChangeTimesVolumeInThousands) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 0, 0, 10.0f, 1000);
    s.close[180] = 12.0f;  // +2 * 1000 * 0.001 = 2
    IndicatorSeries out;
    ind_calc_volume_price_trend(3, chart_days, 101, s, out);
    // Factor 0.5 from 0: 1, then the fall back to 10 (-2): 0.5 * -2 + 0.5 * 1 = -0.5.
    EXPECT_FLOAT_EQ(at_day(out, 180), 1.0f);
    EXPECT_FLOAT_EQ(at_day(out, 181), -0.5f);
}

TEST(SplitVolume, SignedVolumeAndDaysWithoutVolumeLeaveTheAverage) {
    ChartSeries s;
    // Without volume on the level days the average is still 0 at day 180, so the 2 expected there
    // is 0.5 * 4 alone.
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 0, 0, 10.0f, 0);
    set_day(s, 180, 0, 0, 11.0f, 4000);  // up: +4
    set_day(s, 181, 0, 0, 12.0f, 0);     // no volume: unchanged
    set_day(s, 182, 0, 0, 11.0f, 2000);  // down: -2
    IndicatorSeries out;
    ind_calc_split_volume_ema(3, chart_days, 101, s.close, s.volume, out);
    EXPECT_FLOAT_EQ(at_day(out, 180), 2.0f);
    // Averaging day 181 in as a 0 would give 0.5 * 2 = 1 instead.
    EXPECT_FLOAT_EQ(at_day(out, 181), 2.0f);
    EXPECT_FLOAT_EQ(at_day(out, 182), 0.0f);
}

TEST(VolumeEma, FactorsOfTheThreeKinds) {
    ChartSeries s;
    s.volume[179] = 1000;
    s.volume[180] = 2000;
    const struct {
        int kind;
        float expected;  // after one step from 1000 toward 2000
    } cases[] = {{0, 1500.0f}, {1, 1072.0f}, {2, 1095.0f}};
    for (const auto& c : cases) {
        IndicatorSeries out;
        // Only day 180 is computed, seeded by day 179, so the result shows the factor: 1072 is
        // 1000 + 0.072 * 1000.
        ind_calc_volume_ema(c.kind, 3, 181, 180, s.volume, out);
        EXPECT_NEAR(at_day(out, 180), c.expected, 1e-3) << "kind " << c.kind;
    }
    IndicatorSeries out;
    // An average of volumes cannot be negative, so a -1 still there afterwards shows that nothing
    // was written.
    out.fill(-1.0f);
    ind_calc_volume_ema(3, 3, 181, 180, s.volume, out);
    EXPECT_EQ(at_day(out, 180), -1.0f) << "an unknown kind writes nothing";
}

TEST(VolumeIndexes, ChangesAddAndAnUnchangedVolumeMovesTheNegativeIndex) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 0, 0, 10.0f, 1000);
    s.close[180] = 11.0f;                 // +10 %, volume unchanged: NVI
    set_day(s, 181, 0, 0, 12.1f, 2000);   // +10 %, volume up: PVI
    set_day(s, 182, 0, 0, 13.31f, 3000);  // +10 % again: added, not compounded
    IndicatorSeries pvi, nvi, epvi, envi;
    // The four outputs share one type, so a wrong order would compile and show only in the values.
    ind_calc_volume_indexes(3, chart_days, 101, s.close, s.volume, {pvi, nvi, epvi, envi});
    EXPECT_FLOAT_EQ(at_day(nvi, 180), 110.0f);
    EXPECT_FLOAT_EQ(at_day(pvi, 180), 100.0f);
    // 100 + 10 + 10, where compounding would give 121.
    EXPECT_NEAR(at_day(pvi, 182), 120.0f, 1e-4);
    // Averages with factor 0.5: NVI 100 -> 105; PVI 100, 105, 112.5.
    EXPECT_FLOAT_EQ(at_day(envi, 180), 105.0f);
    EXPECT_NEAR(at_day(epvi, 182), 112.5f, 1e-4);
}

TEST(OnBalanceVolume, RunningTotalInThousandsAndItsPercentForm) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 0, 0, 10.0f, 1000);
    s.close[180] = 11.0f;  // up on 1000: +1
    s.close[181] = 10.0f;  // down on 1000: -1
    IndicatorSeries pct, obv;
    ind_calc_on_balance_volume(2, chart_days, pct, s.close, s.volume, obv);
    EXPECT_FLOAT_EQ(at_day(obv, 180), 1001.0f);
    EXPECT_FLOAT_EQ(at_day(obv, 181), 1000.0f);
    EXPECT_FLOAT_EQ(at_day(obv, 182), 1000.0f);
    // Window 179-180: net +1 (thousand) of 1 + 1000 + 1000 shares: 1 * 1000 / 2001 * 100.
    EXPECT_FLOAT_EQ(at_day(pct, 180), 49.975012f);
    // Window 180-181: +1 - 1 = 0.
    EXPECT_FLOAT_EQ(at_day(pct, 181), 0.0f);
}

TEST(OnBalanceVolume, WithoutCloseChangesStaysAt1000) {
    // The volumes still change daily, so it is the level closes alone that keep the total at 1000.
    ChartSeries s = varied_series();
    for (int i = 0; i < chart_days; ++i) s.close[i] = 20.0f;
    IndicatorSeries pct, obv;
    ind_calc_on_balance_volume(21, chart_days, pct, s.close, s.volume, obv);
    for (int d = 180; d < chart_days; ++d) {
        EXPECT_EQ(at_day(obv, d), 1000.0f) << d;
        EXPECT_EQ(at_day(pct, d), 0.0f) << d;
    }
}

TEST(VolumeOscillator, ADayWithoutVolumeMovesBothAveragesTowardZero) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 0, 0, 10.0f, 5000);
    s.volume[400] = 0;
    IndicatorSeries out;
    // The 25 and 10 act as percents, not days: a ratio of 0 takes 0.25 off one average and 0.10
    // off the other.
    ind_calc_volume_oscillator(25, 10, 0, chart_days, 2, s.close, s.volume, out);
    // The ratio to the long average is 1 every day, so both averages are 1 and the output 0. On the day without
    // volume the ratio is 0: (0.75 - 0.90) * 100 = -15.
    EXPECT_NEAR(at_day(out, 399), 0.0f, 1e-4);
    EXPECT_NEAR(at_day(out, 400), -15.0f, 1e-4);
}
