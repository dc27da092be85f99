// Day numbers to and from the date texts of the configured order, and the mask of date fields.
#include <cstdio>

#include "common/dates/calendar.h"
#include "common/dates/julian.h"

namespace {

// The day number of 2000-01-01, from which on the market date makes field years 00 to 69 mean 20YY.
constexpr int32_t first_day_of_2000 = cal_julian_day(1, 1, 2000) - julian_of_day_zero;

// Three decimal numbers, each ended by any one non-digit character or by the end of the text.
void read_three_numbers(const char* text, int32_t numbers[3]) {
    for (int k = 0; k < 3; ++k) {
        int32_t n = 0;
        while (*text >= '0' && *text <= '9') {
            if (n < 99999) n = n * 10 + (*text - '0');  // larger figures are no date; keep the arithmetic in range
            ++text;
        }
        numbers[k] = n;
        if (*text) ++text;
    }
}

// Month, day and year of a text by the letters of the date order; the year as the text gives it.
void read_order(const char* text, int32_t& day, int32_t& month, int32_t& year) {
    int32_t numbers[3];
    read_three_numbers(text, numbers);
    day = month = year = 0;
    for (int k = 0; k < 3; ++k) {
        switch (date_order.letter(k)) {
            case 'M':
                month = numbers[k];
                break;
            case 'D':
                day = numbers[k];
                break;
            case 'Y':
                year = numbers[k];
                break;
            default:
                break;
        }
    }
}

}  // namespace

bool date_field_years_in_2000s() {
    return settings.market_date >= first_day_of_2000;
}

int date_field_year(int year) {
    if (year >= 1900) return year;
    return date_field_years_in_2000s() && year >= 0 && year <= 69 ? year + 2000 : year + 1900;
}

int32_t date_from_text(const char* text) {
    int32_t day, month, year;
    read_order(text, day, month, year);
    if (year < 1900) year += 1900;
    return cal_julian_day(day, month, year) - julian_of_day_zero;
}

int32_t date_from_field_text(const char* text) {
    int32_t day, month, year;
    read_order(text, day, month, year);
    return cal_julian_day(day, month, date_field_year(year)) - julian_of_day_zero;
}

const char* date_to_text(DayNumber day) {
    static char text[16];
    int d, m, y;
    cal_day_to_dmy(day, d, m, y);
    int parts[3] = {};
    for (int k = 0; k < 3; ++k) {
        const char letter = date_order.letter(k);
        parts[k] = letter == 'M' ? m : letter == 'D' ? d : y % 100;
    }
    const char delimiter = date_order.delimiter();
    std::snprintf(text, sizeof text, "%02d%c%02d%c%02d", parts[0], delimiter, parts[1], delimiter, parts[2]);
    return text;
}

DayNumber cal_dmy_to_day(int day, int month, int year) {
    return static_cast<DayNumber>(cal_julian_day(day, month, year) - julian_of_day_zero);
}

int cal_day_to_dmy(DayNumber day, int& d, int& m, int& y) {
    cal_julian_to_dmy(day + julian_of_day_zero, d, m, y);
    return y;
}

char* date_mask_text(char* out) {
    char* p = out;
    for (int k = 0; k < 3; ++k) {
        const char letter = date_order.letter(k);
        *p++ = letter;
        *p++ = letter;
        if (k < 2) *p++ = date_order.delimiter();
    }
    *p = 0;
    return out;
}
