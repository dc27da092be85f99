#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "charts/indicators/volume_averages.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/slope_lanes.h"
#include "window_fixture.h"

TEST(EsaTrendCode, RawCodeThenTheTurnAgainstTheDayBefore) {
    const struct {
        int slope, change, previous, code;
    } cases[] = {
        {0, 0, 1, 4},      // flat: the first day of an average
        {0, 0, 4, 4},      // and it stays flat
        {-10, -20, 1, 4},  // falling faster
        {-10, -5, 4, 5},   // falling, the fall slowing a little
        {-10, -5, 1, 4},   // ... after a rise
        {-10, 5, 5, 6},    // falling, the fall slowing more
        {-10, 5, 1, 2},    // ... after a rise
        {-10, 5, 3, 1},    // ... after a strong rise
        {-10, 10, 5, 1},   // the fall slowing by at least its size
        {10, 20, 4, 1},    // rising from a fall the day before
        {10, 5, 1, 2},     // rising, the rise growing
        {10, 5, 4, 6},     // ... after a fall
        {10, 5, 6, 1},     // ... after code 6
        {10, -2, 1, 2},    // rising, the rise shrinking by less than 30 %
        {10, -5, 1, 3},    // rising, shrinking by more
        {10, -5, 5, 5},    // ... after a fall
        {10, -5, 6, 4},    // ... after code 6
        {10, -10, 2, 4},   // the rise shrinking by its whole size
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cscr_esa_trend_code(c.slope, c.change, c.previous), c.code)
            << c.slope << " " << c.change << " " << c.previous;
    }
}

TEST(EsaSet, TwoDaysWorkedByHand) {
    flat_window(10.0f);
    chart_series.close[181] = chart_series.close[182] = 20.0f;
    chart_series.high[181] = 22.0f;
    chart_series.low[181] = 19.0f;
    EsaSet e;
    cscr_calc_esa_set(screen_bars, chart_series.close, chart_series.high, chart_series.low, e);
    // Bar 180 and all before: every average at 10, flat, code 4.
    EXPECT_FLOAT_EQ(e.esa[0], 10.0f);
    EXPECT_EQ(e.trend[0], 4);
    EXPECT_FLOAT_EQ(e.close_pct[0], 100.0f);
    // Bar 181: ESA 0.0725 x 20 + 0.9275 x 10 = 10.725, slope 675 hundredths of a percent, change 675: code 2,
    // after code 4 a 6.
    EXPECT_FLOAT_EQ(e.esa[1], 10.725f);
    EXPECT_FLOAT_EQ(e.fast[1], 11.8f);
    EXPECT_FLOAT_EQ(e.slow[1], 10.4f);
    EXPECT_NEAR(e.oscillator[1], (11.8 / 10.4 - 1) * 100, 1e-4);
    EXPECT_NEAR(e.close_pct[1], 20 / 10.725 * 100, 1e-3);
    EXPECT_NEAR(e.high_pct[1], 22 / 10.725 * 100, 1e-3);
    EXPECT_NEAR(e.low_pct[1], 19 / 10.725 * 100, 1e-3);
    EXPECT_EQ(e.trend[1], 6);
    // Bar 182: ESA 11.3974375, slope 589, change -86: a rise shrinking by less than 30 % (code 2), after 6 a 1.
    EXPECT_NEAR(e.esa[2], 11.3974375, 1e-5);
    EXPECT_EQ(e.trend[2], 1);
}

TEST(EsaSet, DaysWithoutACloseHoldNothingOfAnEarlierWindow) {
    EsaSet e;
    e.esa.fill(77.0f);
    e.high_pct.fill(77.0f);
    e.trend.fill(3);
    flat_window(10.0f);
    for (int i = 0; i < 200; ++i) no_data_at(i);
    no_data_at(250);
    cscr_calc_esa_set(screen_bars, chart_series.close, chart_series.high, chart_series.low, e);
    // Before the first close the averages wait at the next day's close (0 until the day before it), with code 1
    // and no percentages.
    EXPECT_FLOAT_EQ(e.esa[5], 0.0f);
    EXPECT_FLOAT_EQ(e.esa[19], 10.0f);
    EXPECT_EQ(e.trend[5], 1);
    EXPECT_FLOAT_EQ(e.high_pct[5], 0.0f);
    // The first close: slope 0, change 0, code 4.
    EXPECT_EQ(e.trend[20], 4);
    EXPECT_FLOAT_EQ(e.high_pct[20], 110.0f);
    // A later day without a close.
    EXPECT_FLOAT_EQ(e.esa[70], 0.0f);
    EXPECT_FLOAT_EQ(e.high_pct[70], 0.0f);
    EXPECT_EQ(e.trend[70], 0);
    EXPECT_FLOAT_EQ(e.esa[71], 10.0f);
}

TEST(DmTrend, CodeTable) {
    const struct {
        float a, h, d, s;
        int code;
    } cases[] = {
        {1, 1, 1, 1, 3},  {1, 1, 1, 0, 2},    {1, 1, -1, 1, 4}, {1, 1, 0, -1, 5},   {1, 0, 1, 1, 3},   {1, -1, 1, 0, 1},
        {1, 0, -1, 1, 1}, {1, -1, -1, -1, 5}, {0, 5, 1, 1, 2},  {-1, -5, 1, -1, 1}, {-1, 5, -1, 1, 1}, {0, 0, 0, 0, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cscr_dm_trend_code(c.a, c.h, c.d, c.s), c.code) << c.a << " " << c.h << " " << c.d << " " << c.s;
    }
}

TEST(DmTrend, FirstDaysWorkedByHandAndTheFirstTenByTheLead) {
    flat_window(11.0f);
    // From bar 181 on the day moves up by one each day: up 1, down 0, true range 2 (high - previous close + 1).
    for (int i = 181; i < screen_bars; ++i) {
        chart_series.high[i] = chart_series.high[i - 1] + 1;
        chart_series.low[i] = chart_series.low[i - 1] + 1;
        chart_series.close[i] = chart_series.close[i - 1] + 1;
    }
    DmTrend t;
    cscr_calc_dm_trend(screen_bars, 181, chart_series.high, chart_series.low, chart_series.close, t);
    // Day 181: +DI = 1 / 2 x 100 = 50, -DI = 0, dx = 100, ADX = 0.9 x 50 + 0.1 x 100 = 55.
    EXPECT_NEAR(t.d[1], 50.0, 1e-4);
    EXPECT_NEAR(t.adx[1], 55.0, 1e-4);
    // Day 182 alike: ADX = 0.9 x 55 + 10 = 59.5.
    EXPECT_NEAR(t.adx[2], 59.5, 1e-4);
    for (int k = 1; k < 10; ++k) EXPECT_EQ(t.code[k], dm_trend::no_trend) << k;  // leads, k < 10
    EXPECT_EQ(t.code[0], dm_trend::weak_down);                                   // no lead yet
    // Later the ADX still rises toward 100 and stands above the middle of its ten days; the lead is steady (S = 0).
    EXPECT_EQ(t.code[40], dm_trend::weak_up);
    EXPECT_GT(t.adx_slope[40], 0.0f);
}

TEST(DmTrend, Words) {
    EXPECT_STREQ(cscr_trend_word(1), "   no trend");
    EXPECT_STREQ(cscr_trend_word(3), "  strong up");
    EXPECT_STREQ(cscr_trend_word(5), "strong down");
    EXPECT_STREQ(cscr_trend_word(0), "");
    EXPECT_STREQ(cscr_trend_word(6), "");
}

TEST(Slope, LeastSquaresOfTheLastValues) {
    std::vector<float> v = {0, 0, 3, 5, 7, 9, 11, 2};
    EXPECT_FLOAT_EQ(cscr_slope(5, 6, v), 2.0f);
    // 2, 11 (x = 1, 2): slope -9.
    EXPECT_FLOAT_EQ(cscr_slope(2, 7, v), -9.0f);
    // 9, 11, 2 at x = 1..3: (3 x 37 - 22 x 6) / (3 x 14 - 36) = -21 / 6.
    EXPECT_FLOAT_EQ(cscr_slope(3, 7, v), -3.5f);
    EXPECT_FLOAT_EQ(cscr_slope(1, 7, v), 0.0f);
}

// The slopes taken four at a time are those of cscr_slope to the bit, also in the windows past the last group of
// four, on values whose sums round.
TEST(Slope, SideBySideSlopesAreTheSlopesOneAtATime) {
    std::vector<float> v = {0, 0, 3, 5, 7, 9, 11, 2};
    float two[4] = {};
    cscr_full_slopes<5>(v.data(), 4, two);
    EXPECT_EQ(two[2], 2.0f);  // 3, 5, 7, 9, 11
    EXPECT_EQ(two[3], cscr_slope(5, 7, v));

    std::vector<float> w(27);
    for (int i = 0; i < 27; ++i) w[i] = 1.0f / static_cast<float>(i + 3) + static_cast<float>((i * 7919) % 13) * 0.1f;
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    float five[23] = {}, ten[18] = {};
    cscr_full_slopes<5>(w.data(), 23, five);
    cscr_full_slopes<10>(w.data(), 18, ten);
    for (int j = 0; j < 23; ++j) EXPECT_EQ(bits(five[j]), bits(cscr_slope(5, j + 4, w))) << j;
    for (int j = 0; j < 18; ++j) EXPECT_EQ(bits(ten[j]), bits(cscr_slope(10, j + 9, w))) << j;
}

TEST(NewHighLow, ComparesWithTheDaysBeforeUpToTheFirst) {
    std::vector<float> v = {5, 9, 4, 7, 9};
    EXPECT_EQ(cscr_is_new_high(v, 4, 4), 1);  // 9 ties 9: still a new high
    EXPECT_EQ(cscr_is_new_high(v, 2, 3), 1);  // 7 against 4 alone
    EXPECT_EQ(cscr_is_new_high(v, 3, 3), 0);  // and against 9
    EXPECT_EQ(cscr_is_new_low(v, 21, 2), 1);  // reaches element 0 early
    EXPECT_EQ(cscr_is_new_low(v, 21, 3), 0);
}

TEST(RunningExtreme, MatchesTheWholeWindowAndHoldsAPeakFor125Days) {
    std::vector<float> v(screen_bars);
    for (int i = 0; i < screen_bars; ++i) v[i] = static_cast<float>((i * 37) % 101);
    v[180] = 500.0f;  // the first shown day is the highest of all
    ScreenSeries high{}, low{};
    cscr_running_extreme(screen_bars, v, false, high);
    cscr_running_extreme(screen_bars, v, true, low);
    for (int i = 180; i < screen_bars; ++i) {
        const auto first = v.begin() + (i - 124), last = v.begin() + i + 1;
        EXPECT_EQ(high[i - 180], *std::max_element(first, last)) << i;
        EXPECT_EQ(low[i - 180], *std::min_element(first, last)) << i;
    }
    EXPECT_EQ(high[124], 500.0f);
    EXPECT_LT(high[125], 500.0f);
}

TEST(BandWidths, TenthLargestHighAndTenthSmallestLow) {
    ScreenSeries h{}, l{};
    // Exactly ten positive days: the smallest of the ten highs, the largest of the ten lows.
    for (int k = 20; k < 30; ++k) {
        h[k] = 100.0f + k;
        l[k] = 100.0f - k;
    }
    BandWidths w = cscr_band_widths(166, 20, h, l);
    EXPECT_FLOAT_EQ(w.upper_pct, 120.0f);
    EXPECT_FLOAT_EQ(w.lower_pct, 80.0f);
    // Days before the first counted one do not enter; a value equal to the tenth does not push it out.
    h[5] = 999.0f;
    h[30] = 120.0f;
    l[30] = 80.0f;
    w = cscr_band_widths(166, 20, h, l);
    EXPECT_FLOAT_EQ(w.upper_pct, 120.0f);
    EXPECT_FLOAT_EQ(w.lower_pct, 80.0f);
    h[31] = 130.0f;  // pushes 120 out
    w = cscr_band_widths(166, 20, h, l);
    EXPECT_FLOAT_EQ(w.upper_pct, 121.0f);
    h[32] = 130.0f;  // equal values stand side by side
    w = cscr_band_widths(166, 20, h, l);
    EXPECT_FLOAT_EQ(w.upper_pct, 122.0f);
    // Nine positive days: nothing to go by.
    ScreenSeries few{};
    for (int k = 20; k < 29; ++k) few[k] = 100.0f;
    w = cscr_band_widths(166, 20, few, few);
    EXPECT_FLOAT_EQ(w.upper_pct, 0.0f);
    EXPECT_FLOAT_EQ(w.lower_pct, 200.0f);
}

TEST(RuleIndicators, ObvTotalAgreesWithTheIndicatorAndTheEnvelopeWithTheWidths) {
    wandering_window(40.0f);
    cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
    cscr_calc_band_widths(screen_points, first_cursor_day);
    const RuleIndicators& r = screen_indicators.rules;
    ScreenSeries pct{}, obv{};
    ind_calc_on_balance_volume(21, screen_bars, pct, chart_series.close, chart_series.volume, obv);
    for (int k = 0; k < screen_points; ++k) EXPECT_FLOAT_EQ(r.obv_total[180 + k], obv[k]) << k;
    for (int k = 0; k < screen_points; ++k) {
        EXPECT_EQ(r.highest_obv[k], *std::max_element(r.obv_total.begin() + 56 + k, r.obv_total.begin() + 181 + k));
    }
    const Envelope& e = screen_indicators.envelope;
    EXPECT_GT(e.widths.upper_pct, 100.0f);
    EXPECT_LT(e.widths.lower_pct, 100.0f);
    EXPECT_FLOAT_EQ(e.up_limit[50], screen_indicators.esa.esa[50] * e.widths.upper_pct * 0.01);
    EXPECT_FLOAT_EQ(e.up_limit[19], 0.0f);  // before the first drawn day
}
