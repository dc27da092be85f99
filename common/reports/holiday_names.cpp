// Clearing the holiday names before the holiday routines fill the table again.
#include <cstring>

#include "common/dates/calendar.h"
#include "common/reports/reports.h"

void cal_clear_holiday_names() {
    std::memset(holiday_table.names, 0, sizeof holiday_table.names);
}
