// The periods at which an indicator's formula would fault, and the nearest period it computes with instead.
//
// The periods come from parameter files as single bytes and are computed with as stored wherever the formula holds
// for them: an average's factor 2 / (n + 1) holds for any n, so those periods have no limit here. Only a period that
// would divide by zero or reach before the first bar of the history, or make an average grow without bound, is taken
// as the nearest one that works; the legends print that period, so that they state what was drawn.
#pragma once

#include <cstdint>

struct PeriodRange {
    int low;
    int high;
};

struct TicParams;

namespace period_limits {
constexpr PeriodRange any{0, INT16_MAX};          // an average's factor 2 / (n + 1)
constexpr PeriodRange directional{1, INT16_MAX};  // the smoothing divides by n
constexpr PeriodRange moving_average{1, 200};     // divides by n; sums from day 200 - n
constexpr PeriodRange bollinger_days{1, 181};     // divides by n; deviations from day 181 - n
constexpr PeriodRange stochastic{1, 180};         // the window of n days before day 180
constexpr PeriodRange sk_sd{1, 10};               // divides by n; the first window ends at position 9
constexpr PeriodRange volume_window{0, 181};      // volume accumulation and OBV percent: from day 181 - n
constexpr PeriodRange money_flow_rsi{0, 179};     // the window's first day compares with the day before it
constexpr PeriodRange money_flow_osc{0, 180};     // the total of n days before day 180
constexpr PeriodRange vol_osc_constant{0, 200};   // a constant above 200 percent makes the averages grow
}  // namespace period_limits

constexpr int ind_clamp_period(int value, PeriodRange range) {
    return value < range.low ? range.low : value > range.high ? range.high : value;
}

// The ticker parameters as the indicators compute with them.
TicParams ind_usable_tic_params(const TicParams& p);
