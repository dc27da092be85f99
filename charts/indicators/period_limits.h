// The ranges that the indicator periods are held to before any computation.
//
// The periods come from parameter files as single bytes, and a stored 0 or 255 would divide by zero or reach before
// the first bar of the history. Every routine therefore holds its periods to the ranges that the constants screens
// accept; the files themselves keep whatever they hold.
#pragma once

struct PeriodRange {
    int low;
    int high;
};

namespace period_limits {
constexpr PeriodRange macd_fast{1, 98};
constexpr PeriodRange macd_slow{2, 99};
constexpr PeriodRange macd_signal{1, 99};
constexpr PeriodRange directional{1, 55};
constexpr PeriodRange volume_window{1, 60};  // the volume and money-flow windows and averages
constexpr PeriodRange money_flow_rsi{1, 40};
constexpr PeriodRange long_average{1, 200};  // moving average, volume average, index and group averages
constexpr PeriodRange rsi{1, 165};
constexpr PeriodRange stochastic{1, 165};
constexpr PeriodRange sk_sd{1, 10};
constexpr PeriodRange channel{0, 21};
constexpr PeriodRange channel_smooth{1, 50};
constexpr PeriodRange bollinger_days{2, 180};
constexpr PeriodRange vol_osc_c1{2, 99};
constexpr PeriodRange vol_osc_c2{1, 98};
constexpr PeriodRange zigzag_percent{1, 15};
}  // namespace period_limits

constexpr int ind_clamp_period(int value, PeriodRange range) {
    return value < range.low ? range.low : value > range.high ? range.high : value;
}
