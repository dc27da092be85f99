// The nineteen conditions of the Zuzeza index on one stock's window of 346 bars.
#include "modules/access/update/stock_conditions.h"

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/dm_trend.h"
#include "modules/chartscreen/compute/slope_lanes.h"

float acc_slope(int n, int i, std::span<const float> series) {
    if (n < 2 || i < 0 || i >= static_cast<int>(series.size())) return 0.0f;
    if (i >= n - 1) {
        // Where all n points lie inside the series, the sums of x are those of 1 to n, and the slope is the same
        // to the bit.
        if (n == 5) return slope_lanes::one<5>(series.data() + i - 4);
        if (n == 10) return slope_lanes::one<10>(series.data() + i - 9);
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
template <int n>
std::array<bool, screen_points> rising(const ScreenSeries& series) {
    std::array<bool, screen_points> up{};
    for (int i = 0; i < n - 1; ++i) up[i] = acc_slope(n, i, series) > 0;
    std::array<float, screen_points> slope;
    cscr_full_slopes<n>(series.data(), screen_points - (n - 1), slope.data());
    for (int i = n - 1; i < screen_points; ++i) up[i] = slope[i - (n - 1)] > 0;
    return up;
}

// Every series of the computation, reused from stock to stock.
struct StockSeries {
    ScreenSeries macd, signal, hist, dm, va, mf, obv_pct, obv, pvi, nvi, pvi_avg, nvi_avg, mf_rsi, ma21, ma100, ma200;
    ScreenSeries unused_adx, unused_adxr;
    std::array<float, chart_days> mf_total;  // by bar, which the output merely copies
    DmTrend trend;
};

// Whether each shown day's close is the highest (or the lowest) of its last 21 days: no close of the 20 days before
// it above (below) it. Every shown day has 20 days before it, so each test takes all 20, side by side.
struct Extremes {
    std::array<bool, screen_points> highest, lowest;
};
Extremes extremes_of_21(const ChartSeries& cs) {
    const float* c = cs.close.data() + screen_first_bar;
    // As wide as a close, so that the compiler can take several closes in one instruction.
    std::array<int32_t, screen_points> above{}, below{};
    for (int back = 1; back <= 20; ++back)
        for (int i = 0; i < screen_points; ++i) {
            above[i] |= c[i - back] > c[i] ? -1 : 0;
            below[i] |= c[i - back] < c[i] ? -1 : 0;
        }
    Extremes e;
    for (int i = 0; i < screen_points; ++i) {
        e.highest[i] = !above[i];
        e.lowest[i] = !below[i];
    }
    return e;
}
static_assert(screen_first_bar >= 20);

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
    const Extremes extremes = extremes_of_21(cs);
    using namespace access_counter;
    for (int i = 0; i < screen_points; ++i) {
        const int bar = screen_first_bar + i;
        const float c = cs.close[bar];
        const int code = s.trend.code[i];
        unsigned long word = 0;
        const auto put = [&word](int bit, bool holds) { word |= static_cast<unsigned long>(holds) << bit; };
        put(stocks, true);
        put(macd_slope, macd_up[i]);
        put(macd_hist_slope, histogram_up[i]);
        put(dm_slope, dm_up[i]);
        put(trend_up, code == dm_trend::weak_up || code == dm_trend::strong_up);
        put(trend_down, code == dm_trend::weak_down || code == dm_trend::strong_down);
        put(va_slope, va_up[i]);
        put(money_flow_slope, mf_up[i]);
        put(obv_pct_slope, obv_pct_up[i]);
        put(obv_slope, obv_up[i]);
        put(pvi_above, s.pvi[i] - s.pvi_avg[i] > 0);
        put(mf_rsi_slope, mf_rsi_up[i]);
        put(above_ma21, c > s.ma21[i]);
        put(above_ma100, c > s.ma100[i]);
        put(above_ma200, c > s.ma200[i]);
        put(high_21, extremes.highest[i]);
        put(low_21, extremes.lowest[i]);
        put(nvi_above, s.nvi[i] - s.nvi_avg[i] > 0);
        put(up_day, c > cs.close[bar - 1]);
        put(down_day, c < cs.close[bar - 1]);
        out[i] = std::bitset<count>(word);
    }
}
