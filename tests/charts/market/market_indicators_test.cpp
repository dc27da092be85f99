#include <gtest/gtest.h>

#include <array>

#include "charts/market/market_indicators.h"

namespace {

// Every bar with the same figures.
BreadthSeries steady(int advances, int declines, uint32_t up = 0, uint32_t down = 0) {
    BreadthSeries b;
    b.advances.fill(static_cast<int16_t>(advances));
    b.declines.fill(static_cast<int16_t>(declines));
    b.up_volume.fill(up);
    b.down_volume.fill(down);
    return b;
}

// From bar `from` on, advances (and new highs) change to the given value.
void step_from(BreadthSeries& b, int from, int advances) {
    for (int i = from; i < chart_days; ++i) b.advances[i] = b.new_highs[i] = static_cast<int16_t>(advances);
}

float at(const IndicatorSeries& out, int bar) {
    return out[bar - first_output_day];
}

}  // namespace

TEST(AdvanceDeclineLine, AddsTheNetAdvancesOfEveryBar) {
    IndicatorSeries out{};
    ind_calc_ad_line(438, steady(10, 4), out);
    EXPECT_EQ(at(out, 180), 1086);  // 181 bars of 6
    EXPECT_EQ(at(out, 437), 2628);
}

TEST(AdvanceDeclineOscillator, IsTheDifferenceOfTwoAveragesAndTheSummationItsTotal) {
    IndicatorSeries osc{}, sum{};
    ind_calc_ad_oscillator(19, 39, 438, steady(700, 700), osc, sum);
    for (int bar : {180, 300, 437}) {
        EXPECT_EQ(at(osc, bar), 0) << bar;
        EXPECT_EQ(at(sum, bar), 0) << bar;
    }
    // Net advances 0 up to bar 178 and 8 from 179 on; periods 1 and 3 (factors 1 and 0.5). Bar 179: 8 - 4 = 4;
    // bar 180: 8 - 6 = 2, total 6; bar 181: 8 - 7 = 1, total 7.
    BreadthSeries b = steady(0, 0);
    step_from(b, 179, 8);
    ind_calc_ad_oscillator(1, 3, 438, b, osc, sum);
    EXPECT_EQ(at(osc, 180), 2);
    EXPECT_EQ(at(sum, 180), 6);
    EXPECT_EQ(at(osc, 181), 1);
    EXPECT_EQ(at(sum, 181), 7);
}

TEST(BreadthAverages, StartAtTheBarBeforeTheStartAndAverageFromIt) {
    using Calc = void (*)(int, int, int, const BreadthSeries&, OutSeries);
    const struct {
        const char* name;
        Calc calc;
    } cases[] = {{"advance decline indicator", ind_calc_ad_indicator}, {"high/low indicator", ind_calc_high_low}};
    for (const auto& c : cases) {
        // The seed is bar 100 alone: 6 from bar 100 on, so a 60-bar average stays at 6.
        BreadthSeries b = steady(0, 0);
        step_from(b, 100, 6);
        IndicatorSeries out{};
        c.calc(60, 438, 101, b, out);
        EXPECT_NEAR(at(out, 180), 6, 1e-4) << c.name;  // from a seed of 0 it would be 5.6
        // 4 through bar 179, 10 from 180, period 3: 7, then 8.5.
        b = steady(0, 0);
        step_from(b, 0, 4);
        step_from(b, 180, 10);
        c.calc(3, 438, 101, b, out);
        EXPECT_EQ(at(out, 180), 7) << c.name;
        EXPECT_EQ(at(out, 181), 8.5) << c.name;
    }
}

TEST(UpDownVolumeOscillator, AveragesTheNetVolumeInThousands) {
    IndicatorSeries out{};
    ind_calc_updown_volume_osc(19, 99, 438, 101, steady(0, 0, 5000, 1000), out);
    EXPECT_EQ(at(out, 300), 0);
    // Net 4 through bar 179, then 10: periods 1 and 3 give 10 - 7, then 10 - 8.5.
    BreadthSeries b = steady(0, 0, 5000, 1000);
    for (int i = 180; i < chart_days; ++i) b.up_volume[i] = 11000;
    ind_calc_updown_volume_osc(1, 3, 438, 101, b, out);
    EXPECT_FLOAT_EQ(at(out, 180), 3);
    EXPECT_FLOAT_EQ(at(out, 181), 1.5);
    // Volumes are unsigned: four billion up is a rise.
    b = steady(0, 0, 0, 0);
    for (int i = 180; i < chart_days; ++i) b.up_volume[i] = 4000000000u;
    ind_calc_updown_volume_osc(1, 3, 438, 101, b, out);
    EXPECT_GT(at(out, 180), 0);
}

TEST(TradersIndex, AveragesTheRatioOfAdvancesToTheRatioOfVolumes) {
    // Period 3 (factor 0.5) from bar 179, where the average starts at 1.
    BreadthSeries b = steady(20, 10, 1000, 1000);  // (20/10) / (1/1) = 2
    b.declines[181] = 0;                           // no declines: the bar holds the average
    b.up_volume[182] = 0;                          // no up volume: the same
    b.advances[183] = 10;                          // (10/10) / (2000/1000) = 0.5
    b.up_volume[183] = 2000;
    IndicatorSeries out{};
    ind_calc_traders_index(3, 438, 179, b, out);
    EXPECT_EQ(at(out, 180), 1.75);  // 1.5 after bar 179
    EXPECT_EQ(at(out, 181), 1.75);
    EXPECT_EQ(at(out, 182), 1.75);
    EXPECT_EQ(at(out, 183), 1.125);
}

TEST(TradersIndex, PrintedValuesAreHeldBetweenThreeQuartersAndOnePointTwo) {
    IndicatorSeries v{};
    const float values[] = {1.5f, 0.5f, 0.0f, 1.0f};
    for (int k = 0; k < 4; ++k) v[20 + k] = values[k];
    v[10] = 3.0f;  // before the first shown bar
    ind_limit_traders_index(200, 438, v);
    EXPECT_FLOAT_EQ(v[20], 1.2f);
    EXPECT_FLOAT_EQ(v[21], 0.75f);
    EXPECT_EQ(v[22], 0.0f);
    EXPECT_EQ(v[23], 1.0f);
    EXPECT_EQ(v[10], 3.0f);
}

TEST(MarketRelativeStrength, IsTheIndexOverTheDowScaledTo100WhereBothBegin) {
    std::array<float, chart_days> dow{}, sp{}, nyse{}, rs_sp{}, rs_nyse{};
    dow.fill(100.0f);
    for (int i = 300; i < chart_days; ++i) sp[i] = 300.0f;
    sp[301] = 330.0f;
    dow[310] = 0.0f;
    ind_calc_market_rs(438, dow, sp, nyse, rs_sp, rs_nyse);
    EXPECT_EQ(rs_sp[0], 100);
    EXPECT_EQ(rs_sp[299], 100);
    EXPECT_EQ(rs_sp[300], 100);
    EXPECT_FLOAT_EQ(rs_sp[301], 110);
    EXPECT_EQ(rs_sp[310], 100) << "no Dow Jones close";
    EXPECT_FLOAT_EQ(rs_sp[437], 100);
    for (int i : {0, 200, 437}) EXPECT_EQ(rs_nyse[i], 100) << "no NYSE data at all";
}

TEST(PercentMacd, AFastPeriodOf10TakesTheFactor018) {
    std::array<float, chart_days> in{}, out{};
    in[182] = 100.0f;
    in[183] = 110.0f;
    in[185] = 110.0f;
    out.fill(-5.0f);
    ind_calc_macd_percent(10, 25, 438, 1, in, out);
    // Leading bars without a value: both averages move to the next bar's value, and bars from 180 get 0.
    EXPECT_EQ(out[179], -5.0f);
    EXPECT_EQ(out[180], 0.0f);
    EXPECT_EQ(out[181], 0.0f);
    EXPECT_EQ(out[182], 0.0f);
    // 0.18 x 110 + 0.82 x 100 over (2/26) x 110 + (24/26) x 100; with 2/11 it would be 1.0409.
    EXPECT_NEAR(out[183], 1.02290, 1e-4);
    EXPECT_EQ(out[184], -5.0f) << "a later bar without a value is passed over";
    EXPECT_NEAR(out[185], 1.77052, 1e-4);
}

TEST(PercentMacd, AnotherFastPeriodTakesTwoOverNPlusOne) {
    std::array<float, chart_days> in{}, out{};
    in.fill(100.0f);
    for (int i = 183; i < chart_days; ++i) in[i] = 110.0f;
    ind_calc_macd_percent(11, 25, 438, 1, in, out);
    // 2/12 x 110 + 10/12 x 100 = 101.667 over 100.769.
    EXPECT_NEAR(out[183], (101.6667 / 100.76923 - 1) * 100, 1e-3);
    EXPECT_EQ(out[182], 0.0f);
}

TEST(PercentMacd, AHistoryWithoutValuesReadsNothingPastItsEnd) {
    std::array<float, chart_days> in{}, out{};
    out.fill(-5.0f);
    ind_calc_macd_percent(12, 25, 438, 1, in, out);
    EXPECT_EQ(out[437], 0.0f);
    EXPECT_EQ(out[179], -5.0f);
}
