// The random walk behind every made-up price series.
#include "tools/sample/price_walk.h"

#include <algorithm>
#include <cmath>

// Scales to whole steps, rounds halves up with floor(x + 0.5) and scales back. 10.40 in 'F' form
// is 332.8 steps, becomes 333 and comes back as 10.40625. A storage letter other than F, D or 4
// rounds to whole units.
double round_to_storage(double price, char storage) {
    const double steps = storage == 'F' ? 32 : storage == 'D' ? 100 : storage == '4' ? 10000 : 1;
    return std::floor(price * steps + 0.5) / steps;
}

namespace {

// The smallest price a form can hold, used as a floor by walk_bars. Its cases must stay the
// reciprocals of those in round_to_storage.
double step_of(char storage) {
    return storage == 'F' ? 1.0 / 32 : storage == 'D' ? 0.01 : storage == '4' ? 0.0001 : 1;
}

// The drift of a stretch of days: mostly up, with spells of decline and of going nowhere.
double stretch_drift(SampleRandom& random, double volatility) {
    // One draw picks the kind of stretch: 45% rising, 30% falling, 25% flat. Drifts are daily log
    // moves scaled by volatility.
    const double pick = random.uniform();
    if (pick < 0.45) return random.between(0.01, 0.06) * volatility;
    if (pick < 0.75) return random.between(-0.06, -0.015) * volatility;
    return random.between(-0.02, 0.02) * volatility;
}

}  // namespace

std::vector<SampleBar> walk_bars(SampleRandom& random, const WalkShape& shape, const std::vector<DayNumber>& days,
                                 const std::vector<double>& market_moves, int first, int last) {
    std::vector<SampleBar> bars;
    bars.reserve(last - first + 1);
    const double step = step_of(shape.storage);
    double close = shape.start_price;
    double drift = 0;
    int stretch_left = 0;
    for (int i = first; i <= last; ++i) {
        // The count starts at 0, so the first bar draws a drift. A draw of 40 to 239 then lasts
        // for that many further bars.
        if (stretch_left-- <= 0) {
            drift = stretch_drift(random, shape.volatility);
            stretch_left = 40 + random.below(200);
        }
        // Near the bounds the drift turns back, so a series stays in the range its storage form holds well.
        double pull = 0;
        // The test reads the previous close, so the pull starts the day after a bound is passed.
        // At half the volatility it outweighs the strongest drift of 0.06.
        if (close > shape.high_bound) pull = -0.5 * shape.volatility;
        if (close < shape.low_bound) pull = 0.5 * shape.volatility;
        // The symbol's own noise shrinks as beta grows: beta 1 leaves about 0.71 of the
        // volatility. The max with 0 keeps the root real for a beta above 1.41.
        const double own = shape.volatility * std::sqrt(std::max(0.0, 1 - shape.beta * shape.beta * 0.5));
        double gap = 0;
        if (random.uniform() < shape.gap_chance)
            gap = (random.uniform() < 0.5 ? -1 : 1) * random.between(2.5, 7) * shape.volatility;
        const double open_move = gap + 0.25 * own * random.normal();
        const double day_move = drift + pull + shape.beta * market_moves[i] + 0.8 * own * random.normal();
        // Moves are logs, so exp keeps prices positive. The close includes the opening move as
        // well as the day's.
        const double open = close * std::exp(open_move);
        const double next_close = close * std::exp(open_move + day_move);
        const double reach = shape.volatility * 0.6;
        const double high = std::max(open, next_close) * std::exp(std::fabs(random.normal()) * reach);
        const double low = std::min(open, next_close) * std::exp(-std::fabs(random.normal()) * reach);

        SampleBar bar;
        bar.day = days[i];
        // Rounding can turn a very low price into 0, so one step is the least price stored.
        bar.open = std::max(step, round_to_storage(open, shape.storage));
        bar.close = std::max(step, round_to_storage(next_close, shape.storage));
        // Open and close are compared again because the floor of one step may have lifted them
        // above the rounded high.
        bar.high = std::max({bar.open, bar.close, round_to_storage(high, shape.storage)});
        bar.low = std::max(step, std::min({bar.open, bar.close, round_to_storage(low, shape.storage)}));
        if (shape.base_volume > 0) {
            const double surge = 1 + 3 * std::fabs(open_move + day_move) / shape.volatility;
            const double volume = shape.base_volume * surge * std::exp(0.35 * random.normal());
            // Volume goes to the next hundred above, 12345 to 12400, and is at least 100. The cap
            // of 2.0e9 keeps the cast within int32_t.
            bar.volume = static_cast<int32_t>(std::min(2.0e9, std::floor(volume / 100) * 100 + 100));
        }
        bars.push_back(bar);
        // The unrounded close is carried on, so moves smaller than a storage step still add up.
        close = next_close;
    }
    return bars;
}
