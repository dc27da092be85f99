// The two panels that the chart drivers build themselves rather than from an indicator series: the price-activity
// panel (the day's range, the close, a smoothed close and its envelope, 17 byte rows) and the volume panel (the
// volume bars cut by their average, 11 byte rows). The ticker and market charts differ only in the rows of the
// style tables below.
#pragma once

#include <span>

#include "charts/print/panel_bitmap.h"
#include "charts/series/chart_series.h"

struct PriceBars {
    std::span<const float> high, low, close;  // by day index
    float range_high, range_low;
};

// How the smoothed close is taken and where its envelope lies.
struct PriceEnvelope {
    float smoothing;   // the weight of each new close
    bool from_ratios;  // the tenth widest high and low ratios of the newest bars; else the fixed factors
    float upper, lower;
};
constexpr PriceEnvelope ticker_envelope{.smoothing = 0.0725f, .from_ratios = true, .upper = 0, .lower = 0};
constexpr PriceEnvelope market_envelope{.smoothing = 0.071f, .from_ratios = false, .upper = 1.035f, .lower = 0.965f};

// Builds the panel into the bitmap and stores the first shown bar into chart_series.
void pchart_build_price_panel(const PriceBars& bars, const PriceEnvelope& envelope, PanelBitmap& bitmap);

// The volume bars of chart_series with the average line. from_first_shown: the range and the drawing start at the
// first shown bar (ticker chart); otherwise at bar 200 (market chart).
void pchart_draw_volume_panel(DayNumber first_shown, std::span<const float> average, int chart_type,
                              bool from_first_shown);

// The price panel on a page: the closing-price title first (dot-matrix printers), then build 1 builds the kept
// bitmap and prints it, build 0 prints it as built for the first page.
void pchart_print_price_panel(PanelBitmap& kept, DayNumber first_shown, int build, const PriceBars& bars,
                              const PriceEnvelope& envelope);
