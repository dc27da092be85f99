#include <gtest/gtest.h>

#include <cstring>

#include "common/dates/calendar.h"
#include "date_settings.h"

namespace {

struct EntryCase {
    const char* order;
    char typed;
    int position;
    const char* before;
    int result;
    const char* after;  // the text after the check, before the editor puts the typed digit in
};

void run(const EntryCase& c, DayNumber market) {
    DateSettings s(c.order, market);
    char text[16];
    std::strcpy(text, c.before);
    EXPECT_EQ(date_entry_check(c.typed, c.position, text), c.result)
        << c.order << " '" << c.typed << "' at " << c.position << " in \"" << c.before << '"';
    EXPECT_STREQ(text, c.after) << c.order << " '" << c.typed << "' at " << c.position << " in \"" << c.before << '"';
}

}  // namespace

TEST(DateEntry, DayDigits) {
    const EntryCase cases[] = {
        {"MDY/", '3', 3, "01/", 0, "01/"},
        {"MDY/", '2', 4, "01/3", 1, "01/3"},  // 32 is refused at the 2
        {"MDY/", '1', 4, "01/3", 0, "01/3"},
        {"MDY/", '1', 4, "04/3", 1, "04/3"},  // April has 30 days
        {"MDY/", '0', 4, "04/3", 0, "04/3"},
        {"MDY/", '4', 3, "01/", 1, "01/"},
        {"MDY/", '3', 3, "02/", 1, "02/"},
        {"MDY/", '0', 4, "01/0", 1, "01/0"},
        {"MDY/", '3', 3, "04/15/92", 2, "04/10/92"},  // the 3 will make 30
        {"MDY/", '3', 3, "01/15/92", 2, "01/11/92"},  // the 3 will make 31
        {"MDY/", '3', 3, "01/10/92", 0, "01/10/92"},
        {"MDY/", '9', 4, "02/2", 0, "02/2"},  // no year yet: February 29 may be meant
        {"MDY/", '9', 4, "02/2 /93", 1, "02/2 /93"},
        {"MDY/", '9', 4, "02/2 /92", 0, "02/2 /92"},
        {"DMY.", '3', 0, "", 0, ""},
        {"DMY.", '1', 1, "3", 0, "3"},  // no month yet: 31 may be meant
        {"DMY.", '2', 1, "3", 1, "3"},
    };
    for (const auto& c : cases) run(c, day_of::d1992_01_01);
}

TEST(DateEntry, MonthDigitsCorrectTheDay) {
    const EntryCase cases[] = {
        {"MDY/", '2', 0, "", 1, ""},
        {"MDY/", '0', 0, "00/15/92", 2, "01/15/92"},
        {"MDY/", '0', 0, "12/31/92", 2, "12/21/92"},  // February after all
        {"MDY/", '0', 0, "12/29/93", 2, "12/28/93"},
        {"MDY/", '1', 0, "05/10/92", 2, "00/10/92"},  // the 1 will make 10
        {"MDY/", '1', 0, "02/10/92", 0, "02/10/92"},
        {"MDY/", '0', 1, "0", 1, "0"},
        {"MDY/", '3', 1, "1", 1, "1"},
        {"MDY/", '2', 1, "1", 0, "1"},
        {"DMY.", '0', 3, "31.", 0, "31."},
        {"DMY.", '2', 4, "31.0", 2, "21.0"},
        {"DMY.", '4', 4, "31.0", 2, "30.0"},
        {"DMY.", '9', 4, "31.0", 2, "30.0"},
        {"DMY.", '5', 4, "31.0", 0, "31.0"},
        {"DMY.", '2', 4, "29.0 .93", 2, "28.0 .93"},
        {"DMY.", '2', 4, "29.0 .92", 0, "29.0 .92"},
    };
    for (const auto& c : cases) run(c, day_of::d1992_01_01);
}

// Whichever digit of the month is typed last, a month of 30 days takes the 31st down to the 30th.
TEST(DateEntry, EveryMonthOfThirtyDaysCorrectsThe31st) {
    const EntryCase cases[] = {
        {"DMY.", '1', 4, "31.1", 2, "30.1"},          // November, typed after the day
        {"DMY.", '1', 4, "31.1 .92", 2, "30.1 .92"},  // the year stays
        {"DMY.", '0', 4, "31.1", 0, "31.1"},          // October has 31
        {"DMY.", '2', 4, "31.1", 0, "31.1"},          // and December
        {"MDY/", '1', 1, "10/31/92", 2, "10/30/92"},  // October made November
        {"MDY/", '1', 0, "01/31/92", 2, "01/30/92"},  // January made November
        {"MDY/", '0', 0, " 4/31/92", 2, " 4/30/92"},  // the first digit typed last makes April
        {"MDY/", '0', 0, " 6/31/92", 2, " 6/30/92"},
        {"MDY/", '0', 0, " 9/31/92", 2, " 9/30/92"},
        {"MDY/", '0', 0, " 1/31/92", 0, " 1/31/92"},
        {"MDY/", '1', 0, "02/30/92", 0, "02/30/92"},  // February made December
        {"YMD.", '1', 4, "92.1 .31", 2, "92.1 .30"},
        {"YMD.", '6', 4, "92.0 .31", 2, "92.0 .30"},
        {"YMD.", '1', 3, "92. 1.31", 2, "92. 1.30"},
        {"DMY.", '1', 3, "31. 1.92", 2, "30. 1.92"},
    };
    for (const auto& c : cases) run(c, day_of::d1992_01_01);
}

TEST(DateEntry, YearDigitsAndOtherPositions) {
    const EntryCase cases[] = {
        {"MDY/", '0', 7, "01/15/0", 1, "01/15/0"},  // 1900
        {"MDY/", '5', 6, "01/15/", 0, "01/15/"},
        {"MDY/", '3', 7, "02/29/9", 2, "02/28/9"},
        {"MDY/", '2', 7, "02/29/9", 0, "02/29/9"},
        {"MDY/", '3', 7, "03/29/9", 0, "03/29/9"},
        {"MDY/", 'x', 0, "", 1, ""},
        {"MDY/", 'x', 2, "01", 0, "01"},  // the delimiter's position is not checked
        {"MDY/", '9', 8, "01/01/92", 0, "01/01/92"},
    };
    for (const auto& c : cases) run(c, day_of::d1992_01_01);
}

// With data from 2000 on, 00 is the year 2000, a leap year.
TEST(DateEntry, YearsOfTheTwoThousandsOnceTheMarketDateIsThere) {
    const struct {
        EntryCase entry;
        int result_before_2000;
    } cases[] = {
        {{"MDY/", '0', 7, "01/15/0", 0, "01/15/0"}, 1},   {{"MDY/", '0', 7, "02/29/0", 0, "02/29/0"}, 1},
        {{"MDY/", '9', 4, "02/2 /00", 0, "02/2 /00"}, 1}, {{"MDY/", '1', 7, "02/29/0", 2, "02/28/0"}, 2},
        {{"MDY/", '0', 7, "02/29/2", 0, "02/29/2"}, 0},  // 2020 and 1920 are both leap years
    };
    for (const auto& c : cases) {
        run(c.entry, day_of::d2026_12_29);
        EntryCase old = c.entry;
        old.result = c.result_before_2000;
        if (old.result == 1) old.after = old.before;
        run(old, day_of::d1992_01_01);
    }
}
