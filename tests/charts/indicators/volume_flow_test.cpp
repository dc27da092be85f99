#include "charts/indicators/volume_flow.h"

#include <gtest/gtest.h>

#include "series_fixture.h"

TEST(VolumeAccumPct, SlidesItsWindowAndCountsTheVolumeOfRangelessDays) {
    ChartSeries s;                              // days without a high or low are left out
    set_day(s, 179, 12.0f, 10.0f, 12.0f, 100);  // at the high: flow +100
    set_day(s, 180, 12.0f, 10.0f, 10.0f, 300);  // at the low: flow -300
    set_day(s, 181, 11.0f, 11.0f, 11.0f, 100);  // no range: flow 0, its volume still counts
    IndicatorSeries out;
    ind_calc_volume_accum_pct(2, 182, out, s.high, s.low, s.close, s.volume);
    // Day 180: (100 - 300) / (100 + 300) = -50 %. Day 181 drops day 179: (-300 + 0) / (300 + 100) = -75 %.
    EXPECT_FLOAT_EQ(at_day(out, 180), -50.0f);
    EXPECT_FLOAT_EQ(at_day(out, 181), -75.0f);
}

TEST(MoneyFlowRsi, UnchangedClosesCountAsFallingAndAFalllessWindowRepeats) {
    ChartSeries s;
    const float closes[] = {10.0f, 11.0f, 10.0f, 12.0f, 13.0f};  // days 178 to 182
    for (int j = 0; j < 5; ++j) set_day(s, 178 + j, closes[j], closes[j], closes[j], 100);
    IndicatorSeries out;
    ind_calc_money_flow_rsi(1, 183, out, s.high, s.low, s.close, s.volume);
    // Flow = typical price * volume. Day 180: up 1100, down 1000: 100 - 100 / 2.1. Day 181: down 1000, up 1200.
    // Day 182: no fall in days 181-182, so day 181's value stays.
    EXPECT_FLOAT_EQ(at_day(out, 180), 52.380952f);
    EXPECT_FLOAT_EQ(at_day(out, 181), 54.545455f);
    EXPECT_FLOAT_EQ(at_day(out, 182), 54.545455f);

    ChartSeries rising;
    for (int i = 0; i < chart_days; ++i) set_day(rising, i, 10.0f + i, 10.0f + i, 10.0f + i, 100);
    out.fill(-1.0f);
    ind_calc_money_flow_rsi(10, chart_days, out, rising.high, rising.low, rising.close, rising.volume);
    EXPECT_EQ(at_day(out, 180), 0.0f) << "the first printed day without a fall is 0";
    EXPECT_EQ(at_day(out, 437), 0.0f);
}

TEST(AccumDistribution, StartsAt1000AndAddsVolumeInThousandsByCloseLocation) {
    ChartSeries s;
    set_day(s, 10, 12.0f, 10.0f, 12.0f, 2000);  // +2
    set_day(s, 11, 12.0f, 10.0f, 11.5f, 4000);  // clv 0.5: +2
    set_day(s, 12, 11.0f, 11.0f, 11.0f, 9000);  // no range: nothing
    IndicatorSeries out;
    ind_calc_accum_distribution(chart_days, s.high, s.low, s.close, s.volume, out);
    EXPECT_FLOAT_EQ(at_day(out, 180), 1004.0f);
}

TEST(MoneyFlow, RunningTotalAndItsDifferenceOverThePeriod) {
    ChartSeries s;
    set_day(s, 177, 12.0f, 9.0f, 12.0f, 1000000);   // tp 11, clv 1: +11
    set_day(s, 178, 12.0f, 9.0f, 9.0f, 2000000);    // tp 10, clv -1: -20
    set_day(s, 180, 10.0f, 10.0f, 10.0f, 5000000);  // no range: 0
    set_day(s, 181, 6.0f, 3.0f, 6.0f, 1000000);     // tp 5, clv 1: +5
    IndicatorSeries out, osc;
    ind_calc_money_flow(chart_days, s, indicator_outputs.money_flow_total, out);
    EXPECT_FLOAT_EQ(at_day(out, 180), -9.0f);
    EXPECT_FLOAT_EQ(at_day(out, 181), -4.0f);
    ind_calc_money_flow_osc(3, output_days, indicator_outputs.money_flow_total, osc);
    // Element 0: total[180] - total[177] = -9 - 11; element 1: total[181] - total[178] = -4 - (-9).
    EXPECT_FLOAT_EQ(osc[0], -20.0f);
    EXPECT_FLOAT_EQ(osc[1], 5.0f);
}
