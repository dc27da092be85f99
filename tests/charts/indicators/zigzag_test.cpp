#include "charts/indicators/zigzag.h"

#include <gtest/gtest.h>

#include "series_fixture.h"

TEST(ZigZag, TurnsAtTheThresholdsAndFollowsTheExtremes) {
    ChartSeries s;
    const float closes[] = {10.00f, 10.50f, 11.00f, 11.55f, 11.60f, 11.30f, 11.00f, 10.50f, 10.00f};
    for (int i = 0; i < chart_days; ++i) s.close[i] = 10.0f;
    for (int p = 0; p < 9; ++p) s.close[180 + p] = closes[p];
    IndicatorSeries out;
    ind_calc_zigzag(5, chart_days, output_days, s.close, out);
    // Rise threshold from 10.00: 10.00 * 0.05 + 1 + 10.00 = 11.50, passed at position 3, followed up to 11.60.
    // Fall threshold from 11.60: 0.95 * 11.60 = 11.02, passed at 11.00, followed down to 10.00 at position 8.
    // The line joins (0, 10.00), (4, 11.60), (8, 10.00) and the last close, in steps of 0.40.
    const float expected[] = {10.0f, 10.4f, 10.8f, 11.2f, 11.6f, 11.2f, 10.8f, 10.4f, 10.0f, 10.0f};
    for (int p = 0; p < 10; ++p) EXPECT_NEAR(out[p], expected[p], 1e-5) << "position " << p;
    EXPECT_FLOAT_EQ(out[257], 10.0f);
}

TEST(ZigZag, AddsOnePriceUnitOnTheRisingSideOnly) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) s.close[i] = 2.0f;
    // 15 percent of 2.00 is 0.30, but a rise must pass 2.00 + 0.30 + 1 = 3.30.
    s.close[181] = 3.0f;
    IndicatorSeries out;
    ind_calc_zigzag(15, chart_days, output_days, s.close, out);
    // No turn: the line runs straight from 2.00 at position 0 to 2.00 at the end.
    EXPECT_FLOAT_EQ(out[1], 2.0f);
    // A fall needs only the percent: 0.85 * 2.00 = 1.70.
    s.close[181] = 1.6f;
    ind_calc_zigzag(15, chart_days, output_days, s.close, out);
    EXPECT_FLOAT_EQ(out[1], 1.6f);
}

TEST(ZigZag, AFlatSeriesIsAFlatLine) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) s.close[i] = 7.5f;
    IndicatorSeries out;
    out.fill(-1.0f);
    ind_calc_zigzag(5, chart_days, output_days, s.close, out);
    for (int p = 0; p < output_days; ++p) EXPECT_EQ(out[p], 7.5f) << p;
}
