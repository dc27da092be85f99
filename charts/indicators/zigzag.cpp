// The ZigZag line: the closes joined from turning point to turning point, where a turn is a move of a given percent.
#include "charts/indicators/zigzag.h"

#include <array>
#include <cmath>

namespace {

struct Pivot {
    int position;
    float value;
};

// One pivot a position at most, the first one and the closing one.
struct PivotList {
    std::array<Pivot, output_days + 2> pivots;
    int last = 0;  // index of the last pivot

    Pivot& back() { return pivots[last]; }
    void add(int position, float value) { pivots[++last] = {position, value}; }
    // A new extreme replaces the last pivot, but never the first one: that stays where the line begins.
    void move_last(int position, float value) {
        if (last == 0) {
            add(position, value);
        } else {
            pivots[last] = {position, value};
        }
    }
};

void draw_line(const PivotList& list, OutSeries out) {
    for (int j = 1; j <= list.last; ++j) {
        const Pivot a = list.pivots[j - 1];
        const Pivot b = list.pivots[j];
        if (b.position <= a.position) continue;
        const float step = std::fabs(a.value - b.value) / (b.position - a.position);
        out[a.position] = a.value;
        for (int p = a.position + 1; p < b.position; ++p) {
            out[p] = b.value > a.value ? out[p - 1] + step : out[p - 1] - step;
        }
        out[b.position] = b.value;
    }
}

}  // namespace

void ind_calc_zigzag(int percent, int count, int points, InSeries close, OutSeries out) {
    if (points > count - first_output_day) points = count - first_output_day;
    if (points < 1) return;
    const auto at = [&](int p) { return close[first_output_day + p]; };

    PivotList list;
    list.pivots[0] = {0, at(0)};
    int p = 1;
    while (p < points && at(p) == at(0)) ++p;
    // The first close that differs decides whether the line starts from a low or from a high.
    bool rising = p < points && at(p) >= at(0);  // the last pivot is a low
    for (; p < points; ++p) {
        const float c = at(p);
        if (rising) {
            if (c < list.back().value) list.move_last(p, c);
            // One price unit is added on the rising side only, so small prices need more than the percent to turn.
            const float v = list.back().value;
            const float t = v * percent * 0.01 + 1.0 + v;
            if (c > t) {
                list.add(p, c);
                rising = false;
            }
        } else {
            if (c > list.back().value) list.move_last(p, c);
            const float v = list.back().value;
            const float t = (100.0 - percent) * 0.01 * v;
            if (c < t) {
                list.add(p, c);
                rising = true;
            }
        }
    }
    list.add(points - 1, at(points - 1));
    draw_line(list, out);
}
