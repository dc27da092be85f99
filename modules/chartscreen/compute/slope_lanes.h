// The n-point least-squares slopes of many windows at once, four side by side. Each lane takes its sums in the order
// of cscr_slope, with the same float operations, so every slope is the same to the bit as cscr_slope gives it.
#pragma once

#include <cstring>

namespace slope_lanes {

using Lanes = float __attribute__((vector_size(16)));
constexpr int width = 4;

inline Lanes load(const float* at) {
    Lanes v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// The slope of the n values from v[0] on, x = 1 for v[0]. The sums of x, 1 to n and their squares, are whole
// numbers that a float holds exactly, as cscr_slope sums them.
template <int n>
float one(const float* v) {
    constexpr float sx = static_cast<float>(n * (n + 1) / 2);
    constexpr float sxx = static_cast<float>(n * (n + 1) * (2 * n + 1) / 6);
    float sy = 0.0f, sxy = 0.0f;
    for (int x = 1; x <= n; ++x) {
        sy += v[x - 1];
        sxy += static_cast<float>(x) * v[x - 1];
    }
    return (static_cast<float>(n) * sxy - sy * sx) / (static_cast<float>(n) * sxx - sx * sx);
}

}  // namespace slope_lanes

// out[j] is the n-point slope of v[j] to v[j + n - 1], for j from 0 to count - 1: every window lies inside v.
template <int n>
void cscr_full_slopes(const float* v, int count, float* out) {
    using slope_lanes::Lanes;
    constexpr float sx = static_cast<float>(n * (n + 1) / 2);
    constexpr float sxx = static_cast<float>(n * (n + 1) * (2 * n + 1) / 6);
    constexpr float m = static_cast<float>(n);
    constexpr float denominator = m * sxx - sx * sx;
    int j = 0;
    for (; j + slope_lanes::width <= count; j += slope_lanes::width) {
        Lanes sy = {0, 0, 0, 0}, sxy = {0, 0, 0, 0};
        for (int x = 1; x <= n; ++x) {
            const Lanes y = slope_lanes::load(v + j + x - 1);
            sy += y;
            sxy += static_cast<float>(x) * y;
        }
        const Lanes slope = (m * sxy - sy * sx) / denominator;
        std::memcpy(out + j, &slope, sizeof slope);
    }
    for (; j < count; ++j) out[j] = slope_lanes::one<n>(v + j);
}
