/*
 * Fills the history of a compared symbol from a price file faked in memory and checks which day
 * lands in which slot. FakeFile holds the prices by day and hands them out through a callback, and
 * fill() runs ind_fill_compare_history on it. Closes have a slot for each of the 438 chart days,
 * with the newest at 437; highs and lows start at day 180, so their index is the day's minus 180.
 * The last tests build the relative strength line from closes set by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "charts/indicators/relative_strength.h"
#include "series_fixture.h"
#include "tests/support/harness.h"

namespace {

// Day numbers count from 1980-01-01 = 1.
DayNumber day_of(int y, int m, int d) {
    // January and February count with the year before, so that a leap day comes last in its year
    // and the month formula needs no special case.
    y -= m <= 2;
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, 719468 moves the origin to the start of 1970, and
    // 3652 moves it on to 1980. For the first day of 1980 the sum is 584388 + 138732 - 719468 -
    // 3652 + 1 = 1.
    return static_cast<DayNumber>(era * 146097 + doe - 719468 - 3652 + 1);
}

// A price file with a price on every day from first to last, or the prices given.
struct FakeFile {
    std::map<int, CompareDay> days;

    void fill(DayNumber first, DayNumber last) {
        for (int d = first; d <= last; ++d) {
            // Closes run from 50 to 59 with the last digit of the day number, so neighbouring
            // days, and days a week apart, differ and a wrong slot shows.
            const float c = 50.0f + d % 10;
            days[d] = {c + 1.0f, c - 1.0f, c};
        }
    }
    CompareFile file(DayNumber first, DayNumber last) const {
        // The callback keeps a pointer to this FakeFile, which must therefore outlive the
        // CompareFile. A day without a price gives an empty CompareDay.
        return {first, last, [this](DayNumber d) {
                    const auto it = days.find(d);
                    return it == days.end() ? CompareDay{} : it->second;
                }};
    }
};

struct Filled {
    CompareSeries c;
    int status;
};

Filled fill(const CompareFile& file, int weekly, DayNumber newest) {
    Filled f;
    // With -1 in place beforehand, a slot that was never written differs from an empty one, which
    // holds 0.
    f.c.close.fill(-1.0f);
    f.c.high.fill(-1.0f);
    f.status = ind_fill_compare_history(file, chart_days, weekly, newest, f.c.high, f.c.low, f.c.close);
    return f;
}

// The market calendar looks for its holiday file in the current folder.
class CompareHistory : public ::testing::Test {
    TempFolder folder;
};

}  // namespace

TEST_F(CompareHistory, DayNumbersOfTheFixture) {
    EXPECT_EQ(day_of(1980, 1, 1), 1);
    EXPECT_EQ(day_of(1992, 4, 17), 4491);
}

TEST_F(CompareHistory, DaysAfterTheFilesEndHoldEmptySlots) {
    FakeFile f;
    const DayNumber last = day_of(1992, 3, 6);  // a Friday, 10 trading days before the newest
    f.fill(day_of(1988, 1, 4), last);
    const Filled r = fill(f.file(day_of(1988, 1, 4), last), 0, day_of(1992, 3, 20));
    EXPECT_EQ(r.status, 0);
    // Ten trading days without a price take the slots 428 to 437, which leaves 427 for the file's
    // last day.
    for (int k = 428; k < chart_days; ++k) {
        EXPECT_EQ(r.c.close[k], 0.0f) << k;
        EXPECT_EQ(r.c.high[k - 180], 0.0f) << k;
    }
    EXPECT_EQ(r.c.close[427], f.days[last].close);
    EXPECT_EQ(r.c.high[427 - 180], f.days[last].high);
    EXPECT_EQ(r.c.close[426], f.days[last - 1].close);  // Thursday
    EXPECT_EQ(r.c.close[422], f.days[last - 7].close);  // the Friday before, past a weekend
}

TEST_F(CompareHistory, WeeklyBarsCloseOnTheWeeksLastTradingDay) {
    FakeFile f;
    // The fake file has prices on weekends and holidays too, so the calendar alone must pick the
    // day on which a week closes.
    f.fill(day_of(1990, 1, 1), day_of(1992, 4, 24));
    // The extremes lie on different days inside the week, so the bar must gather them from all its
    // days and not from Friday alone.
    f.days[day_of(1992, 4, 21)].high = 90.0f;  // the Tuesday of the newest week
    f.days[day_of(1992, 4, 23)].low = 10.0f;
    const Filled r = fill(f.file(day_of(1990, 1, 1), day_of(1992, 4, 24)), 1, day_of(1992, 4, 24));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.c.close[437], f.days[day_of(1992, 4, 24)].close);
    EXPECT_EQ(r.c.high[437 - 180], 90.0f);
    EXPECT_EQ(r.c.low[437 - 180], 10.0f);
    // Good Friday 1992 is a market holiday: the week closes on Thursday.
    EXPECT_EQ(r.c.close[436], f.days[day_of(1992, 4, 16)].close);
    EXPECT_EQ(r.c.close[435], f.days[day_of(1992, 4, 10)].close);
}

TEST_F(CompareHistory, WeeksAfterTheFilesEndTakeOneSlotEach) {
    FakeFile f;
    const DayNumber last = day_of(1992, 2, 28);  // three weeks before the newest
    f.fill(day_of(1985, 1, 7), last);
    const Filled r = fill(f.file(day_of(1985, 1, 7), last), 1, day_of(1992, 3, 20));
    EXPECT_EQ(r.status, 0);
    // The three weeks after the file's end take slots 435 to 437, one each and not one per missing
    // day.
    EXPECT_EQ(r.c.close[437], 0.0f);
    EXPECT_EQ(r.c.close[436], 0.0f);
    EXPECT_EQ(r.c.close[435], 0.0f);
    EXPECT_EQ(r.c.close[434], f.days[last].close);
    EXPECT_EQ(r.c.close[433], f.days[last - 7].close);
}

TEST_F(CompareHistory, AWeekIsOneBarWhateverWeekdaysItTraded) {
    FakeFile f;
    f.fill(day_of(1985, 1, 7), day_of(1992, 3, 13));
    // The earlier week trades Monday and Tuesday only, the later one from Wednesday on.
    for (int d = day_of(1992, 3, 4); d <= day_of(1992, 3, 10); ++d) f.days[d].close = 0.0f;
    const Filled r = fill(f.file(day_of(1985, 1, 7), day_of(1992, 3, 13)), 1, day_of(1992, 3, 13));
    EXPECT_EQ(r.c.close[437], f.days[day_of(1992, 3, 13)].close);
    EXPECT_EQ(r.c.close[436], f.days[day_of(1992, 3, 3)].close);
    EXPECT_EQ(r.c.close[435], f.days[day_of(1992, 2, 28)].close);
}

TEST_F(CompareHistory, FilesThatCannotLineUpGiveZeros) {
    FakeFile f;
    f.fill(day_of(1992, 3, 14), day_of(1992, 3, 30));
    const struct {
        const char* what;
        DayNumber first, last, newest;
        int status;
    } cases[] = {
        {"starts after the newest day", day_of(1992, 3, 16), day_of(1992, 3, 30), day_of(1992, 3, 13), -2},
        {"holds no trading day up to the newest", day_of(1992, 3, 14), day_of(1992, 3, 30), day_of(1992, 3, 15), -2},
        {"first date not before the last", day_of(1992, 3, 16), day_of(1992, 3, 16), day_of(1992, 3, 20), -3},
    };
    for (const auto& c : cases) {
        const Filled r = fill(f.file(c.first, c.last), 0, c.newest);
        EXPECT_EQ(r.status, c.status) << c.what;
        // fill() had put -1 here, so the zeros show that a refused file still clears the series.
        EXPECT_EQ(r.c.close[437], 0.0f) << c.what;
        EXPECT_EQ(r.c.close[0], 0.0f) << c.what;
        EXPECT_EQ(r.c.high[257], 0.0f) << c.what;
    }
}

TEST(RelativeStrength, ScaledTo100OnTheFirstCommonDay) {
    ChartSeries s;
    CompareSeries c;
    for (int i = 0; i < chart_days; ++i) s.close[i] = 20.0f;
    s.close[300] = 30.0f;
    for (int i = 100; i < 430; ++i) c.close[i] = 10.0f;
    c.close[300] = 12.0f;
    ind_fill_relative_strength(true, chart_days, s.close, c);
    // Before the first common day, 100, there is nothing to compare and the line stays at 100,
    // just as it does after the compared prices end at 429.
    EXPECT_EQ(c.rs[99], 100.0f);
    EXPECT_EQ(c.rs[100], 100.0f);
    EXPECT_FLOAT_EQ(c.rs[200], 100.0f);
    // Base 20 / 10 = 2: (30 / 12) / 2 * 100.
    EXPECT_FLOAT_EQ(c.rs[300], 125.0f);
    EXPECT_EQ(c.rs[435], 100.0f) << "no compared price";
}

TEST(RelativeStrength, WithoutAComparisonTheLineIsFlat) {
    ChartSeries s = varied_series();
    CompareSeries c;
    // Old values of an earlier comparison: they must be cleared as well, not just left out of the
    // line.
    c.close.fill(3.0f);
    c.high.fill(3.0f);
    ind_fill_relative_strength(false, chart_days, s.close, c);
    for (int i = 0; i < chart_days; ++i) {
        EXPECT_EQ(c.rs[i], 100.0f);
        EXPECT_EQ(c.close[i], 0.0f);
    }
    EXPECT_EQ(c.high[0], 0.0f);
}
