// The indicators that the chart screen computes after each load of its window, whatever the constants say.
#include "modules/chartscreen/compute/screen_indicators.h"

#include <algorithm>

#include "charts/indicators/oscillators.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"

// Fills one shared store with the ESA set, the fixed-period series that the rules read, and the
// envelope, all from the window in chart_series. cscr_calc_rule_indicators fills the first two.
// The envelope has its own entry, cscr_calc_band_widths, which reads the ESA percentages and so
// needs the ESA set computed first for the same window. cscr_envelope_limits and
// cscr_obv_running_total take their series as arguments and touch no shared state.
ScreenIndicators screen_indicators;

namespace {

void calc_rule_set(int count, int start) {
    const ChartSeries& s = chart_series;
    RuleIndicators& r = screen_indicators.rules;
    // Each series starts empty, so that a day a routine passes over holds 0 and not the last window's value.
    r = RuleIndicators{};
    ind_calc_volume_ema(2, 20, count, start, s.volume, r.average_volume);
    ind_calc_volume_accum_pct(21, count, r.volume_accum_pct, s.high, s.low, s.close, s.volume);
    ind_calc_stochastic(21, count, r.stochastic, s.high, s.low, s.close);
    // The percentage output has no reader in the rule set, so it goes to a local and only the
    // running total is kept.
    ScreenSeries unused_pct{};
    ind_calc_on_balance_volume(21, count, unused_pct, s.close, s.volume, r.obv);
    cscr_calc_obv_extremes(count);
    cscr_calc_price_extremes(count);
    ind_calc_money_flow_rsi(10, count, r.money_flow_rsi, s.high, s.low, s.close, s.volume);
    cscr_calc_dm_trend(count, start, s.high, s.low, s.close, r.trend);
}

}  // namespace

void cscr_calc_rule_indicators(int part, int count, int /*shown*/, int start) {
    // The outputs are sized for the 346-bar window: at that count the last extreme, for bar 345,
    // lands in element 165, the final one.
    if (count > screen_bars) count = screen_bars;
    if (part == rule_indicator_part::both || part == rule_indicator_part::esa) cscr_calc_esa(count);
    if (part == rule_indicator_part::both || part == rule_indicator_part::rules) calc_rule_set(count, start);
}

void cscr_calc_esa(int count) {
    cscr_calc_esa_set(count, chart_series.close, chart_series.high, chart_series.low, screen_indicators.esa);
}

void cscr_calc_price_extremes(int count) {
    RuleIndicators& r = screen_indicators.rules;
    cscr_running_extreme(count, chart_series.high, false, r.highest_high);
    cscr_running_extreme(count, chart_series.low, true, r.lowest_low);
}

void cscr_calc_obv_extremes(int count) {
    RuleIndicators& r = screen_indicators.rules;
    // The total must come before its extremes, and by bar: the first extreme, for bar 180, covers
    // bars 56 to 180, which a series of the shown days does not hold.
    cscr_obv_running_total(count, chart_series.close, chart_series.volume, r.obv_total);
    cscr_running_extreme(count, r.obv_total, false, r.highest_obv);
    cscr_running_extreme(count, r.obv_total, true, r.lowest_obv);
}

void cscr_calc_band_widths(int count, int first) {
    Envelope& e = screen_indicators.envelope;
    e.widths = cscr_band_widths(count, first, screen_indicators.esa.high_pct, screen_indicators.esa.low_pct);
    // Clearing first leaves 0 on the days before first, which the limits below do not reach.
    e.up_limit = {};
    e.dn_limit = {};
    cscr_calc_envelope_limits(first, count);
}

void cscr_calc_envelope_limits(int first, int last) {
    Envelope& e = screen_indicators.envelope;
    cscr_envelope_limits(first, last, screen_indicators.esa.esa, e.widths, e.up_limit, e.dn_limit);
}

void cscr_envelope_limits(int first, int last, std::span<const float> base, const BandWidths& widths,
                          std::span<float> up, std::span<float> dn) {
    // The shortest of the spans bounds the loop, so a last beyond any of them is cut and not
    // written past the end.
    const int end =
        std::min({last, static_cast<int>(base.size()), static_cast<int>(up.size()), static_cast<int>(dn.size())});
    for (int k = std::max(first, 0); k < end; ++k) {
        // A base of 50 with an upper width of 104 gives 52. The fallback widths 0 and 200 give 0
        // here and 100 below.
        up[k] = base[k] * widths.upper_pct * 0.01;
        dn[k] = base[k] * widths.lower_pct * 0.01;
    }
}

void cscr_obv_running_total(int count, InSeries close, VolumeSeries volume, std::span<float> total) {
    float obv = 1000.0f;
    if (count > 0) total[0] = obv;
    for (int i = 1; i < count; ++i) {
        if (close[i] > 0) {
            const float vol = static_cast<float>(volume[i]);
            // A rise on a volume of 250000 takes the total from 1000 to 1250. An unchanged close
            // adds nothing, and a day without a close carries the total on.
            float x = close[i - 1] < close[i] ? vol : close[i - 1] > close[i] ? -vol : 0.0f;
            if (x != 0) x = x * 0.001;
            obv += x;
        }
        total[i] = obv;
    }
}
