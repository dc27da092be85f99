// The least-squares slope and the new-high and new-low tests that the markers and rules read.
#include "modules/chartscreen/compute/screen_window.h"

// Fits a straight line through the last n values, and looks back over them for a higher or lower
// one, keeping no state between calls.
float cscr_slope(int n, int k, std::span<const float> series) {
    if (n < 2 || k - n + 1 < 0 || k >= static_cast<int>(series.size())) return 0.0f;
    float sx = 0.0f, sy = 0.0f, sxy = 0.0f, sxx = 0.0f;
    for (int x = 1; x <= n; ++x) {
        const float y = series[k - n + x];
        sx += x;
        sy += y;
        sxy += x * y;
        sxx += x * x;
    }
    // For n = 5 the sums are 15 and 55, so this is 275 - 225 = 50. For n = 1 it would be 0, hence
    // the guard above.
    const float denominator = n * sxx - sx * sx;
    return (n * sxy - sy * sx) / denominator;
}

int cscr_is_new_high(std::span<const float> a, int n, int i) {
    for (int j = i - 1; j > i - n && j >= 0; --j) {
        if (a[j] > a[i]) return 0;
    }
    return 1;
}

int cscr_is_new_low(std::span<const float> a, int n, int i) {
    for (int j = i - 1; j > i - n && j >= 0; --j) {
        if (a[j] < a[i]) return 0;
    }
    return 1;
}
