// The module-wide market series and the choice of the charted index among them.
#include "charts/market/market_series.h"

MarketSeries market_series;

IndexPrices mkt_index_prices(char letter) {
    const ChartSeries& dow = chart_series;
    switch (letter) {
        case 'I':
            return {dow.open, dow.high, dow.low, dow.close, dow.range_low, dow.range_high, dow.price_per_dot};
        case 'N':
        case 'S': {
            const MarketIndexSeries& s = letter == 'N' ? market_series.nyse : market_series.sp500;
            return {s.open, s.high, s.low, s.close, s.range_low, s.range_high, s.price_per_dot};
        }
        default:
            return {};
    }
}
