// The charted index's working copies and averages, and the swap that lets the chart drawing show it.
#include <algorithm>

#include "charts/market/market_series.h"
#include "modules/mktscreen/panels/market_pages.h"

// Copies the chosen index's prices into charted_index, then walks the closes once to fill three
// exponential averages and the prices as percentages of the middle one. ChartedPrices later lends
// those copies to chart_series for a drawing and puts the Dow Jones back when it goes out of
// scope. The Dow Jones copy is itself taken from chart_series, so mscr_compute_index must not run
// for it while a ChartedPrices holds another index there.
ChartedIndex charted_index;

namespace {

constexpr const char* symbols[3] = {"NYA", "SPX", "INDU"};
// The titles are padded with blanks to the same 29 characters, and both tables keep the order 0,
// 1, 2 of the index.
constexpr const char* titles[3] = {"New York Stock Exchange Index", "Standard & Poor's 500 Index  ",
                                   "Dow Jones Industrial Average "};

void copy_prices(int index, ChartedIndex& c) {
    const auto take = [&](const auto& o, const auto& h, const auto& l, const auto& cl) {
        std::copy_n(o.begin(), screen_bars, c.open.begin());
        std::copy_n(h.begin(), screen_bars, c.high.begin());
        std::copy_n(l.begin(), screen_bars, c.low.begin());
        std::copy_n(cl.begin(), screen_bars, c.close.begin());
    };
    if (index == 0 || index == 1) {
        const MarketIndexSeries& m = index == 0 ? market_series.nyse : market_series.sp500;
        take(m.open, m.high, m.low, m.close);
        c.range_low = m.range_low, c.range_high = m.range_high, c.price_per_dot = m.price_per_dot;
        return;
    }
    const ChartSeries& s = chart_series;
    take(s.open, s.high, s.low, s.close);
    c.range_low = s.range_low, c.range_high = s.range_high, c.price_per_dot = s.price_per_dot;
}

void store(ChartedIndex& c, int k, double e1, double e2, double e3, bool percent_100) {
    c.e1[k] = static_cast<float>(e1);
    c.esa[k] = static_cast<float>(e2);
    c.e3[k] = static_cast<float>(e3);
    // A zero average cannot divide the prices, so it gives the same flat 100 as a seeded bar.
    if (percent_100 || !(e2 != 0.0)) {
        c.close_pct[k] = c.high_pct[k] = c.low_pct[k] = 100.0f;
        return;
    }
    const size_t bar = static_cast<size_t>(screen_first_bar + k);
    c.close_pct[k] = static_cast<float>(100 * c.close[bar] / e2);
    c.high_pct[k] = static_cast<float>(100 * c.high[bar] / e2);
    c.low_pct[k] = static_cast<float>(100 * c.low[bar] / e2);
}

}  // namespace

const char* mscr_index_symbol(int index) {
    return symbols[std::clamp(index, 0, 2)];
}

const char* mscr_index_title(int index) {
    return titles[std::clamp(index, 0, 2)];
}

void mscr_compute_index(int index, int count) {
    ChartedIndex& c = charted_index;
    // The reset leaves zeros, not the previous index's values, in elements that a short history
    // does not reach.
    c = ChartedIndex{};
    c.index = index;
    copy_prices(index, c);
    count = std::min(count, screen_bars);
    if (count < 2) return;
    double e1 = c.close[1], e2 = c.close[1], e3 = c.close[1];
    // Bar 180 holds the seed until the walk reaches it.
    store(c, 0, e1, e2, e3, true);
    int i = 1;
    // Until the first close the averages wait at the next bar's close.
    for (; i < count && !(c.close[static_cast<size_t>(i)] > 0); ++i) {
        // Seeding from the next bar makes the averages equal the first positive close when the
        // loop below takes it, so that bar comes out at 100 percent.
        if (i + 1 < count) e1 = e2 = e3 = c.close[static_cast<size_t>(i + 1)];
        if (i >= screen_first_bar) store(c, i - screen_first_bar, e1, e2, e3, true);
    }
    for (; i < count; ++i) {
        const double v = c.close[static_cast<size_t>(i)];
        if (!(v > 0)) continue;
        e1 = 0.18 * v + 0.82 * e1;
        // From averages of 100, a close of 110 gives e1 101.8, e2 100.725 and e3 100.4, and so a
        // close_pct of about 109.21.
        e2 = 0.0725 * v + 0.9275 * e2;
        e3 = 0.04 * v + 0.96 * e3;
        if (i >= screen_first_bar) store(c, i - screen_first_bar, e1, e2, e3, false);
    }
}

ChartedPrices::ChartedPrices() {
    ChartSeries& s = chart_series;
    open_ = s.open, high_ = s.high, low_ = s.low, close_ = s.close;
    range_low_ = s.range_low, range_high_ = s.range_high, price_per_dot_ = s.price_per_dot;
    const ChartedIndex& c = charted_index;
    // The saving above must come before this return, because the destructor writes the saved copy
    // back whatever the index.
    if (c.index == 2) return;
    std::copy(c.open.begin(), c.open.end(), s.open.begin());
    std::copy(c.high.begin(), c.high.end(), s.high.begin());
    std::copy(c.low.begin(), c.low.end(), s.low.begin());
    std::copy(c.close.begin(), c.close.end(), s.close.begin());
    s.range_low = c.range_low, s.range_high = c.range_high, s.price_per_dot = c.price_per_dot;
}

// Prices written to chart_series during the object's lifetime are lost here.
ChartedPrices::~ChartedPrices() {
    ChartSeries& s = chart_series;
    s.open = open_, s.high = high_, s.low = low_, s.close = close_;
    s.range_low = range_low_, s.range_high = range_high_, s.price_per_dot = price_per_dot_;
}
