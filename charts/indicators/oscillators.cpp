// Price oscillators: the Trading Channel, the Relative Strength oscillator, the stochastic %K and its SK-SD smoothing.
#include "charts/indicators/oscillators.h"

#include <cmath>

#include "charts/indicators/period_limits.h"

// All three averages start at 0.0 rather than at a first value, so the early days climb from zero.
void ind_calc_trading_channel(int p, int q, int count, int start, const ChartSeries& series, OutSeries out) {
    const float a = 2.0 / (p + 1);
    const float b = 2.0 / (q + 1);
    float e = 0.0f;
    float dev = 0.0f;
    float s = 0.0f;
    for (int i = start; i < count; ++i) {
        const float tp = (series.close[i] + series.high[i] + series.low[i]) * (1.0 / 3.0);
        e = a * tp + (1.0 - a) * e;
        const float d = std::fabs(tp - e);
        dev = (1.0 - a) * dev + a * d;
        const float raw = dev > 0 ? static_cast<float>((tp - e) / (dev * 0.015)) : s;
        s = (1.0 - b) * s + b * raw;
        if (i >= first_output_day) output_at(out, i) = s;
    }
}

// The rises and the falls are each an exponential average of their own days only: a rising day leaves the fall
// average as it was, and the other way round. The start is always day 101, and until the first fall the output is 0.
void ind_calc_rsi(int n, int count, int /*ignored*/, OutSeries out, InSeries close) {
    const float a = 2.0 / (n + 1);
    float up = 0.0f;
    float down = 0.0f;
    for (int i = 101; i < count; ++i) {
        const float d = close[i] - close[i - 1];
        if (d > 0) {
            up = a * d + (1.0 - a) * up;
        } else {
            down = (1.0 - a) * down + a * (-d);
        }
        const float ratio = down != 0 ? up / down : 0.0f;
        if (i >= first_output_day) output_at(out, i) = 100.0 - 100.0 / (1.0 + ratio);
    }
}

namespace {

// The highest high (or, with lower set, the lowest low) of days from to to, ties going to the later day.
void rescan_extreme(InSeries values, int from, int to, bool lower, float& extreme, int& position) {
    extreme = values[from];
    position = from;
    for (int j = from; j <= to; ++j) {
        if (lower ? values[j] <= extreme : values[j] >= extreme) {
            extreme = values[j];
            position = j;
        }
    }
}

}  // namespace

void ind_calc_stochastic(int n, int count, OutSeries out, InSeries high, InSeries low, InSeries close) {
    n = ind_clamp_period(n, period_limits::stochastic);
    float hh, ll;
    int hh_at, ll_at;
    rescan_extreme(high, first_output_day - n, first_output_day - 1, false, hh, hh_at);
    rescan_extreme(low, first_output_day - n, first_output_day - 1, true, ll, ll_at);
    for (int i = first_output_day; i < count; ++i) {
        const int first = i - n + 1;
        if (hh_at < first) {
            rescan_extreme(high, first, i, false, hh, hh_at);
        } else if (high[i] >= hh) {
            hh = high[i];
            hh_at = i;
        }
        if (ll_at < first) {
            rescan_extreme(low, first, i, true, ll, ll_at);
        } else if (low[i] <= ll) {
            ll = low[i];
            ll_at = i;
        }
        output_at(out, i) = hh > ll && close[i] > ll ? static_cast<float>((close[i] - ll) / (hh - ll) * 100.0) : 0.0f;
    }
}

// SK starts at position 10 and SD at 20 whatever the period, so the first values rest on whole windows.
void ind_calc_sk_sd(int n, int count, InSeries k, OutSeries sk_out, OutSeries sd_out, OutSeries diff_out) {
    n = ind_clamp_period(n, period_limits::sk_sd);
    float s = 0.0f;
    for (int p = 10 - n; p < 10; ++p) s += k[p];
    for (int p = 10; p < count; ++p) {
        s += k[p] - k[p - n];
        sk_out[p] = s / n;
    }
    s = 0.0f;
    for (int p = 20 - n; p < 20; ++p) s += sk_out[p];
    for (int p = 20; p < count; ++p) {
        s += sk_out[p] - sk_out[p - n];
        sd_out[p] = s / n;
        diff_out[p] = sk_out[p] - sd_out[p];
    }
}
