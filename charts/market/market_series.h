// What the market loader fills beside the Dow Jones bars of the chart series: the NYSE and S&P 500 bars and the
// breadth figures of each bar, with the module-wide instance of each.
#pragma once

#include <array>
#include <cstdint>

#include "charts/series/chart_series.h"

struct MarketIndexSeries {
    std::array<float, chart_days> open{};
    std::array<float, chart_days> high{};
    std::array<float, chart_days> low{};
    std::array<float, chart_days> close{};  // 0.0: no data for this bar
    float range_low = 0.0f;
    float range_high = 0.0f;
    float price_per_dot = 0.0f;
};

struct BreadthSeries {
    std::array<int16_t, chart_days> advances{};
    std::array<int16_t, chart_days> declines{};
    std::array<int16_t, chart_days> new_highs{};
    std::array<int16_t, chart_days> new_lows{};
    std::array<uint32_t, chart_days> up_volume{};
    std::array<uint32_t, chart_days> down_volume{};
};

// The Dow Jones bars, with the market's total volume as their volume, are the chart series itself.
struct MarketSeries {
    MarketIndexSeries nyse;
    MarketIndexSeries sp500;
    BreadthSeries breadth;
};

extern MarketSeries market_series;

// The prices of the index a chart shows, chosen by the first letter of its symbol: I (INDU), N (NYA) or S (SPX).
struct IndexPrices {
    InSeries open, high, low, close;
    float range_low = 0.0f;
    float range_high = 0.0f;
    float price_per_dot = 0.0f;
};
// Another letter gives empty series.
IndexPrices mkt_index_prices(char letter);
