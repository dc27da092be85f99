// The market chart's own indicators. Averages are exponential with the factor 2 / (n + 1), in single precision.
#include "charts/market/market_indicators.h"

#include <algorithm>
#include <utility>

#include "charts/indicators/relative_strength.h"
#include "charts/market/mkt_params.h"

namespace {

float ema_factor(int n) {
    return 2.0f / static_cast<float>(n + 1);
}

float ema(float s, float v, float f) {
    return v * f + (1 - f) * s;
}

int net_advances(const BreadthSeries& b, int i) {
    return b.advances[i] - b.declines[i];
}

int net_new_highs(const BreadthSeries& b, int i) {
    return b.new_highs[i] - b.new_lows[i];
}

// Up less down volume, in thousands.
float net_volume(const BreadthSeries& b, int i) {
    return static_cast<float>(b.up_volume[i] * 0.001 - b.down_volume[i] * 0.001);
}

// An average seeded with the value of the bar before start.
template <typename Value>
void seeded_average(int n, int count, int start, Value value, OutSeries out) {
    start = std::max(start, 1);
    if (start > count) return;
    const float f = ema_factor(n);
    float s = static_cast<float>(value(start - 1));
    for (int i = start; i < count; ++i) {
        s = ema(s, static_cast<float>(value(i)), f);
        if (i >= first_output_day) output_at(out, i) = s;
    }
}

}  // namespace

void ind_calc_ad_line(int count, const BreadthSeries& breadth, OutSeries out) {
    float s = 0.0f;
    for (int i = 0; i < count; ++i) {
        s += static_cast<float>(net_advances(breadth, i));
        if (i >= first_output_day) output_at(out, i) = s;
    }
}

// The Summation Index is the running total of the oscillator from the first bar of the history.
void ind_calc_ad_oscillator(int short_n, int long_n, int count, const BreadthSeries& breadth, OutSeries oscillator,
                            OutSeries summation) {
    const float f1 = ema_factor(short_n);
    const float f2 = ema_factor(long_n);
    float e1 = 0.0f, e2 = 0.0f, sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float d = static_cast<float>(net_advances(breadth, i));
        e1 = ema(e1, d, f1);
        e2 = ema(e2, d, f2);
        const float osc = e1 - e2;
        sum += osc;
        if (i >= first_output_day) {
            output_at(oscillator, i) = osc;
            output_at(summation, i) = sum;
        }
    }
}

void ind_calc_ad_indicator(int n, int count, int start, const BreadthSeries& breadth, OutSeries out) {
    seeded_average(
        n, count, start, [&](int i) { return net_advances(breadth, i); }, out);
}

void ind_calc_high_low(int n, int count, int start, const BreadthSeries& breadth, OutSeries out) {
    seeded_average(
        n, count, start, [&](int i) { return net_new_highs(breadth, i); }, out);
}

void ind_calc_updown_volume_osc(int short_n, int long_n, int count, int start, const BreadthSeries& breadth,
                                OutSeries out) {
    start = std::max(start, 1);
    if (start > count) return;
    const float f1 = ema_factor(short_n);
    const float f2 = ema_factor(long_n);
    float e1 = net_volume(breadth, start - 1), e2 = e1;
    for (int i = start; i < count; ++i) {
        const float m = net_volume(breadth, i);
        e1 = ema(e1, m, f1);
        e2 = ema(e2, m, f2);
        if (i >= first_output_day) output_at(out, i) = e1 - e2;
    }
}

// A bar without declines or without volume on either side adds its average again, so the average holds.
void ind_calc_traders_index(int n, int count, int start, const BreadthSeries& breadth, OutSeries out) {
    const float f = ema_factor(n);
    float s = 1.0f;
    for (int i = std::max(start, 0); i < count; ++i) {
        float v = s;
        const float up = static_cast<float>(breadth.up_volume[i] * 0.001);
        const float down = static_cast<float>(breadth.down_volume[i] * 0.001);
        if (breadth.declines[i] > 0 && down > 0 && up > 0) {
            const float ratio = static_cast<float>(breadth.advances[i]) / static_cast<float>(breadth.declines[i]);
            v = ratio / (up / down);
        }
        s = (1 - f) * s + f * v;
        if (i >= first_output_day) output_at(out, i) = s;
    }
}

void ind_limit_traders_index(int first_shown, int count, OutSeries values) {
    for (int i = std::max(first_shown, first_output_day); i < count; ++i) {
        float& v = output_at(values, i);
        if (v != 0) v = std::max(std::min(v, 1.2f), 0.75f);
    }
}

// The ratio is the index over the Dow Jones: the ticker chart's relative-strength line with the Dow Jones as the
// compared history.
void ind_calc_market_rs(int count, InSeries dow_close, InSeries sp_close, InSeries nyse_close, std::span<float> rs_sp,
                        std::span<float> rs_nyse) {
    count = std::min(count, chart_days);
    CompareSeries dow;
    std::copy_n(dow_close.begin(), count, dow.close.begin());
    for (auto [index_close, rs] : {std::pair{sp_close, rs_sp}, std::pair{nyse_close, rs_nyse}}) {
        ind_fill_relative_strength(true, count, index_close, dow);
        std::copy_n(dow.rs.begin(), count, rs.begin());
    }
}

// Leading bars without a value carry both averages forward to the next bar's value; later bars without one are
// passed over and keep their earlier contents.
void ind_calc_macd_percent(int fast, int slow, int count, int start, InSeries in, std::span<float> out) {
    if (count < 2) return;
    // A fast period of 10 takes the factor 0.18 in place of 2/11.
    const float ff = fast == 10 ? 0.18f : ema_factor(fast);
    const float fs = ema_factor(slow);
    float e_fast = in[1], e_slow = in[1];
    int i = std::max(start, 0);
    for (; i < count && !(in[i] > 0); ++i) {
        if (i + 1 < count) e_fast = e_slow = in[i + 1];
        if (i >= first_output_day) out[i] = 0.0f;
    }
    for (; i < count; ++i) {
        const float v = in[i];
        if (!(v > 0)) continue;
        e_fast = ema(e_fast, v, ff);
        e_slow = ema(e_slow, v, fs);
        if (i >= first_output_day) out[i] = e_slow != 0 ? static_cast<float>((e_fast / e_slow - 1.0) * 100) : 0.0f;
    }
}
