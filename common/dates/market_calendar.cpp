// The market calendar: weekdays with the holidays of the year, the trading-day index that places daily records,
// and the market date.
#include <climits>

#include "common/dates/calendar.h"
#include "common/dates/date_text.h"

namespace {

// The year index of the holidays in the table (years since 1968), or none yet.
int held_year_index = INT_MIN;

int plain_weekday(int32_t day) {
    const int w = static_cast<int>(day % 7);
    return w < 0 ? w + 7 : w;
}

}  // namespace

int cal_weekday(DayNumber day) {
    const int32_t index = ((static_cast<int32_t>(day) + 4382) * 4) / 1461;
    if (index != held_year_index && index > 1) {
        cal_load_holidays(static_cast<int>(index) + 1968);
        held_year_index = static_cast<int>(index);
    }
    // An empty slot holds 0, which names no holiday.
    for (DayNumber holiday : holiday_table.days)
        if (holiday != 0 && holiday == day) return 7;
    return plain_weekday(day);
}

int cal_trading_index(DayNumber day) {
    // floor(n / 7), also for the days before 1980.
    int32_t week = day / 7;
    if (day % 7 < 0) --week;
    const int weekday = plain_weekday(day);
    return static_cast<int>(5 * week + (weekday < 5 ? weekday : 5));
}

DayNumber cal_market_date() {
    // Today from the clock's full year: a two-digit year would put 2026 in 1926.
    int year, month, day;
    date_read_today(year, month, day);
    DayNumber market = cal_dmy_to_day(day, month, year);
    while (cal_weekday(market) > 4) --market;
    return market;
}

DayNumber cal_day_from_trading_index(int n) {
    return static_cast<DayNumber>((n / 5) * 7 + n % 5);
}
