// Dates typed into the chart screen's date fields.
#include <gtest/gtest.h>

#include "common/dates/calendar.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "tests/support/harness.h"

// Feeds month-first texts to the date reader and compares the day number with the calendar's own.
// February 29 passes because 1992 is a leap year; February 30, month 13 and an empty text are
// refused. After a refusal the day number is not examined.
TEST(TypedDate, OnlyTextsThatNameADayAreRead) {
    TestMachine machine("1992-12-31T17:00:00");
    const struct {
        const char* text;
        bool read;
        int day, month, year;
    } cases[] = {
        {"12/15/92", true, 15, 12, 1992}, {"06/03/92", true, 3, 6, 1992}, {"02/29/92", true, 29, 2, 1992},
        {"02/30/92", false, 0, 0, 0},     {"13/01/92", false, 0, 0, 0},   {"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        DayNumber d = 0;
        EXPECT_EQ(cscr_read_typed_date(c.text, d), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(d, cal_dmy_to_day(c.day, c.month, c.year)) << c.text;
        }
    }
}
