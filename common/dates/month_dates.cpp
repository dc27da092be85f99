// Month arithmetic on day numbers, the strict date parser of option settings and the trading index's inverse.
#include "common/dates/month_dates.h"

#include <cctype>
#include <cstring>

#include "common/dates/calendar.h"

namespace {

// Days of each month; February is set for the year that date_valid checked last.
int month_days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The digits from text[*pos] up to a separator or the end; -1 when there are none or too many.
int read_part(const char* text, int* pos, int max_digits) {
    int value = 0, digits = 0;
    while (std::isdigit(static_cast<unsigned char>(text[*pos]))) {
        if (digits == max_digits) return -1;
        value = value * 10 + (text[*pos] - '0');
        ++digits;
        ++*pos;
    }
    return digits == 0 ? -1 : value;
}

}  // namespace

DayNumber date_minus_months(DayNumber day, int months) {
    int d = 0, m = 0, y = 0;
    cal_day_to_dmy(day, d, m, y);
    m -= months;
    while (m < 1) m += 12, --y;
    return cal_dmy_to_day(d, m, y);
}

int date_valid(int year, int month, int day) {
    if (year < 0 || year > 9999) return -1;
    if (year < 100) year += 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    month_days[2] = leap ? 29 : 28;
    if (month < 1 || month > 12) return -1;
    return day >= 1 && day <= month_days[month] ? 0 : -1;
}

int date_parse_mdy(const char* text, int* year, int* month, int* day) {
    if (std::strlen(text) > 10) return -1;
    int pos = 0;
    const int m = read_part(text, &pos, 2);
    const char separator = text[pos];
    if (m < 0 || (separator != '/' && separator != '-')) return -1;
    *month = m;
    ++pos;
    const int d = read_part(text, &pos, 2);
    if (d < 0 || text[pos] != separator) return -1;
    *day = d;
    ++pos;
    int y = 0, digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(text[pos])); ++pos, ++digits) y = y * 10 + (text[pos] - '0');
    if (digits == 0 || text[pos] != 0) return -1;
    *year = y;
    if (y > 9999) return -1;
    if (y < 100) *year = y + 1900;
    return date_valid(*year, *month, *day);
}

DayNumber cal_day_from_trading_index(int n) {
    return static_cast<DayNumber>((n / 5) * 7 + n % 5);
}
