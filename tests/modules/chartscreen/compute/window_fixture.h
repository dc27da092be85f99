// A window of 346 bars built by hand for the chart screen's computations.
#pragma once

#include <functional>

#include "charts/series/chart_series.h"
#include "charts/series/tic_params.h"
#include "modules/chartscreen/compute/screen_window.h"

// Every bar of the window the same day: close c, high c + 1, low c - 1, volume v; the rest of the history empty.
inline void flat_window(float c, uint32_t v = 1000) {
    chart_series = ChartSeries{};
    for (int i = 0; i < screen_bars; ++i) {
        chart_series.open[i] = c;
        chart_series.close[i] = c;
        chart_series.high[i] = c + 1;
        chart_series.low[i] = c - 1;
        chart_series.volume[i] = v;
    }
}

// A window whose closes wander in a saw-tooth around c, so that every indicator moves.
inline void wandering_window(float c, uint32_t v = 1000) {
    chart_series = ChartSeries{};
    for (int i = 0; i < screen_bars; ++i) {
        const float x = c + static_cast<float>((i * 7) % 11) - 5.0f + static_cast<float>(i % 30) * 0.1f;
        chart_series.open[i] = x - 0.5f;
        chart_series.close[i] = x;
        chart_series.high[i] = x + 1.0f;
        chart_series.low[i] = x - 1.5f;
        chart_series.volume[i] = v + static_cast<uint32_t>((i * 13) % 17) * 100;
    }
}

inline void no_data_at(int bar) {
    chart_series.open[bar] = chart_series.close[bar] = chart_series.high[bar] = chart_series.low[bar] = 0.0f;
    chart_series.volume[bar] = 0;
}
