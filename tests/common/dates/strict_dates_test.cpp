/*
 * Checks which date texts the month/day/year parser takes and which year, month and day triples
 * count as valid; both answer 0 for yes and -1 for no.
 */
#include <gtest/gtest.h>

#include "common/dates/calendar.h"

TEST(StrictDates, TheStrictParserTakesOnlyWellFormedDates) {
    const struct {
        const char* text;
        int result, year, month, day;
    } cases[] = {
        {"1/5/95", 0, 1995, 1, 5},      {"01-05-1995", 0, 1995, 1, 5},   {"2/29/2000", 0, 2000, 2, 29},
        {"2/29/1900", -1, 1900, 2, 29}, {"12/31/9999", 0, 9999, 12, 31}, {"13/1/95", -1, 1995, 13, 1},
    };
    for (const auto& c : cases) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(date_parse_mdy(c.text, &y, &m, &d), c.result) << c.text;
        EXPECT_EQ(y, c.year) << c.text;
        EXPECT_EQ(m, c.month) << c.text;
        EXPECT_EQ(d, c.day) << c.text;
    }
    // These fail on their form: mixed separators, an empty or missing part, too many digits, a
    // letter or trailing text.
    for (const char* bad : {"1/5-95", "1//95", "123/5/95", "01/05/19950", "1/5/", "1/5", "a/5/95", "1/5/95x"}) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(date_parse_mdy(bad, &y, &m, &d), -1) << bad;
    }
}

TEST(StrictDates, ValidDates) {
    // February 29 needs a leap year: 96 passes and 1997 does not.
    EXPECT_EQ(date_valid(96, 2, 29), 0);
    EXPECT_EQ(date_valid(1997, 2, 29), -1);
    EXPECT_EQ(date_valid(2000, 4, 31), -1);
    EXPECT_EQ(date_valid(2000, 0, 1), -1);
    EXPECT_EQ(date_valid(-1, 1, 1), -1);
    EXPECT_EQ(date_valid(10000, 1, 1), -1);
}
