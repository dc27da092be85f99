// Day numbers (1980-01-01 = 1), date texts in the configured order, date entry checks, fixed date layouts, month
// steps, the strict month/day/year reading and the market calendar with its holidays.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"

struct HolidayTable {
    char names[10][20];
    DayNumber days[10];
};

extern HolidayTable holiday_table;

int32_t date_from_text(const char* text);
const char* date_to_text(DayNumber day);
DayNumber cal_dmy_to_day(int day, int month, int year);
int cal_day_to_dmy(DayNumber day, int& d, int& m, int& y);
char* date_mask_text(char* out);
int date_entry_check(char c, int position, char* text);
int cal_weekday(DayNumber day);
int cal_trading_index(DayNumber day);
DayNumber cal_market_date();
int cal_load_holidays(int year);
void cal_compute_holidays(int year);
int cal_store_holidays(int year);
void cal_clear_holidays();
// Zeroes the names of the holiday table.
void cal_clear_holiday_names();
const char* date_to_text_fmt(int format, DayNumber day);
DayNumber date_from_text_fmt(int format, const char* text);
int date_normalise_text(char* text);

// Dates typed into fields: when the market date is in 2000 or later, two-digit years 00 to 69 mean 20YY;
// with an earlier market date they mean 19YY as everywhere else.
int32_t date_from_field_text(const char* text);

// The same day of the month, months earlier, with the four-digit year kept. A day past the end of the earlier
// month runs on into the next (March 31 less one month is March 2 or 3).
DayNumber date_minus_months(DayNumber day, int months);
// M/D/Y with both separators '/' or both '-', at most 10 characters; a year below 100 gets 1900 added. 0 valid,
// -1 not. The parts are written out as they are read, so a text that reads but is no date leaves them there.
int date_parse_mdy(const char* text, int* year, int* month, int* day);
// 0 when the date exists (a year below 100 gets 1900 added), -1 otherwise.
int date_valid(int year, int month, int day);
// The day of a trading index: (n / 5) x 7 + n mod 5, the inverse of cal_trading_index from 1980 on.
DayNumber cal_day_from_trading_index(int n);
