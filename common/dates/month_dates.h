// Month arithmetic, a strict month/day/year parser and the day of a trading index.
#pragma once

#include "common/settings/settings.h"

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
