// The directional trend classification of each shown day, whose word the value column shows and which the market
// rules read with its own ADX and D series.
#pragma once

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/screen_window.h"

namespace dm_trend {
constexpr int16_t no_trend = 1, weak_up = 2, strong_up = 3, weak_down = 4, strong_down = 5;
}

struct DmTrend {
    ScreenCodes code;  // 1..5
    ScreenSeries d;    // +DI less -DI
    ScreenSeries adx;
    ScreenSeries adx_slope;  // the 5-day slope of adx, 0 for the first ten elements
};

// The word of a code, 11 characters, or an empty text for a code outside 1..5.
const char* cscr_trend_word(int code);

// The code by whether the ADX rises (a), stands above the middle of its last ten days (h), +DI leads (d) and the
// lead grows (s).
int16_t cscr_dm_trend_code(float a, float h, float d, float s);

void cscr_calc_dm_trend(int count, int start, InSeries high, InSeries low, InSeries close, DmTrend& out);
