// Price oscillators: the Trading Channel, the Relative Strength oscillator, the stochastic %K and its SK-SD smoothing.
#pragma once

#include "charts/series/chart_series.h"

void ind_calc_trading_channel(int p, int q, int count, int start, const ChartSeries& series, OutSeries out);
void ind_calc_rsi(int n, int count, int ignored, OutSeries out, InSeries close);
void ind_calc_stochastic(int n, int count, OutSeries out, InSeries high, InSeries low, InSeries close);
// k, sk_out, sd_out and diff_out are indexed alike: position p is day 180 + p, count positions.
void ind_calc_sk_sd(int n, int count, InSeries k, OutSeries sk_out, OutSeries sd_out, OutSeries diff_out);
