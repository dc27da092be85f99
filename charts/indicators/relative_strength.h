// The comparison of the charted symbol with its market index or its group: the compared history lined up bar by bar
// with the chart, and the relative-strength line built on it.
#pragma once

#include <functional>

#include "charts/series/chart_series.h"

// One day of the compared symbol's price file.
struct CompareDay {
    float high = 0.0f;
    float low = 0.0f;
    float close = 0.0f;
};

// The compared symbol's price file as the walk sees it: its date span and a reader of one day.
struct CompareFile {
    DayNumber first_day = 0;
    DayNumber last_day = 0;
    std::function<CompareDay(DayNumber)> read_day;
};

namespace compare_status {
constexpr int done = 0, no_file = -1, starts_later = -2, no_data = -3;
}

// Fills close (by day index, count slots) and high and low (element k = slot 180 + k) from the newest day back.
// Slots not reached stay 0.0; after a failure everything is 0.0.
int ind_fill_compare_history(const CompareFile& file, int count, int weekly, DayNumber newest, OutSeries high,
                             OutSeries low, std::span<float> close);

// The relative-strength line of close against the compared close: 100 on the first day on which both have a price,
// and on every day before it or without a compared price. With loaded false the comparison is cleared instead.
void ind_fill_relative_strength(bool loaded, int count, InSeries close, CompareSeries& compare);
