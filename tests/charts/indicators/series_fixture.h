// Price histories for the indicator tests: a varied random walk, and single days set by hand.
#pragma once

#include <cstdint>

#include "charts/series/chart_series.h"

// A walk of closes around 50 with highs, lows and volumes that change from day to day, the same on every run.
inline ChartSeries varied_series(uint32_t seed = 1) {
    ChartSeries s;
    float close = 50.0f;
    uint32_t state = seed;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    };
    for (int i = 0; i < chart_days; ++i) {
        close += (next() % 200 - 100) * 0.01f;
        if (close < 5.0f) close = 5.0f;
        s.day[i] = static_cast<DayNumber>(4000 + i);
        s.close[i] = close;
        s.high[i] = close + (next() % 100) * 0.01f;
        s.low[i] = close - (next() % 100) * 0.01f;
        s.open[i] = s.low[i];
        s.volume[i] = 1000u + static_cast<uint32_t>(next() % 5000) * 10u;
    }
    return s;
}

inline void set_day(ChartSeries& s, int i, float high, float low, float close, uint32_t volume) {
    s.high[i] = high;
    s.low[i] = low;
    s.close[i] = close;
    s.volume[i] = volume;
}

inline float at_day(const IndicatorSeries& out, int day) {
    return out[day - first_output_day];
}
