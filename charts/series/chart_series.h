// The price history of the charted symbol, the shape of an indicator result and the comparison histories that every
// indicator and printed panel works on, with the module-wide instances of each.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/settings/settings.h"

// Day index 0 is the oldest bar and 437 the newest; indexes 0 to 179 only warm the indicators up.
constexpr int chart_days = 438;
constexpr int first_output_day = 180;
constexpr int output_days = chart_days - first_output_day;  // 258
constexpr int first_printed_day = 200;

struct ChartSeries {
    std::array<DayNumber, chart_days> day{};  // weekly bars: the week's last day
    std::array<float, chart_days> open{};
    std::array<float, chart_days> high{};
    std::array<float, chart_days> low{};
    std::array<float, chart_days> close{};  // 0.0: no data for this index
    std::array<uint32_t, chart_days> volume{};
    float range_low = 0.0f;
    float range_high = 0.0f;
    float price_per_dot = 0.0f;
    uint32_t largest_volume = 0;
    int16_t first_shown = 0;
    int16_t weekly = 0;
};

// Element k belongs to day index 180 + k. 0.0 doubles as "no value".
using IndicatorSeries = std::array<float, output_days>;

// The market index or the ticker's group, lined up bar by bar with the charted symbol.
struct CompareSeries {
    std::array<float, output_days> high{};  // element k: day index 180 + k
    std::array<float, output_days> low{};
    std::array<float, chart_days> close{};  // by day index
    std::array<float, chart_days> rs{};     // the relative-strength line, by day index
};

// What the computations read and write: whole histories in (by day index), results out (element k = day 180 + k).
// The chart screens pass histories of fewer bars and shorter results; count says how many bars there are.
using InSeries = std::span<const float>;
using OutSeries = std::span<float>;
using VolumeSeries = std::span<const uint32_t>;

inline float& output_at(OutSeries out, int day) {
    return out[day - first_output_day];
}

// Every output line of the ticker chart's computations.
struct IndicatorOutputs {
    IndicatorSeries moving_average, bollinger_average, bollinger_half_width;
    IndicatorSeries macd, macd_signal, macd_histogram;
    IndicatorSeries rs_index_macd, rs_index_signal, rs_index_histogram;
    IndicatorSeries rs_group_macd, rs_group_signal, rs_group_histogram;
    IndicatorSeries index_average, group_average;
    IndicatorSeries trading_channel, rsi, stochastic, sk, sd, sk_minus_sd, zigzag;
    IndicatorSeries volume_accum_pct, money_flow_rsi, accum_distribution, volume_price_trend, split_volume_average;
    IndicatorSeries volume_average, money_flow, money_flow_osc;
    std::array<float, chart_days> money_flow_total;  // by day index, kept for the oscillator
    IndicatorSeries pvi, nvi, pvi_average, nvi_average, obv, obv_pct, volume_oscillator;
    IndicatorSeries directional_movement, adx, adxr;
};

struct ChartCompare {
    CompareSeries index;
    CompareSeries group;
};

extern ChartSeries chart_series;
extern IndicatorOutputs indicator_outputs;
extern ChartCompare chart_compare;

// A computation writes only the elements it states and leaves the rest as they were, so a chart drawn after another
// symbol's would show that symbol's values there. Clearing before each symbol makes every chart the chart drawn alone.
void chart_begin_symbol();
