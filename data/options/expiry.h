// When an option expires: the third Friday of its expiry month (the Thursday before when that is a holiday), and
// the month names of the expiry letters.
#pragma once

#include "common/settings/settings.h"

// The expiry of an option of the month code (the name's first letter - 64: 1 January to 12 December, above 12
// the code less 12) seen on the day, and the time to it in years, counting the expiry day itself.
double opt_expiry(int month_code, DayNumber day, DayNumber* expiry);
// The first third Friday of a month on or after the day, with its month; 0 for a day of 0 or less.
DayNumber opt_third_friday(DayNumber day, int* month);
// "Jan" to "Dec" for 1 to 12, three blanks below 1.
const char* opt_month_name(int month_code);
