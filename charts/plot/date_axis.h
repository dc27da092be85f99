// The date axis under every printed panel (week ticks and month or year marks) and the line of month or year
// labels under the last panel of a page.
#pragma once

#include "common/settings/settings.h"

// Month 1 to 12, day 1 to 31 and the year minus 1900, by the Julian day number.
void cal_day_to_mdy(DayNumber day, int& month, int& day_of_month, int& year);

void pchart_print_date_axis(DayNumber first_shown);
void pchart_print_month_labels();
// Moves the day index half-way to the next change of month (weekly: of year) after it, or to 438 when none follows.
void pchart_next_label_boundary(int& day_index, int month, int year);
