// Money flow indicators: Volume Accumulation Percent, the Money Flow RSI, Accumulation Distribution, Money Flow and
// its oscillator.
#pragma once

#include "charts/series/chart_series.h"

void ind_calc_volume_accum_pct(int n, int count, OutSeries out, InSeries high, InSeries low, InSeries close,
                               VolumeSeries volume);
void ind_calc_money_flow_rsi(int n, int count, OutSeries out, InSeries high, InSeries low, InSeries close,
                             VolumeSeries volume);
void ind_calc_accum_distribution(int count, InSeries high, InSeries low, InSeries close, VolumeSeries volume,
                                 OutSeries out);
// total (by day index) is kept for the oscillator.
void ind_calc_money_flow(int count, const ChartSeries& series, std::span<float> total, OutSeries out);
// count is the number of output elements; total comes from ind_calc_money_flow.
void ind_calc_money_flow_osc(int n, int count, std::span<const float> total, OutSeries out);
