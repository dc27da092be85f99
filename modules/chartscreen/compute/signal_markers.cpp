// The signal markers of the value column: the rules that decide each marker's state on the cursor day.
#include "modules/chartscreen/compute/signal_markers.h"

namespace {

using M = MarkerState;

// For k below 4 there is no full window and the slope is 0, which the sign rules take as rising
// but cscr_signal_cross takes as not rising.
float s5(int k, std::span<const float> a) {
    return cscr_slope(5, k, a);
}

}  // namespace

MarkerColours cscr_marker_colours(MarkerState state) {
    switch (state) {
        case M::up:
            return {232, 0};
        case M::down:
            return {233, 0};
        case M::upward_wedge:
            return {234, 232};
        case M::downward_wedge:
            return {234, 233};
        case M::full_up:
            return {232, 232};
        case M::full_down:
            return {233, 233};
    }
    // Reached only by a value outside the enumerators, which is then coloured like down.
    return {233, 0};
}

// The position of a against b picks the side and the slope of a decides between full marker and
// wedge. A flat a counts as falling on both sides: a downward wedge above b, down below it.
MarkerState cscr_signal_cross(int k, std::span<const float> a, std::span<const float> b) {
    const float s = s5(k, a);
    if (a[k] >= b[k]) return s < 0.0001 ? M::downward_wedge : M::up;
    return s > 0.0001 ? M::upward_wedge : M::down;
}

MarkerState cscr_signal_sign(int k, std::span<const float> a) {
    const bool rising = s5(k, a) >= 0;
    if (a[k] >= 0) return rising ? M::up : M::downward_wedge;
    return rising ? M::upward_wedge : M::down;
}

// The ten-value slope sets the side and the five-value slope shows whether the latest days
// disagree: a long rise with a recent fall gives a downward wedge.
MarkerState cscr_signal_slopes(int k, std::span<const float> a) {
    const bool rising = s5(k, a) >= 0;
    if (cscr_slope(10, k, a) >= 0) return rising ? M::up : M::downward_wedge;
    return rising ? M::upward_wedge : M::down;
}

// Inside the levels the marker follows the slope; at or beyond either level it warns of the turn.
MarkerState cscr_signal_levels(int k, int n, std::span<const float> a, int low, int high) {
    const bool rising = cscr_slope(n, k, a) >= 0;
    if (a[k] > low && a[k] < high) return rising ? M::up : M::down;
    // With levels 30 and 70, a value of 25 that falls gives an upward wedge and 75 that rises a
    // downward one. Exactly 70 already counts as beyond the level.
    return rising ? M::downward_wedge : M::upward_wedge;
}

MarkerState cscr_signal_average(int k, std::span<const float> p, std::span<const float> m) {
    const bool rising = cscr_slope(5, screen_first_bar + k, p) >= 0;
    // Needs k of at least 1, for the element before. An unchanged average counts as not rising.
    if (m[k - 1] < m[k]) return rising ? M::up : M::downward_wedge;
    return rising ? M::upward_wedge : M::down;
}

MarkerState cscr_signal_split_volume(int k, std::span<const float> split_average) {
    const float s = s5(k, split_average);
    // A slope of 1.5 gives up, while 0.6 and even exactly 1.0 give only an upward wedge.
    if (s > 1.0) return M::up;
    if (s < -1.0) return M::down;
    return s >= 0 ? M::upward_wedge : M::downward_wedge;
}

MarkerState cscr_signal_adx(int k, std::span<const float> directional, std::span<const float> adx) {
    const bool leads = directional[k] >= 0;
    // Only a falling ADX weakens the marker to a wedge; an unchanged one keeps it full.
    if (adx[k - 1] > adx[k]) return leads ? M::upward_wedge : M::downward_wedge;
    return leads ? M::up : M::down;
}

MarkerState cscr_signal_bands(int k, std::span<const float> average, std::span<const float> half_width) {
    const bool widening = s5(k, half_width) >= 0;
    // A flat average counts with the rising ones. Narrowing bands turn either direction into its
    // wedge.
    if (average[k - 1] <= average[k]) return widening ? M::up : M::upward_wedge;
    return widening ? M::down : M::downward_wedge;
}

MarkerState cscr_signal_sk_sd(int k, std::span<const float> sk, std::span<const float> sd) {
    if (sk[k] > sd[k]) return sk[k - 1] > sk[k] ? M::downward_wedge : M::up;
    return sk[k - 1] < sk[k] ? M::upward_wedge : M::down;
}

// A rise on a volume below its average, or on a falling average, is only a turn; a turn on a volume above its
// rising average is confirmed.
MarkerState cscr_signal_volume(int k, MarkerState macdi, VolumeSeries volume, std::span<const float> average) {
    const float v = static_cast<float>(volume[screen_first_bar + k]);
    const float g = average[k], g_before = average[k - 1];
    MarkerState state = macdi;
    if (state == M::up && (g > v || g_before > g)) state = M::upward_wedge;
    // A state lowered on the line above cannot be raised again here: it was lowered because g > v
    // or g_before > g, and this test needs the opposite of both.
    if (state == M::upward_wedge && v > g && g_before < g) {
        state = M::up;
    } else if (state == M::downward_wedge && v > g) {
        // The downward turn asks only for volume above the average, not for a rising average. A
        // state of down passes through unchanged.
        state = M::down;
    }
    return state;
}
