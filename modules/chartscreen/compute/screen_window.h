// The chart screen's window of 346 bars and the shape of what it computes over them: series of the 166 shown days,
// element k for bar 180 + k, of which days 20 to 165 are drawn and can take the cursor.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

constexpr int screen_bars = 346;    // bar 345 is the window's newest day
constexpr int screen_points = 166;  // element k belongs to bar 180 + k
constexpr int screen_first_bar = 180;
constexpr int first_cursor_day = 20;  // the first 20 shown days only feed the panel scales
constexpr int last_cursor_day = 165;

using ScreenSeries = std::array<float, screen_points>;
using ScreenCodes = std::array<int16_t, screen_points>;
using BarSeries = std::array<float, screen_bars>;

// A float as an int16, truncated toward zero: NaN gives 0 and values beyond the range stop at its ends.
inline int16_t cscr_truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    return static_cast<int16_t>(value);
}

// The least-squares slope of the n values ending at element k (x = 1 for the oldest of them), in float; fewer than
// two values, or a window that would reach before element 0, give 0.
float cscr_slope(int n, int k, std::span<const float> series);

// 1 when a[i] is at least (at most) each of the n - 1 values before it; reaching element 0 early also gives 1.
int cscr_is_new_high(std::span<const float> a, int n, int i);
int cscr_is_new_low(std::span<const float> a, int n, int i);
