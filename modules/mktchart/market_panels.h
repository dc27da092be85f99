// The market chart's panel table and the routines that differ from the ticker chart's: the index names, the page
// header, the closing-price title, the legends, the price panel of the charted index and the market volume panel.
#pragma once

#include <span>

#include "charts/market/mkt_params.h"
#include "charts/plot/chart_driver.h"

// The index a chart shows: its symbol, whose first letter picks its series (I, N or S), and its name.
struct MarketIndexName {
    char symbol[8];
    char name[24];
};
// The charted index, for the page header, the titles and the price panel.
extern MarketIndexName market_chart_index;

extern const ChartProgram market_chart_program;

// From the index letter at position 0 of the control string: D the Dow Jones Industrials, N the NYSE, S the
// S&P 500. Another letter gives empty texts.
void mkt_index_names(const char* control, char* symbol_out, char* name_out);

void pchart_market_page_header(DayNumber first_shown, DayNumber newest, int page);
void pchart_market_closing_title(const char* symbol, const char* name);

// The legend of a type from the constants, "(" the values ")" with their ending; empty for the types without one.
void pchart_market_legend_text(int type, const MktParams& params, char* out, int size);
// Builds the legend with the module's constants and writes it into the title; returns its position (0: none).
int pchart_market_legend(int type, char* legend_out, int size, const char* symbol);

// The price panel of the index the symbol names; another letter prints nothing.
void pchart_market_price_panel(DayNumber first_shown, int build, const char* symbol);
void pchart_index_price_panel(DayNumber first_shown, int build, std::span<const float> high, std::span<const float> low,
                              std::span<const float> close, float range_high, float range_low);
// One panel: the status text, the computation and the plotter of the type.
void pchart_market_indicator(int type, DayNumber first_shown, const char* symbol);
// The market's total volume in bars from bar 200 on, whatever the first shown bar, cut by the average.
void pchart_market_volume_panel(DayNumber first_shown, std::span<const float> average, int type);
