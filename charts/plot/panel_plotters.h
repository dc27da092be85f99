// The indicator panel plotters of the printed charts: each turns one or two indicator series (or bars with a line)
// into a panel of 11 byte rows, frames it with the y axis and prints it with the date axis under it.
#pragma once

#include <span>

#include "charts/print/panel_bitmap.h"
#include "charts/series/chart_series.h"

// The drawing style a chart driver hands to the line plotters.
enum PanelStyle : int {
    style_top_line = 0,  // line: a dotted line on dot row 2; two lines: the second as separate dots
    style_plain = 1,     // line: no reference line; two lines: both joined
    style_percent = 2,   // line: 0 to 100 with dotted lines at 26 and 63; two lines: a level at 25
};

constexpr int indicator_byte_rows = 11;
constexpr int indicator_dots = 88;
constexpr int price_byte_rows = 17;

// A float as a whole number, truncated toward zero; NaN and values beyond the int16 range land far off the panel.
int pchart_truncate(double value);

// The y axis into the bitmap, the byte rows to the printer, then the date axis.
void pchart_print_panel(PanelBitmap& bitmap, DayNumber first_shown, int byte_rows, int chart_type);

void pchart_plot_line(DayNumber first_shown, std::span<const float> values, int style, int chart_type);
void pchart_plot_histogram(DayNumber first_shown, std::span<const float> values, int chart_type);
void pchart_plot_two_lines(DayNumber first_shown, std::span<const float> a, std::span<const float> b, int chart_type,
                           int style);
// Bollinger panel: bars of the day's range with the average and the bands. high and low by day index.
void pchart_plot_price_bands(DayNumber first_shown, std::span<const float> average, std::span<const float> half_width,
                             int chart_type, std::span<const float> high, std::span<const float> low);
// The bar of day index d uses tops[d - offset] and bottoms[d - offset]; line is an indicator series.
void pchart_plot_bars_with_line(DayNumber first_shown, std::span<const float> tops, std::span<const float> bottoms,
                                std::span<const float> line, int chart_type, int offset);
// A series on the fixed scale 0 to 100 with dotted lines at 80 and 20.
void pchart_plot_oscillator(DayNumber first_shown, std::span<const float> values, int chart_type);
