// The chart history loader: a symbol's price history as 438 bars ending at the market date, one bar a trading day
// or a calendar week, with the price range of the newest 238 bars; and the chart layout values.
#pragma once

#include <cstdint>

#include "data/prices/price_files.h"

namespace history_result {
constexpr int loaded = 0, no_file = -1, starts_later = -2, no_data = -3;
}

// Fills chart_series from the newest bar (bar_count - 1) down. weekly above 0: one bar a calendar week. The
// symbol is set in the file by the caller; the file is opened and closed here, and on return its name may carry
// " (O)". A missing file is silent when tolerate_missing is set.
int tick_load_chart_history(SymbolFile& file, int bar_count, int weekly, int tolerate_missing);

// The layout set of the chart modules; the printing modules leave it at 0.
extern int16_t pchart_layout_mode;
// The five values of the layout set; another mode sets nothing and returns mode - 3.
int pchart_layout_values(float& grid_step, float& panel_half, float& cell_w, float& cell_h, float& value5);

// The price scale of the newest bars: a margin of a tenth of the range and half a unit (at most 4.99) above the
// highest high, and the price of one grid step.
void pchart_set_price_scale(float& range_low, float& range_high, float& price_per_dot, float grid_step);

// Weekly bars are calendar weeks, Monday to Sunday: the week of a day number (day 0 is a Monday).
int chart_calendar_week(int day);
// cal_weekday, kept for the run.
int chart_weekday(DayNumber day);

// The walk asks the weekday of every day it passes; the answers are kept for the run. Forgets them.
void chart_history_forget_weekdays();
