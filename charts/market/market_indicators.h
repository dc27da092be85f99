// The market chart's own indicators: the breadth of advances, declines, new highs and lows and up and down volume,
// the Trader's Index, the relative strength of the S&P 500 and the NYSE against the Dow Jones, and the percent MACD.
//
// Inputs are by bar (0 the oldest); an output series holds element k for bar 180 + k unless it is said to be by bar.
#pragma once

#include <span>

#include "charts/market/market_series.h"

void ind_calc_ad_line(int count, const BreadthSeries& breadth, OutSeries out);
void ind_calc_ad_oscillator(int short_n, int long_n, int count, const BreadthSeries& breadth, OutSeries oscillator,
                            OutSeries summation);
void ind_calc_ad_indicator(int n, int count, int start, const BreadthSeries& breadth, OutSeries out);
void ind_calc_high_low(int n, int count, int start, const BreadthSeries& breadth, OutSeries out);
void ind_calc_updown_volume_osc(int short_n, int long_n, int count, int start, const BreadthSeries& breadth,
                                OutSeries out);
void ind_calc_traders_index(int n, int count, int start, const BreadthSeries& breadth, OutSeries out);
// The printed Trader's Index: each value from the first shown bar on that is not 0 held between 0.75 and 1.2.
void ind_limit_traders_index(int first_shown, int count, OutSeries values);
// Both lines by bar: 100 up to the first bar where the Dow Jones and the index both have a close, then the ratio of
// their closes scaled to 100 there.
void ind_calc_market_rs(int count, InSeries dow_close, InSeries sp_close, InSeries nyse_close, std::span<float> rs_sp,
                        std::span<float> rs_nyse);
// By bar, bars 180 on: the fast average over the slow one less 1, in percent.
void ind_calc_macd_percent(int fast, int slow, int count, int start, InSeries in, std::span<float> out);
