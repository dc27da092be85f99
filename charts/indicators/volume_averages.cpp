// Volume trends: Volume Price Trend, the split-volume and volume averages, the Positive and Negative Volume Indexes,
// On Balance Volume and the Volume Oscillator.
#include "charts/indicators/volume_averages.h"

#include <array>

#include "charts/indicators/period_limits.h"

void ind_calc_volume_price_trend(int n, int count, int start, const ChartSeries& series, OutSeries out) {
    const float a = 2.0 / (n + 1);
    float e = 0.0f;
    for (int i = start; i < count; ++i) {
        const float x = (series.close[i] - series.close[i - 1]) * static_cast<float>(series.volume[i]) * 0.001;
        e = a * x + (1.0 - a) * e;
        if (i >= first_output_day) output_at(out, i) = e;
    }
}

// The day's volume counts up on a rising close and down on a falling one; a day without volume leaves the average.
void ind_calc_split_volume_ema(int n, int count, int start, InSeries close, VolumeSeries volume, OutSeries out) {
    const float a = 2.0 / (n + 1);
    float e = 0.0f;
    for (int i = start; i < count; ++i) {
        if (volume[i] != 0) {
            const float vol = static_cast<float>(volume[i]);
            float x = close[i - 1] < close[i] ? vol : close[i - 1] > close[i] ? -vol : 0.0f;
            x = x * 0.001;
            e = a * x + (1.0 - a) * e;
        }
        if (i >= first_output_day) output_at(out, i) = e;
    }
}

void ind_calc_volume_ema(int kind, int n, int count, int start, VolumeSeries volume, OutSeries out) {
    float a;
    switch (kind) {
        case 0:
            a = 2.0 / (n + 1);
            break;
        case 1:
            a = 0.072f;
            break;
        case 2:
            a = 0.095f;
            break;
        default:
            return;
    }
    float e = static_cast<float>(volume[start - 1]);
    for (int i = start; i < count; ++i) {
        e = a * static_cast<float>(volume[i]) + (1.0 - a) * e;
        if (i >= first_output_day) output_at(out, i) = e;
    }
}

// The indexes add each day's percent change rather than compound it: PVI on days whose volume rose, NVI on the
// others, an unchanged volume included.
void ind_calc_volume_indexes(int n, int count, int start, InSeries close, VolumeSeries volume,
                             const VolumeIndexOutputs& out) {
    const float a = 2.0 / (n + 1);
    float pvi = 100.0f, nvi = 100.0f;
    float epvi = 100.0f, envi = 100.0f;
    for (int i = start; i < count; ++i) {
        const float pct = close[i - 1] > 0 ? static_cast<float>((close[i] / close[i - 1] - 1.0) * 100.0) : 0.0f;
        if (volume[i - 1] < volume[i]) {
            pvi += pct;
        } else {
            nvi += pct;
        }
        epvi = (1.0 - a) * epvi + a * pvi;
        envi = (1.0 - a) * envi + a * nvi;
        if (i >= first_output_day) {
            output_at(out.pvi, i) = pvi;
            output_at(out.nvi, i) = nvi;
            output_at(out.pvi_average, i) = epvi;
            output_at(out.nvi_average, i) = envi;
        }
    }
}

// The running total starts at 1000 (in thousands of shares); the percent form relates the last n days' signed volume
// to their whole volume, with the volume total starting at 1 so that it never divides by zero.
void ind_calc_on_balance_volume(int n, int count, OutSeries pct_out, InSeries close, VolumeSeries volume,
                                OutSeries obv_out) {
    n = ind_clamp_period(n, period_limits::volume_window);
    std::array<float, chart_days> sv{};
    float obv = 1000.0f;
    for (int i = 1; i < count; ++i) {
        if (close[i] > 0) {
            const float vol = static_cast<float>(volume[i]);
            float x = close[i - 1] < close[i] ? vol : close[i - 1] > close[i] ? -vol : 0.0f;
            if (x != 0) x = x * 0.001;
            sv[i] = x;
        }
        obv += sv[i];
        if (i >= first_output_day) output_at(obv_out, i) = obv;
    }
    float net = 0.0f;
    float tot = 1.0f;
    for (int i = 181 - n; i < count; ++i) {
        if (i >= first_output_day) output_at(pct_out, i) = 0.0f;
        if (close[i] > 0) {
            const float vol = static_cast<float>(volume[i]);
            if (i <= 180) {
                net += sv[i];
                tot += vol;
            } else {
                net += sv[i] - sv[i - n];
                tot += vol - static_cast<float>(volume[i - n]);
            }
        }
        if (i >= first_output_day && tot > 0) output_at(pct_out, i) = net * 1000.0 / tot * 100.0;
    }
}

// Two averages of the day's volume relative to its own long average, in percent of each other.
void ind_calc_volume_oscillator(int c1, int c2, int kind, int count, int start, InSeries close, VolumeSeries volume,
                                OutSeries out) {
    c1 = ind_clamp_period(c1, period_limits::vol_osc_constant);
    c2 = ind_clamp_period(c2, period_limits::vol_osc_constant);
    const float k = kind == 0 ? 0.072f : 0.095f;
    const float f1 = c1 * 0.01;
    const float f2 = c2 * 0.01;
    float avg = static_cast<float>(volume[start - 1]);
    float e1 = 0.0f, e2 = 0.0f;
    for (int i = start - 1; i < count; ++i) {
        const float vol = static_cast<float>(volume[i]);
        if (volume[i] > 0) avg = vol * k + (1.0 - k) * avg;
        if (i >= first_output_day) output_at(out, i) = 0.0f;
        if (close[i] <= 0) continue;
        const float ratio = volume[i] > 0 && avg > 0 ? vol / avg : 0.0f;
        if (i == 0) {
            e1 = ratio;
            e2 = ratio;
        } else {
            e1 = (1.0 - f1) * e1 + f1 * ratio;
            e2 = (1.0 - f2) * e2 + f2 * ratio;
        }
        if (i >= first_output_day) output_at(out, i) = (e1 - e2) * 100.0;
    }
}
