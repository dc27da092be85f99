// Loading the chart history. The walk goes back from the market date one calendar day at a time; weekends and
// market holidays take no bar, and nor does a day without a close.
#include "charts/history/chart_history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"

// Picks the row of the layout table in pchart_layout_values; only 0 to 3 name a row.
int16_t pchart_layout_mode = 0;

namespace {

// Weekdays by day number, filled as the walks ask for them: the calendar reads its holidays a year at a time
// from a file, and thousands of walks cross the same years.
struct WeekdayCache {
    // -1 marks a day not asked yet. The index is cast to uint16_t, so a negative day number takes
    // the upper half (-1 is entry 65535) and no index leaves the array.
    std::array<int8_t, 65536> weekday;
    WeekdayCache() { weekday.fill(-1); }
    int of(DayNumber day) {
        int8_t& w = weekday[static_cast<uint16_t>(day)];
        if (w < 0) w = static_cast<int8_t>(cal_weekday(day));
        return w;
    }
};
WeekdayCache& weekdays() {
    static WeekdayCache cache;
    return cache;
}

// Holds at the largest uint32_t instead of wrapping; comparing a with max - b keeps the test
// itself from overflowing.
uint32_t saturating_add(uint32_t a, uint32_t b) {
    return a > std::numeric_limits<uint32_t>::max() - b ? std::numeric_limits<uint32_t>::max() : a + b;
}

void put_bar(int i, DayNumber day, float open, float high, float low, float close, uint32_t volume) {
    chart_series.day[i] = day;
    chart_series.open[i] = open;
    chart_series.high[i] = high;
    chart_series.low[i] = low;
    chart_series.close[i] = close;
    chart_series.volume[i] = volume;
}

// Widens the range by bar i. A low of 0 is passed over, or it would drag the scale down to zero.
// In weekly mode this runs again after each day merged into the bar, which is harmless because a
// bar's high and volume only grow and its low only falls.
void widen_range(int i) {
    if (chart_series.low[i] > 0 && chart_series.low[i] < chart_series.range_low)
        chart_series.range_low = chart_series.low[i];
    if (chart_series.volume[i] > chart_series.largest_volume) chart_series.largest_volume = chart_series.volume[i];
    if (chart_series.high[i] > chart_series.range_high) chart_series.range_high = chart_series.high[i];
}

// Cuts the name to 31 characters before adding the four of the suffix, so the buffer needs 36
// bytes with the terminator.
void mark_option_name(SymbolFile& file) {
    if (file.kind != symbol_kind::ticker || !file.ticker || file.ticker->option_flag[0] != 'Y') return;
    if (std::strlen(file.name) > 30) file.name[31] = 0;
    std::strcat(file.name, " (O)");
}

}  // namespace

// Rounds down for negative days too: -1 and -7 give week -1, and -8 gives -2. A plain day / 7
// would put -6 to 6 all in week 0.
int chart_calendar_week(int day) {
    return day >= 0 ? day / 7 : (day - 6) / 7;
}

int chart_weekday(DayNumber day) {
    return weekdays().of(day);
}

void pchart_set_price_scale(float& range_low, float& range_high, float& price_per_dot, float grid_step) {
    // For a range of 20 to 30 the margin is 1.5, the top becomes 31.5, and 18 grid steps make 11.5
    // / 18, about 0.64 each. The half unit keeps the step above zero when high and low are equal.
    const double margin = std::min(static_cast<double>(range_high - range_low) * 0.1 + 0.5, 4.99);
    range_high = static_cast<float>(range_high + margin);
    price_per_dot = (range_high - range_low) / grid_step;
}

void chart_history_forget_weekdays() {
    weekdays().weekday.fill(-1);
}

int pchart_layout_values(float& grid_step, float& panel_half, float& cell_w, float& cell_h, float& value5) {
    static constexpr float sets[4][5] = {
        {18, 45, 8.5f, 13.6f, 1}, {10, 25, 8, 8, 0}, {18, 45, 8, 14, 2}, {24, 60, 8, 20, 2}};
    // The result is never 0 here, since mode 3 is valid: mode 4 returns 1 and mode -1 returns -4.
    if (pchart_layout_mode < 0 || pchart_layout_mode > 3) return pchart_layout_mode - 3;
    const float* v = sets[pchart_layout_mode];
    grid_step = v[0];
    panel_half = v[1];
    cell_w = v[2];
    cell_h = v[3];
    value5 = v[4];
    return 0;
}

int tick_load_chart_history(SymbolFile& file, int bar_count, int weekly, int tolerate_missing) {
    int handle = 0;
    if (tick_open_symbol(file, handle, tolerate_missing) != 0) return history_result::no_file;
    const DayNumber market = settings.market_date;
    // Both refusals come before chart_series is touched. A file whose first and last day are the
    // same counts as no_data.
    if (market < file.first_day || file.first_day >= file.last_day) {
        const int result = market < file.first_day ? history_result::starts_later : history_result::no_data;
        tick_close_symbol(file, handle, market, 0);
        return result;
    }
    mark_option_name(file);
    const DayNumber last = std::min(file.last_day, market);
    bar_count = std::clamp(bar_count, 0, chart_days);

    chart_series.weekly = weekly > 0 ? 1 : 0;
    chart_series.range_low = 1.0e10f;
    chart_series.range_high = 0.0f;
    chart_series.largest_volume = 0;
    int result = history_result::loaded;
    int index = bar_count;
    // A week no day number can give, so the first priced day always opens a bar.
    int week = std::numeric_limits<int>::min();
    int reload = 1;
    // d is an int so that stepping below the smallest DayNumber ends the loop instead of wrapping
    // round.
    for (int d = market; index > 0 && d >= std::numeric_limits<DayNumber>::min(); --d) {
        const DayNumber day = static_cast<DayNumber>(d);
        // The market date is not before first_day, so this is reached only when no day of the file
        // up to it gave a bar.
        if (day < file.first_day && index == bar_count) {
            result = history_result::starts_later;
            break;
        }
        if (weekdays().of(day) >= 5) continue;
        // Bars still wanted before the file begins are filled with zeros and left out of the
        // range. In weekly mode a week that already has a bar gets no second one.
        if (day < file.first_day) {
            if (!weekly || chart_calendar_week(day) != week) {
                put_bar(--index, day, 0, 0, 0, 0, 0);
                week = chart_calendar_week(day);
            }
            continue;
        }
        // Days after the file's last date have no prices yet.
        if (day > last) continue;
        double prices[4] = {};
        int32_t volume = 0, extra = 0;
        const int error = tick_read_price_day(reload, handle, file.security_type, file.storage, file.first_day, day,
                                              prices, volume, extra);
        reload = 0;
        // A day that could not be read has no data.
        if (error != 0 || !(static_cast<float>(prices[3]) > 0)) continue;
        const float open = static_cast<float>(prices[0]), high = static_cast<float>(prices[1]);
        const float low = static_cast<float>(prices[2]), close = static_cast<float>(prices[3]);
        if (!weekly) {
            put_bar(--index, day, open, high, low, close, static_cast<uint32_t>(volume));
        } else {
            // Walking backward, the first day met in a week is its last: it gives the week's close and day.
            if (chart_calendar_week(day) != week) {
                // High 0 and low 100000 are seeds that the max and min below replace with the
                // day's own prices.
                put_bar(--index, day, 0, 0, 100000.0f, close, 0);
                week = chart_calendar_week(day);
            }
            // Overwritten by each earlier day, so the open of the week's first priced day remains.
            chart_series.open[index] = open;
            chart_series.high[index] = std::max(chart_series.high[index], high);
            chart_series.low[index] = std::min(chart_series.low[index], low);
            // Each day's volume is cut to tenths before it is added: two days of 19 give 2, not 3.
            chart_series.volume[index] = saturating_add(chart_series.volume[index], static_cast<uint32_t>(volume) / 10);
        }
        if (index >= first_printed_day) widen_range(index);
    }
    tick_close_symbol(file, handle, market, 0);
    if (result == history_result::loaded) {
        // An invalid layout mode leaves these values alone, so the scale then uses 18 grid steps.
        float grid_step = 18, panel_half = 0, cell_w = 0, cell_h = 0, value5 = 0;
        pchart_layout_values(grid_step, panel_half, cell_w, cell_h, value5);
        pchart_set_price_scale(chart_series.range_low, chart_series.range_high, chart_series.price_per_dot, grid_step);
    }
    return result;
}
