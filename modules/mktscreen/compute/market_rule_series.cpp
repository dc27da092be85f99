// The market rules' series: the Dow Jones averages and trend codes and the breadth indicators at fixed periods.
#include "modules/mktscreen/compute/market_rule_series.h"

#include <algorithm>

#include "charts/indicators/oscillators.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/market/market_indicators.h"
#include "charts/market/market_series.h"
#include "modules/chartscreen/compute/dm_trend.h"
#include "modules/chartscreen/compute/esa.h"
#include "modules/chartscreen/compute/screen_indicators.h"

void mkt_calc_dow_esa(int count, MarketRuleSeries& out) {
    const auto& close = chart_series.close;
    count = std::min(count, screen_bars);
    if (count < 2) return;
    double e1 = close[1], e2 = close[1], e3 = close[1];
    // Bar 180 holds the seed until the walk reaches it.
    out.esa[0] = static_cast<float>(e2);
    out.close_pct[0] = 100.0f;
    out.esa_trend[0] = 1;
    int i = 1;
    // Until the first close the averages wait at the next bar's close.
    for (; i < count && !(close[i] > 0); ++i) {
        if (i + 1 < count) e1 = e2 = e3 = close[i + 1];
        if (i < screen_first_bar) continue;
        const int k = i - screen_first_bar;
        out.esa[k] = static_cast<float>(e2);
        out.close_pct[k] = 100.0f;
        out.oscillator[k] = 0.0f;
        out.esa_trend[k] = 1;
    }
    int16_t slope = 0, change = 0, code = 1;
    for (; i < count; ++i) {
        const double c = close[i];
        if (!(c > 0)) continue;
        const double before = e2;
        e1 = 0.18 * c + 0.82 * e1;
        e2 = 0.0725 * c + 0.9275 * e2;
        e3 = 0.04 * c + 0.96 * e3;
        // Unlike the ticker screen's plain change of the slope, the change is scaled by the average once more and
        // smoothed.
        const int16_t a = cscr_truncate(10000 * (e2 - before) / e2);
        const int16_t b = cscr_truncate(0.1 * (10000 * (a - slope) / e2) + 0.9 * change);
        slope = a;
        change = b;
        if (i < screen_first_bar) continue;
        code = i == screen_first_bar ? 1 : cscr_esa_trend_code(a, b, code);
        const int k = i - screen_first_bar;
        out.esa[k] = static_cast<float>(e2);
        out.close_pct[k] = static_cast<float>(c / e2 * 100);
        out.oscillator[k] = static_cast<float>(100 * (e1 / e3 - 1.0));
        out.esa_trend[k] = code;
    }
}

void mkt_calc_rule_series(int count, int start) {
    const ChartSeries& s = chart_series;
    const BreadthSeries& breadth = market_series.breadth;
    MarketRuleSeries& r = mkt_rule_series;
    count = std::min(count, screen_bars);
    // Each series starts empty, so that a day a routine passes over holds 0 and not the last load's value.
    r = MarketRuleSeries{};
    mkt_calc_dow_esa(count, r);
    DmTrend trend{};
    cscr_calc_dm_trend(count, start, s.high, s.low, s.close, trend);
    r.trend = trend.code;
    r.adx = trend.adx;
    r.d = trend.d;
    r.adx_slope = trend.adx_slope;
    ind_calc_ad_indicator(27, count, start, breadth, r.ad_ind);
    ind_calc_updown_volume_osc(19, 99, count, start, breadth, r.ud_osc);
    ScreenSeries summation{};
    ind_calc_ad_oscillator(19, 39, count, breadth, r.ad_osc, summation);
    // Kind 1 has its fixed factor 0.072; the period goes unused.
    ind_calc_volume_ema(1, 27, count, start, s.volume, r.volume_ema);
    ind_calc_volume_accum_pct(21, count, r.va, s.high, s.low, s.close, s.volume);
    for (int k = 0; k < screen_points; ++k) {
        r.va3[k] = cscr_slope(3, k, r.va);
        r.va5[k] = cscr_slope(5, k, r.va);
        r.va10[k] = cscr_slope(10, k, r.va);
    }
    ind_calc_stochastic(21, count, r.stochastic, s.high, s.low, s.close);
    cscr_obv_running_total(count, s.close, s.volume, r.obv);
    ind_calc_money_flow_rsi(6, count, r.mf_rsi, s.high, s.low, s.close, s.volume);
    ind_calc_high_low(39, count, start, breadth, r.high_low);
}
