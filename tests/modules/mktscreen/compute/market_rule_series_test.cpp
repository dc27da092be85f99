/*
 * Checks the market rule calculations against small hand-made price histories. Each test starts a
 * fresh symbol, fills the shared chart arrays by bar number, runs a calculation and reads its
 * results by day. The moving average tests pass in their own result struct, while the flat market
 * test reads the shared one. Setup must come before the calculation, since bars left unfilled
 * count as having no close.
 */
#include <gtest/gtest.h>

#include "charts/market/market_series.h"
#include "charts/series/chart_series.h"
#include "modules/mktscreen/compute/market_rule_series.h"

namespace {

// Both ends are included, and only the close is set.
void closes(float value, int from, int to) {
    for (int b = from; b <= to; ++b) chart_series.close[b] = value;
}

TEST(MarketDowEsa, AveragesPercentAndOscillatorByHand) {
    chart_begin_symbol();
    // Result 0 belongs to bar 180, so the step to 110 at bar 181 first shows in result 1.
    closes(100, 0, 180);
    closes(110, 181, 182);
    MarketRuleSeries out{};
    mkt_calc_dow_esa(screen_bars, out);
    EXPECT_FLOAT_EQ(out.esa[0], 100.0f);
    EXPECT_FLOAT_EQ(out.close_pct[0], 100.0f);
    EXPECT_EQ(out.esa_trend[0], 1);
    // e2 = 0.0725 x 110 + 0.9275 x 100; e1 = 0.18 x 110 + 0.82 x 100; e3 = 0.04 x 110 + 0.96 x 100.
    EXPECT_NEAR(out.esa[1], 100.725, 1e-4);
    EXPECT_NEAR(out.close_pct[1], 110 / 100.725 * 100, 1e-4);
    EXPECT_NEAR(out.oscillator[1], 100 * (101.8 / 100.4 - 1), 1e-4);
    // Day 2: slope a = 66 after 71, change b = 0.1 x (10000 x -5 / 101.397) + 0.9 x 704 = 584, so the trend
    // stays 1; a plain change of -5 would have called it 2.
    EXPECT_EQ(out.esa_trend[1], 1);
    EXPECT_EQ(out.esa_trend[2], 1);
}

TEST(MarketDowEsa, LeadingBarsWithoutACloseWaitAtTheNextClose) {
    chart_begin_symbol();
    // Bar 190 is result 10 and the gap at bar 200 is result 20.
    closes(100, 190, 199);
    closes(100, 201, screen_bars - 1);
    MarketRuleSeries out{};
    mkt_calc_dow_esa(screen_bars, out);
    EXPECT_FLOAT_EQ(out.esa[8], 0.0f);
    // The average is seeded at the first close, 100, one place before that bar's own result.
    EXPECT_FLOAT_EQ(out.esa[9], 100.0f);
    EXPECT_FLOAT_EQ(out.close_pct[8], 100.0f);
    EXPECT_EQ(out.esa_trend[8], 1);
    EXPECT_FLOAT_EQ(out.esa[10], 100.0f);
    // A later bar without a close writes nothing.
    EXPECT_FLOAT_EQ(out.esa[20], 0.0f);
    EXPECT_FLOAT_EQ(out.close_pct[20], 0.0f);
    EXPECT_FLOAT_EQ(out.esa[21], 100.0f);
}

TEST(MarketRuleSeries, AFlatMarketFiresNoBreadthRule) {
    chart_begin_symbol();
    market_series = MarketSeries{};
    for (int b = 0; b < screen_bars; ++b) {
        // Closes alternate between 99 and 101, so prices move without drifting.
        chart_series.close[b] = 100.0f + (b % 2 ? 1.0f : -1.0f);
        chart_series.high[b] = chart_series.close[b] + 1;
        chart_series.low[b] = chart_series.close[b] - 1;
        chart_series.volume[b] = 1000;
        // Equal advances and declines make every daily difference zero, which keeps the oscillator
        // at exactly 0.
        market_series.breadth.advances[b] = market_series.breadth.declines[b] = 500;
        market_series.breadth.up_volume[b] = market_series.breadth.down_volume[b] = 1000;
    }
    mkt_calc_rule_series(screen_bars, 1);
    for (int d = 20; d <= 165; ++d) {
        EXPECT_FLOAT_EQ(mkt_rule_series.ad_osc[d], 0.0f) << d;
        EXPECT_GE(mkt_rule_series.trend[d], 1) << d;
        EXPECT_LE(mkt_rule_series.trend[d], 5) << d;
        EXPECT_GE(mkt_rule_series.esa_trend[d], 1) << d;
        EXPECT_LE(mkt_rule_series.esa_trend[d], 6) << d;
    }
    EXPECT_FLOAT_EQ(mkt_rule_series.obv[0], 1000.0f);
}

}  // namespace
