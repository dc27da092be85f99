// The ticker chart's panel table and the routines that differ from the market chart's: the page header, the
// closing-price title, the price panel and the volume panel.
#pragma once

#include "charts/plot/chart_driver.h"
#include "data/prices/price_files.h"

// The charted symbol's file as loaded, for the page header and the titles.
extern SymbolFile ticker_chart_file;

extern const ChartProgram ticker_chart_program;

void pchart_ticker_page_header(DayNumber first_shown, DayNumber newest, int page);
void pchart_closing_price_title(const SymbolFile& file);
void pchart_price_panel(DayNumber first_shown, int build);
void pchart_plot_indicator(int type, DayNumber first_shown, const char* symbol);
void pchart_volume_panel(DayNumber first_shown, std::span<const float> average, int type);
// Element k: the volume of day index 180 + k when it has a close, negative when the close fell; else 0.
void ind_split_volume_series(std::span<float> out);
