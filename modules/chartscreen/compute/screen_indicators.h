// The indicators that the chart screen computes after each load of its window, whatever the constants say: the ESA
// set, the fixed-period set that the expert rules read, the envelope widths and limits.
#pragma once

#include "modules/chartscreen/compute/dm_trend.h"
#include "modules/chartscreen/compute/esa.h"
#include "modules/chartscreen/compute/extremes.h"

struct RuleIndicators {
    ScreenSeries average_volume;                                     // 20 days, fixed factor 0.095
    ScreenSeries volume_accum_pct;                                   // 21 days
    ScreenSeries stochastic;                                         // %K, 21 days
    ScreenSeries obv;                                                // the On Balance Volume running total
    ScreenSeries highest_obv, lowest_obv, highest_high, lowest_low;  // over 125 days
    ScreenSeries money_flow_rsi;                                     // 10 days
    DmTrend trend;
    BarSeries obv_total;  // the running total by bar, which the 125-day extremes reach back into
};

struct Envelope {
    BandWidths widths;
    ScreenSeries up_limit, dn_limit;  // ESA x UTB % x 0.01 and ESA x LTB % x 0.01
};

struct ScreenIndicators {
    EsaSet esa;
    RuleIndicators rules;
    Envelope envelope;
};

extern ScreenIndicators screen_indicators;

namespace rule_indicator_part {
constexpr int both = 0, esa = 1, rules = 2;
}

// Over the window in chart_series: part 1 the ESA set, part 2 the rule set, part 0 both. shown and start are those
// of the screen (166 and 1).
void cscr_calc_rule_indicators(int part, int count, int shown, int start);
void cscr_calc_esa(int count);
void cscr_calc_price_extremes(int count);
void cscr_calc_obv_extremes(int count);
// UTB % and LTB % over elements first .. count - 1, then the limits of those days.
void cscr_calc_band_widths(int count, int first);
// The limits of elements first .. last - 1 from the widths in force.
void cscr_calc_envelope_limits(int first, int last);
// The same over any average: up = base x UTB % x 0.01, dn = base x LTB % x 0.01.
void cscr_envelope_limits(int first, int last, std::span<const float> base, const BandWidths& widths,
                          std::span<float> up, std::span<float> dn);

// The On Balance Volume running total of every bar, the same sum that ind_calc_on_balance_volume keeps: 1000 at
// bar 0, then each day with a close adds its volume in thousands on a rise and takes it on a fall.
void cscr_obv_running_total(int count, InSeries close, VolumeSeries volume, std::span<float> total);
