/*
 * Steps dates back by whole months through the day number: day, month and year become a day
 * number, the months come off, and the result is split again for comparison.
 */
#include <gtest/gtest.h>

#include "common/dates/calendar.h"

TEST(MonthSteps, StepsBackWholeMonthsKeepingTheCentury) {
    const struct {
        int d, m, y, months;
        int ed, em, ey;
    } cases[] = {
        {15, 1, 1993, 1, 15, 12, 1992}, {31, 3, 1992, 1, 2, 3, 1992}, {31, 3, 1993, 1, 3, 3, 1993},
        {10, 6, 2005, 1, 10, 5, 2005},  {5, 1, 2000, 1, 5, 12, 1999}, {20, 2, 2010, 14, 20, 12, 2008},
    };
    // 31 March 1993 becomes 31 February, three days past the 28th, hence 3 March.
    for (const auto& c : cases) {
        int d = 0, m = 0, y = 0;
        cal_day_to_dmy(date_minus_months(cal_dmy_to_day(c.d, c.m, c.y), c.months), d, m, y);
        EXPECT_EQ(d, c.ed) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_EQ(m, c.em) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_EQ(y, c.ey) << c.d << "/" << c.m << "/" << c.y;
    }
}
