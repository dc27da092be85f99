/*
 * Checks the conversions between date texts, day-month-year values and day numbers, where 1 is
 * January 1, 1980 and earlier dates are zero or negative. The results depend on two global
 * settings, the date order and the market date, so most tests create a DateSettings that sets both
 * and restores them at the end of its scope. The main thing to keep apart is the century of a
 * two-digit year: the plain reading stays in the 1900s, while field texts, fixed layouts and
 * normalising let the market date decide.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "date_settings.h"

TEST(DayNumber, TextsReadInTheConfiguredOrder) {
    // These rows pin the plain reading: 00 is 1900 whatever the market date, and only a four-digit
    // year leaves the 1900s. Out-of-range days roll over instead of being refused, so a caller
    // that needs a real date must check it first.
    const struct {
        const char* order;
        const char* text;
        int32_t day;
    } cases[] = {
        {"MDY/", "01/01/80", 1},
        {"MDY/", "12/31/79", 0},
        {"MDY/", "01/01/00", day_of::d1900_01_01},
        {"MDY/", "02/30/92", day_of::d1992_03_01},  // no range check: the day after 02/29/92
        {"MDY/", "3-1-92", day_of::d1992_03_01},    // any one non-digit ends a number
        {"MDY/", "03/01/2005", day_of::d2005_03_01},
        {"DMY.", "31.01.92", day_of::d1992_01_31},
        {"YMD-", "92-01-31", day_of::d1992_01_31},
    };
    for (const auto& c : cases) {
        // Created inside the loop, so the previous order is back before the next row sets its own.
        DateSettings s(c.order);
        EXPECT_EQ(date_from_text(c.text), c.day) << c.order << " " << c.text;
    }
}

TEST(DayNumber, TextsWrittenInTheConfiguredOrder) {
    const struct {
        const char* order;
        DayNumber day;
        const char* text;
        const char* mask;
    } cases[] = {
        {"MDY/", day_of::d1992_01_01, "01/01/92", "MM/DD/YY"}, {"DMY.", day_of::d1992_01_01, "01.01.92", "DD.MM.YY"},
        {"DMY.", day_of::d1992_01_31, "31.01.92", "DD.MM.YY"}, {"YMD/", day_of::d1992_01_31, "92/01/31", "YY/MM/DD"},
        {"MDY/", day_of::d2005_03_01, "03/01/05", "MM/DD/YY"}, {"MDY/", 0, "12/31/79", "MM/DD/YY"},
    };
    for (const auto& c : cases) {
        DateSettings s(c.order);
        EXPECT_STREQ(date_to_text(c.day), c.text) << c.order << " " << c.day;
        // Eight characters and the terminating zero.
        char mask[9];
        EXPECT_STREQ(date_mask_text(mask), c.mask) << c.order;
    }
}

TEST(DayNumber, DayMonthYearBothWays) {
    EXPECT_EQ(cal_dmy_to_day(1, 1, 1980), 1);
    EXPECT_EQ(cal_dmy_to_day(1, 3, 2005), day_of::d2005_03_01);
    // Days outside the month carry over in both directions: day 0 of March 1992 is February 29,
    // and January 32 is February 1.
    EXPECT_EQ(cal_dmy_to_day(0, 3, 1992), day_of::d1992_03_01 - 1) << "day 0 is the last day of the month before";
    EXPECT_EQ(cal_dmy_to_day(32, 1, 1992), cal_dmy_to_day(1, 2, 1992));
    EXPECT_EQ(cal_dmy_to_day(1, 1, 1900), day_of::d1900_01_01) << "no 1900 rule";
    int d, m, y;
    // The year comes back both as the result and through y. Day and month are packed for one
    // comparison, so March 1 is 1 * 100 + 3 = 103.
    EXPECT_EQ(cal_day_to_dmy(day_of::d1905_03_01, d, m, y), 1905);
    EXPECT_EQ(d * 100 + m, 103);
    EXPECT_EQ(cal_day_to_dmy(day_of::d1992_03_01 - 1, d, m, y), 1992);
    EXPECT_EQ(d * 100 + m, 2902);
    EXPECT_EQ(cal_day_to_dmy(32767, d, m, y), 2069);
}

TEST(FixedLayouts, SixFormsWithTheCenturyOfTheYear) {
    DateSettings s("MDY/", day_of::d1992_01_01);
    const struct {
        DayNumber day;
        const char* texts[6];
    } cases[] = {
        {day_of::d1992_01_31, {"01/31/92", "920131", "013192", "01/31/1992", "19920131", "01311992"}},
        {day_of::d2005_03_01, {"03/01/05", "050301", "030105", "03/01/2005", "20050301", "03012005"}},
    };
    for (const auto& c : cases) {
        for (int f = 0; f < 6; ++f) {
            EXPECT_STREQ(date_to_text_fmt(f, c.day), c.texts[f]) << "format " << f;
            // With a market date before 2000, two-digit years read back in the 1900s.
            const DayNumber back = date_from_text_fmt(f, c.texts[f]);
            // Formats 0 to 2 hold only two digits of the year, so 2005 is written as 05 and reads
            // back as 1905 here. Formats 3 to 5 carry all four digits and must always return the
            // same day.
            if (f >= 3 || c.day < day_of::d2000_01_01) {
                EXPECT_EQ(back, c.day) << "format " << f << " " << c.texts[f];
            }
        }
    }
    EXPECT_STREQ(date_to_text_fmt(6, day_of::d1992_01_31), "");
    EXPECT_STREQ(date_to_text_fmt(-1, day_of::d1992_01_31), "");
    EXPECT_EQ(date_from_text_fmt(0, "03/01/05"), day_of::d1905_03_01);
}

// Two-digit years of the fixed layouts take the century of typed dates: 00 to 69 are the 2000s once the market
// date is there.
TEST(FixedLayouts, TwoDigitYearsTakeTheCenturyOfTypedDates) {
    constexpr DayNumber d1985_03_01 = day_of::d1985_01_05 + 55;  // 26 days of January and 28 of February on
    // The last two rows differ on purpose. Format 1 returns the negative day number of 1905, but
    // -1 normalises first, which refuses dates before 1980, and the answer is 0. That 0 is also
    // the number of December 31, 1979, so it does not prove a failure by itself.
    const struct {
        DayNumber market;
        int format;
        const char* text;
        DayNumber day;
    } cases[] = {
        {day_of::d2026_12_29, 0, "03/01/05", day_of::d2005_03_01},
        {day_of::d2026_12_29, 1, "050301", day_of::d2005_03_01},
        {day_of::d2026_12_29, 2, "030105", day_of::d2005_03_01},
        {day_of::d2026_12_29, 0, "03/01/85", d1985_03_01},
        {day_of::d2026_12_29, 3, "03/01/2005", day_of::d2005_03_01},
        {day_of::d2026_12_29, -1, "03/01/05", day_of::d2005_03_01},
        {day_of::d2026_12_29, -1, "3-1-05", day_of::d2005_03_01},
        {day_of::d1992_01_01, 1, "050301", day_of::d1905_03_01},
        {day_of::d1992_01_01, -1, "3-1-05", 0},  // 1905, before the first day number
    };
    for (const auto& c : cases) {
        DateSettings s("MDY/", c.market);
        EXPECT_EQ(date_from_text_fmt(c.format, c.text), c.day) << c.market << " " << c.format << " " << c.text;
    }
}

TEST(FixedLayouts, MinusOneNormalisesACopyFirst) {
    DateSettings s;
    // An array and not a pointer to a literal, so that a write into the caller's text would show
    // up in the comparison below.
    char text[] = "3-1-92";
    EXPECT_EQ(date_from_text_fmt(-1, text), day_of::d1992_03_01);
    EXPECT_STREQ(text, "3-1-92");
    EXPECT_EQ(date_from_text_fmt(-1, "00/00/00"), 0);
    EXPECT_EQ(date_from_text_fmt(-1, "01/31/1992"), day_of::d1992_01_31);
    // A four-digit year keeps its century, though the normalised text would hold only 05.
    for (const char* wide : {"03/01/2005", "20050301", "03012005"})
        EXPECT_EQ(date_from_text_fmt(-1, wide), day_of::d2005_03_01) << wide;
}

namespace {

// A result of 0 means the text was rewritten and 1 that it was refused; a refused text must stay
// as it was, so those rows repeat it in after. The market date comes last with a default, so that
// most rows can leave it out.
struct NormaliseCase {
    const char* order;
    const char* text;
    int result;
    const char* after;
    DayNumber market = day_of::d1992_01_01;
};

void expect_normalised(const NormaliseCase& c) {
    DateSettings s(c.order, c.market);
    char text[32];
    std::strcpy(text, c.text);
    EXPECT_EQ(date_normalise_text(text), c.result) << c.order << " " << c.market << " " << c.text;
    EXPECT_STREQ(text, c.after) << c.order << " " << c.market << " " << c.text;
}

}  // namespace

TEST(Normalise, RewritesDatesInTheFirstLayout) {
    // The result is MM/DD/YY whatever the configured order, as "31.01.92" under DMY shows. The
    // order does not bind the input either: 92 cannot be a month, so "92/03/01" is read with the
    // year first under MDY.
    const NormaliseCase cases[] = {
        {"MDY/", "3-1-92", 0, "03/01/92"},     {"MDY/", "92/03/01", 0, "03/01/92"},
        {"MDY/", "00/00/00", 1, "00/00/00"},   {"MDY/", "01/31/92", 0, "01/31/92"},
        {"MDY/", "01/31/1992", 0, "01/31/92"}, {"MDY/", "920131", 0, "01/31/92"},
        {"MDY/", "19920131", 0, "01/31/92"},   {"DMY.", "31.01.92", 0, "01/31/92"},
        {"MDY/", "1.5.85", 0, "01/05/85"},     {"MDY/", "1-5-45", 1, "1-5-45"},  // before 1980
        {"MDY/", "13/45/92", 1, "13/45/92"},   {"MDY/", "", 1, ""},
        {"MDY/", "hello", 1, "hello"},
    };
    for (const auto& c : cases) expect_normalised(c);
}

TEST(Normalise, TwoDigitYearsTakeTheCenturyOfTypedDates) {
    // The same "3-1-05" is accepted as 2005 with the market date in 2026 and refused in 1992,
    // where it means 1905 and falls before 1980.
    const NormaliseCase cases[] = {
        {"MDY/", "3-1-05", 0, "03/01/05", day_of::d2026_12_29},
        {"MDY/", "050301", 0, "03/01/05", day_of::d2026_12_29},
        {"DMY.", "29.02.00", 0, "02/29/00", day_of::d2026_12_29},  // 2000 is a leap year, 1900 was not
        {"MDY/", "02/29/01", 1, "02/29/01", day_of::d2026_12_29},
        {"MDY/", "3-1-05", 1, "3-1-05", day_of::d1992_01_01},
        {"DMY.", "29.02.00", 1, "29.02.00", day_of::d1992_01_01},
    };
    for (const auto& c : cases) expect_normalised(c);
}

// A field prefilled with a day of data from 2000 on must read back as that day.
TEST(FieldText, YearsBefore70MeanThe2000sOnceTheMarketDateIsThere) {
    // The switch comes exactly at January 1, 2000: with that market date 05 is 2005, one day
    // earlier it is still 1905. Years such as 85 stay in the 1900s on both sides.
    const struct {
        DayNumber market;
        const char* text;
        int32_t day;
    } cases[] = {
        {day_of::d2026_12_29, "01/05/05", day_of::d2005_01_05},
        {day_of::d2026_12_29, "01/05/85", day_of::d1985_01_05},
        {day_of::d2026_12_29, "01/01/00", day_of::d2000_01_01},
        {day_of::d2026_12_29, "01/31/1992", day_of::d1992_01_31},
        {day_of::d2000_01_01, "03/01/05", day_of::d2005_03_01},
        {day_of::d2000_01_01 - 1, "03/01/05", day_of::d1905_03_01},
        {day_of::d1992_01_01, "01/05/85", day_of::d1985_01_05},
    };
    for (const auto& c : cases) {
        DateSettings s("MDY/", c.market);
        EXPECT_EQ(date_from_field_text(c.text), c.day) << c.market << " " << c.text;
    }
    DateSettings s("DMY.", day_of::d2026_12_29);
    EXPECT_EQ(date_from_field_text(date_to_text(day_of::d2026_12_29)), day_of::d2026_12_29);
    // The text holds only 26, which the plain reading takes as 1926. The gap is 100 * 365 days
    // plus 25 leap days, 36525.
    EXPECT_EQ(date_from_text(date_to_text(day_of::d2026_12_29)), day_of::d2026_12_29 - 36525)
        << "the plain reading keeps the 1900s";
}
