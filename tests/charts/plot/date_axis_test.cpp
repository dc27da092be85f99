#include "charts/plot/date_axis.h"

#include <gtest/gtest.h>

#include "common/dates/calendar.h"
#include "plot_fixture.h"

namespace {

// The date axis is the only band printed: ESC K 224 1, 480 bytes, CR LF.
std::array<uint8_t, 480> axis_of(const std::string& bytes) {
    std::array<uint8_t, 480> row{};
    EXPECT_EQ(bytes.size(), 486u);
    for (int c = 0; c < 480 && 4 + c < int(bytes.size()); ++c) row[c] = uint8_t(bytes[4 + c]);
    return row;
}

std::vector<int> columns_with(const std::array<uint8_t, 480>& row, int value) {
    std::vector<int> found;
    for (int c = 0; c < 480; ++c)
        if (row[c] == value) found.push_back(c);
    return found;
}

}  // namespace

TEST(DayToMonthDayYear, JulianDayConversion) {
    const struct {
        DayNumber day;
        int month, day_of_month, year;
    } cases[] = {{1, 1, 1, 80}, {60, 2, 29, 80}, {4750, 1, 1, 93}, {7306, 1, 1, 100}, {7366, 3, 1, 100}};
    for (const auto& c : cases) {
        int m, d, y;
        cal_day_to_mdy(c.day, m, d, y);
        EXPECT_EQ(m, c.month) << c.day;
        EXPECT_EQ(d, c.day_of_month) << c.day;
        EXPECT_EQ(y, c.year) << c.day;
    }
}

TEST(DateAxis, WeekTicksStartAtTheFirstMondayColumn) {
    // By weekday of the first shown day: Monday and weekend at column 4, else (7 - weekday) x 2.
    const struct {
        DayNumber first;
        int column;
    } cases[] = {{4389, 4}, {4390, 12}, {4391, 10}, {4392, 8}, {4393, 6}, {4394, 4}};
    for (const auto& c : cases) {
        PlotMachine m;
        pchart_print_date_axis(c.first);
        const auto row = axis_of(m.printed());
        const auto ticks = columns_with(row, 240);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front(), c.column) << c.first;
        EXPECT_EQ(ticks[1] - ticks[0], 10);
        EXPECT_EQ(row[3], 0);
        EXPECT_EQ(row[c.column + 1], 128);
    }
}

TEST(DateAxis, MonthChangesAreMarkedTwoColumnsBeforeTheirBar) {
    PlotMachine m;
    const DayNumber june_1 = cal_dmy_to_day(1, 6, 1992);  // a Monday
    m.weekdays_with(300, june_1);
    pchart_print_date_axis(chart_series.day[200]);
    const auto marks = columns_with(axis_of(m.printed()), 255);
    // June 1 at index 300 gives 203; July 1 (22 weekdays later) 247; the others by the same count.
    ASSERT_GE(marks.size(), 3u);
    EXPECT_NE(std::find(marks.begin(), marks.end(), 203), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), 2 * 322 - 397), marks.end());
    EXPECT_EQ(marks.size(), 11u) << "the eleven month starts within the 238 shown bars";
}

TEST(MonthLabels, DailyInitialsStandHalfWayToTheNextMonth) {
    PlotMachine m;
    const DayNumber june_1 = cal_dmy_to_day(1, 6, 1992);
    m.weekdays_with(300, june_1);
    pchart_print_month_labels();
    const std::string line = m.printed();
    ASSERT_EQ(line.back(), '\r');
    // June: boundary 300 + (322 - 300) / 2 = 311, position (311 - 200) / 1.75 = 63.
    EXPECT_EQ(line[63], 'J');
    EXPECT_EQ(line.find_first_not_of(' '), line.find_first_of("JFMASOND"));
}

TEST(MonthLabels, WeeklyLabelsAreTheYearsLastTwoDigits) {
    PlotMachine m;
    const DayNumber first_week_2000 = cal_dmy_to_day(7, 1, 2000);  // a Friday
    for (int i = 0; i < chart_days; ++i) {
        chart_series.day[i] = DayNumber(first_week_2000 + 7 * (i - 300));
        chart_series.close[i] = 10.0f;
    }
    chart_series.weekly = 1;
    pchart_print_month_labels();
    const std::string line = m.printed();
    // 1998 from index 200, 1999 from the first week of 1999, 2000 from index 300: every label two digits.
    EXPECT_NE(line.find("99"), std::string::npos) << line;
    EXPECT_NE(line.find("00"), std::string::npos) << line;
    EXPECT_EQ(line.find("10"), std::string::npos) << "no three-digit year is cut to its first two" << line;
}

TEST(MonthLabels, LineEndsByPrinter) {
    const struct {
        const char* printer;
        std::string tail;
    } cases[] = {{"OTH", "\r"}, {"P24", "\r\n\r"}, {"HPL", "\r\x1b="}};
    for (const auto& c : cases) {
        PlotMachine m(c.printer);
        m.weekdays_with(300, cal_dmy_to_day(1, 6, 1992));
        pchart_print_month_labels();
        const std::string s = m.printed();
        ASSERT_GE(s.size(), c.tail.size());
        EXPECT_EQ(s.substr(s.size() - c.tail.size()), c.tail) << c.printer;
        if (std::string(c.printer) == "HPL") {
            EXPECT_EQ(s.substr(0, 2), "\x1b=");
        }
    }
}

TEST(DateAxis, EveryMonthStartIsMarkedThroughShortMonths) {
    // Every calendar day from 15 January at index 200, over February and the months of 30 and 31 days. The first
    // of each month from February to September lies at these indexes, each marked at column 2 x index - 397.
    const struct {
        int year;
        std::vector<int> columns;
    } cases[] = {
        {1993, {37, 93, 155, 215, 277, 337, 399, 461}},  // indexes 217, 245, 276, 306, 337, 367, 398, 429
        {1992, {37, 95, 157, 217, 279, 339, 401, 463}},  // a leap year: 217, 246, 277, 307, 338, 368, 399, 430
    };
    for (const auto& c : cases) {
        PlotMachine m;
        const DayNumber january_15 = cal_dmy_to_day(15, 1, c.year);
        for (int i = 0; i < chart_days; ++i) {
            chart_series.day[i] = DayNumber(january_15 + i - 200);
            chart_series.close[i] = 10.0f;
        }
        pchart_print_date_axis(chart_series.day[200]);
        EXPECT_EQ(columns_with(axis_of(m.printed()), 255), c.columns) << c.year;
    }
}
