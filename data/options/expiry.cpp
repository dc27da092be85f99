// Expiry dates of options, worked out on day numbers with the four-digit year throughout.
#include "data/options/expiry.h"

#include "common/dates/calendar.h"

namespace {
// Finds an expiry by arithmetic on day numbers, then steps back over days that are not trading
// days. opt_expiry turns the month code into a month and year and lets opt_third_friday find the
// Friday.
constexpr double one_365th = 0.0027397260273972603;
}

DayNumber opt_third_friday(DayNumber day, int* month) {
    if (day <= 0) return 0;
    int d = 0, m = 0, y = 0;
    cal_day_to_dmy(day, d, m, y);
    for (;;) {
        const int first = cal_dmy_to_day(1, m, y);
        // Remainder 4 is a Friday. A month starting on remainder 5 gives -1, then 6, so its third
        // Friday is the 21st.
        int to_friday = 4 - (first % 7 + 7) % 7;
        if (to_friday < 0) to_friday += 7;
        const int candidate = first + to_friday + 14;
        if (candidate >= day) {
            *month = m;
            return static_cast<DayNumber>(candidate);
        }
        if (++m > 12) m = 1, ++y;
    }
}

double opt_expiry(int month_code, DayNumber day, DayNumber* expiry) {
    int d = 0, current_month = 0, year = 0;
    cal_day_to_dmy(day, d, current_month, year);
    const int m = month_code > 12 ? month_code - 12 : month_code;
    if (m < current_month) ++year;
    int month = 0;
    // A third Friday falls on the 15th to the 21st, so a search from the 8th stays in this month.
    DayNumber friday = opt_third_friday(cal_dmy_to_day(8, m, year), &month);
    while (cal_weekday(friday) > 4) --friday;
    *expiry = friday;
    return (friday - day + 1) * one_365th;
}

const char* opt_month_name(int month_code) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Letters past 'L' stand for the month twelve before them.
    if (month_code > 12 && month_code <= 24) month_code -= 12;
    // Codes above 24 were not reduced and give blanks too.
    if (month_code < 1 || month_code > 12) return "   ";
    return names[month_code - 1];
}
