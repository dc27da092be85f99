#include "charts/indicators/directional_movement.h"

#include <gtest/gtest.h>

#include "series_fixture.h"

TEST(TrueRange, ReachesToThePreviousClose) {
    const struct { float high, low, previous, expected; } cases[] = {{12, 10, 11, 2}, {12, 10, 8, 4}, {12, 10, 15, 5}};
    for (const auto& c : cases) EXPECT_EQ(ind_true_range(c.high, c.low, c.previous), c.expected) << c.previous;
}

namespace {

// Day 179: 11 / 9 / 10. Day 180: up 1 to 12 / 10, close 10. Day 181: an inside bar 11.5 / 10.5, close 11.
ChartSeries trend_days() {
    ChartSeries s;
    set_day(s, 179, 11.0f, 9.0f, 10.0f, 0);
    set_day(s, 180, 12.0f, 10.0f, 10.0f, 0);
    set_day(s, 181, 11.5f, 10.5f, 11.0f, 0);
    return s;
}

}  // namespace

TEST(DirectionalMovement, AnInsideBarOnlyDecaysTheAverages) {
    const ChartSeries s = trend_days();
    IndicatorSeries dm, adx, adxr;
    ind_calc_directional_movement(2, 0, 182, 180, s.high, s.low, s.close, {dm, adx, adxr});
    // Day 180: TR 2, +DM 1: +DI 50, -DI 0. Day 181: TR = 2 - 1 + 1.5 = 2.5, +DM = 1 - 0.5 = 0.5: +DI 20.
    EXPECT_FLOAT_EQ(at_day(dm, 180), 50.0f);
    EXPECT_FLOAT_EQ(at_day(dm, 181), 20.0f);
}

TEST(DirectionalMovement, EqualMovesCountAsDown) {
    ChartSeries s;
    set_day(s, 179, 11.0f, 9.0f, 10.0f, 0);
    set_day(s, 180, 12.0f, 8.0f, 10.0f, 0);  // up 1 and down 1
    IndicatorSeries dm, adx, adxr;
    ind_calc_directional_movement(2, 0, 181, 180, s.high, s.low, s.close, {dm, adx, adxr});
    // TR 4, -DM 1: -DI 25.
    EXPECT_FLOAT_EQ(at_day(dm, 180), -25.0f);
}

TEST(DirectionalMovement, AdxSmoothsUpFromZeroWhenStartingLate) {
    const ChartSeries s = trend_days();
    IndicatorSeries dm, adx, adxr;
    ind_calc_directional_movement(2, 1, 182, 180, s.high, s.low, s.close, {dm, adx, adxr});
    // DX is 100 on both days (-DI 0): ADX (0 + 100) / 2 = 50, then (50 + 100) / 2 = 75;
    // ADXR averages with the ADX of n - 1 = 1 day before: (50 + 0) / 2, (75 + 50) / 2.
    EXPECT_FLOAT_EQ(at_day(adx, 180), 50.0f);
    EXPECT_FLOAT_EQ(at_day(adxr, 180), 25.0f);
    EXPECT_FLOAT_EQ(at_day(adx, 181), 75.0f);
    EXPECT_FLOAT_EQ(at_day(adxr, 181), 62.5f);
}

TEST(DirectionalMovement, AdxFromTheStartOpensWithThePlainAverage) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 10.0f + i, 9.0f + i, 9.5f + i, 0);
    IndicatorSeries dm, adx, adxr;
    ind_calc_directional_movement(2, 1, chart_days, 1, s.high, s.low, s.close, {dm, adx, adxr});
    // A steady rise: -DI 0 and DX 100 every day, so the opening average and all that follows are 100.
    EXPECT_FLOAT_EQ(at_day(adx, 180), 100.0f);
    EXPECT_FLOAT_EQ(at_day(adxr, 437), 100.0f);
}
