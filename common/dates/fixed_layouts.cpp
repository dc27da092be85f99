// The six fixed date layouts that reports and the data-service call exchange, and turning a loosely typed date
// into the first of them.
#include <cstdio>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/dates/julian.h"

namespace {

// Where month, day and year stand in each layout, and how wide the year is.
struct Layout {
    int month, day, year, year_width;
};
constexpr Layout layouts[] = {
    {.month = 0, .day = 3, .year = 6, .year_width = 2},  // 0 MM/DD/YY
    {.month = 2, .day = 4, .year = 0, .year_width = 2},  // 1 YYMMDD
    {.month = 0, .day = 2, .year = 4, .year_width = 2},  // 2 MMDDYY
    {.month = 0, .day = 3, .year = 6, .year_width = 4},  // 3 MM/DD/YYYY
    {.month = 4, .day = 6, .year = 0, .year_width = 4},  // 4 YYYYMMDD
    {.month = 0, .day = 2, .year = 4, .year_width = 4},  // 5 MMDDYYYY
};
constexpr int layout_count = 6;

// The number in width characters from pos, read as the run-time reads one: leading blanks, a sign, digits.
int number_at(const char* text, int pos, int width) {
    const int length = static_cast<int>(std::strlen(text));
    if (pos >= length) return 0;
    const char* p = text + pos;
    const char* end = text + (pos + width < length ? pos + width : length);
    while (p < end && *p == ' ') ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    int n = 0;
    while (p < end && *p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
    return negative ? -n : n;
}

bool is_separator(char c) {
    return c == '/' || c == '-' || c == '.';
}

// One part of a free-form date: a lone digit before a separator becomes 0 and that digit, else two characters,
// and a separator behind them is skipped.
void take_part(const char*& p, char part[3]) {
    if (p[0] && is_separator(p[1])) {
        part[0] = '0', part[1] = p[0], part[2] = 0;
        p += 2;
        return;
    }
    int n = 0;
    while (n < 2 && *p) part[n++] = *p++;
    part[n] = 0;
    if (is_separator(*p)) ++p;
}

// Step 3 of normalising: the free-form reading. True when it made a date of the text.
bool normalise_free_form(char* text) {
    const char* p = text;
    char parts[3][3];
    take_part(p, parts[0]);
    take_part(p, parts[1]);
    if (is_separator(*p)) ++p;
    int n = 0;
    while (n < 2 && *p) parts[2][n++] = *p++;
    parts[2][n] = 0;
    int values[3];
    for (int k = 0; k < 3; ++k) values[k] = number_at(parts[k], 0, 2);
    if (values[0] == 0 && values[1] == 0 && values[2] == 0) return false;
    const char *month = parts[0], *day = parts[1], *year = parts[2];
    if (values[0] > 12) month = parts[1], day = parts[2], year = parts[0];
    char built[16];
    std::snprintf(built, sizeof built, "%s/%s/%s", month, day, year);
    const DayNumber n_day = date_from_text_fmt(0, built);
    if (std::strcmp(date_to_text_fmt(0, n_day), built) != 0 || n_day < 0) return false;
    std::strcpy(text, built);
    return true;
}

}  // namespace

const char* date_to_text_fmt(int format, DayNumber day) {
    static char text[40];
    text[0] = 0;
    if (format < 0 || format >= layout_count) return text;
    int d, m, y;
    cal_day_to_dmy(day, d, m, y);
    const int yy = y >= 2000 ? y - 2000 : y - 1900;
    switch (format) {
        case 0:
            std::snprintf(text, sizeof text, "%02d/%02d/%02d", m, d, yy);
            break;
        case 1:
            std::snprintf(text, sizeof text, "%02d%02d%02d", yy, m, d);
            break;
        case 2:
            std::snprintf(text, sizeof text, "%02d%02d%02d", m, d, yy);
            break;
        case 3:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d", m, d, y);
            break;
        case 4:
            std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
            break;
        case 5:
            std::snprintf(text, sizeof text, "%02d%02d%04d", m, d, y);
            break;
    }
    return text;
}

DayNumber date_from_text_fmt(int format, const char* text) {
    if (format == -1) {
        // A text that has its century keeps it: the first layout, which the normalising writes, holds only two
        // digits of the year.
        for (int wide = 3; wide < layout_count; ++wide) {
            const DayNumber day = date_from_text_fmt(wide, text);
            if (std::strcmp(date_to_text_fmt(wide, day), text) == 0) return day;
        }
        // The caller's text stays as it is: the normalising works on a copy of at most 24 characters.
        char copy[25];
        std::snprintf(copy, sizeof copy, "%s", text);
        if (date_normalise_text(copy) != 0) return 0;
        return date_from_text_fmt(0, copy);
    }
    if (format < 0 || format >= layout_count) return 0;
    const Layout& l = layouts[format];
    // Two digits of the year name the century as a typed date does; a wider year below 1900 is in the 1900s.
    int year = number_at(text, l.year, l.year_width);
    if (l.year_width == 2)
        year = date_field_year(year);
    else if (year < 1900)
        year += 1900;
    return cal_dmy_to_day(number_at(text, l.day, 2), number_at(text, l.month, 2), year);
}

int date_normalise_text(char* text) {
    const size_t length = std::strlen(text);
    if (length == 0) return 1;  // nothing typed is no date
    const DayNumber in_order = static_cast<DayNumber>(date_from_field_text(text));
    if (std::strncmp(date_to_text(in_order), text, length) == 0) {
        std::strcpy(text, date_to_text_fmt(0, in_order));
        return 0;
    }
    for (int format = 0; format < layout_count; ++format) {
        const DayNumber day = date_from_text_fmt(format, text);
        if (std::strcmp(date_to_text_fmt(format, day), text) == 0) {
            std::strcpy(text, date_to_text_fmt(0, day));
            return 0;
        }
    }
    return normalise_free_form(text) ? 0 : 1;
}
