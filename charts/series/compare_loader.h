// Loading the market index or the group of the charted symbol from its price file, lined up with the chart, and
// its relative-strength line.
#pragma once

#include "charts/indicators/relative_strength.h"

// Returns 0, or -1 when the symbol has no price file that opens, -2 when the file starts after the newest day or
// holds no trading day up to it, -3 when it holds no data. After a failure the arrays hold 0.0.
int ind_load_compare_history(const char* symbol, int count, int weekly, DayNumber newest, OutSeries high, OutSeries low,
                             std::span<float> close);
// The comparison against the symbol (its index or group; empty for none) up to the chart's newest bar.
void ind_calc_relative_strength_line(const char* symbol, int weekly, int count, const ChartSeries& series,
                                     CompareSeries& compare);
