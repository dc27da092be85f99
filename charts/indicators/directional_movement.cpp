// Directional movement: the true range, +DI minus -DI, and the ADX with its ADXR.
#include "charts/indicators/directional_movement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/indicators/day_values.h"
#include "charts/indicators/period_limits.h"

float ind_true_range(float high, float low, float previous_close) {
    return std::max(high, previous_close) - std::min(low, previous_close);
}

namespace {

// The running sums of one pass: true range, the two moves and their indicators.
struct Movement {
    float tr = 0.0f, plus_dm = 0.0f, minus_dm = 0.0f, plus_di = 0.0f, minus_di = 0.0f;
};

}  // namespace

void ind_calc_directional_movement(int n, int kind, int count, int start, InSeries high, InSeries low, InSeries close,
                                   const DirectionalOutputs& out) {
    n = ind_clamp_period(n, period_limits::directional);
    Movement m;
    std::array<float, chart_days> adx{};
    float dx_sum = 0.0f;
    for (int i = start; i < count; ++i) {
        float up = std::max(high[i] - high[i - 1], 0.0f);
        float dn = std::max(low[i - 1] - low[i], 0.0f);
        const float tr = ind_true_range(high[i], low[i], close[i - 1]);
        if (i < n) {
            m.tr += tr;
            if (up > dn) m.plus_dm += up;
            if (dn > up) m.minus_dm += dn;
            continue;
        }
        m.tr = m.tr - m.tr / n + tr;
        // Once smoothing, a day whose moves are equal counts as a down move.
        const bool down = !(dn < up);
        up = ind_kept_if(!down, up);
        dn = ind_kept_if(down, dn);
        m.minus_dm = m.minus_dm - m.minus_dm / n + dn;
        m.plus_dm = m.plus_dm - m.plus_dm / n + up;
        m.plus_di = m.tr != 0 ? static_cast<float>(m.plus_dm / m.tr * 100.0) : 0.0f;
        m.minus_di = m.tr != 0 ? static_cast<float>(m.minus_dm / m.tr * 100.0) : 0.0f;
        if (kind == 0) {
            if (i >= first_output_day) output_at(out.directional_movement, i) = m.plus_di - m.minus_di;
            continue;
        }
        const float sum = m.minus_di + m.plus_di;
        const float dx = sum != 0 ? static_cast<float>(std::fabs(m.minus_di - m.plus_di) / sum * 100.0) : 0.0f;
        // The ADX starts as the plain average of the DX of days n to 2n - 1 and is smoothed after; from a start
        // past 2n it simply smooths up from 0.
        if (i < 2 * n) {
            dx_sum += dx;
            continue;
        }
        adx[i] = i == 2 * n ? dx_sum / n : (adx[i - 1] * (n - 1) + dx) / n;
        if (i >= first_output_day && i > 2 * n) {
            output_at(out.adx, i) = adx[i];
            output_at(out.adxr, i) = (adx[i] + adx[i - n + 1]) * 0.5;
        }
    }
}
