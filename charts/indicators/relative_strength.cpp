// The relative-strength line: the chart's close divided by the compared close, scaled to 100 on the first day on
// which both have a price.
#include <algorithm>

#include "charts/indicators/relative_strength.h"

void ind_fill_relative_strength(bool loaded, int count, InSeries close, CompareSeries& compare) {
    if (!loaded) {
        compare.close.fill(0.0f);
        compare.rs.fill(100.0f);
        compare.high.fill(0.0f);
        compare.low.fill(0.0f);
        return;
    }
    int d0 = 0;
    while (d0 < count && !(compare.close[d0] > 0 && close[d0] > 0)) compare.rs[d0++] = 100.0f;
    if (d0 >= count) return;
    const float base = close[d0] / compare.close[d0];
    compare.rs[d0] = 100.0f;
    for (int j = d0 + 1; j < count; ++j) {
        compare.rs[j] = compare.close[j] > 0 ? static_cast<float>(close[j] / compare.close[j] / base * 100.0) : 100.0f;
    }
}
