// Stepping a day number back by whole months.
#include "common/dates/calendar.h"

DayNumber date_minus_months(DayNumber day, int months) {
    int d = 0, m = 0, y = 0;
    cal_day_to_dmy(day, d, m, y);
    m -= months;
    while (m < 1) m += 12, --y;
    return cal_dmy_to_day(d, m, y);
}
