/*
 * Checks that a ticker's chart does not depend on the one computed before it. The chart series,
 * the compare series and the indicator outputs are globals that outlive a chart, so
 * chart_begin_symbol has to run before the next series is loaded and computed.
 */
#include "charts/series/chart_series.h"

#include <gtest/gtest.h>

#include <cstring>

#include "series_fixture.h"
#include "ticker_computations.h"

namespace {

// A ticker listed on day 250: its first 250 indexes hold no data.
ChartSeries young_ticker() {
    ChartSeries s = varied_series(3);
    for (int i = 0; i < 250; ++i) set_day(s, i, 0, 0, 0, 0);
    return s;
}

// Compares bit patterns, so even a NaN equals itself, which == on floats would deny.
bool same_bytes(const IndicatorOutputs& a, const IndicatorOutputs& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST(ChartBeginSymbol, AChartAfterAnotherIsTheChartAlone) {
    chart_begin_symbol();
    chart_series = young_ticker();
    compute_ticker_chart(chart_series, indicator_outputs);
    // A copy is needed, as the next computation overwrites the global outputs.
    const auto alone = std::make_unique<IndicatorOutputs>(indicator_outputs);

    chart_series = varied_series(9);
    compute_ticker_chart(chart_series, indicator_outputs);
    chart_compare.index.close.fill(5.0f);
    chart_begin_symbol();
    EXPECT_EQ(chart_compare.index.close[10], 0.0f);
    chart_series = young_ticker();
    compute_ticker_chart(chart_series, indicator_outputs);
    EXPECT_TRUE(same_bytes(indicator_outputs, *alone));

    // Without the clearing, the moving average's unwritten days 180-198 would keep the other ticker's values.
    chart_series = varied_series(9);
    compute_ticker_chart(chart_series, indicator_outputs);
    chart_series = young_ticker();
    compute_ticker_chart(chart_series, indicator_outputs);
    EXPECT_FALSE(same_bytes(indicator_outputs, *alone));
}
