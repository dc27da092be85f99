// Month arithmetic, the strict month/day/year parser and the day of a trading index.
#include "common/dates/month_dates.h"

#include <gtest/gtest.h>

#include "common/dates/calendar.h"

// Each row gives a date and the months to step back, then the date expected. A day the target
// month lacks runs over into the next month: 31 March 1992 less one month is 31 February, and with
// 29 days in that February the result is 2 March; in 1993, with 28 days, it is 3 March. 20
// February 2010 less 14 months crosses two year ends.
TEST(MonthDates, StepsBackWholeMonthsKeepingTheCentury) {
    const struct {
        int d, m, y, months;
        int ed, em, ey;
    } cases[] = {
        {15, 1, 1993, 1, 15, 12, 1992}, {31, 3, 1992, 1, 2, 3, 1992}, {31, 3, 1993, 1, 3, 3, 1993},
        {10, 6, 2005, 1, 10, 5, 2005},  {5, 1, 2000, 1, 5, 12, 1999}, {20, 2, 2010, 14, 20, 12, 2008},
    };
    for (const auto& c : cases) {
        int d = 0, m = 0, y = 0;
        cal_day_to_dmy(date_minus_months(cal_dmy_to_day(c.d, c.m, c.y), c.months), d, m, y);
        EXPECT_EQ(d, c.ed) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_EQ(m, c.em) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_EQ(y, c.ey) << c.d << "/" << c.m << "/" << c.y;
    }
}

TEST(MonthDates, TheStrictParserTakesOnlyWellFormedDates) {
    const struct {
        const char* text;
        int result, year, month, day;
    } cases[] = {
        {"1/5/95", 0, 1995, 1, 5},      {"01-05-1995", 0, 1995, 1, 5},   {"2/29/2000", 0, 2000, 2, 29},
        {"2/29/1900", -1, 1900, 2, 29}, {"12/31/9999", 0, 9999, 12, 31}, {"13/1/95", -1, 1995, 13, 1},
    };
    // The parts are stored even when the date is refused: 13/1/95 returns -1 yet leaves month 13
    // and year 1995.
    for (const auto& c : cases) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(date_parse_mdy(c.text, &y, &m, &d), c.result) << c.text;
        EXPECT_EQ(y, c.year) << c.text;
        EXPECT_EQ(m, c.month) << c.text;
        EXPECT_EQ(d, c.day) << c.text;
    }
    for (const char* bad : {"1/5-95", "1//95", "123/5/95", "01/05/19950", "1/5/", "1/5", "a/5/95", "1/5/95x"}) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(date_parse_mdy(bad, &y, &m, &d), -1) << bad;
    }
}

TEST(MonthDates, ValidDates) {
    EXPECT_EQ(date_valid(96, 2, 29), 0);
    EXPECT_EQ(date_valid(1997, 2, 29), -1);
    EXPECT_EQ(date_valid(2000, 4, 31), -1);
    EXPECT_EQ(date_valid(2000, 0, 1), -1);
    EXPECT_EQ(date_valid(-1, 1, 1), -1);
    EXPECT_EQ(date_valid(10000, 1, 1), -1);
}

TEST(MonthDates, TheTradingIndexGoesBackToItsDay) {
    EXPECT_EQ(cal_day_from_trading_index(7), 9);
    for (int day = 7; day < 9000; day += 13) {
        // Remainders 5 and 6 are the days without a trading index of their own, so they cannot
        // make the round trip. That is also why index 7 lands on day 9.
        if (day % 7 >= 5) continue;
        EXPECT_EQ(cal_day_from_trading_index(cal_trading_index(day)), day) << day;
    }
}
