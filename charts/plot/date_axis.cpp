// The date axis and the month labels. A daily chart marks and labels months; a weekly chart marks and labels years.
#include "charts/plot/date_axis.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "charts/print/printer_backends.h"
#include "charts/print/printer_kind.h"
#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/dates/julian.h"
#include "common/device/device.h"

namespace {

// The month of the day last looked up, from its first day to its last. The axis asks for the days of a chart in
// order, so most days fall in the month before.
struct MonthOfDay {
    bool known = false;
    int32_t first_day = 0;
    int32_t last_day = 0;
    int month = 0;
    int year = 0;
};

int days_in_month(int month, int year) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && cal_leap_year(year) ? 29 : days[month - 1];
}
MonthOfDay last_month;

// The month and year of a day.
void month_and_year(DayNumber day, int& month, int& year) {
    MonthOfDay& m = last_month;
    if (!m.known || day < m.first_day || day > m.last_day) {
        int day_of_month;
        cal_day_to_mdy(day, m.month, day_of_month, m.year);
        m.first_day = int32_t(day) - (day_of_month - 1);
        m.last_day = m.first_day + days_in_month(m.month, m.year + 1900) - 1;
        m.known = true;
    }
    month = m.month;
    year = m.year;
}

// The part of a date that a mark follows: the month on a daily chart, the year on a weekly one.
int period_of(DayNumber day) {
    int month, year;
    month_and_year(day, month, year);
    return chart_series.weekly ? year : month;
}

// The period of the last trading day before day index 200, or -1 when day index 200 holds no price.
int period_before_chart() {
    if (!(chart_series.close[first_printed_day] > 0)) return -1;
    DayNumber day = static_cast<DayNumber>(chart_series.day[first_printed_day] - 1);
    while (cal_weekday(day) > 4) --day;
    return period_of(day);
}

}  // namespace

void cal_day_to_mdy(DayNumber day, int& month, int& day_of_month, int& year) {
    int32_t l = static_cast<int32_t>(day) + 2444239 + 68569;
    const int32_t n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const int32_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const int32_t j = 80 * l / 2447;
    day_of_month = static_cast<int>(l - 2447 * j / 80);
    l = j / 11;
    month = static_cast<int>(j + 2 - 12 * l);
    year = static_cast<int>(100 * (n - 49) + i + l) - 1900;
}

void pchart_print_date_axis(DayNumber first_shown) {
    std::array<uint8_t, PanelBitmap::columns> row{};
    for (int c = 4; c < PanelBitmap::columns; ++c) row[c] = 128;
    const int w = cal_weekday(first_shown);
    for (int c = (w == 0 || w > 4) ? 4 : (7 - w) * 2; c < PanelBitmap::columns; c += 10) row[c] = 240;
    int previous = period_before_chart();
    for (int d = first_printed_day; d < chart_days; ++d) {
        if (!(chart_series.close[d] > 0)) continue;
        const int period = period_of(chart_series.day[d]);
        if (period == previous) continue;
        row[2 * d - 397] = 255;
        previous = period;
    }
    pchart_send_axis_row(row);
}

void pchart_next_label_boundary(int& day_index, int month, int year) {
    const int given = chart_series.weekly ? year : month;
    for (int k = day_index + 15; k < chart_days; ++k) {
        if (period_of(chart_series.day[k]) != given) {
            day_index += (k - day_index) / 2;
            return;
        }
    }
    day_index = chart_days;
}

void pchart_print_month_labels() {
    const bool hp = pchart_printer_is_hp();
    const double divisor = hp ? 3.71 : 1.75;
    const int width = hp ? 64 : 136;
    std::string line(137, ' ');
    int end = 0;
    int previous = period_before_chart();
    for (int d = first_printed_day; d < chart_days; ++d) {
        if (!(chart_series.close[d] > 0)) continue;
        int month, year;
        month_and_year(chart_series.day[d], month, year);
        const int period = chart_series.weekly ? year : month;
        if (period == previous) continue;
        previous = period;
        pchart_next_label_boundary(d, month, year);
        if (d >= chart_days) break;
        int p = static_cast<int>((d - first_printed_day) / divisor);
        if (chart_series.weekly) {
            // The year's last two digits, so that 2003 reads 03 as 1993 reads 93.
            char digits[8];
            std::snprintf(digits, sizeof digits, "%02d", ((year + 1900) % 100 + 100) % 100);
            p = std::min(p, width - 2);
            line[p] = digits[0];
            line[p + 1] = digits[1];
            end = std::max(end, p + 2);
        } else {
            p = std::min(p, width - 1);
            line[p] = " JFMAMJJASOND"[month];
            end = std::max(end, p + 1);
        }
    }
    line.resize(end);
    const PrinterKind kind = pchart_printer_kind();
    if (hp) pchart_line_feed();
    prn_send_text(line.c_str());
    prn_send_cr();
    if (hp) {
        pchart_line_feed();
    } else if (kind == PrinterKind::p24) {
        prn_send_lf();
        prn_send_cr();
    }
}
