// The market chart screen's two value pages: the fourteen indicator rows of each page (and the blank fifteenth),
// computed from the market constants over the Dow Jones, the market volume and the breadth of the loaded window,
// with the lower panel of each row; and the prices of the charted index that the MovAvg, B-Band and ZigZag rows,
// the candlesticks and the price panel read.
#pragma once

#include <array>
#include <span>

#include "charts/market/market_chart_types.h"
#include "modules/chartscreen/compute/screen_window.h"
#include "modules/chartscreen/compute/value_rows.h"
#include "modules/chartscreen/draw/panel_table.h"

extern MarketOutputs screen_market_outputs;

extern const ValueRow market_page1_rows[selectable_rows];
extern const ValueRow market_page2_rows[selectable_rows];
extern const Panel market_page1_panels[selectable_rows];
extern const Panel market_page2_panels[selectable_rows];

// The working copies of the charted index, by bar, with its 0.0725 average and the close, high and low as
// percentages of it, element k for bar 180 + k.
struct ChartedIndex {
    int index = 2;  // 0 NYSE, 1 S&P 500, 2 Dow Jones
    BarSeries open{}, high{}, low{}, close{};
    float range_low = 0, range_high = 0, price_per_dot = 0;
    ScreenSeries e1{}, esa{}, e3{}, close_pct{}, high_pct{}, low_pct{};
};
extern ChartedIndex charted_index;

// The index's arrays from the loaded history: 0 NYSE, 1 S&P 500, 2 Dow Jones.
void mscr_compute_index(int index, int count);
// The index's symbol and title.
const char* mscr_index_symbol(int index);
const char* mscr_index_title(int index);

// While it lives, chart_series holds the charted index's prices in place of the Dow Jones's, for the drawing that
// shows that index.
struct ChartedPrices {
    ChartedPrices();
    ~ChartedPrices();
    ChartedPrices(const ChartedPrices&) = delete;
    ChartedPrices& operator=(const ChartedPrices&) = delete;

  private:
    std::array<float, chart_days> open_, high_, low_, close_;
    float range_low_, range_high_, price_per_dot_;
};

// The Trader's Index on a fixed scale from 0.75 to 1.20: y = B - truncate((v - 0.75) x H / 0.45 + 0.5).
int mscr_traders_index_y(float v, int top, int height, int bottom);
// Its marker: up from 1.1, down to 0.85, else a wedge by its 5-value slope.
MarkerState mscr_traders_index_marker(int k, std::span<const float> values);
