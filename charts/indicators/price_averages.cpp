// Averages of prices: the simple moving average, the Bollinger bands, the MACD and the exponential average of a series.
//
// Throughout the indicators, values are float and a literal without an f suffix is a double: an expression that meets
// one is worked in double and rounded to float where it is stored. This is the precision the charts were made with.
#include "charts/indicators/price_averages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/indicators/period_limits.h"

// The average is printed from day 200 on; its window is summed from 200 - n so that day 199 holds a full window.
void ind_calc_moving_average(int n, int count, InSeries close, int /*ignored*/, OutSeries out) {
    n = ind_clamp_period(n, period_limits::moving_average);
    float sum = 0.0f;
    float k = 0.0f;
    for (int i = 200 - n; i < count; ++i) {
        if (i <= 199) {
            sum += close[i];
        } else {
            sum += close[i] - close[i - n];
        }
        if (i < 199) continue;
        if (close[i] <= 0) {
            output_at(out, i) = 0.0f;
        } else if (close[199] > 0) {
            output_at(out, i) = sum / n;
        } else {
            // A history that begins after day 199 divides by the days it has so far, up to n; the missing days
            // still count as 0 in the sum.
            k = std::min(k + 1, static_cast<float>(n));
            output_at(out, i) = sum / k;
        }
    }
}

void ind_calc_bollinger_bands(int n, float width, int count, InSeries close, OutSeries average_out,
                              OutSeries half_width_out) {
    n = ind_clamp_period(n, period_limits::bollinger_days);
    std::array<float, chart_days> avg{};
    std::array<float, chart_days> dev{};
    float sum = 0.0f;
    float k = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (i < n) {
            sum += close[i];
        } else {
            sum += close[i] - close[i - n];
        }
        if (close[i] > 0) {
            k = std::min(k + 1, static_cast<float>(n));
            avg[i] = sum / k;
        } else {
            avg[i] = 0.0f;
        }
    }
    // Each day's deviation is taken from that day's own average, not from the average of the day printed.
    float ssum = 0.0f;
    for (int i = 181 - n; i < count; ++i) {
        if (close[i] > 0) {
            const float d = close[i] - avg[i];
            dev[i] = d * d;
        } else {
            dev[i] = 0.0f;
        }
        if (i <= 180) {
            ssum += dev[i];
        } else {
            ssum += dev[i] - dev[i - n];
        }
        if (i < first_output_day) continue;
        output_at(average_out, i) = avg[i];
        if (ssum > 0 && n > 1) {
            output_at(half_width_out, i) = std::sqrt(static_cast<double>(ssum / (n - 1))) * width;
        } else {
            output_at(half_width_out, i) = 0.0f;
        }
    }
}

void ind_calc_macd(int fast, int slow, int signal, int count, int start, InSeries in, OutSeries macd_out,
                   OutSeries signal_out, OutSeries hist_out) {
    const float a1 = 2.0 / (fast + 1);
    const float a2 = 2.0 / (slow + 1);
    const float a3 = 2.0 / (signal + 1);
    float e_fast = in[start - 1];
    float e_slow = in[start - 1];
    float e_signal = 0.0f;
    for (int i = start; i < count; ++i) {
        const float x = in[i];  // a day without data enters as 0
        e_fast = a1 * x + (1.0 - a1) * e_fast;
        e_slow = a2 * x + (1.0 - a2) * e_slow;
        const float m = e_fast - e_slow;
        e_signal = a3 * m + (1.0 - a3) * e_signal;
        if (i >= first_output_day) {
            output_at(macd_out, i) = m;
            output_at(signal_out, i) = e_signal;
            output_at(hist_out, i) = m - e_signal;
        }
    }
}

// Seeded with the first positive value from start - 1 on; the seed day itself is not written.
void ind_calc_ema(int n, int count, int start, InSeries in, OutSeries out) {
    const float a = 2.0 / (n + 1);
    int i = start - 1;
    while (i < count && !(in[i] > 0)) ++i;
    if (i >= count) return;
    float e = in[i];
    for (++i; i < count; ++i) {
        e = a * in[i] + (1.0 - a) * e;
        if (i >= first_output_day) output_at(out, i) = e;
    }
}
