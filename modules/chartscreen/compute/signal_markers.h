// The signal markers of the value column: whether an indicator points up or down on the cursor day, or is turning
// (an upward or a downward wedge). Each rule gives a state; the drawing turns it into its two colours.
#pragma once

#include <cstdint>

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/screen_window.h"

// full_up and full_down are the strong votes of the index screens' breadth rows, drawn whole in one colour pair.
enum class MarkerState : int8_t { up, down, upward_wedge, downward_wedge, full_up, full_down };

// The colour bytes of the settings page that the marker cell is drawn with; b 0 means not used.
struct MarkerColours {
    int16_t a, b;
};
MarkerColours cscr_marker_colours(MarkerState state);

// A series rises at k when element k - 1 is below element k; s5 and s10 are the slopes over 5 and 10 values.
MarkerState cscr_signal_cross(int k, std::span<const float> a, std::span<const float> b);
MarkerState cscr_signal_sign(int k, std::span<const float> a);
MarkerState cscr_signal_slopes(int k, std::span<const float> a);
MarkerState cscr_signal_levels(int k, int n, std::span<const float> a, int low, int high);
// p by bar (its slope taken at bar 180 + k), m by element.
MarkerState cscr_signal_average(int k, std::span<const float> p, std::span<const float> m);
MarkerState cscr_signal_split_volume(int k, std::span<const float> split_average);
MarkerState cscr_signal_adx(int k, std::span<const float> directional, std::span<const float> adx);
MarkerState cscr_signal_bands(int k, std::span<const float> average, std::span<const float> half_width);
MarkerState cscr_signal_sk_sd(int k, std::span<const float> sk, std::span<const float> sd);
// From the MACDI row's state, against the day's volume (by bar) and its 20-day average (by element).
MarkerState cscr_signal_volume(int k, MarkerState macdi, VolumeSeries volume, std::span<const float> average);
