// The module-wide price history, indicator results and comparison histories, and their clearing between symbols.
#include "charts/series/chart_series.h"

ChartSeries chart_series;
IndicatorOutputs indicator_outputs;
ChartCompare chart_compare;

void chart_begin_symbol() {
    chart_series = ChartSeries{};
    indicator_outputs = IndicatorOutputs{};
    chart_compare = ChartCompare{};
}
