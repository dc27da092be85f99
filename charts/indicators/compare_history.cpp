// The compared history: the index or group prices walked back from the chart's newest day, one slot a trading day
// (or a calendar week), so that slot k lines up with bar k of the chart.
#include <algorithm>

#include "charts/indicators/relative_strength.h"
#include "common/dates/calendar.h"

namespace {

// Monday-based calendar weeks: day numbers count weekdays from Monday = 0.
int calendar_week(int day) {
    return day / 7;
}

void clear_history(OutSeries high, OutSeries low, std::span<float> close) {
    std::fill(high.begin(), high.end(), 0.0f);
    std::fill(low.begin(), low.end(), 0.0f);
    std::fill(close.begin(), close.end(), 0.0f);
}

// The slot being filled and, in weekly mode, the calendar week it stands for.
struct Slots {
    OutSeries high, low;
    std::span<float> close;
    int k;
    int week = -1;
    bool week_has_price = false;

    void open_empty(int week_of_slot) {
        --k;
        week = week_of_slot;
        week_has_price = false;
        close[k] = 0.0f;
        if (k >= first_output_day) high[k - first_output_day] = low[k - first_output_day] = 0.0f;
    }
    void put_day(const CompareDay& day) {
        close[k] = day.close;
        if (k >= first_output_day) {
            high[k - first_output_day] = day.high;
            low[k - first_output_day] = day.low;
        }
    }
    // Walking backward, the first day met in a week is its last trading day: it gives the week's close.
    void add_to_week(const CompareDay& day) {
        const int e = k - first_output_day;
        if (!week_has_price) {
            close[k] = day.close;
            if (e >= 0) {
                high[e] = 0.0f;
                low[e] = 100000.0f;
            }
            week_has_price = true;
        }
        if (e >= 0) {
            high[e] = std::max(high[e], day.high);
            low[e] = std::min(low[e], day.low);
        }
    }
};

}  // namespace

int ind_fill_compare_history(const CompareFile& file, int count, int weekly, DayNumber newest, OutSeries high,
                             OutSeries low, std::span<float> close) {
    clear_history(high, low, close);
    if (file.first_day > newest) return compare_status::starts_later;
    if (file.first_day >= file.last_day) return compare_status::no_data;
    const int last = std::min(file.last_day, newest);

    Slots slots{high, low, close, count};
    int status = compare_status::done;
    for (int d = newest; slots.k > 0 && d >= 1; --d) {
        if (d < file.first_day && slots.k == count) {
            status = compare_status::starts_later;
            break;
        }
        if (cal_weekday(static_cast<DayNumber>(d)) >= 5) continue;  // weekend or market holiday
        const int week = calendar_week(d);
        if (d < file.first_day || d > last) {
            // Outside the file a day (a week in weekly mode) still takes its slot, empty.
            if (!weekly || week != slots.week) slots.open_empty(week);
            continue;
        }
        const CompareDay day = file.read_day(static_cast<DayNumber>(d));
        if (!(day.close > 0)) continue;
        if (!weekly) {
            slots.open_empty(week);
            slots.put_day(day);
            continue;
        }
        // A bar is one calendar week, whatever weekdays the file happens to hold.
        if (week != slots.week) slots.open_empty(week);
        slots.add_to_week(day);
    }
    if (status != compare_status::done) clear_history(high, low, close);
    return status;
}
