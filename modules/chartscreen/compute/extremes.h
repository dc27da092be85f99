// The 125-day extremes that the expert rules compare a day with, and the ten-day envelope widths of the window.
#pragma once

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/screen_window.h"

constexpr int extreme_days = 125;

// For every bar i from 180 to count - 1, the highest (or, with lowest set, the lowest) of values[i - 124 .. i],
// stored at element i - 180. The position of the extreme is kept, the later day on a tie, and the window is
// scanned again only when that position leaves it.
void cscr_running_extreme(int count, InSeries values, bool lowest, OutSeries out);

struct BandWidths {
    float upper_pct = 0.0f;    // UTB %
    float lower_pct = 200.0f;  // LTB %
};

// The tenth largest positive high % and the tenth smallest positive low % of elements first .. count - 1; with
// fewer than ten such days 0.0 and 200.0.
BandWidths cscr_band_widths(int count, int first, std::span<const float> high_pct, std::span<const float> low_pct);
