// The market loader: the Dow Jones bars into the chart series, and the NYSE, S&P 500 and breadth series beside them,
// from MKTDATA.DAT and the index files INDU, NYA and SPX, walking back from the market date.
#pragma once

#include "charts/market/market_series.h"
#include "data/market/market_data.h"

namespace market_load {
constexpr int done = 0, no_file = -1, starts_later = -2, no_data = -3;
}

// count bars, the newest at count - 1; weekly 0 for one bar a trading day, above 0 for one bar a calendar week.
// price_rows is the chart's layout value 1: above 0 it sets each index's price scale, 0 leaves the ranges as found.
// 0 loaded; -1 a file could not be opened (shown in the file-error window); -2 the market date lies before the first
// date of MKTDATA.DAT; -3 MKTDATA.DAT holds no days; another value: a failed block read or write, the series holding
// what was loaded up to it.
int mkt_load_history(int count, int weekly, float price_rows = 0.0f);

// The parts of the load after the Dow Jones walk, from the day of bar 0 on. 0 or a read failure.
int mkt_load_index_series(int count, DayNumber start_day, int weekly, MarketHandle& handle, int index);
int mkt_load_breadth(int count, DayNumber start_day, int weekly, MarketHandle& handle, MarketBreadthDay& day);
