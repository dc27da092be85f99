// The Zuzeza index computed from the shown days: HILO21, the votes of fifteen series on each day, and the index
// line that smooths the difference of the up and down votes, with its signal line.
#include <cstddef>

#include "modules/access/chart/zuzeza_series.h"
#include "modules/access/update/stock_conditions.h"

namespace {

// The thirteen percentage series that vote, in the order of their panels: MACDI, MD Osc, DirMov, MnyFlw, VApct,
// OBV, OBVpct, MF RSI, P-Vol, N-Vol, MA 21, MA 100, MA 200.
constexpr int voting_counters[] = {1, 2, 3, 7, 6, 9, 8, 11, 10, 17, 12, 13, 14};

// 100 / 45: fifteen votes of 3 make 100.
constexpr double vote_scale = 2.2222222222222223;

bool has_stocks(int k) {
    return zuzeza_series.stocks[static_cast<size_t>(k)] > 0;
}

}  // namespace

float acc_smoothing_factor(int n) {
    return 2.0f / (static_cast<float>(n) + 1.0f);
}

void acc_calc_hilo(int hilo_days) {
    ZuzezaSeries& z = zuzeza_series;
    const float f = acc_smoothing_factor(hilo_days);
    const auto& highs = z.percent_float[15];
    const auto& lows = z.percent_float[16];
    z.hilo[0] = highs[0] - lows[0];
    for (size_t k = 1; k < screen_points; ++k)
        z.hilo[k] = has_stocks(static_cast<int>(k)) ? z.hilo[k - 1] * (1.0f - f) + (highs[k] - lows[k]) * f : 0.0f;
}

void acc_calc_index_lines(int smooth1, int smooth2) {
    ZuzezaSeries& z = zuzeza_series;
    const float f1 = acc_smoothing_factor(smooth1), f2 = acc_smoothing_factor(smooth2);
    // Days 0 to 3 are not used; day 4 seeds both lines with 0.
    for (size_t k = 0; k <= 4; ++k) z.index_line[k] = z.signal_line[k] = 0.0f;
    for (size_t k = 5; k < screen_points; ++k) {
        if (!has_stocks(static_cast<int>(k))) {
            z.index_line[k] = z.signal_line[k] = 0.0f;
            continue;
        }
        int up = 0, down = 0;
        acc_votes(static_cast<int>(k), up, down);
        z.index_line[k] = z.index_line[k - 1] * (1.0f - f1) + static_cast<float>(up - down) * f1;
        z.signal_line[k] = z.signal_line[k - 1] * (1.0f - f2) + z.index_line[k] * f2;
    }
}

void acc_calc_index(const ZuzezaConstants& c) {
    acc_calc_hilo(c.hilo_days);
    acc_calc_index_lines(c.smooth1, c.smooth2);
}

int acc_series_vote(int k, std::span<const float> x, bool hilo_slope) {
    if (!has_stocks(k)) return 0;
    const float slope = hilo_slope ? cscr_slope(5, k, x) : acc_slope(5, k, x);
    const float before = k > 0 ? x[static_cast<size_t>(k - 1)] : x[static_cast<size_t>(k)];
    const float now = x[static_cast<size_t>(k)];
    if (now > before) return slope > 0.0f ? 3 : 1;
    if (now < before) return slope < 0.0f ? -3 : -1;
    return slope > 0.0f ? 1 : -1;
}

int acc_trend_code_vote(int k) {
    const ZuzezaSeries& z = zuzeza_series;
    const int g = z.percent[4][static_cast<size_t>(k)] - z.percent[5][static_cast<size_t>(k)];
    if (g > 10) return 3;
    if (g < -10) return -3;
    return acc_slope(5, k, z.percent_float[4]) >= 0.0f ? 1 : -1;
}

void acc_votes(int k, int& up, int& down) {
    const ZuzezaSeries& z = zuzeza_series;
    int u = 0, d = 0;
    auto count = [&](int vote) {
        if (vote > 0) u += vote;
        if (vote < 0) d -= vote;
    };
    count(acc_series_vote(k, z.hilo, true));
    for (int c : voting_counters) count(acc_series_vote(k, z.percent_float[static_cast<size_t>(c)], false));
    count(acc_trend_code_vote(k));
    up = static_cast<int>(u * vote_scale + 0.5);
    down = static_cast<int>(d * vote_scale + 0.5);
}
