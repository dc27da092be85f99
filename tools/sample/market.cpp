// The market as a whole: the trading days, the market's daily moves, the three index series and the breadth of
// each day.
#include <algorithm>
#include <cmath>

#include "common/dates/calendar.h"
#include "tools/sample/price_walk.h"
#include "tools/sample/sample.h"

void sample_trading_days(SampleWorld& world, int years) {
    int d, m, y;
    cal_day_to_dmy(world.market_date, d, m, y);
    // 29 February steps back to the 28th in a year that has none.
    DayNumber first = cal_dmy_to_day(std::min(d, 28), m, y - years);
    if (d > 28) first = static_cast<DayNumber>(first + (d - 28));
    world.days.clear();
    for (DayNumber day = first; day <= world.market_date; ++day)
        if (cal_weekday(day) < 5) world.days.push_back(day);
}

namespace {

struct IndexShape {
    const char* symbol;
    const char* name;
    double start, scale;
};
// Made-up levels: the indexes are of this market, not of any real one.
constexpr IndexShape index_shapes[] = {
    {"INDU", "Industrial Average", 2380, 1.0},
    {"NYA", "Composite Index", 176, 0.9},
    {"SPX", "500 Stock Index", 318, 1.05},
};

// The market's daily moves: stretches of rising and falling with calm and nervous spells.
std::vector<double> market_moves_of(SampleRandom& random, size_t count) {
    std::vector<double> moves(count);
    double drift = 0, volatility = 0.009;
    int left = 0;
    for (size_t i = 0; i < count; ++i) {
        if (left-- <= 0) {
            const double pick = random.uniform();
            drift = pick < 0.55 ? random.between(0.0002, 0.0007) : pick < 0.8 ? random.between(-0.0008, -0.0002) : 0;
            volatility = random.between(0.006, 0.014);
            left = 60 + random.below(240);
        }
        moves[i] = drift + volatility * random.normal();
        // A sharp fall now and then.
        if (random.uniform() < 0.004) moves[i] -= random.between(0.03, 0.06);
    }
    return moves;
}

SampleBreadthDay breadth_of(SampleRandom& random, const SampleWorld& world, size_t i, double move,
                            const std::vector<SampleBar>& index) {
    SampleBreadthDay b;
    b.day = world.days[i];
    const int issues = 1900 + static_cast<int>(i / 20);
    b.unchanged = static_cast<int>(issues * random.between(0.07, 0.13));
    const double rising = 1 / (1 + std::exp(-move / 0.006 * 1.7)) + 0.06 * random.normal();
    const double share = std::clamp(rising, 0.05, 0.95);
    b.advances = static_cast<int>((issues - b.unchanged) * share + 0.5);
    b.declines = issues - b.unchanged - b.advances;
    // New highs and lows follow where the index stands in its range of the last year.
    const size_t from = i >= 250 ? i - 250 : 0;
    double high = 0, low = 1e30;
    for (size_t k = from; k <= i; ++k) {
        high = std::max(high, index[k].high);
        low = std::min(low, index[k].low);
    }
    const double place = high > low ? (index[i].close - low) / (high - low) : 0.5;
    b.new_highs = static_cast<int>(std::pow(place, 3) * random.between(120, 320) + random.below(12));
    b.new_lows = static_cast<int>(std::pow(1 - place, 3) * random.between(120, 320) + random.below(12));
    const double total = random.between(1.4e8, 2.6e8) * (1 + i / 2500.0) * (1 + 6 * std::fabs(move));
    const double up = std::clamp(share + 0.08 * random.normal(), 0.03, 0.97);
    b.unchanged_volume = static_cast<int32_t>(total * random.between(0.03, 0.07));
    b.up_volume = static_cast<int32_t>((total - b.unchanged_volume) * up);
    b.down_volume = static_cast<int32_t>(total - b.unchanged_volume - b.up_volume);
    b.total_volume = b.up_volume + b.down_volume + b.unchanged_volume;
    return b;
}

}  // namespace

void sample_market(SampleWorld& world, std::vector<double>& market_moves) {
    SampleRandom random(0x5EED0001);
    market_moves = market_moves_of(random, world.days.size());
    const int last = static_cast<int>(world.days.size()) - 1;
    world.indexes.clear();
    for (const auto& shape : index_shapes) {
        SampleTicker index;
        index.symbol = shape.symbol;
        index.name = shape.name;
        index.security_type = 'I';
        index.storage = index.display = 'D';
        std::vector<double> moves(market_moves);
        for (double& m : moves) m *= shape.scale;
        const WalkShape walk{shape.start, 0.003, 1.0, shape.start * 0.5, shape.start * 6, 0, 0, 'D'};
        index.bars = walk_bars(random, walk, world.days, moves, 0, last);
        world.indexes.push_back(index);
    }
    // The breadth file's first date has no record of its own, so its days start on the second trading day.
    world.breadth.clear();
    for (size_t i = 1; i < world.days.size(); ++i)
        world.breadth.push_back(breadth_of(random, world, i, market_moves[i], world.indexes[2].bars));
}
