// The Zuzeza conditions of one stock on small histories whose outcome is worked out by hand from the formulas.
#include "modules/access/update/stock_conditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charts/series/chart_series.h"

namespace {

using namespace access_counter;

constexpr int newest = screen_bars - 1;  // bar 345, element 165

void set_bar(int bar, float close, float high, float low, uint32_t volume) {
    chart_series.open[bar] = close;
    chart_series.close[bar] = close;
    chart_series.high[bar] = high;
    chart_series.low[bar] = low;
    chart_series.volume[bar] = volume;
    chart_series.day[bar] = static_cast<DayNumber>(4000 + bar);
}

// Bars 0 to 344 flat at 10 (high 11, low 9, 1000 shares), and the newest bar as given.
void flat_then(float close, float high, float low, uint32_t volume) {
    chart_series = ChartSeries{};
    for (int b = 0; b < newest; ++b) set_bar(b, 10.0f, 11.0f, 9.0f, 1000);
    set_bar(newest, close, high, low, volume);
}

std::string held(const std::bitset<access_counter::count>& bits) {
    std::string s;
    for (int c = 1; c < access_counter::count; ++c)
        if (bits[c]) s += std::to_string(c) + " ";
    return s;
}

}  // namespace

// On the flat days every indicator stands still: the MACD, the moves, the close location and the close changes are
// all 0, so every slope before the newest bar is 0 and the moving averages equal the close.
//
// Up to 12 at the high (low 10) on 2000 shares: the fast average moves more than the slow one, so the MACD and its
// histogram turn up; the high rose by 1 and the low did not fall, so +DI > 0 = -DI and Directional Movement turns
// up; the screen's trend code has its ADX rising from 50 to 55 (0.9 x 50 + 0.1 x 100), H = 55 - (55 + 50) / 2 > 0,
// D > 0 and its slope > 0: strong up. The close location is 1, so Volume Accumulation, Money Flow and the OBVs
// turn up; the volume rose, so PVI gains 20 and stands above its average while NVI stays on its own; the day rose,
// so the Money Flow RSI leaves 0; and 12 is above every average of the flat 10s.
//
// The same rise on 500 shares moves NVI in place of PVI. A fall to 8 at the low (high 10) on 500 shares mirrors the
// first: every slope turns down, the trend code is strong down (D < 0, its slope < 0), NVI loses 20 and falls below
// its average, the Money Flow RSI stays 0 and 8 is below every average.
TEST(StockConditions, OneMoveAfterFlatDaysByHand) {
    const struct {
        const char* what;
        float close, high, low;
        uint32_t volume;
        const char* expected;
    } cases[] = {
        {"up on more volume", 12.0f, 12.0f, 10.0f, 2000, "1 2 3 4 6 7 8 9 10 11 12 13 14 15 18 "},
        {"up on less volume", 12.0f, 12.0f, 10.0f, 500, "1 2 3 4 6 7 8 9 11 12 13 14 15 17 18 "},
        {"down on less volume", 8.0f, 10.0f, 8.0f, 500, "5 16 19 "},
    };
    ind_default_tic_params();
    auto out = std::make_unique<AccessConditions>();
    for (const auto& c : cases) {
        flat_then(c.close, c.high, c.low, c.volume);
        acc_stock_conditions(tic_params, *out);
        EXPECT_EQ(held((*out)[screen_points - 1]), c.expected) << c.what;
        EXPECT_TRUE((*out)[screen_points - 1][stocks]) << c.what;
        // The day before, a flat day: the close is both the highest and the lowest of its 21 (ties count), nothing
        // moved, and the trend code of a flat ADX with D = 0 is weak down.
        EXPECT_EQ(held((*out)[screen_points - 2]), "5 15 16 ") << c.what;
    }
}

// A steady fall of 0.1 a day with one rising close on bar 333. The Money Flow RSI of a day looks at the n + 1 days
// up to it: while bar 333 is among them its flow is the only rising one, and as the window moves on a lower falling
// day replaces a higher one, so the value climbs; from bar 334 + n the window holds no rising day and the value is
// 100 - 100 / (1 + 0) = 0. The 5-day slope at bar 345 is above 0 only while bar 345 still holds bar 333, that is
// when 333 + n >= 345: true for a period of 12; for 11 and 10 the last values drop to 0 and the slope is negative.
TEST(StockConditions, TheMoneyFlowRsiTakesThePeriodOfTheParameters) {
    chart_series = ChartSeries{};
    for (int b = 0; b < screen_bars; ++b) {
        const float c = b == 333 ? 50.0f - 0.1f * 332 + 0.05f : 50.0f - 0.1f * static_cast<float>(b);
        set_bar(b, c, c + 0.5f, c - 0.5f, 1000);
    }
    ind_default_tic_params();
    auto out = std::make_unique<AccessConditions>();
    for (const auto& [period, expected] : {std::pair{11, false}, std::pair{12, true}, std::pair{10, false}}) {
        TicParams p = tic_params;
        p.mf_rsi_period = static_cast<int16_t>(period);
        acc_stock_conditions(p, *out);
        EXPECT_EQ((*out)[screen_points - 1][mf_rsi_slope], expected) << "period " << period;
    }
}
