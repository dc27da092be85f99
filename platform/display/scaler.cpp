// Sharp scaling: the nearest pixel within a whole-number upscale, smooth blending only across the remainder.
#include "platform/display/scaler.h"

#include <algorithm>

// Scaling is split into two independent axis tables and a pixel loop that reads them. scale_axis
// works out, for each target pixel, which source pixels it mixes and by how much; target_span uses
// the same table backwards to find what a changed source range touches; scale_rect then mixes
// across and down. Tables are valid only for the sizes they were built from, so they are rebuilt
// when picture or view changes size.
ScaleAxis scale_axis(int source, int target) {
    ScaleAxis axis;
    axis.first.resize(target), axis.second.resize(target), axis.weight.resize(target);
    if (source <= 0 || target <= 0) return axis;
    const int factor = std::max(1, target / source);
    const int64_t upscaled = int64_t{factor} * source;
    // Target pixel i has its centre at (i + 1/2) target pixels, that is at u = (2i + 1) * upscaled / (2 * target) - 1/2
    // pixels of the upscaled picture; u is kept as a fraction over 2 * target to stay exact.
    const int64_t denominator = 2 * int64_t{target};
    for (int i = 0; i < target; ++i) {
        // Scaling 320 to 800 gives factor 2, upscaled 640 and denominator 1600. Target 1 has u =
        // 1120, between upscaled pixels 0 and 1, both from source 0: weight 0. Target 2 has u =
        // 2400, halfway between 1 and 2, so sources 0 and 1 mix with weight 128.
        const int64_t u = std::max<int64_t>(0, (2 * int64_t{i} + 1) * upscaled - target);
        const int64_t whole = u / denominator;
        const int64_t next = std::min(whole + 1, upscaled - 1);
        const int a = static_cast<int>(whole / factor), b = static_cast<int>(next / factor);
        axis.first[i] = a;
        axis.second[i] = b;
        axis.weight[i] = a == b ? 0 : static_cast<uint16_t>((u % denominator) * 256 / denominator);
    }
    return axis;
}

ViewRect view_in_window(int window_width, int window_height) {
    ViewRect v;
    // Cross-multiplied to compare with 4:3 without fractions. A 1000 x 600 window is too wide
    // (3000 > 2400), so the view is 800 x 600 at x = 100.
    if (int64_t{window_width} * 3 > int64_t{window_height} * 4) {
        v.height = window_height;
        v.width = window_height * 4 / 3;
    } else {
        v.width = window_width;
        v.height = window_width * 3 / 4;
    }
    v.x = (window_width - v.width) / 2;
    v.y = (window_height - v.height) / 2;
    return v;
}

void target_span(const ScaleAxis& axis, int source_from, int source_to, int& from, int& to) {
    const int n = static_cast<int>(axis.first.size());
    // The second source counts only where its weight is not 0, as scale_rect ignores it otherwise.
    // When nothing touches the range, from and to both end at n, an empty span.
    auto touches = [&](int i) {
        return (axis.first[i] >= source_from && axis.first[i] < source_to) ||
               (axis.weight[i] && axis.second[i] >= source_from && axis.second[i] < source_to);
    };
    from = 0;
    while (from < n && !touches(from)) ++from;
    to = n;
    while (to > from && !touches(to - 1)) --to;
}

namespace {

// Red and blue are blended in one multiplication: 255 * 256 still fits in 16 bits, so blue cannot
// carry into red.
inline uint32_t blend(uint32_t p, uint32_t q, uint32_t w) {
    const uint32_t rb = ((p & 0xFF00FF) * (256 - w) + (q & 0xFF00FF) * w) >> 8;
    const uint32_t g = ((p & 0x00FF00) * (256 - w) + (q & 0x00FF00) * w) >> 8;
    return (rb & 0xFF00FF) | (g & 0x00FF00);
}

}  // namespace

void scale_rect(const Picture& source, const ScaleAxis& ax, const ScaleAxis& ay, uint32_t* out, int out_pitch, int x0,
                int x1, int y0, int y1) {
    const uint32_t* pixels = source.rgb.data();
    const int w = source.width;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* top = pixels + static_cast<size_t>(ay.first[y]) * w;
        const uint32_t* bottom = pixels + static_cast<size_t>(ay.second[y]) * w;
        const uint32_t wy = ay.weight[y];
        uint32_t* row = out + static_cast<size_t>(y) * out_pitch;
        for (int x = x0; x < x1; ++x) {
            const int a = ax.first[x], b = ax.second[x];
            const uint32_t wx = ax.weight[x];
            const uint32_t upper = wx ? blend(top[a], top[b], wx) : top[a];
            if (!wy) {
                row[x] = upper;
                continue;
            }
            const uint32_t lower = wx ? blend(bottom[a], bottom[b], wx) : bottom[a];
            row[x] = blend(upper, lower, wy);
        }
    }
}
