// Averages of prices: the simple moving average, the Bollinger bands, the MACD and the exponential average of a series.
#pragma once

#include "charts/series/chart_series.h"

void ind_calc_moving_average(int n, int count, InSeries close, int ignored, OutSeries out);
void ind_calc_bollinger_bands(int n, float width, int count, InSeries close, OutSeries average_out,
                              OutSeries half_width_out);
void ind_calc_macd(int fast, int slow, int signal, int count, int start, InSeries in, OutSeries macd_out,
                   OutSeries signal_out, OutSeries hist_out);
void ind_calc_ema(int n, int count, int start, InSeries in, OutSeries out);
