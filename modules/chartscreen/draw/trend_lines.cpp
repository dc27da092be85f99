// Trend lines across the chart window, bounded by the window's days and the price panel's range.
#include <algorithm>

#include "charts/series/chart_series.h"
#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/layout.h"

TrendLines chart_trend_lines{};

namespace {

// The x of a calendar day, placed between the columns of the trading days around it.
double day_column(double day, int first_index) {
    const auto& days = chart_series.day;
    int i = first_index;
    while (i < 345 && days[i + 1] <= day) ++i;
    double x = 3.0 * i - 557;
    if (i < 345 && days[i + 1] > days[i]) x += 3.0 * (day - days[i]) / (days[i + 1] - days[i]);
    return x;
}

}  // namespace

void cscr_draw_trend_line(DayNumber d1, float p1, DayNumber d2, float p2, int colour) {
    const ChartSeries& s = chart_series;
    int first_index = 200;
    while (first_index < 345 && s.close[first_index] <= 0.0f) ++first_index;
    const double first = s.day[first_index], last = s.day[345];
    const float step = chart_geometry.layout.grid_step;
    const double low = s.range_low, high = s.range_low + s.price_per_dot * 10 * step * 0.1;
    if (s.price_per_dot <= 0.0f || last <= first) return;
    double slope = d2 == d1 ? 0.0 : (static_cast<double>(p2) - p1) / (d2 - d1);
    if (slope == 0.0) slope = 1e-7;
    auto price = [&](double day) { return p1 + slope * (day - d1); };
    auto day_of = [&](double p) { return d1 + (p - p1) / slope; };
    double a = first, b = last;
    // Ends outside the price range move along the line to where it meets the range.
    for (double* end : {&a, &b}) {
        const double p = price(*end);
        if (p > high) *end = day_of(high);
        if (p < low) *end = day_of(low);
    }
    a = std::max(a, first), b = std::min(b, last);
    if (a > b) return;
    auto y_of = [&](double day) { return cscr_trunc(11 * step - 10 * (price(day) - low) / s.price_per_dot + 0.5); };
    const int x1 = cscr_trunc(day_column(a, first_index) + 0.5), x2 = cscr_trunc(day_column(b, first_index) + 0.5);
    gfx_draw_line(x1, std::clamp(y_of(a), chart_geometry.price_top, chart_geometry.price_bottom), x2,
                  std::clamp(y_of(b), chart_geometry.price_top, chart_geometry.price_bottom), cscr_colour(colour));
}

void cscr_draw_trend_lines(int colour) {
    for (const TrendLine& l : chart_trend_lines.line)
        if (l.day1 != 0) cscr_draw_trend_line(l.day1, l.price1, l.day2, l.price2, colour);
}
