// The ZigZag line: the closes joined from turning point to turning point, where a turn is a move of a given percent.
#pragma once

#include "charts/series/chart_series.h"

// Positions 0 to points - 1 are days 180 onward; close is indexed by day.
void ind_calc_zigzag(int percent, int count, int points, InSeries close, OutSeries out);
