/*
 * Checks how a chosen day and the machine's clock together give the day to report on, the trading
 * day before it and the intraday flag. The market hours are the defaults unless a test writes a
 * settings block into its temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/dates/calendar.h"
#include "common/reports/reports.h"
#include "tests/support/harness.h"

namespace {

struct State {
    int16_t today, previous, intraday;
};

State state_of(DayNumber day) {
    State s{};
    pft_market_day_state(day, &s.today, &s.previous, &s.intraday);
    return s;
}

TEST(MarketDay, TheClockDecidesTodayAndIntraday) {
    const DayNumber thu = cal_dmy_to_day(31, 12, 1992), wed = cal_dmy_to_day(30, 12, 1992);
    const DayNumber tue = cal_dmy_to_day(29, 12, 1992);
    const DayNumber mon = cal_dmy_to_day(11, 1, 1993), fri = cal_dmy_to_day(8, 1, 1993);
    const DayNumber thu_before = cal_dmy_to_day(7, 1, 1993);
    // The previous day counts from the adjusted today, not from the day asked for: at 09:29:59 on
    // Thursday the 31st, today becomes Wednesday the 30th and previous Tuesday the 29th.
    const struct {
        const char* clock;
        DayNumber day, today, previous;
        int intraday;
    } cases[] = {
        {"1992-12-31T17:00:00", thu, thu, wed, 0},         // after the close
        {"1992-12-31T10:00:00", thu, thu, wed, 1},         // while the market is open
        {"1992-12-31T09:29:59", thu, wed, tue, 0},         // before the opening: the day before
        {"1993-01-11T09:00:00", mon, fri, thu_before, 0},  // before Monday's opening: Friday
        {"1993-01-11T12:00:00", fri, fri, thu_before, 0},  // another day is taken as it is
        {"1993-01-12T12:00:00", mon, mon, fri, 0},         // its previous day skips the weekend
    };
    for (const auto& c : cases) {
        TempFolder folder;
        TestMachine m(c.clock);
        const State s = state_of(c.day);
        EXPECT_EQ(s.today, c.today) << c.clock;
        EXPECT_EQ(s.previous, c.previous) << c.clock;
        EXPECT_EQ(s.intraday, c.intraday) << c.clock;
    }
}

TEST(MarketDay, TodayAfter1999KeepsItsCentury) {
    TempFolder folder;
    TestMachine m("2001-03-05T12:00:00");  // a Monday
    const DayNumber day = cal_dmy_to_day(5, 3, 2001);
    const State s = state_of(day);
    EXPECT_EQ(s.today, day);
    EXPECT_EQ(s.intraday, 1);
    EXPECT_EQ(s.previous, cal_dmy_to_day(2, 3, 2001));
}

TEST(MarketDay, HoursComeFromTheCommunicationsSettings) {
    TempFolder folder;
    // The opening time takes bytes 34 to 38 and the closing time bytes 39 to 43, with nothing
    // between them.
    std::string block(512, ' ');
    block.replace(34, 5, "08:00");
    block.replace(39, 5, "17:30");
    folder.write("KRNCOMM.IDX", block);
    TestMachine m("1992-12-31T17:00:00");
    EXPECT_EQ(state_of(cal_dmy_to_day(31, 12, 1992)).intraday, 1);
    // These 100 bytes still contain both times, so the 0 below shows that the closing time of an
    // incomplete block is not taken.
    folder.write("KRNCOMM.IDX", block.substr(0, 100));  // a short block leaves 16:00
    EXPECT_EQ(state_of(cal_dmy_to_day(31, 12, 1992)).intraday, 0);
}

}  // namespace
