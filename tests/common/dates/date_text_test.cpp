/*
 * Checks the texts written for dates, months, quarters and times, along with day counts, weekdays,
 * elapsed times and waits. Most tests walk a table of inputs and expected results in one loop, so
 * a new case is usually one more row. Where a refusal is expected the buffer starts as
 * "unchanged", which shows that the refused call wrote nothing. Tests that need a clock or keys
 * create a TestMachine first and read its time back afterwards.
 */
#include "common/dates/date_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/device/device.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "tests/support/harness.h"

namespace {

struct DateCase {
    int year, month, day, code;
    const char* text;
};

void expect_dates(const DateCase* begin, const DateCase* end) {
    for (const DateCase* c = begin; c != end; ++c) {
        // With a known start text, a call that returns 0 without writing fails on a readable
        // difference instead of on uninitialised bytes.
        char out[40] = "unchanged";
        EXPECT_EQ(date_format(out, c->year, c->month, c->day, c->code), 0)
            << c->year << "-" << c->month << "-" << c->day << " code " << c->code;
        EXPECT_STREQ(out, c->text) << c->year << "-" << c->month << "-" << c->day << " code " << c->code;
    }
}

}  // namespace

TEST(DateFormat, DateForms) {
    // A year of 92 means 1992 even where the text shows four digits. The weekday forms repeat
    // forms 1 to 12 at a fixed distance, plus 12 for the full name and plus 24 for the short one:
    // 24 is form 12 with "Wednesday" in front, 31 is form 7 with "Tue".
    const DateCase cases[] = {
        {92, 1, 5, 2, "19920105"},
        {1992, 1, 5, 2, "19920105"},
        {92, 1, 5, 3, "01/05/92"},
        {1992, 1, 5, 3, "01/05/92"},
        {1992, 1, 5, 1, "920105"},
        {1992, 1, 5, 4, "01-05-92"},
        {1992, 1, 5, 5, "January 5, 92"},
        {1992, 1, 5, 6, "January 5, 1992"},
        {1992, 1, 5, 7, "Jan 5, 1992"},
        {1992, 1, 5, 8, "Jan 5, 92"},
        {1992, 1, 5, 9, "5 Jan 92"},
        {1992, 1, 5, 10, "5 Jan 1992"},
        {1992, 1, 5, 11, "5 January 92"},
        {1992, 1, 5, 12, "5 January 1992"},
        {1992, 1, 5, 13, "Sunday 920105"},
        {1992, 1, 5, 15, "Sunday 01/05/92"},
        {1992, 1, 5, 33, "Sun 5 Jan 92"},
        {1992, 1, 5, 36, "Sun 5 January 1992"},
        {1992, 9, 23, 24, "Wednesday 23 September 1992"},
        {2005, 3, 1, 6, "March 1, 2005"},
        {2005, 3, 1, 3, "03/01/05"},
        {2000, 2, 29, 15, "Tuesday 02/29/00"},
        {2026, 12, 29, 31, "Tue Dec 29, 2026"},
    };
    expect_dates(std::begin(cases), std::end(cases));
}

TEST(DateFormat, MonthYearAndQuarterForms) {
    // The quarter is (month + 2) / 3 rounded down: March gives 5 / 3 = 1, May 7 / 3 = 2, October
    // 12 / 3 = 4. The rows for March, July and October sit at the edges of quarters, where an
    // error of one month would show.
    const DateCase cases[] = {
        {1992, 1, 5, 50, "92 01"},      {1992, 1, 5, 54, "January 92"}, {1992, 1, 5, 61, "1992/01"},
        {1992, 1, 5, 66, "92/January"}, {1992, 1, 5, 79, "Jan-1992"},   {1992, 1, 5, 72, "01-92"},
        {1992, 1, 5, 80, "01"},         {1992, 1, 5, 81, "Jan"},        {1992, 1, 5, 82, "January"},
        {1992, 1, 5, 83, "92"},         {1992, 1, 5, 84, "1992"},       {1992, 5, 5, 98, "2Q92"},
        {1992, 5, 5, 101, "Q2 1992"},   {1992, 5, 5, 110, "2Q/92"},     {1992, 5, 5, 113, "1992 Q2"},
        {1992, 5, 5, 121, "1992-2Q"},   {1992, 5, 5, 124, "92Q2"},      {1992, 5, 5, 125, "1992Q2"},
        {1992, 5, 5, 126, "2Q"},        {1992, 5, 5, 127, "Q2"},        {1992, 5, 5, 128, "2"},
        {1992, 10, 1, 126, "4Q"},       {1992, 12, 31, 126, "4Q"},      {1992, 3, 31, 127, "Q1"},
        {92, 7, 1, 99, "3Q1992"},       {2003, 7, 1, 112, "03 Q3"},
    };
    expect_dates(std::begin(cases), std::end(cases));
}

TEST(DateFormat, RefusedDatesAndCodesLeaveTheOutputAlone) {
    // The result names the cause: -1 for the code, -2 for a day the month does not have or a year
    // such as 905, -3 for a month outside 1 to 12 in the month and quarter forms. The refused
    // codes lie just outside the groups 1 to 36, 50 to 84 and 98 to 128.
    const struct {
        int year, month, day, code, result;
    } cases[] = {
        {1992, 2, 30, 3, -2},  {1993, 2, 29, 3, -2},  {1900, 2, 29, 3, -2}, {1992, 4, 31, 27, -2},
        {1992, 13, 1, 54, -3}, {1992, 0, 1, 100, -3}, {1992, 1, 5, 0, -1},  {1992, 1, 5, 37, -1},
        {1992, 1, 5, 49, -1},  {1992, 1, 5, 85, -1},  {1992, 1, 5, 97, -1}, {1992, 1, 5, 129, -1},
        {905, 1, 5, 3, -2},
    };
    for (const auto& c : cases) {
        char out[40] = "unchanged";
        EXPECT_EQ(date_format(out, c.year, c.month, c.day, c.code), c.result)
            << c.year << "-" << c.month << "-" << c.day << " code " << c.code;
        EXPECT_STREQ(out, "unchanged");
    }
    char out[40];
    EXPECT_EQ(date_format(out, 2000, 2, 29, 3), 0) << "2000 is a leap year";
}

TEST(DateFormat, MonthsAndQuartersStepAcrossYearsAndCenturies) {
    // Counting quarters from 0, August 1992 is 1992 * 4 + 2 = 7970; seven back is 7963 = 1990 * 4
    // + 3, the fourth quarter of 1990. A month step keeps the day, so January 31 plus one month
    // asks for February 31 and gets -2, not the last day of February. A null text marks a refused
    // row.
    const struct {
        bool quarters;
        int year, month, day, add, code;
        int result;
        const char* text;
    } cases[] = {
        {false, 1992, 11, 1, 3, 59, 0, "Feb 1993"},
        {false, 1992, 11, 1, -12, 55, 0, "November 1991"},
        {false, 1999, 12, 15, 1, 3, 0, "01/15/00"},
        {false, 2000, 1, 31, -1, 6, 0, "December 31, 1999"},
        {false, 1999, 11, 29, 3, 15, 0, "Tuesday 02/29/00"},
        {false, 1992, 1, 31, 1, 3, -2, nullptr},  // February 31
        {false, 1992, 5, 1, 6, 127, 0, "Q4"},
        {false, 1992, 13, 1, 1, 54, -3, nullptr},
        {false, 1992, 1, 1, 1, 40, -1, nullptr},
        {true, 1999, 12, 1, 1, 113, 0, "2000 Q1"},
        {true, 2000, 2, 1, -1, 113, 0, "1999 Q4"},
        {true, 1992, 5, 1, -2, 101, 0, "Q4 1991"},
        {true, 1992, 5, 1, 5, 99, 0, "3Q1993"},
        {true, 1992, 8, 1, -7, 119, 0, "1990 4Q"},
        {true, 1992, 5, 1, 1, 97, -1, nullptr},
        {true, 1992, 0, 1, 1, 113, -3, nullptr},
    };
    for (const auto& c : cases) {
        char out[40] = "unchanged";
        const int result = c.quarters ? date_format_quarter(out, c.year, c.month, c.day, c.add, c.code)
                                      : date_format_months(out, c.year, c.month, c.day, c.add, c.code);
        EXPECT_EQ(result, c.result) << c.year << "-" << c.month << " + " << c.add << " code " << c.code;
        EXPECT_STREQ(out, c.text ? c.text : "unchanged") << c.year << "-" << c.month << " + " << c.add;
    }
    char out[40] = "unchanged";
    // Century and two-digit year are separate arguments here. An unknown code such as 200 gives
    // -2, where date_format answers -1.
    EXPECT_EQ(date_format_month_year(out, 19, 92, 1, 5, 54), 0);
    EXPECT_STREQ(out, "January 92");
    EXPECT_EQ(date_format_month_year(out, 20, 5, 3, 1, 3), 0);
    EXPECT_STREQ(out, "03/01/05");
    EXPECT_EQ(date_format_month_year(out, 19, 92, 1, 5, 200), -2);
}

TEST(DayCount, RestartsEachCenturyAndMarksInvalidDatesZero) {
    // March 1 counts 92 in both 1900 and 2000, so only counts from the same century can be
    // subtracted. There the differences are true days: 34001 - 33635 = 366 for the leap year 1992.
    // A result of 0 means an invalid date and must not enter such a sum.
    const struct {
        int year, month, day;
        int32_t count;
    } cases[] = {
        {1992, 1, 1, 33635}, {92, 1, 1, 33635}, {1992, 3, 1, 33695},  {1993, 1, 1, 34001},
        {2000, 3, 1, 92},    {1900, 3, 1, 92},  {1992, 2, 30, 0},     {1992, 13, 1, 0},
        {905, 1, 1, 0},      {1992, 11, 31, 0}, {1992, 2, 29, 33694}, {1992, 12, 31, 34000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(date_day_count(c.year, c.month, c.day), c.count) << c.year << "-" << c.month << "-" << c.day;
}

// The day count restarts each century, so the weekday must not come from it.
TEST(Weekday, TrueForEveryValidDate) {
    // Monday is 1 and Sunday 7, unlike cal_weekday, where Monday is 0. March 1 has the count 92 in
    // both 1900 and 2000, yet it was a Thursday in 1900 and a Wednesday in 2000.
    const struct {
        int year, month, day, weekday;
    } cases[] = {
        {1992, 1, 1, 3},   {92, 1, 5, 7},   {1900, 1, 1, 1}, {2000, 1, 1, 6},  {2000, 2, 29, 2}, {2000, 3, 1, 3},
        {2026, 12, 29, 2}, {2069, 9, 1, 7}, {2100, 3, 1, 1}, {1992, 2, 30, 0}, {1992, 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(date_weekday(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
}

TEST(TimeFormat, TwelveAndTwentyFourHourForms) {
    // In the twelve-hour forms 13 becomes 01 and noon stays 12, but midnight is written 00, not
    // 12: 0:05 gives "0005 AM".
    const struct {
        int h, m, s, c, code;
        const char* text;
    } cases[] = {
        {0, 5, 9, 0, 15, "0005 AM"},        {13, 45, 0, 0, 19, "01:45:00 PM"},  {13, 45, 0, 0, 7, "13:45"},
        {13, 45, 0, 0, 8, "01:45"},         {12, 0, 0, 0, 18, "12:00 PM"},      {0, 0, 0, 0, 8, "00:00"},
        {23, 59, 58, 7, 13, "23:59:58.07"}, {23, 59, 58, 7, 14, "11:59:58.07"}, {9, 8, 7, 6, 5, "09080706"},
        {9, 8, 7, 6, 21, "09:08:07.06 AM"}, {9, 8, 7, 6, 11, "09:08:07:06"},    {11, 59, 0, 0, 16, "115900 AM"},
        {14, 5, 6, 7, 17, "02050607 PM"},   {14, 5, 6, 7, 1, "1405"},           {14, 5, 6, 7, 4, "020506"},
    };
    for (const auto& c : cases) {
        char out[32];
        EXPECT_EQ(time_format(out, c.h, c.m, c.s, c.c, c.code), 0) << c.code;
        EXPECT_STREQ(out, c.text) << c.h << ":" << c.m << ":" << c.s << "." << c.c << " code " << c.code;
    }
    // After -1 for the code, the results follow the order of the arguments: -2 hour, -3 minute, -4
    // second, -5 hundredths.
    const struct {
        int h, m, s, c, code, result;
    } refused[] = {{1, 1, 1, 1, 22, -1}, {1, 1, 1, 1, 0, -1},  {24, 1, 1, 1, 1, -2}, {-1, 1, 1, 1, 1, -2},
                   {1, 60, 1, 1, 1, -3}, {1, 1, 60, 1, 1, -4}, {1, 1, 1, 100, 1, -5}};
    for (const auto& c : refused) {
        char out[32] = "unchanged";
        EXPECT_EQ(time_format(out, c.h, c.m, c.s, c.c, c.code), c.result) << c.code << " " << c.h;
        EXPECT_STREQ(out, "unchanged");
    }
}

TEST(Elapsed, BorrowsFieldByFieldAndWrapsOverMidnight) {
    // The second row borrows at two places: hundredths 50 - 40 = 10, seconds 5 - 30 + 60 = 35,
    // minutes 10 - 1 - 20 + 60 = 49, hours 12 - 1 - 10 = 1. An end before the start belongs to the
    // next day, while equal times give zero and not 24 hours.
    const struct {
        ClockTime start, end;
        int h, m, s, c;
        double seconds;
    } cases[] = {
        {{23, 59, 59, 90}, {0, 0, 0, 10}, 0, 0, 0, 20, 0.2},
        {{10, 20, 30, 40}, {12, 10, 5, 50}, 1, 49, 35, 10, 6575.1},
        {{8, 0, 0, 0}, {8, 0, 0, 0}, 0, 0, 0, 0, 0.0},
        {{8, 0, 0, 1}, {8, 0, 0, 0}, 23, 59, 59, 99, 86399.99},
    };
    for (const auto& c : cases) {
        int h, m, s, cc;
        const double* seconds = time_elapsed(c.start, c.end, h, m, s, cc);
        EXPECT_EQ(h * 1000000 + m * 10000 + s * 100 + cc, c.h * 1000000 + c.m * 10000 + c.s * 100 + c.c);
        EXPECT_DOUBLE_EQ(*seconds, c.seconds);
    }
}

TEST(Clock, TodayAndNowFromTheDosCalls) {
    TestMachine m("2026-12-29T08:30:15");
    char out[40];
    EXPECT_EQ(date_today_text(out, 2), 0);
    EXPECT_STREQ(out, "20261229");
    EXPECT_EQ(date_today_text(out, 18), 0);
    EXPECT_STREQ(out, "Tuesday December 29, 2026");
    EXPECT_EQ(time_now_text(out, 10), 0);
    EXPECT_STREQ(out, "08:30:15");
    int h, mi, s, c;
    EXPECT_EQ(time_read_clock(h, mi, s, c), 0);
    EXPECT_EQ(h * 10000 + mi * 100 + s, 83015);
    int year, month, day;
    date_read_today(year, month, day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20261229);
}

TEST(Wait, RunsItsLengthUnlessAKeyIsWaiting) {
    int h, m, s, c;
    {
        // The machine's clock starts at 17:00:00, so 170100 means that the full minute went by,
        // and 170000 below that no time did.
        TestMachine machine;
        machine.idle();
        EXPECT_EQ(time_wait(0, 1, 0, 0), 0);
        time_read_clock(h, m, s, c);
        EXPECT_EQ(h * 10000 + m * 100 + s, 170100) << "one minute on";
    }
    {
        TestMachine machine;
        machine.key("a");
        EXPECT_EQ(time_wait(0, 1, 0, 0), 0);
        time_read_clock(h, m, s, c);
        EXPECT_EQ(h * 10000 + m * 100 + s, 170000) << "the key ended the wait at once";
        EXPECT_EQ(kbd_key_waiting(), 1) << "the key stays in the buffer";
    }
    {
        TestMachine machine;
        pc_push_key(pc_key_from_char('b').word);
        EXPECT_EQ(time_wait(0, 1, 0, 0), 0);
        time_read_clock(h, m, s, c);
        EXPECT_EQ(h * 10000 + m * 100 + s, 170000);
    }
    // A clock that moves on in steps: the wait reads it again after each and stops once the time has passed.
    {
        TestMachine machine;
        int waits = 0;
        // Each timed request moves the clock 7 seconds. After four requests only 28 of the 30
        // seconds have passed, so a fifth is needed and the clock ends at 17:00:35. A wait may
        // therefore overrun by part of a step, but it must not stop early just because the source
        // returned true.
        pc_set_input_source([&waits](bool timed) {
            if (!timed) return false;
            ++waits;
            pc_clock_advance(7000);
            return true;  // something happened (the clock moved), though no key came
        });
        EXPECT_EQ(time_wait(0, 0, 30, 0), 0);
        EXPECT_EQ(waits, 5);
        time_read_clock(h, m, s, c);
        EXPECT_EQ(h * 10000 + m * 100 + s, 170035);
    }
    // There is no code argument here, so the hour is already -1 and the hundredths are -4, one
    // step off from time_format.
    const struct {
        int h, m, s, c, result;
    } refused[] = {{24, 0, 0, 0, -1}, {0, 60, 0, 0, -2}, {0, 0, 60, 0, -3}, {0, 0, 0, 100, -4}, {-1, 0, 0, 0, -1}};
    for (const auto& r : refused) EXPECT_EQ(time_wait(r.h, r.m, r.s, r.c), r.result);
}
