// Volume trends: Volume Price Trend, the split-volume and volume averages, the Positive and Negative Volume Indexes,
// On Balance Volume and the Volume Oscillator.
#pragma once

#include "charts/series/chart_series.h"

void ind_calc_volume_price_trend(int n, int count, int start, const ChartSeries& series, OutSeries out);
void ind_calc_split_volume_ema(int n, int count, int start, InSeries close, VolumeSeries volume, OutSeries out);
// kind 0: factor 2 / (n + 1); kind 1: 0.072; kind 2: 0.095. Another kind writes nothing.
void ind_calc_volume_ema(int kind, int n, int count, int start, VolumeSeries volume, OutSeries out);

struct VolumeIndexOutputs {
    OutSeries pvi, nvi, pvi_average, nvi_average;
};
void ind_calc_volume_indexes(int n, int count, int start, InSeries close, VolumeSeries volume,
                             const VolumeIndexOutputs& out);
void ind_calc_on_balance_volume(int n, int count, OutSeries pct_out, InSeries close, VolumeSeries volume,
                                OutSeries obv_out);
void ind_calc_volume_oscillator(int c1, int c2, int kind, int count, int start, InSeries close, VolumeSeries volume,
                                OutSeries out);
