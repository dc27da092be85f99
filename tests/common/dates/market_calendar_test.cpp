/*
 * Checks the market calendar: the holidays of a year, the weekday with holidays marked, the
 * trading index and the market date. Loading a year fills the one shared holiday_table, from
 * HOLIDAY.IDX if the year's record is there and otherwise by rule, storing the result. The file is
 * indexed by year from 1970, so 1992 is record 22. Because the table and the file outlive a call,
 * tests work in a TempFolder where files are involved, and those that change the names put the
 * table back through TableGuard.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/records/records.h"
#include "date_settings.h"
#include "tests/support/harness.h"

namespace {

struct Ymd {
    int year, month, day;
};

// The observed lists hold the eight rule-based holidays, but the table has ten entries; the two
// zeros stand for the unused ones, so whole tables can be compared.
std::vector<DayNumber> days_of(const std::vector<Ymd>& dates) {
    std::vector<DayNumber> days;
    for (const Ymd& d : dates) days.push_back(cal_dmy_to_day(d.day, d.month, d.year));
    days.push_back(0);
    days.push_back(0);
    return days;
}

std::vector<DayNumber> table_days() {
    return std::vector<DayNumber>(holiday_table.days, holiday_table.days + 10);
}

// The observed market holidays of some years, entries 0 to 7.
const struct {
    int year;
    std::vector<Ymd> days;
} observed[] = {
    {1992,
     {{1992, 1, 1},
      {1992, 2, 17},
      {1992, 4, 17},
      {1992, 5, 25},
      {1992, 7, 3},
      {1992, 9, 7},
      {1992, 11, 26},
      {1992, 12, 25}}},
    // January 1 is a Saturday: the entry is the Friday before, which no day of 1994 matches.
    {1994,
     {{1993, 12, 31},
      {1994, 2, 21},
      {1994, 4, 1},
      {1994, 5, 30},
      {1994, 7, 4},
      {1994, 9, 5},
      {1994, 11, 24},
      {1994, 12, 26}}},
    {2000,
     {{1999, 12, 31},
      {2000, 2, 21},
      {2000, 4, 21},
      {2000, 5, 29},
      {2000, 7, 4},
      {2000, 9, 4},
      {2000, 11, 23},
      {2000, 12, 25}}},
    {2021,
     {{2021, 1, 1},
      {2021, 2, 15},
      {2021, 4, 2},
      {2021, 5, 31},
      {2021, 7, 5},
      {2021, 9, 6},
      {2021, 11, 25},
      {2021, 12, 24}}},
    {2023,
     {{2023, 1, 2},
      {2023, 2, 20},
      {2023, 4, 7},
      {2023, 5, 29},
      {2023, 7, 4},
      {2023, 9, 4},
      {2023, 11, 23},
      {2023, 12, 25}}},
};

// 2 bytes for the year, ten names of 20 bytes and ten day words: 2 + 200 + 20 = 222, with the days
// starting at 202.
constexpr int record_size = 222;

// Puts the holiday table back after a test that changes its names.
struct TableGuard {
    HolidayTable saved = holiday_table;
    ~TableGuard() { holiday_table = saved; }
};

std::vector<uint8_t> record_of(int year, const std::vector<DayNumber>& days) {
    std::vector<uint8_t> r(record_size, 0);
    r[0] = year & 0xFF, r[1] = year >> 8;
    std::strcpy(reinterpret_cast<char*>(&r[2]), "Kept Day");
    for (int i = 0; i < 10; ++i) {
        // The cast keeps the bit pattern of a negative day number, which is how days before 1980
        // are stored. The list passed in must have ten entries.
        const auto w = static_cast<uint16_t>(days[i]);
        r[202 + 2 * i] = w & 0xFF, r[203 + 2 * i] = w >> 8;
    }
    return r;
}

}  // namespace

TEST(Holidays, ComputedByRuleForEachYear) {
    for (const auto& y : observed) {
        cal_compute_holidays(y.year);
        EXPECT_EQ(table_days(), days_of(y.days)) << y.year;
    }
    EXPECT_STREQ(holiday_table.names[2], "Good Friday");
    EXPECT_STREQ(holiday_table.names[9], "Other");
}

TEST(Holidays, TheFirstLoadComputesAndStoresTheYear) {
    TempFolder folder;
    EXPECT_EQ(cal_load_holidays(1992), 1);
    EXPECT_EQ(table_days(), days_of(observed[0].days));
    const std::string file = folder.read("HOLIDAY.IDX");
    // Record 22 is the 23rd, so storing 1992 first also creates the 22 records before it.
    ASSERT_EQ(file.size(), 23u * record_size);
    const char* record = file.data() + 22 * record_size;
    EXPECT_EQ(rec_get_word(record, 0), 1992);
    EXPECT_STREQ(record + 2 + 20 * 6, "Thanksgiving Day");
    EXPECT_EQ(rec_get_word(record, 202 + 2 * 6), cal_dmy_to_day(26, 11, 1992));
    // A year before 1980 has negative day numbers, stored as plain words.
    EXPECT_EQ(cal_load_holidays(1975), 1);
    const std::string longer = folder.read("HOLIDAY.IDX");
    EXPECT_EQ(rec_get_word(longer.data() + 5 * record_size, 202), cal_dmy_to_day(1, 1, 1975));
    EXPECT_EQ(cal_load_holidays(1992), 1);
    EXPECT_EQ(table_days(), days_of(observed[0].days)) << "read back from the file";
}

TEST(Holidays, AStoredYearIsReadAndAForeignSlotRewritten) {
    TableGuard guard;
    TempFolder folder;
    std::vector<DayNumber> kept(10, 0);
    // Day 4400 is January 17, 1992, which no rule produces. Finding it in the table proves that
    // the record was read and not computed anew.
    kept[0] = 4400;
    std::vector<uint8_t> file(23 * record_size, 0);
    const auto mine = record_of(1992, kept), foreign = record_of(1234, kept);
    std::copy(mine.begin(), mine.end(), file.begin() + 22 * record_size);
    std::copy(foreign.begin(), foreign.end(), file.begin() + 21 * record_size);
    folder.write("HOLIDAY.IDX", file);

    EXPECT_EQ(cal_load_holidays(1992), 1);
    EXPECT_EQ(table_days(), kept);
    EXPECT_STREQ(holiday_table.names[0], "Kept Day");

    // Record 21 belongs to 1991 but carries the year 1234. The year word must match before a
    // record is believed; otherwise the year is computed and the record replaced.
    EXPECT_EQ(cal_load_holidays(1991), 1);
    EXPECT_EQ(holiday_table.days[6], cal_dmy_to_day(28, 11, 1991));
    EXPECT_EQ(rec_get_word(folder.read("HOLIDAY.IDX").data() + 21 * record_size, 0), 1991);
}

TEST(Holidays, BeforeNineteenSeventyTheTableIsCleared) {
    TableGuard guard;
    TempFolder folder;
    // Fills the table first, so that the zeros below can only come from the clearing.
    cal_compute_holidays(1992);
    EXPECT_EQ(cal_load_holidays(1969), 0);
    EXPECT_EQ(table_days(), std::vector<DayNumber>(10, 0));
    EXPECT_STREQ(holiday_table.names[0], "");
    EXPECT_EQ(cal_store_holidays(1969), 0);
    EXPECT_FALSE(folder.exists("HOLIDAY.IDX"));
}

TEST(Holidays, ClearingTheNamesKeepsTheDays) {
    TableGuard guard;
    cal_compute_holidays(1992);
    const std::vector<DayNumber> days = table_days();
    cal_clear_holiday_names();
    // Compares all 20 bytes, since a string comparison would stop at the first zero and miss
    // leftovers of the old name.
    for (const auto& name : holiday_table.names) EXPECT_EQ(std::string(name, sizeof name), std::string(20, '\0'));
    EXPECT_EQ(table_days(), days);
    // Without this, a table of zeros would pass the comparison above.
    EXPECT_NE(days[0], 0);
}

// A file that cannot take the year must not cost the year its holidays.
TEST(Holidays, AnUnwritableFileKeepsTheComputedHolidays) {
    TestMachine m;
    TempFolder folder;
    fill_disk_after(10);
    EXPECT_EQ(cal_load_holidays(1994), 1);
    EXPECT_EQ(table_days(), days_of(observed[1].days));
    EXPECT_EQ(cal_store_holidays(1994), 0);
    EXPECT_EQ(table_days(), days_of(observed[1].days));
}

TEST(Holidays, AShortRecordIsComputedAgain) {
    TempFolder folder;
    std::vector<uint8_t> file(22 * record_size, 0);
    // The year word is complete and matches, but the day words from byte 202 on are not there.
    // Matching the year alone is therefore not enough to accept a record, and storing again must
    // bring the file to its full length.
    const auto partial = record_of(1992, std::vector<DayNumber>(10, 4400));
    file.insert(file.end(), partial.begin(), partial.begin() + 100);  // the year word and part of the names
    folder.write("HOLIDAY.IDX", file);
    EXPECT_EQ(cal_load_holidays(1992), 1);
    EXPECT_EQ(table_days(), days_of(observed[0].days));
    EXPECT_EQ(folder.read("HOLIDAY.IDX").size(), 23u * record_size);
}

TEST(Weekday, HolidaysOfTheYearMetAreSeven) {
    TempFolder folder;
    // The holidays sit in one shared table, so starting with 1985 makes sure that the 1992 rows
    // have to load their own year. Here Monday is 0, Sunday 6 and a holiday 7, whatever its
    // weekday.
    EXPECT_EQ(cal_weekday(cal_dmy_to_day(3, 6, 1985)), 0);  // meet another year first
    const struct {
        Ymd date;
        int weekday;
    } cases[] = {
        {{1992, 11, 26}, 7}, {{1992, 11, 25}, 2}, {{1992, 11, 28}, 5}, {{1992, 4, 17}, 7},  {{1992, 4, 19}, 6},
        {{1980, 1, 8}, 1},   {{1980, 1, 1}, 7},   {{1994, 1, 3}, 0},   {{1979, 12, 31}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cal_weekday(cal_dmy_to_day(c.date.day, c.date.month, c.date.year)), c.weekday)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    // 1993-12-31 is the New Year's Day entry of 1994, but a day of 1993 is judged by the holidays of 1993.
    EXPECT_EQ(cal_weekday(cal_dmy_to_day(1, 1, 1994)), 5);
    EXPECT_EQ(cal_weekday(cal_dmy_to_day(31, 12, 1993)), 4);
}

TEST(TradingIndex, WeekendsCountAsTheFollowingMonday) {
    // Day 0 is a Monday, so the index is 5 * week + weekday, with both weekend days counted as 5.
    // The division must round down for negative days: -10 is week -2, weekday 4, which gives -10 +
    // 4 = -6.
    const struct {
        int day, index;
    } cases[] = {{5, 5},   {6, 5},   {7, 5},   {1, 1},  {4, 4},   {0, 0},
                 {14, 10}, {-7, -5}, {-3, -1}, {-1, 0}, {-8, -5}, {-10, -6}};
    for (const auto& c : cases) EXPECT_EQ(cal_trading_index(static_cast<DayNumber>(c.day)), c.index) << c.day;
}

TEST(TradingIndex, TheTradingIndexGoesBackToItsDay) {
    EXPECT_EQ(cal_day_from_trading_index(7), 9);
    for (int day = 7; day < 9000; day += 13) {
        // Saturday and Sunday share the index of the following Monday, so the way back cannot
        // return them. Steps of 13 days move through all the weekdays, as 13 and 7 have no common
        // factor.
        if (day % 7 >= 5) continue;
        EXPECT_EQ(cal_day_from_trading_index(cal_trading_index(day)), day) << day;
    }
}

TEST(MarketDate, TodaySteppedBackToTheLastTradingDay) {
    // Stepping back repeats until a day is neither weekend nor holiday: from Sunday, April 19,
    // 1992 it passes Saturday and Good Friday and stops on Thursday the 16th. A step into the
    // previous year must use that year's holidays, as the last row shows.
    const struct {
        const char* clock;
        Ymd market;
    } cases[] = {
        {"1992-12-31T17:00:00", {1992, 12, 31}},
        {"1992-12-13T10:00:00", {1992, 12, 11}},  // a Sunday: the Friday before
        {"1992-04-19T10:00:00", {1992, 4, 16}},   // the Friday before is Good Friday
        {"1992-12-27T10:00:00", {1992, 12, 24}},  // and here Christmas Day
        {"2026-12-29T09:00:00", {2026, 12, 29}},  // the century comes from the clock
        {"2026-03-15T09:00:00", {2026, 3, 13}},
        {"2000-01-02T09:00:00", {1999, 12, 31}},  // 2000's New Year's Day entry is no holiday of 1999
    };
    for (const auto& c : cases) {
        TestMachine m(c.clock);
        TempFolder folder;
        DateSettings s("DMY.");
        const DayNumber market = cal_market_date();
        int d, mo, y;
        cal_day_to_dmy(market, d, mo, y);
        EXPECT_EQ(y * 10000 + mo * 100 + d, c.market.year * 10000 + c.market.month * 100 + c.market.day) << c.clock;
        EXPECT_STREQ(date_order.text, "DMY.") << "the order stays";
    }
}
