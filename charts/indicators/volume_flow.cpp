// Money flow indicators: Volume Accumulation Percent, the Money Flow RSI, Accumulation Distribution, Money Flow and
// its oscillator.
#include "charts/indicators/volume_flow.h"

#include <array>

#include "charts/indicators/day_values.h"
#include "charts/indicators/period_limits.h"

// The share of the last n days' volume that went with closes near the high, less that near the low, in percent.
// A day without a high or low neither enters nor leaves the window sums that day.
void ind_calc_volume_accum_pct(int n, int count, OutSeries out, InSeries high, InSeries low, InSeries close,
                               VolumeSeries volume) {
    n = ind_clamp_period(n, period_limits::volume_window);
    std::array<float, chart_days> flow{};
    float flow_sum = 0.0f;
    float vol_sum = 0.0f;
    for (int i = 181 - n; i < count; ++i) {
        flow[i] = 0.0f;
        if (i >= first_output_day) output_at(out, i) = 0.0f;
        if (high[i] <= 0 || low[i] <= 0) continue;
        const float vol = static_cast<float>(volume[i]);
        flow[i] = vol * ind_close_location(high[i], low[i], close[i]);
        if (i <= 180) {
            flow_sum += flow[i];
            vol_sum += vol;
        } else {
            flow_sum += flow[i] - flow[i - n];
            vol_sum += vol - static_cast<float>(volume[i - n]);
        }
        if (i >= first_output_day && vol_sum > 0) output_at(out, i) = flow_sum / vol_sum * 100.0;
    }
}

// An unchanged close counts its money flow as falling. Each window is summed afresh, day by day in order; only
// the day's flow and its side are worked out once beforehand.
void ind_calc_money_flow_rsi(int n, int count, OutSeries out, InSeries high, InSeries low, InSeries close,
                             VolumeSeries volume) {
    n = ind_clamp_period(n, period_limits::money_flow_rsi);
    // Each day's flow stands in one of two series, the rising days' or the others', with 0 in the other: neither sum
    // below is ever -0, so adding that 0 leaves it as it is, and the sums take no branch on the rises and falls.
    std::array<float, chart_days> up_flow{}, down_flow{};
    for (int j = first_output_day - n; j < count; ++j) {
        const float flow = ind_typical_price(high[j], low[j], close[j]) * static_cast<float>(volume[j]);
        const bool rising = close[j] - close[j - 1] > 0;
        up_flow[j] = ind_kept_if(rising, flow);
        down_flow[j] = ind_kept_if(!rising, flow);
    }
    for (int d = first_output_day; d < count; ++d) {
        float pos = 0.0f;
        float neg = 0.0f;
        for (int j = d - n; j <= d; ++j) {
            pos += up_flow[j];
            neg += down_flow[j];
        }
        if (neg != 0) {
            output_at(out, d) = 100.0 - 100.0 / (1.0 + pos / neg);
        } else {
            output_at(out, d) = d == first_output_day ? 0.0f : output_at(out, d - 1);
        }
    }
}

void ind_calc_accum_distribution(int count, InSeries high, InSeries low, InSeries close, VolumeSeries volume,
                                 OutSeries out) {
    float ad = 1000.0f;
    for (int i = 0; i < count; ++i) {
        ad += static_cast<float>(volume[i]) * ind_close_location(high[i], low[i], close[i]) * 0.001;
        if (i >= first_output_day) output_at(out, i) = ad;
    }
}

void ind_calc_money_flow(int count, const ChartSeries& series, std::span<float> total, OutSeries out) {
    for (int i = 0; i < count; ++i) {
        const float h = series.high[i], l = series.low[i], c = series.close[i];
        const float flow = ind_typical_price(h, l, c) *
                           (static_cast<float>(series.volume[i]) * ind_close_location(h, l, c)) * 0.000001;
        total[i] = i == 0 ? flow : total[i - 1] + flow;
        if (i >= first_output_day) output_at(out, i) = total[i];
    }
}

void ind_calc_money_flow_osc(int n, int count, std::span<const float> total, OutSeries out) {
    n = ind_clamp_period(n, period_limits::money_flow_osc);
    for (int k = 0; k < count; ++k) out[k] = total[first_output_day + k] - total[first_output_day + k - n];
}
