// The nineteen conditions of the Zuzeza index on one stock's window of 346 bars.
#include "modules/access/update/stock_conditions.h"

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/dm_trend.h"

namespace {

// The slope where all n points lie inside the series: the sums of x are those of 1 to n, which a float holds exactly,
// and the sums of the values are taken in the same order as below, so the result is the same to the bit.
template <int n>
float full_slope(const float* v) {
    constexpr float sx = static_cast<float>(n * (n + 1) / 2);
    constexpr float sxx = static_cast<float>(n * (n + 1) * (2 * n + 1) / 6);
    constexpr float m = static_cast<float>(n);
    float sy = 0, sxy = 0;
    for (int x = 1; x <= n; ++x) {
        sy += v[x - 1];
        sxy += static_cast<float>(x) * v[x - 1];
    }
    return (m * sxy - sx * sy) / (m * sxx - sx * sx);
}

}  // namespace

float acc_slope(int n, int i, std::span<const float> series) {
    if (n < 2 || i < 0 || i >= static_cast<int>(series.size())) return 0.0f;
    if (i >= n - 1) {
        if (n == 5) return full_slope<5>(series.data() + i - 4);
        if (n == 10) return full_slope<10>(series.data() + i - 9);
    }
    float sx = 0, sy = 0, sxy = 0, sxx = 0;
    int points = 0;
    for (int x = 1; x <= n; ++x) {
        const int j = i - n + x;
        if (j < 0) continue;
        const float v = series[j];
        sx += static_cast<float>(x);
        sy += v;
        sxy += static_cast<float>(x) * v;
        sxx += static_cast<float>(x * x);
        ++points;
    }
    if (points < 2) return 0.0f;
    const float m = static_cast<float>(points);
    return (m * sxy - sx * sy) / (m * sxx - sx * sx);
}

namespace {

// Where the n-point slope of the series is above 0, element by element, as acc_slope gives it.
// Eight elements are taken side by side, each with its sums in the order of full_slope, so that the compiler can
// use vector instructions without changing a bit of the result.
template <int n>
std::array<bool, screen_points> rising(const ScreenSeries& series) {
    constexpr float sx = static_cast<float>(n * (n + 1) / 2);
    constexpr float sxx = static_cast<float>(n * (n + 1) * (2 * n + 1) / 6);
    constexpr float m = static_cast<float>(n);
    constexpr int lanes = 8;
    std::array<bool, screen_points> up{};
    for (int i = 0; i < n - 1; ++i) up[i] = acc_slope(n, i, series) > 0;
    int i = n - 1;
    for (; i + lanes <= screen_points; i += lanes) {
        float sy[lanes] = {}, sxy[lanes] = {};
        for (int x = 1; x <= n; ++x)
            for (int k = 0; k < lanes; ++k) {
                const float v = series[i + k - n + x];
                sy[k] += v;
                sxy[k] += static_cast<float>(x) * v;
            }
        for (int k = 0; k < lanes; ++k) up[i + k] = (m * sxy[k] - sx * sy[k]) / (m * sxx - sx * sx) > 0;
    }
    for (; i < screen_points; ++i) up[i] = full_slope<n>(series.data() + i - (n - 1)) > 0;
    return up;
}

// Every series of the computation, reused from stock to stock.
struct StockSeries {
    ScreenSeries macd, signal, hist, dm, va, mf, obv_pct, obv, pvi, nvi, pvi_avg, nvi_avg, mf_rsi, ma21, ma100, ma200;
    ScreenSeries unused_adx, unused_adxr;
    std::array<float, chart_days> mf_total;  // by bar, which the output merely copies
    DmTrend trend;
};

bool highest_of_21(int bar) {
    const auto& c = chart_series.close;
    for (int j = bar - 1; j > bar - 21 && j >= 0; --j)
        if (c[j] > c[bar]) return false;
    return true;
}
bool lowest_of_21(int bar) {
    const auto& c = chart_series.close;
    for (int j = bar - 1; j > bar - 21 && j >= 0; --j)
        if (c[j] < c[bar]) return false;
    return true;
}

}  // namespace

void acc_stock_conditions(const TicParams& params, AccessConditions& out) {
    // Each stock from cleared series: the computations leave alone what they do not state.
    static StockSeries s;
    s = StockSeries{};
    constexpr int n = screen_bars;
    const ChartSeries& cs = chart_series;
    const InSeries high(cs.high.data(), n), low(cs.low.data(), n), close(cs.close.data(), n);
    const VolumeSeries volume(cs.volume.data(), n);

    ind_calc_macd(params.macd_fast, params.macd_slow, params.macd_signal, n, 1, close, s.macd, s.signal, s.hist);
    ind_calc_directional_movement(params.dm_period, 0, n, 1, high, low, close, {s.dm, s.unused_adx, s.unused_adxr});
    cscr_calc_dm_trend(n, 1, high, low, close, s.trend);
    ind_calc_volume_accum_pct(params.vol_accum_period, n, s.va, high, low, close, volume);
    ind_calc_money_flow(n, cs, s.mf_total, s.mf);
    ind_calc_on_balance_volume(params.obv_pct_period, n, s.obv_pct, close, volume, s.obv);
    ind_calc_volume_indexes(params.volume_index_period, n, 1, close, volume, {s.pvi, s.nvi, s.pvi_avg, s.nvi_avg});
    ind_calc_money_flow_rsi(params.mf_rsi_period, n, s.mf_rsi, high, low, close, volume);
    ind_calc_moving_average(21, n, close, 0, s.ma21);
    ind_calc_moving_average(100, n, close, 0, s.ma100);
    ind_calc_moving_average(200, n, close, 0, s.ma200);

    // The histogram's own slope: MACD less its signal, whatever the histogram output holds.
    ScreenSeries histogram;
    for (int i = 0; i < screen_points; ++i) histogram[i] = s.macd[i] - s.signal[i];

    const auto macd_up = rising<5>(s.macd), histogram_up = rising<5>(histogram), dm_up = rising<5>(s.dm);
    const auto va_up = rising<5>(s.va), mf_up = rising<10>(s.mf), obv_pct_up = rising<5>(s.obv_pct);
    const auto obv_up = rising<10>(s.obv), mf_rsi_up = rising<5>(s.mf_rsi);
    using namespace access_counter;
    for (int i = 0; i < screen_points; ++i) {
        const int bar = screen_first_bar + i;
        const float c = cs.close[bar];
        const int code = s.trend.code[i];
        auto& bits = out[i];
        bits.reset();
        bits[stocks] = true;
        bits[macd_slope] = macd_up[i];
        bits[macd_hist_slope] = histogram_up[i];
        bits[dm_slope] = dm_up[i];
        bits[trend_up] = code == dm_trend::weak_up || code == dm_trend::strong_up;
        bits[trend_down] = code == dm_trend::weak_down || code == dm_trend::strong_down;
        bits[va_slope] = va_up[i];
        bits[money_flow_slope] = mf_up[i];
        bits[obv_pct_slope] = obv_pct_up[i];
        bits[obv_slope] = obv_up[i];
        bits[pvi_above] = s.pvi[i] - s.pvi_avg[i] > 0;
        bits[mf_rsi_slope] = mf_rsi_up[i];
        bits[above_ma21] = c > s.ma21[i];
        bits[above_ma100] = c > s.ma100[i];
        bits[above_ma200] = c > s.ma200[i];
        bits[high_21] = highest_of_21(bar);
        bits[low_21] = lowest_of_21(bar);
        bits[nvi_above] = s.nvi[i] - s.nvi_avg[i] > 0;
        bits[up_day] = c > cs.close[bar - 1];
        bits[down_day] = c < cs.close[bar - 1];
    }
}
