// The Zuzeza index as the chart shows it: each shown day's stock count and condition percentages from ACCESS.DAT,
// and what the screen makes of them, the HILO21 line, the index line with its signal line and the daily votes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "modules/chartscreen/compute/screen_window.h"

// The counters that the chart reads: 1 to 17 (18 and 19 are kept in the file but not shown).
constexpr int zuzeza_counters = 17;

struct ZuzezaSeries {
    ScreenCodes stocks{};
    // percent[i][k]: counter i (1 to 17) on shown day k, as stored; element 0 is unused.
    std::array<ScreenCodes, zuzeza_counters + 1> percent{};
    // The same values as floats, for the slopes and the panels.
    std::array<ScreenSeries, zuzeza_counters + 1> percent_float{};
    ScreenSeries hilo{};                       // HILO21
    ScreenSeries index_line{}, signal_line{};  // A and B
};

extern ZuzezaSeries zuzeza_series;

// The constants of the index: the two smoothing constants of the index lines and the HILO21 days.
struct ZuzezaConstants {
    int smooth1 = 5, smooth2 = 10, hilo_days = 39;
};

// Fills the series for the 166 shown days of the loaded market window. Without ACCESS.DAT every series is 0 and
// the file is not created. 0, or -1 when the file could not be opened or read (the error window was shown).
int acc_load_chart();
// Clears the series, as when there is no file.
void acc_clear_chart();
// Copies the stored percentages into their float twins; acc_load_chart does it itself.
void acc_refresh_float_series();

// HILO21: the new-high percentage minus the new-low percentage, smoothed; 0 on a day without stocks.
void acc_calc_hilo(int hilo_days);
// The index line A (the smoothed difference of the up and down votes) and its signal line B, from day 5 on.
void acc_calc_index_lines(int smooth1, int smooth2);
// Both, HILO21 first, since the index votes read it.
void acc_calc_index(const ZuzezaConstants& constants);

// The vote percentages of shown day k: fifteen votes of weight 1 or 3 each way, scaled so that fifteen strong
// votes make 100.
void acc_votes(int k, int& up, int& down);

// One series' vote at day k: +3 or +1 up, -1 or -3 down; 0 on a day without stocks.
int acc_series_vote(int k, std::span<const float> series, bool hilo_slope);
// The vote on the directional trend codes (counters 4 and 5), taken on every day.
int acc_trend_code_vote(int k);

// The exponential factor of a constant n: 2 / (n + 1).
float acc_smoothing_factor(int n);
