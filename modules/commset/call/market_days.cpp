// Which days a call asks for: today and the market day by the opening and closing times, and the range of days
// of a request from the request days that the dialers keep in the record.
#include <cstdio>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "modules/commset/call/call.h"

namespace {

bool trading_day(DayNumber day) {
    return cal_weekday(day) <= 4;
}

DayNumber trading_day_before(DayNumber day) {
    DayNumber d = static_cast<DayNumber>(day - 1);
    while (!trading_day(d)) --d;
    return d;
}

DayNumber trading_day_after(DayNumber day) {
    DayNumber d = static_cast<DayNumber>(day + 1);
    while (!trading_day(d)) ++d;
    return d;
}

}  // namespace

DayNumber cset_last_trading_day() {
    int year, month, day;
    date_read_today(year, month, day);
    DayNumber d = cal_dmy_to_day(day, month, year);
    while (!trading_day(d)) --d;
    return d;
}

void cset_market_day_state(int type, MarketDayState& state, const char* opening, const char* closing) {
    // The calendar's own four-digit year, so that dates after 1999 keep their century.
    int year, month, day;
    date_read_today(year, month, day);
    state.today = state.market_day = cal_dmy_to_day(day, month, year);
    char opens[16], closes[16], now[16] = {};
    std::snprintf(opens, sizeof opens, "%.5s:00", opening);
    std::snprintf(closes, sizeof closes, "%.5s:00", closing);
    time_now_text(now, 9);
    state.intraday = 0;
    if (std::strcmp(now, opens) < 0)
        --state.market_day;
    else if (std::strcmp(now, closes) < 0)
        state.intraday = 1;
    while (!trading_day(state.market_day)) --state.market_day, state.intraday = 0;
    state.previous = trading_day_before(state.market_day);

    if (type == 1) {
        if (state.intraday || state.today != state.market_day + 1) {
            if (!trading_day(state.today)) state.today = state.market_day;
        } else {
            int hour = 0, minute, second, hundredths;
            time_read_clock(hour, minute, second, hundredths);
            int opening_hour = 0;
            std::sscanf(opening, "%d", &opening_hour);
            if (hour + 3 < opening_hour) --state.today;
        }
    }
    if (type == 3) state.ten_years_back = cal_dmy_to_day(day, month, year - 10);
}

void cset_request_days_setup(int type, int read_words, MarketDayState& state, uint16_t* words, uint8_t* record) {
    if (read_words == 1) cset_request_days(record, words);
    MarketTimes times;
    cset_market_times(block_get, times, record);
    cset_market_day_state(type, state, times.opening, times.closing);
    state.market_date = settings.market_date;
}

int cset_request_range(const MarketDayState& state, const uint16_t* words, const char* request, int first, int intraday,
                       int type, int from, int to, int16_t* start, int16_t* end, int16_t* last, int16_t* wanted) {
    *last = 0, *wanted = 0;
    const auto pair = [&](int k) {
        *start = static_cast<int16_t>(words[2 * k]);
        *end = static_cast<int16_t>(words[2 * k + 1]);
    };
    if (type == 1 || type == 2) {
        if (type == 2) {
            *start = static_cast<int16_t>(from), *end = static_cast<int16_t>(to);
        } else if (first) {
            pair(std::strlen(request) > 5 && request[5] == 'I' ? 4 : 3);
            if (intraday) *start = *end;
        } else {
            pair(std::strncmp(request, "QM", 2) == 0 ? 0 : request[0] == 'I' ? 2 : 1);
        }
        if (*end == state.market_day) *last = 1, *end = state.previous;
    } else {
        const DayNumber d = static_cast<DayNumber>(from == to ? to - 1 : to);
        if (state.intraday) {
            *last = 1;
            if (d == state.previous) return d;
            *start = trading_day_after(d);
            *end = state.previous;
            if (intraday) *start = state.market_day;
        } else if (intraday) {
            *start = *end = state.market_day;
            *wanted = to != state.market_day ? 1 : 0;
            return state.market_day;
        } else {
            *start = trading_day_after(d);
            if (*start == 0) *start = 1;
            *end = state.market_day;
        }
    }
    if (*end >= *start) *wanted = 1;
    return *start;
}
