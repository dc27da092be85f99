// Believable daily bars: a walk of the close through trending stretches, with opening gaps now and then, and
// volume that swells on the big days.
#pragma once

#include <vector>

#include "tools/sample/random.h"
#include "tools/sample/sample.h"

struct WalkShape {
    double start_price;
    double volatility;             // of a day's close, as a share of the price
    double beta;                   // how far the day follows the market
    double low_bound, high_bound;  // the walk turns back before it leaves these
    double gap_chance;             // of a day that opens away from the last close
    int32_t base_volume;           // 0 for an index
    char storage;                  // prices rounded to the steps of this storage form
};

// Bars for days[first] to days[last] that follow the market's daily moves (log returns by trading day).
std::vector<SampleBar> walk_bars(SampleRandom& random, const WalkShape& shape, const std::vector<DayNumber>& days,
                                 const std::vector<double>& market_moves, int first, int last);
// A price rounded to the steps that a storage form keeps.
double round_to_storage(double price, char storage);
