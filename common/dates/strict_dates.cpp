// The strict month/day/year reading of option settings, and the test that a date exists.
#include <cstring>

#include "common/dates/calendar.h"
#include "common/dates/julian.h"
#include "common/texts/texts.h"

namespace {

constexpr int month_days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The digits from text[*pos] up to a separator or the end; -1 when there are none or too many.
int read_part(const char* text, int* pos, int max_digits) {
    int value = 0, digits = 0;
    while (txt_is_digit(text[*pos])) {
        if (digits == max_digits) return -1;
        value = value * 10 + (text[*pos] - '0');
        ++digits;
        ++*pos;
    }
    return digits == 0 ? -1 : value;
}

}  // namespace

int date_valid(int year, int month, int day) {
    if (year < 0 || year > 9999) return -1;
    if (year < 100) year += 1900;
    if (month < 1 || month > 12) return -1;
    const int last = month == 2 && cal_leap_year(year) ? 29 : month_days[month];
    return day >= 1 && day <= last ? 0 : -1;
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
    for (; txt_is_digit(text[pos]); ++pos, ++digits) y = y * 10 + (text[pos] - '0');
    if (digits == 0 || text[pos] != 0) return -1;
    *year = y;
    if (y > 9999) return -1;
    if (y < 100) *year = y + 1900;
    return date_valid(*year, *month, *day);
}
