// The smoothed averages of the close that the chart screen's price panel and envelope rest on, with the day's
// trend code of the middle one (ESA).
#pragma once

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/screen_window.h"

struct EsaSet {
    ScreenSeries fast;                          // factor 0.18
    ScreenSeries esa;                           // factor 0.0725: the dots of the price panel
    ScreenSeries slow;                          // factor 0.04
    ScreenSeries oscillator;                    // (fast / slow - 1) x 100
    ScreenSeries close_pct, high_pct, low_pct;  // of the ESA
    ScreenCodes trend;                          // 1..6
};

// slope: the day's change of the average in hundredths of a percent; change: slope less the day before's.
int16_t cscr_esa_trend_code(int16_t slope, int16_t change, int16_t previous);

// Over bars 0 to count - 1. Every element is written: a day without a close holds 0 (code 0), so nothing of an
// earlier window shows through on it.
void cscr_calc_esa_set(int count, InSeries close, InSeries high, InSeries low, EsaSet& out);
