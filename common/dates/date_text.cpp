// Dates as texts in the numbered forms: numeric, with month and weekday names, month-year and quarter headings,
// with months and quarters stepped forward or back.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/dates/date_text.h"
#include "common/dates/julian.h"

namespace {

constexpr const char* month_names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* weekday_names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The forms of the codes, one letter a field: y YY, Y YYYY, m MM, D DD, d D, N Month, b Mon, q the quarter digit.
// Every other character stands for itself.
constexpr const char* date_forms[12] = {"ymD",    "YmD",    "m/D/y", "m-D-y", "N d, y", "N d, Y",
                                        "b d, Y", "b d, y", "d b y", "d b Y", "d N y",  "d N Y"};
// Codes 50 to 79 are ten forms with a blank, a slash or a dash between the parts (the _).
constexpr const char* month_year_forms[10] = {"y_m", "Y_m", "m_y", "m_Y", "N_y", "N_Y", "y_N", "Y_N", "b_y", "b_Y"};
constexpr const char* month_only_forms[5] = {"m", "b", "N", "y", "Y"};  // codes 80 to 84
constexpr const char* quarter_forms[31] = {
    "qQy",  "qQY",  "Qq y", "Qq Y", "Qq-y", "Qq-Y", "Qq/y", "Qq/Y", "qQ y", "qQ Y", "qQ-y",
    "qQ-Y", "qQ/y", "qQ/Y", "y Qq", "Y Qq", "y-Qq", "Y-Qq", "y/Qq", "Y/Qq", "y qQ", "Y qQ",
    "y-qQ", "Y-qQ", "y/qQ", "Y/qQ", "yQq",  "YQq",  "qQ",   "Qq",   "q",
};  // codes 98 to 128

struct Date {
    int century, yy, month, day;
};

// A year above 100 is a four-digit year; one of 100 or less is yy of the 1900s.
Date split(int year, int month, int day) {
    if (year > 100) return {year / 100, year % 100, month, day};
    return {19, year, month, day};
}

bool is_date_code(int code) {
    return code >= 1 && code <= 36;
}
bool is_month_year_code(int code) {
    return code >= 50 && code <= 84;
}
bool is_quarter_code(int code) {
    return code >= 98 && code <= 128;
}

int32_t day_count(const Date& t) {
    if (t.century < 10 || t.century > 99 || t.month < 1 || t.month > 12) return 0;
    const bool leap = t.yy == 0 ? t.century % 4 == 0 : t.yy % 4 == 0;
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int length = lengths[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
    if (t.day < 1 || t.day > length) return 0;
    const int a = t.month > 2 ? 0 : leap ? 1 : 2;
    return static_cast<int32_t>(t.yy * 365.2501) + static_cast<int32_t>(t.month * 30.56) + t.day + a;
}

std::string expand(const char* form, const Date& t) {
    std::string text;
    char number[16];
    for (const char* p = form; *p; ++p) {
        switch (*p) {
            case 'y':
                std::snprintf(number, sizeof number, "%02d", t.yy);
                break;
            case 'Y':
                std::snprintf(number, sizeof number, "%02d%02d", t.century, t.yy);
                break;
            case 'm':
                std::snprintf(number, sizeof number, "%02d", t.month);
                break;
            case 'D':
                std::snprintf(number, sizeof number, "%02d", t.day);
                break;
            case 'd':
                std::snprintf(number, sizeof number, "%d", t.day);
                break;
            case 'q':
                std::snprintf(number, sizeof number, "%d", (t.month - 1) / 3 + 1);
                break;
            case 'N':
                std::snprintf(number, sizeof number, "%s", month_names[t.month - 1]);
                break;
            case 'b':
                std::snprintf(number, sizeof number, "%.3s", month_names[t.month - 1]);
                break;
            default:
                number[0] = *p, number[1] = 0;
                break;
        }
        text += number;
    }
    return text;
}

void put(char* out, const std::string& text) {
    std::memcpy(out, text.c_str(), text.size() + 1);
}

// Codes 1 to 36: the date, after the weekday's name for 13 to 36. -2 for a date that does not exist.
int format_date(char* out, const Date& t, int code) {
    const int weekday = date_weekday(t.century * 100 + t.yy, t.month, t.day);
    if (weekday == 0) return -2;
    std::string text;
    if (code > 24)
        text = std::string(weekday_names[weekday - 1]).substr(0, 3) + " ", code -= 24;
    else if (code > 12)
        text = std::string(weekday_names[weekday - 1]) + " ", code -= 12;
    put(out, text + expand(date_forms[code - 1], t));
    return 0;
}

const char* month_year_form(int code) {
    if (code >= 80) return month_only_forms[code - 80];
    static char form[4];
    std::strcpy(form, month_year_forms[(code - 50) % 10]);
    form[1] = " /-"[(code - 50) / 10];
    return form;
}

// Years carry into centuries both ways.
void carry_year(Date& t) {
    if (t.yy == 100) t.yy = 0, ++t.century;
    if (t.yy == -1) t.yy = 99, --t.century;
}

void step_months(Date& t, int count) {
    for (int i = 0; i < (count < 0 ? -count : count); ++i) {
        t.month += count < 0 ? -1 : 1;
        if (t.month == 13) t.month = 1, ++t.yy;
        if (t.month == 0) t.month = 12, --t.yy;
        carry_year(t);
    }
}

void step_quarters(Date& t, int count) {
    for (int i = 0; i < (count < 0 ? -count : count); ++i) {
        const int quarter = (t.month - 1) / 3 + 1;
        if (count > 0 && quarter == 4)
            t.month -= 9, ++t.yy;
        else if (count < 0 && quarter == 1)
            t.month += 9, --t.yy;
        else
            t.month += count < 0 ? -3 : 3;
        carry_year(t);
    }
}

}  // namespace

int32_t date_day_count(int year, int month, int day) {
    return day_count(split(year, month, day));
}

int date_weekday(int year, int month, int day) {
    const Date t = split(year, month, day);
    if (day_count(t) == 0) return 0;
    // The day count restarts each century, so the weekday comes from the Julian day number instead.
    return static_cast<int>(cal_julian_day(t.day, t.month, t.century * 100 + t.yy) % 7) + 1;
}

int date_format_month_year(char* out, int century, int yy, int month, int day, int code) {
    const Date t{century, yy, month, day};
    if (is_date_code(code)) return format_date(out, t, code);
    if (!is_month_year_code(code) && !is_quarter_code(code)) return -2;
    if (month < 1 || month > 12) return -1;
    put(out, expand(is_quarter_code(code) ? quarter_forms[code - 98] : month_year_form(code), t));
    return 0;
}

int date_format_months(char* out, int year, int month, int day, int months_to_add, int code) {
    if (!is_date_code(code) && !is_month_year_code(code) && !is_quarter_code(code)) return -1;
    if (month < 1 || month > 12) return -3;
    Date t = split(year, month, day);
    step_months(t, months_to_add);
    return date_format_month_year(out, t.century, t.yy, t.month, t.day, code);
}

int date_format_quarter(char* out, int year, int month, int day, int quarters_to_add, int code) {
    if (!is_quarter_code(code)) return -1;
    if (month < 1 || month > 12) return -3;
    Date t = split(year, month, day);
    step_quarters(t, quarters_to_add);
    return date_format_month_year(out, t.century, t.yy, t.month, t.day, code);
}

int date_format(char* out, int year, int month, int day, int code) {
    if (is_month_year_code(code)) return date_format_months(out, year, month, day, 0, code);
    if (is_quarter_code(code)) return date_format_quarter(out, year, month, day, 0, code);
    if (!is_date_code(code)) return -1;
    return format_date(out, split(year, month, day), code);
}
