// The Julian day number behind every date count of this folder, and the century of two-digit years typed into
// fields. Shared by the date routines only.
#pragma once

#include <cstdint>

// Julian day number - 2444239 is the DayNumber: 1980-01-01 is 1.
constexpr int32_t julian_of_day_zero = 2444239;

// Integer divisions truncate toward zero, so month and day may lie outside their ranges.
constexpr int32_t cal_julian_day(int32_t day, int32_t month, int32_t year) {
    const int32_t a = (month - 14) / 12;
    return (1461 * (year + 4800 + a)) / 4 + (367 * (month - 2 - 12 * a)) / 12 - (3 * ((year + 4900 + a) / 100)) / 4 +
           day - 32075;
}

// The inverse, for any Julian day number of the Gregorian calendar.
constexpr void cal_julian_to_dmy(int32_t julian, int& day, int& month, int& year) {
    int32_t l = julian + 68569;
    const int32_t n = (4 * l) / 146097;
    l = l - (146097 * n + 3) / 4;
    const int32_t i = (4000 * (l + 1)) / 1461001;
    l = l - (1461 * i) / 4 + 31;
    const int32_t j = (80 * l) / 2447;
    day = static_cast<int>(l - (2447 * j) / 80);
    l = j / 11;
    month = static_cast<int>(j + 2 - 12 * l);
    year = static_cast<int>(100 * (n - 49) + i + l);
}

constexpr bool cal_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The four-digit year of a year below 1900 typed into a date field: 20YY for 00 to 69 once the market date is in
// 2000 or later, so that a field can name the days of current data; 19YY otherwise.
int date_field_year(int year);
// True when field years 00 to 69 mean 20YY.
bool date_field_years_in_2000s();
