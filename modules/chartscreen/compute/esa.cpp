// The smoothed averages of the close that the chart screen's price panel and envelope rest on, with the day's
// trend code of the middle one (ESA).
#include "modules/chartscreen/compute/esa.h"

namespace {

int16_t raw_trend_code(int s, int d) {
    if (s < 0) {
        if (d < s) return 4;
        if (d < 0) return 5;
        if (d < -s) return 6;
        return 1;
    }
    if (d > s) return 1;
    if (d > 0) return 2;
    if (-d >= s) return 4;
    return 0.3 * s > -d ? 2 : 3;
}

}  // namespace

// A turn is read against the day before: a rise that follows a fall counts as a weakening fall, and so on.
int16_t cscr_esa_trend_code(int16_t slope, int16_t change, int16_t previous) {
    const int16_t c = raw_trend_code(slope, change);
    const bool falling = previous == 4 || previous == 5;
    switch (c) {
        case 2:
            return falling ? 6 : previous == 6 ? 1 : 2;
        case 3:
            return falling ? 5 : previous == 6 ? 4 : 3;
        case 5:
            return previous >= 1 && previous <= 3 ? 4 : 5;
        case 6:
            return previous == 1 || previous == 2 ? 2 : previous == 3 ? 1 : 6;
        default:
            return c;
    }
}

void cscr_calc_esa_set(int count, InSeries close, InSeries high, InSeries low, EsaSet& out) {
    out = EsaSet{};
    if (count < 2) return;
    float fast = close[1], esa = close[1], slow = close[1];
    int16_t previous_slope = 0, previous_code = 1;
    int i = 1;
    // Until the first close, the averages wait at the next day's close.
    for (; i < count && !(close[i] > 0); ++i) {
        if (i + 1 < count) fast = esa = slow = close[i + 1];
        if (i < screen_first_bar) continue;
        const int k = i - screen_first_bar;
        out.fast[k] = fast;
        out.esa[k] = esa;
        out.slow[k] = slow;
        out.trend[k] = 1;
    }
    for (; i < count; ++i) {
        const float c = close[i];
        if (!(c > 0)) continue;
        fast = 0.18 * c + 0.82 * fast;
        const float next = 0.0725 * c + 0.9275 * esa;
        slow = 0.04 * c + 0.96 * slow;
        const int16_t slope = cscr_truncate((next - esa) / next * 10000);
        const int16_t code = cscr_esa_trend_code(slope, cscr_truncate(slope - previous_slope), previous_code);
        previous_code = code;
        esa = next;
        previous_slope = slope;
        if (i < screen_first_bar) continue;
        const int k = i - screen_first_bar;
        out.fast[k] = fast;
        out.esa[k] = esa;
        out.slow[k] = slow;
        out.trend[k] = code;
        out.oscillator[k] = (fast / slow - 1.0) * 100;
        out.close_pct[k] = c / esa * 100;
        out.high_pct[k] = high[i] / esa * 100;
        out.low_pct[k] = low[i] / esa * 100;
    }
}
