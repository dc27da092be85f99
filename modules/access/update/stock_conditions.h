// What the Zuzeza index counts of one stock: for each of its shown days, which of the nineteen conditions hold on
// the stock's own indicators.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "charts/series/tic_params.h"
#include "modules/chartscreen/compute/screen_window.h"

namespace access_counter {
constexpr int stocks = 0, macd_slope = 1, macd_hist_slope = 2, dm_slope = 3, trend_up = 4, trend_down = 5, va_slope = 6,
              money_flow_slope = 7, obv_pct_slope = 8, obv_slope = 9, pvi_above = 10, mf_rsi_slope = 11,
              above_ma21 = 12, above_ma100 = 13, above_ma200 = 14, high_21 = 15, low_21 = 16, nvi_above = 17,
              up_day = 18, down_day = 19, count = 20;
}

using AccessConditions = std::array<std::bitset<access_counter::count>, screen_points>;

// The n-point least-squares slope of the values ending at element i (x = 1 for the oldest), leaving out the points
// before element 0; 0 with fewer than two points.
float acc_slope(int n, int i, std::span<const float> series);

// Over the 346 bars of chart_series: element i for bar 180 + i; bit 0 is set on every element.
void acc_stock_conditions(const TicParams& params, AccessConditions& out);
