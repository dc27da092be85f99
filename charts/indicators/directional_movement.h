// Directional movement: the true range, +DI minus -DI, and the ADX with its ADXR.
#pragma once

#include "charts/series/chart_series.h"

float ind_true_range(float high, float low, float previous_close);

// kind 0 writes the Directional Movement (+DI minus -DI); kind 1 the ADX and the ADXR.
struct DirectionalOutputs {
    OutSeries directional_movement, adx, adxr;
};
void ind_calc_directional_movement(int n, int kind, int count, int start, InSeries high, InSeries low, InSeries close,
                                   const DirectionalOutputs& out);
