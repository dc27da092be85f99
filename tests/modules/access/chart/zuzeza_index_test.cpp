#include <gtest/gtest.h>

#include <cstddef>

#include "charts/market/mkt_params.h"
#include "modules/access/chart/zuzeza_rows.h"
#include "modules/access/chart/zuzeza_series.h"

namespace {

// Every counter at base + step x k with stocks on every day; counter 5 (trend down) stays 0 and counter 16 (new
// lows) too, so the trend-code and HILO21 votes follow the others.
void fill(float base, float step) {
    acc_clear_chart();
    ZuzezaSeries& z = zuzeza_series;
    for (size_t k = 0; k < screen_points; ++k) {
        z.stocks[k] = 40;
        for (int i = 1; i <= zuzeza_counters; ++i) {
            const float v = base + step * static_cast<float>(k % 50);
            z.percent[static_cast<size_t>(i)][k] = static_cast<int16_t>(i == 5 || i == 16 ? 0 : v);
        }
    }
    acc_refresh_float_series();
}

TEST(ZuzezaVotes, FifteenStrongVotesMakeAHundred) {
    fill(20, 1);  // rising: 3 up from every series; counter 4 minus counter 5 is above 10
    acc_calc_index({});
    int up = -1, down = -1;
    acc_votes(30, up, down);
    EXPECT_EQ(up, 100);
    EXPECT_EQ(down, 0);
    // Falling series: strong down votes, and a trend-code difference above 10 still votes 3 up.
    fill(80, -1);
    acc_calc_index({});
    acc_votes(30, up, down);
    EXPECT_EQ(up, 7);     // 3 x 100 / 45 + 0.5
    EXPECT_EQ(down, 93);  // 42 x 100 / 45 + 0.5
}

TEST(ZuzezaVotes, ASeriesVotesByItsChangeAndItsFiveDaySlope) {
    acc_clear_chart();
    zuzeza_series.stocks.fill(1);
    // The vote at element 4; the slope of the five values by hand: (5 sum(x v) - 15 sum(v)) / 50.
    const struct {
        float v[5];
        int vote;
    } cases[] = {
        {{1, 2, 3, 4, 5}, 3},   // rose, slope 1
        {{5, 4, 3, 2, 3}, 1},   // rose, slope -0.6
        {{9, 8, 7, 6, 5}, -3},  // fell, slope -1
        {{5, 6, 7, 8, 4}, -1},  // fell, slope 0
        {{1, 1, 1, 1, 0}, -3},  // fell, slope -0.2
        {{1, 2, 3, 4, 4}, 1},   // unchanged, slope 0.8
        {{4, 4, 4, 4, 4}, -1},  // unchanged, slope 0
    };
    for (const auto& c : cases) {
        ScreenSeries x{};
        for (size_t i = 0; i < 5; ++i) x[i] = c.v[i];
        EXPECT_EQ(acc_series_vote(4, x, false), c.vote) << c.v[3] << " to " << c.v[4];
        EXPECT_EQ(acc_series_vote(4, x, true), c.vote) << c.v[3] << " to " << c.v[4];
    }
    zuzeza_series.stocks[4] = 0;
    const ScreenSeries rising{1, 2, 3, 4, 5};
    EXPECT_EQ(acc_series_vote(4, rising, false), 0);
}

TEST(ZuzezaVotes, TheTrendCodeVoteLooksAtTheDifferenceThenTheUpSlope) {
    acc_clear_chart();
    const struct {
        int16_t up[3], down;
        int vote;
    } cases[] = {
        {{0, 0, 40}, 29, 3},                             // 11 more up than down
        {{0, 0, 20}, 30, 1},                             // -10 is not enough: the up percentage rose
        {{30, 20, 10}, 31, -3}, {{30, 20, 10}, 15, -1},  // difference -5, falling up percentage
        {{10, 10, 10}, 5, 1},                            // difference 5, flat: a slope of 0 votes up
    };
    for (const auto& c : cases) {
        for (size_t k = 0; k < 3; ++k) zuzeza_series.percent[4][k] = c.up[k];
        zuzeza_series.percent[5][2] = c.down;
        acc_refresh_float_series();
        EXPECT_EQ(acc_trend_code_vote(2), c.vote) << c.up[2] << " - " << c.down;
    }
}

TEST(ZuzezaIndex, HiloSmoothsNewHighsLessNewLowsAndIsZeroWithoutStocks) {
    acc_clear_chart();
    ZuzezaSeries& z = zuzeza_series;
    const int16_t highs[] = {10, 20, 40, 30}, lows[] = {0, 0, 5, 10}, stocks[] = {3, 3, 0, 3};
    for (size_t k = 0; k < 4; ++k) z.percent[15][k] = highs[k], z.percent[16][k] = lows[k], z.stocks[k] = stocks[k];
    acc_refresh_float_series();
    acc_calc_hilo(3);  // f = 0.5
    EXPECT_FLOAT_EQ(z.hilo[0], 10.0f);
    EXPECT_FLOAT_EQ(z.hilo[1], 15.0f);  // 10 x 0.5 + 20 x 0.5
    EXPECT_FLOAT_EQ(z.hilo[2], 0.0f);
    EXPECT_FLOAT_EQ(z.hilo[3], 10.0f);  // 0 x 0.5 + 20 x 0.5
}

TEST(ZuzezaIndex, TheIndexLinesSmoothTheVoteDifferenceFromDayFive) {
    fill(20, 1);  // U - D = 100 on every day from 5 on
    ZuzezaSeries& z = zuzeza_series;
    acc_calc_index({.smooth1 = 3, .smooth2 = 3, .hilo_days = 39});  // both factors 0.5
    for (size_t k = 0; k <= 4; ++k) EXPECT_EQ(z.index_line[k], 0.0f) << k;
    EXPECT_FLOAT_EQ(z.index_line[5], 50.0f);
    EXPECT_FLOAT_EQ(z.signal_line[5], 25.0f);
    EXPECT_FLOAT_EQ(z.index_line[6], 75.0f);
    EXPECT_FLOAT_EQ(z.signal_line[6], 50.0f);
    // A slower first constant: factor 2 / 11.
    acc_calc_index({.smooth1 = 10, .smooth2 = 3, .hilo_days = 39});
    EXPECT_FLOAT_EQ(z.index_line[5], 100.0f * 2 / 11);
    EXPECT_LT(z.index_line[6], 75.0f);
}

TEST(ZuzezaIndex, AStoredConstantOfZeroIsUsedAsItStands) {
    fill(20, 1);  // U - D = 100 on every day from 5 on
    ZuzezaSeries& z = zuzeza_series;
    mkt_default_params();
    mkt_params.smooth1 = 0;  // factor 2 / (0 + 1) = 2
    mkt_params.smooth2 = 3;  // factor 0.5
    const ZuzezaConstants c = acc_screen_constants();
    EXPECT_EQ(c.smooth1, 0);
    acc_calc_index(c);
    // Day 5: 0 x (1 - 2) + 100 x 2 = 200, signal 0 x 0.5 + 200 x 0.5 = 100; day 6: 200 x -1 + 200 = 0, signal 50.
    EXPECT_FLOAT_EQ(z.index_line[5], 200.0f);
    EXPECT_FLOAT_EQ(z.signal_line[5], 100.0f);
    EXPECT_FLOAT_EQ(z.index_line[6], 0.0f);
    EXPECT_FLOAT_EQ(z.signal_line[6], 50.0f);
    mkt_default_params();
}

TEST(ZuzezaIndex, ADayWithoutStocksHasOnlyTheTrendVoteAndDownMarkers) {
    fill(20, 1);
    ZuzezaSeries& z = zuzeza_series;
    z.stocks[40] = 0;
    for (int i = 1; i <= zuzeza_counters; ++i) z.percent[static_cast<size_t>(i)][40] = 0;
    acc_refresh_float_series();
    acc_calc_index({.smooth1 = 3, .smooth2 = 3, .hilo_days = 39});
    int up = -1, down = -1;
    acc_votes(40, up, down);
    // Counter 4 minus counter 5 is 0, and counter 4 fell to 0 with a falling slope: 1 down.
    EXPECT_EQ(up, 0);
    EXPECT_EQ(down, 2);  // 1 x 100 / 45 + 0.5
    EXPECT_EQ(z.index_line[40], 0.0f);
    EXPECT_EQ(z.signal_line[40], 0.0f);
    EXPECT_EQ(z.hilo[40], 0.0f);
    // The next day starts again from 0. Its series rose from 0 but slope down over the gap (1 up each), and the
    // trend-code difference of 61 votes 3 up: 17 votes, 38 %, of which the line takes half.
    EXPECT_FLOAT_EQ(z.index_line[41], 19.0f);
    for (int row = 1; row <= 15; ++row) {
        EXPECT_EQ(acc_row_marker(row, 40), MarkerState::full_down) << row;
        const MarkerColours colours = cscr_marker_colours(acc_row_marker(row, 40));
        EXPECT_EQ(colours.a, 233);
        EXPECT_EQ(colours.b, 233);
    }
}

TEST(ZuzezaIndex, RowMarkersFollowTheRowsVotes) {
    fill(20, 1);
    acc_calc_index({});
    // Rising everywhere: every vote row is strong up; the index line is above its signal line and rising.
    for (int row = 2; row <= 15; ++row) EXPECT_EQ(acc_row_marker(row, 15), MarkerState::full_up) << row;
    EXPECT_EQ(acc_row_marker(1, 15), MarkerState::up);
    const struct {
        int vote;
        MarkerState state;
    } cases[] = {{3, MarkerState::full_up},
                 {1, MarkerState::upward_wedge},
                 {-1, MarkerState::downward_wedge},
                 {-3, MarkerState::full_down}};
    for (const auto& c : cases) EXPECT_EQ(acc_vote_marker(c.vote), c.state) << c.vote;
    EXPECT_EQ(cscr_marker_colours(MarkerState::upward_wedge).a, 234);
    EXPECT_EQ(cscr_marker_colours(MarkerState::upward_wedge).b, 232);
}

}  // namespace
