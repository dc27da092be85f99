#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "series_fixture.h"
#include "ticker_computations.h"

namespace {

using Periods = std::array<int, 3>;
using Run = std::function<void(const ChartSeries&, Periods, IndicatorOutputs&)>;

struct ClampCase {
    const char* name;
    Run run;
    Periods low;   // what a stored 0 must compute as
    Periods high;  // what a stored 255 must compute as
};

// Only the periods at which a formula faults: the nearest period that works stands in for them.
const ClampCase clamp_cases[] = {
    {"moving average",  // divides by n; sums from day 200 - n
     [](auto& s, Periods p, auto& o) { ind_calc_moving_average(p[0], 438, s.close, 200, o.macd); },
     {1},
     {200}},
    {"bollinger",  // divides by n; deviations from day 181 - n
     [](auto& s, Periods p, auto& o) { ind_calc_bollinger_bands(p[0], 2.0f, 438, s.close, o.macd, o.macd_signal); },
     {1},
     {181}},
    {"stochastic",  // a window of n days before day 180
     [](auto& s, Periods p, auto& o) { ind_calc_stochastic(p[0], 438, o.macd, s.high, s.low, s.close); },
     {1},
     {180}},
    {"sk-sd",  // divides by n; the first window ends at position 9
     [](auto& s, Periods p, auto& o) {
         ind_calc_stochastic(21, 438, o.stochastic, s.high, s.low, s.close);
         ind_calc_sk_sd(p[0], 258, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
     },
     {1},
     {10}},
    {"volume accumulation",  // from day 181 - n
     [](auto& s, Periods p, auto& o) {
         ind_calc_volume_accum_pct(p[0], 438, o.macd, s.high, s.low, s.close, s.volume);
     },
     {0},
     {181}},
    {"money flow rsi",  // the first day of the window compares with the day before it
     [](auto& s, Periods p, auto& o) { ind_calc_money_flow_rsi(p[0], 438, o.macd, s.high, s.low, s.close, s.volume); },
     {0},
     {179}},
    {"money flow oscillator",  // the total of n days before day 180
     [](auto& s, Periods p, auto& o) {
         ind_calc_money_flow(438, s, o.money_flow_total, o.money_flow);
         ind_calc_money_flow_osc(p[0], 258, o.money_flow_total, o.macd);
     },
     {0},
     {180}},
    {"on balance volume",  // from day 181 - n
     [](auto& s, Periods p, auto& o) { ind_calc_on_balance_volume(p[0], 438, o.obv_pct, s.close, s.volume, o.obv); },
     {0},
     {181}},
    {"volume oscillator",  // above 200 percent the averages grow without bound
     [](auto& s, Periods p, auto& o) {
         ind_calc_volume_oscillator(p[0], p[1], 1, 438, 101, s.close, s.volume, o.macd);
     },
     {0, 0},
     {200, 200}},
    {"directional movement",  // the smoothing divides by n
     [](auto& s, Periods p, auto& o) {
         ind_calc_directional_movement(p[0], 0, 438, 101, s.high, s.low, s.close,
                                       {o.directional_movement, o.adx, o.adxr});
     },
     {1},
     {255}},
    {"adx",
     [](auto& s, Periods p, auto& o) {
         ind_calc_directional_movement(p[0], 1, 438, 1, s.high, s.low, s.close,
                                       {o.directional_movement, o.adx, o.adxr});
     },
     {1},
     {255}},
};

std::vector<float> flatten(const IndicatorOutputs& o) {
    const auto* first = reinterpret_cast<const float*>(&o);
    return {first, first + sizeof o / sizeof(float)};
}

std::vector<float> outputs_of(const ClampCase& c, const ChartSeries& s, Periods p) {
    auto o = std::make_unique<IndicatorOutputs>();
    c.run(s, p, *o);
    return flatten(*o);
}

}  // namespace

TEST(PeriodClamp, APeriodAtWhichTheFormulaFaultsComputesAsTheNearestOneThatWorks) {
    const ChartSeries s = varied_series(7);
    for (const auto& c : clamp_cases) {
        EXPECT_EQ(outputs_of(c, s, {0, 0, 0}), outputs_of(c, s, c.low)) << c.name << " with 0";
        EXPECT_EQ(outputs_of(c, s, {255, 255, 255}), outputs_of(c, s, c.high)) << c.name << " with 255";
        for (float v : outputs_of(c, s, {0, 0, 0})) ASSERT_TRUE(std::isfinite(v)) << c.name << " with 0";
        for (float v : outputs_of(c, s, {255, 255, 255})) ASSERT_TRUE(std::isfinite(v)) << c.name << " with 255";
    }
}

// Periods that the screens would not accept but at which the formulas hold are used as stored.
TEST(PeriodClamp, PeriodsBeyondTheScreensLimitsAreComputedAsStored) {
    ChartSeries s;
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 10.0f, 10.0f, 10.0f, 0);
    IndicatorSeries out;
    // Trading Channel of 30 days on a flat 10 from day 180, smoothing 1: e = 10a, d = 10(1 - a), dev = 10a(1 - a),
    // so (10 - e) / (dev * 0.015) = 1 / (a * 0.015) = 31 / 0.03.
    ind_calc_trading_channel(30, 1, chart_days, 180, s, out);
    EXPECT_NEAR(at_day(out, 180), 31.0 / 0.03, 0.01);
    // RSI of 200: a rise of 2 on day 300, a fall of 1 on day 301, unchanged on day 302 (a fall of 0).
    // a = 2/201: up 2a, down a(1 - a), ratio 2 / (1 - a) = 402/199, 100 - 100 / (1 + ratio) = 40200/601.
    s.close[300] = 12.0f;
    for (int i = 301; i < chart_days; ++i) s.close[i] = 11.0f;
    ind_calc_rsi(200, chart_days, 0, out, s.close);
    EXPECT_NEAR(at_day(out, 302), 40200.0 / 601.0, 0.001);
    // Stochastic of 180 days: the window of day 180 is days 1 to 180 and holds the low of 1 on day 15.
    for (int i = 0; i < chart_days; ++i) set_day(s, i, 10.0f, 5.0f, 9.0f, 0);
    s.low[15] = 1.0f;
    ind_calc_stochastic(180, chart_days, out, s.high, s.low, s.close);
    EXPECT_NEAR(at_day(out, 180), (9.0 - 1.0) / (10.0 - 1.0) * 100.0, 0.001);
    // ZigZag of 20 percent from 10: a rise to 12.6 stays under 10 * 0.2 + 1 + 10 = 13 and turns nothing, so the
    // line runs flat from the first close to the last.
    for (int i = 0; i < chart_days; ++i) s.close[i] = 10.0f;
    s.close[200] = 12.6f;
    ind_calc_zigzag(20, chart_days, 258, s.close, out);
    EXPECT_FLOAT_EQ(at_day(out, 200), 10.0f);
}
