// A split computed over stored days: prices before the effective date divided, volumes multiplied, the effective
// day's open only when it still carries the old price, trend lines with the prices, and factors that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modules/chartscreen/splits/split_factors.h"

namespace {

SplitDay day(DayNumber d, double open, double high, double low, double close, int32_t volume) {
    return SplitDay{.day = d, .prices = {open, high, low, close}, .volume = volume, .extra = 0};
}

std::vector<SplitDay> three_days(double effective_open) {
    return {day(100, 40, 42, 39, 41, 1000), day(101, 41, 44, 40, 43, 1500),
            day(102, effective_open, 22.5, 21, 22, 3000)};
}

}  // namespace

TEST(SplitDays, EarlierDaysAreDividedAndTheEffectiveDayKeepsItsRange) {
    auto days = three_days(21.5);
    TrendLines lines{};
    ASSERT_EQ(cscr_split_days(days, 102, 2.0, 'D', lines), split_result::done);
    EXPECT_DOUBLE_EQ(days[0].prices[0], 20);
    EXPECT_DOUBLE_EQ(days[0].prices[1], 21);
    EXPECT_DOUBLE_EQ(days[0].prices[2], 19.5);
    EXPECT_DOUBLE_EQ(days[1].prices[3], 21.5);
    EXPECT_EQ(days[0].volume, 2000);
    EXPECT_EQ(days[1].volume, 3000);
    // The effective day's open was already in the new price: it stays, as do its high, low, close and volume.
    EXPECT_DOUBLE_EQ(days[2].prices[0], 21.5);
    EXPECT_DOUBLE_EQ(days[2].prices[1], 22.5);
    EXPECT_DOUBLE_EQ(days[2].prices[3], 22);
    EXPECT_EQ(days[2].volume, 3000);
}

TEST(SplitDays, TheEffectiveOpenIsDividedOnlyWhenItEqualsThePreviousClose) {
    auto days = three_days(43);  // the day before closed at 43
    TrendLines lines{};
    ASSERT_EQ(cscr_split_days(days, 102, 2.0, 'D', lines), split_result::done);
    EXPECT_DOUBLE_EQ(days[2].prices[0], 21.5);
}

TEST(SplitDays, TrendLinePointsOnAdjustedDaysMoveWithThePrices) {
    auto days = three_days(21.5);
    TrendLines lines{};
    lines.line[0] = TrendLine{.day1 = 100, .price1 = 40, .day2 = 102, .price2 = 22};
    lines.line[1] = TrendLine{.day1 = 101, .price1 = 44, .day2 = 101, .price2 = 40};
    ASSERT_EQ(cscr_split_days(days, 102, 4.0, 'D', lines), split_result::done);
    EXPECT_FLOAT_EQ(lines.line[0].price1, 10);
    EXPECT_FLOAT_EQ(lines.line[0].price2, 22);  // the effective day is not an adjusted day
    EXPECT_FLOAT_EQ(lines.line[1].price1, 11);
    EXPECT_FLOAT_EQ(lines.line[1].price2, 10);
}

TEST(SplitDays, AnEffectiveDateBeforeTheFirstDayChangesNothing) {
    auto days = three_days(21.5);
    const auto before = days;
    TrendLines lines{};
    ASSERT_EQ(cscr_split_days(days, 50, 2.0, 'D', lines), split_result::done);
    for (size_t i = 0; i < days.size(); ++i) {
        EXPECT_DOUBLE_EQ(days[i].prices[3], before[i].prices[3]) << i;
        EXPECT_EQ(days[i].volume, before[i].volume) << i;
    }
}

TEST(SplitDays, FactorsThatWouldLeaveTheStoredRangeAreRefusedAndChangeNothing) {
    const struct {
        double factor;
        char storage;
        int32_t volume;
    } cases[] = {
        {0.0, 'D', 1000},           // divides by nothing
        {-2.0, 'D', 1000},          // negative prices
        {0.0005, 'D', 1000},        // 41 / 0.0005 = 82000 is beyond the 16-bit whole units
        {3.0, 'D', 1'000'000'000},  // three billion shares do not fit the volume
        {std::nan(""), 'D', 1000},  // a text that reads as no number
    };
    for (const auto& c : cases) {
        auto days = three_days(21.5);
        days[0].volume = c.volume;
        const auto before = days;
        TrendLines lines{};
        lines.line[0] = TrendLine{.day1 = 100, .price1 = 40, .day2 = 101, .price2 = 44};
        EXPECT_EQ(cscr_split_days(days, 102, c.factor, c.storage, lines), split_result::refused) << c.factor;
        EXPECT_FLOAT_EQ(lines.line[0].price1, 40) << c.factor;
        EXPECT_DOUBLE_EQ(days[0].prices[3], before[0].prices[3]) << c.factor;
    }
}

TEST(SplitDays, AReverseSplitWithinRangeIsApplied) {
    auto days = three_days(21.5);
    TrendLines lines{};
    ASSERT_EQ(cscr_split_days(days, 102, 0.5, 'I', lines), split_result::done);
    EXPECT_DOUBLE_EQ(days[0].prices[3], 82);
    EXPECT_EQ(days[0].volume, 500);
}
