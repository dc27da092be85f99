#include <gtest/gtest.h>

#include "charts/market/market_series.h"
#include "charts/market/mkt_params.h"
#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "modules/mktscreen/panels/market_pages.h"
#include "modules/mktscreen/program/market_window.h"

namespace {

// The panel is 90 pixels high from 216 to 306: v = 0.75 sits on the bottom line, 1.20 on the top.
TEST(TradersIndexPanel, FixedScaleFromPointSevenFiveToOnePointTwo) {
    const struct {
        float v;
        int y;
    } cases[] = {
        {0.75f, 306},  // 306 - trunc(0 + 0.5)
        {1.20f, 216},  // 306 - trunc(90 + 0.5)
        {1.00f, 256},  // 306 - trunc(0.25 x 90 / 0.45 + 0.5) = 306 - 50
        {0.80f, 296},  // 306 - trunc(10.5)
        {0.50f, 306},  // below the scale: held at the bottom
        {2.00f, 216},  // above it: held at the top
    };
    for (const auto& c : cases) EXPECT_EQ(mscr_traders_index_y(c.v, 216, 90, 306), c.y) << c.v;
}

TEST(TradersIndexPanel, MarkerByLevelThenBySlope) {
    std::array<float, screen_points> v{};
    v.fill(1.0f);
    v[30] = 1.1f;
    v[40] = 0.85f;
    for (int k = 46; k <= 50; ++k) v[k] = 1.0f + 0.01f * static_cast<float>(k - 46);  // rising
    for (int k = 56; k <= 60; ++k) v[k] = 1.0f - 0.01f * static_cast<float>(k - 56);  // falling
    EXPECT_EQ(mscr_traders_index_marker(30, v), MarkerState::up);
    EXPECT_EQ(mscr_traders_index_marker(40, v), MarkerState::down);
    EXPECT_EQ(mscr_traders_index_marker(50, v), MarkerState::upward_wedge);
    EXPECT_EQ(mscr_traders_index_marker(60, v), MarkerState::downward_wedge);
    // A flat run has slope 0, which counts as upward.
    EXPECT_EQ(mscr_traders_index_marker(100, v), MarkerState::upward_wedge);
}

void fill_dow(float close) {
    chart_begin_symbol();
    market_series = MarketSeries{};
    for (int b = 0; b < screen_bars; ++b) {
        chart_series.close[b] = close;
        chart_series.high[b] = close + 1;
        chart_series.low[b] = close - 1;
        chart_series.open[b] = close;
        chart_series.volume[b] = 1000;
    }
}

// Rows 14 of page 1 and 14 of page 2 compute the relative-strength lines against the Dow Jones.
TEST(MarketRows, RelativeStrengthOfAnIndexWithoutDataIsAHundred) {
    fill_dow(100);
    for (int b = 0; b < screen_bars; ++b) market_series.nyse.close[b] = b < 10 ? 0.0f : 50.0f + 0.1f * b;
    mkt_default_params();
    charted_index.index = 2;
    market_page1_rows[13].own();
    market_page2_rows[13].own();
    for (int b = 0; b < screen_bars; ++b) ASSERT_FLOAT_EQ(screen_market_outputs.rs_sp_line[b], 100.0f) << b;
    // The NYSE line is 100 up to its first close, then the ratio scaled to 100 there.
    EXPECT_FLOAT_EQ(screen_market_outputs.rs_nyse_line[5], 100.0f);
    EXPECT_FLOAT_EQ(screen_market_outputs.rs_nyse_line[10], 100.0f);
    EXPECT_NEAR(screen_market_outputs.rs_nyse_line[20], 100.0 * (52.0 / 100) / (51.0 / 100), 1e-3);
}

// The MACDI constants drive MD Osc on page 2: one computation serves both rows.
TEST(MarketRows, MacdiConstantsAlsoChangeTheMdOscillator) {
    fill_dow(100);
    for (int b = 0; b < screen_bars; ++b) chart_series.close[b] = 100.0f + static_cast<float>(b % 17);
    mkt_default_params();
    market_page2_rows[0].shared();
    const float before = screen_market_outputs.macd_histogram[150];
    mkt_params.macd_fast = 5;
    market_page1_rows[0].shared();
    EXPECT_NE(screen_market_outputs.macd_histogram[150], before);
    EXPECT_FLOAT_EQ(screen_market_outputs.macd_histogram[150],
                    screen_market_outputs.macd[150] - screen_market_outputs.macd_signal[150]);
}

// Page 2 shown first after a load: ADX/R computes the Directional Movement before the ADX, so that its marker
// sees a falling market's -DI above its +DI.
TEST(MarketRows, AdxRowShownFirstComputesTheDirectionalMovementToo) {
    fill_dow(100);
    for (int b = 0; b < screen_bars; ++b) {
        chart_series.close[b] = 300.0f - 0.5f * static_cast<float>(b);
        chart_series.high[b] = chart_series.close[b] + 1;
        chart_series.low[b] = chart_series.close[b] - 1;
    }
    mkt_default_params();
    screen_market_outputs = MarketOutputs{};
    RecomputeFlags flags;
    std::array<ValueCell, selectable_rows> cells{};
    cscr_value_page(market_page2_rows, 1, {150, true, false, false}, flags, cells);
    EXPECT_LT(screen_market_outputs.directional_movement[150], 0.0f);
    ASSERT_TRUE(cells[1].has_marker);
    EXPECT_TRUE(cells[1].marker == MarkerState::down || cells[1].marker == MarkerState::downward_wedge);
}

TEST(ChartedIndexArrays, AveragesSeededWithTheSecondCloseAndPercentagesOfTheEsa) {
    fill_dow(100);
    for (int b = 0; b < screen_bars; ++b) {
        market_series.sp500.close[b] = 200;
        market_series.sp500.high[b] = 210;
        market_series.sp500.low[b] = 190;
    }
    market_series.sp500.close[181] = 220;
    mscr_compute_index(1, screen_bars);
    const ChartedIndex& c = charted_index;
    EXPECT_EQ(c.index, 1);
    EXPECT_FLOAT_EQ(c.esa[0], 200.0f);
    EXPECT_FLOAT_EQ(c.close_pct[0], 100.0f);
    // e2 = 0.0725 x 220 + 0.9275 x 200 = 201.45; the high 210 is 104.24 % of it.
    EXPECT_NEAR(c.esa[1], 201.45, 1e-3);
    EXPECT_NEAR(c.close_pct[1], 100 * 220 / 201.45, 1e-3);
    EXPECT_NEAR(c.high_pct[1], 100 * 210 / 201.45, 1e-3);
    EXPECT_STREQ(mscr_index_title(1), "Standard & Poor's 500 Index  ");
    const char* symbols[] = {mscr_index_symbol(0), mscr_index_symbol(1), mscr_index_symbol(2)};
    EXPECT_STREQ(symbols[0], "NYA");
    EXPECT_STREQ(symbols[1], "SPX");
    EXPECT_STREQ(symbols[2], "INDU");
}

// The drawing of the charted index reads chart_series; the Dow Jones comes back when the guard ends.
TEST(ChartedIndexArrays, PricesSwapInForTheDrawingAndBack) {
    fill_dow(100);
    for (int b = 0; b < screen_bars; ++b) market_series.nyse.close[b] = 60;
    mscr_compute_index(0, screen_bars);
    {
        const ChartedPrices charted;
        EXPECT_FLOAT_EQ(chart_series.close[200], 60.0f);
    }
    EXPECT_FLOAT_EQ(chart_series.close[200], 100.0f);
}

DayNumber day(int y, int m, int d) {
    return cal_dmy_to_day(d, m, y);
}

// L walks back 120 days at a time and stops at 1970-09-01 on daily bars; weekly bars land on 1972-11-24.
TEST(MarketWindowEnd, EarlierStopsAtTheStartOfTheMarketHistory) {
    const DayNumber loaded = day(1971, 3, 1);
    DayNumber end = loaded, newest = loaded;
    for (int i = 0; i < 5; ++i) end = newest = mscr_window_end(window_mode::back, end, newest, loaded, 0);
    EXPECT_EQ(end, day(1970, 9, 1));
    EXPECT_EQ(end, -3408);
    EXPECT_EQ(mscr_window_end(window_mode::back, day(1973, 6, 1), day(1973, 6, 1), day(1973, 6, 1), 1), -2593);
    EXPECT_EQ(-2593, day(1972, 11, 24));
    // Within the history a move back is the plain 120 days (2026-06-12 back to 2026-02-12, a Thursday).
    EXPECT_EQ(mscr_window_end(window_mode::back, day(2026, 6, 12), day(2026, 6, 12), day(2026, 6, 12), 0),
              day(2026, 2, 12));
}

}  // namespace

namespace {

double whole_value(int k) {
    const double values[] = {21092.75, -19470.9, 0.4, 1e13};
    return values[k];
}

// The AD Line shows as a whole number, cut toward zero, a negative one in parentheses.
TEST(MarketRows, AdLineShowsAWholeNumber) {
    EXPECT_EQ(market_page1_rows[9].form, ValueForm::whole);
    const ValueRow rows[] = {{"   AD Lne", nullptr, nullptr, false, false, ValueForm::whole, whole_value, nullptr}};
    const char* expected[] = {"    21092", "  (19470)", "        0", "*********"};
    for (int k = 0; k < 4; ++k) {
        RecomputeFlags flags;
        std::array<ValueCell, 1> cells;
        cscr_value_page(rows, 0, {k, true, false, false}, flags, cells);
        EXPECT_EQ(cells[0].text, expected[k]) << k;
    }
}

}  // namespace
