// The 125-day extremes that the expert rules compare a day with, and the ten-day envelope widths of the window.
#include "modules/chartscreen/compute/extremes.h"

#include <algorithm>
#include <functional>

namespace {

bool beats(float v, float extreme, bool lowest) {
    return lowest ? v <= extreme : v >= extreme;
}

}  // namespace

void cscr_running_extreme(int count, InSeries values, bool lowest, OutSeries out) {
    float extreme = 0.0f;
    int at = -1;
    for (int i = screen_first_bar; i < count; ++i) {
        const int first = std::max(i - extreme_days + 1, 0);
        if (at < first) {
            extreme = values[first];
            at = first;
            for (int j = first; j <= i; ++j) {
                if (beats(values[j], extreme, lowest)) {
                    extreme = values[j];
                    at = j;
                }
            }
        } else if (beats(values[i], extreme, lowest)) {
            extreme = values[i];
            at = i;
        }
        output_at(out, i) = extreme;
    }
}

// Two short sorted lists: a value enters only when it beats the tenth, and an equal value goes beside its peer.
BandWidths cscr_band_widths(int count, int first, std::span<const float> high_pct, std::span<const float> low_pct) {
    std::array<float, 10> highs, lows;
    highs.fill(0.0f);
    lows.fill(200.0f);
    for (int k = first; k < count; ++k) {
        const float h = high_pct[k], l = low_pct[k];
        if (h > 0 && h > highs[9]) {
            const auto at = std::upper_bound(highs.begin(), highs.end(), h, std::greater<float>());
            std::copy_backward(at, highs.end() - 1, highs.end());
            *at = h;
        }
        if (l > 0 && l < lows[9]) {
            const auto at = std::upper_bound(lows.begin(), lows.end(), l);
            std::copy_backward(at, lows.end() - 1, lows.end());
            *at = l;
        }
    }
    return {highs[9], lows[9]};
}
