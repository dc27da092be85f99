// The directional trend classification of each shown day: a directional movement system of its own with fixed
// smoothing, read through the slopes of its ADX and of +DI less -DI.
#include "modules/chartscreen/compute/dm_trend.h"

#include <algorithm>
#include <cmath>

#include "charts/indicators/day_values.h"
#include "charts/indicators/directional_movement.h"
#include "modules/chartscreen/compute/slope_lanes.h"

namespace {

// In the order of the codes 1 to 5, padded on the left to equal width; cscr_trend_word reads them
// at code - 1.
constexpr const char* trend_words[] = {"   no trend", "    weak up", "  strong up", "  weak down", "strong down"};

}  // namespace

// With ADX rising, the side that leads is strong if its lead grows; with ADX not rising, h is
// ignored and the result is at most weak. A d of 0 counts as down. Where a, h and s are all 0, as
// on the first ten elements, d = 5 gives no_trend but d = -5 gives weak_down.
int16_t cscr_dm_trend_code(float a, float h, float d, float s) {
    using namespace dm_trend;
    if (a > 0 && h > 0) return d > 0 ? (s > 0 ? strong_up : weak_up) : (s > 0 ? weak_down : strong_down);
    if (a > 0) return d > 0 ? (s > 0 ? strong_up : no_trend) : (s > 0 ? no_trend : strong_down);
    return d > 0 ? (s > 0 ? weak_up : no_trend) : (s > 0 ? no_trend : weak_down);
}

const char* cscr_trend_word(int code) {
    return code >= 1 && code <= 5 ? trend_words[code - 1] : "";
}

void cscr_calc_dm_trend(int count, int start, InSeries high, InSeries low, InSeries close, DmTrend& out) {
    out = DmTrend{};
    // Each bar is compared with the one before it, so bar 0 cannot be the first.
    if (start < 1) start = 1;
    float sup = 0.0f, sdn = 0.0f, str = 0.0f;
    float adx = 50.0f;
    for (int i = start; i < count; ++i) {
        float up = high[i] - high[i - 1];
        float dn = low[i - 1] - low[i];
        if (!(up > 0)) up = 0.0f;
        if (!(dn > 0)) dn = 0.0f;
        // Only the larger move of the day counts, and a tie goes to the down side.
        const bool down = dn >= up;
        up = ind_kept_if(!down, up);
        dn = ind_kept_if(down, dn);
        const float tr = ind_true_range(high[i], low[i], close[i - 1]);
        // Starting from the first bar's own values, not from 0, puts the averages at their proper
        // level at once.
        if (i == start) {
            sup = up;
            sdn = dn;
            str = tr;
        }
        sup = 0.85 * sup + 0.15 * up;
        sdn = 0.85 * sdn + 0.15 * dn;
        str = 0.85 * str + 0.15 * tr;
        const float plus = str != 0 ? static_cast<float>(sup / str * 100) : 0.0f;
        const float minus = str != 0 ? static_cast<float>(sdn / str * 100) : 0.0f;
        // With no movement on either side, ADX is fed its own value and so stays where it is.
        const float dx = plus + minus != 0 ? static_cast<float>(std::fabs(plus - minus) / (plus + minus) * 100) : adx;
        adx = 0.9 * adx + 0.1 * dx;
        // Earlier bars serve only to settle the averages.
        if (i < screen_first_bar) continue;
        const int k = i - screen_first_bar;
        out.d[k] = plus - minus;
        out.adx[k] = adx;
    }
    // The 5-day slopes of ADX and of the lead from element 10 on, each window ending at its element.
    const int shown = std::min(screen_points, count - screen_first_bar);
    ScreenSeries adx_slope{}, d_slope{};
    if (shown > 10) {
        // The window for element 10 covers elements 6 to 10, hence the two offsets; elements 0 to
        // 9 keep slope 0.
        cscr_full_slopes<5>(out.adx.data() + 6, shown - 10, adx_slope.data() + 10);
        cscr_full_slopes<5>(out.d.data() + 6, shown - 10, d_slope.data() + 10);
    }
    for (int k = 0; k < shown; ++k) {
        float a = 0.0f, h = 0.0f, s = 0.0f;
        if (k >= 10) {
            a = adx_slope[k];
            s = d_slope[k];
            // The middle is that of two days only, today and nine days back: 30 now and 20 then
            // give 30 - 25 = 5.
            h = out.adx[k] - (out.adx[k] + out.adx[k - 9]) * 0.5;
        }
        out.adx_slope[k] = a;
        out.code[k] = cscr_dm_trend_code(a, h, out.d[k], s);
    }
}
