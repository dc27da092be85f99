// Option prices for the optionable tickers and for the S&P index: three expiry months of calls and puts at five
// strikes around the price, quoted over the last three months, with a bid, an ask, volume and open interest.
#include <algorithm>
#include <cmath>

#include "common/dates/calendar.h"
#include "tools/sample/random.h"
#include "tools/sample/sample.h"

namespace {

// Counted in entries of world.days, so these are trading days, about three months of them.
constexpr int quoted_days = 60;
// An odd number puts as many strikes below the middle one as above it: s - 5 / 2 runs from -2 to
// 2.
constexpr int strikes = 5;
constexpr int months = 3;
constexpr double interest = 0.043;

double normal_cdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// A European value: made-up quotes only need to look like a market's.
double option_value(bool call, double price, double strike, double years, double volatility) {
    // At expiry only the intrinsic value is left. Returning here also keeps a zero spread out of
    // the division for d1.
    if (years <= 0) return std::max(0.0, call ? price - strike : strike - price);
    const double spread = volatility * std::sqrt(years);
    // Black-Scholes without dividends: d1 and d2 are the usual terms, and the strike is discounted
    // at the fixed interest rate.
    const double d1 = (std::log(price / strike) + (interest + volatility * volatility / 2) * years) / spread;
    const double d2 = d1 - spread;
    const double discount = std::exp(-interest * years);
    return call ? price * normal_cdf(d1) - strike * discount * normal_cdf(d2)
                : strike * discount * normal_cdf(-d2) - price * normal_cdf(-d1);
}

// The third Friday of the month, the day options expire.
DayNumber expiry_of(int month, int year) {
    DayNumber day = cal_dmy_to_day(1, month, year);
    while (day % 7 != 4) ++day;  // day numbers count Monday as 0
    // The loop stops at the first Friday, and two weeks more give the third. If the 1st is a
    // Wednesday, the first Friday is the 3rd and expiry the 17th.
    return static_cast<DayNumber>(day + 14);
}

// The yearly volatility of the last quarter's closes.
double volatility_of(const std::vector<SampleBar>& bars) {
    // Each return needs the close before it, so there is one fewer return than bars. The limit
    // also keeps bars[i - 1] inside the vector.
    const size_t n = std::min<size_t>(bars.size() - 1, 63);
    double sum = 0, squares = 0;
    for (size_t i = bars.size() - n; i < bars.size(); ++i) {
        const double r = std::log(bars[i].close / bars[i - 1].close);
        sum += r;
        squares += r * r;
    }
    const double mean = sum / n;
    // Daily variance times 252 trading days, then the root: a daily deviation of 1% gives about
    // 0.16 a year. The inner max stops rounding from taking the root of a negative number, and the
    // lower clamp gives even a flat price a volatility above zero to divide by.
    return std::clamp(std::sqrt(std::max(0.0, squares / n - mean * mean) * 252), 0.12, 0.9);
}

double strike_step(double price) {
    return price < 25 ? 2.5 : price < 200 ? 5 : 10;
}

// Rounds to the nearest sixteenth, with one sixteenth as the floor: 2.30 becomes 37/16, or 2.3125,
// and a negative value becomes 1/16.
double to_16ths(double value) {
    return std::max(1.0 / 16, std::floor(value * 16 + 0.5) / 16);
}

SampleOptionFile option_file(const SampleWorld& world, const SampleTicker& t, const std::string& code,
                             const std::string& root) {
    SampleOptionFile file;
    file.code = code;
    file.underlying = t.symbol;
    file.root = root;
    const int last = static_cast<int>(world.days.size()) - 1;
    file.first_day = std::max(0, last - quoted_days + 1);
    const double volatility = volatility_of(t.bars);
    const double step = strike_step(t.bars.back().close);
    // The multiple of the step nearest the last close: at 52 with a step of 5 the middle strike is
    // 50.
    const double middle = std::floor(t.bars.back().close / step + 0.5) * step;
    int d, m, y;
    cal_day_to_dmy(world.market_date, d, m, y);
    // The seed comes from the symbol alone, so a ticker's quotes don't depend on which other
    // tickers have options or on their order.
    SampleRandom random(0x0F7100u + static_cast<uint64_t>(t.symbol[0]) * 977 + t.symbol.size());
    // The underlying's bar of each quoted day, if it traded then.
    std::vector<const SampleBar*> bars;
    // The search runs back from the newest bar and stops at the first one older than the day,
    // which relies on bars in ascending date order. A day without a bar gets a null pointer, so
    // bars stays aligned with the quoted days.
    for (int i = file.first_day; i <= last; ++i) {
        const SampleBar* bar = nullptr;
        for (auto b = t.bars.rbegin(); b != t.bars.rend() && b->day >= world.days[i]; ++b)
            if (b->day == world.days[i]) bar = &*b;
        bars.push_back(bar);
    }
    for (int k = 0; k < months; ++k) {
        // The first expiry month is the one after the market date's. With m = 11 the months are
        // December, then January and February of year y + 1.
        const int month = (m + k) % 12 + 1;
        const int year = y + (m + k) / 12;
        const DayNumber expiry = expiry_of(month, year);
        for (int s = 0; s < strikes; ++s) {
            const int from_middle = s - strikes / 2;
            for (bool call : {true, false}) {
                SampleOptionSeries series;
                series.month = month;
                series.call = call;
                // Low prices would push strikes to zero or below: at a close of 3 the middle is
                // 2.5, and the two lower strikes, 0 and -2.5, are both raised to 2.5.
                series.strike = std::max(step, middle + from_middle * step);
                series.expiry = expiry;
                // Root, month and side letter, strike letter: calls use A to L and puts M to X, so
                // a March call has C and a March put O. The lowest strike is A.
                series.symbol = root + static_cast<char>((call ? 'A' : 'M') + month - 1) + static_cast<char>('A' + s);
                int32_t interest_open = 200 + random.below(4000);
                for (int i = file.first_day; i <= last; ++i) {
                    const SampleBar* bar = bars[i - file.first_day];
                    SampleOptionQuote q;
                    if (bar) {
                        const double years = (expiry - world.days[i]) / 365.0;
                        const double value = option_value(call, bar->close, series.strike, years, volatility);
                        const double half_spread = value < 3 ? 1.0 / 16 : 1.0 / 8;
                        q.bid = to_16ths(value - half_spread);
                        // Rounding can bring both sides to the same sixteenth. A value of 0.01
                        // gives 1/16 twice, and the ask is then raised to 1/8.
                        q.ask = std::max(q.bid + 1.0 / 16, to_16ths(value + half_spread));
                        q.volume = random.below(interest_open / 4 + 10);
                        // Open interest carries over from day to day within a series, and the next
                        // day's volume is drawn from it.
                        interest_open = std::max<int32_t>(0, interest_open + random.below(q.volume + 1) - q.volume / 3);
                        q.open_interest = interest_open;
                    }
                    // Added even when the underlying didn't trade, because option_files_out.cpp
                    // finds quotes by day index.
                    series.quotes.push_back(q);
                }
                file.series.push_back(series);
            }
        }
    }
    return file;
}

}  // namespace

void sample_options(SampleWorld& world) {
    world.options.clear();
    const int last = static_cast<int>(world.days.size()) - 1;
    for (auto& t : world.tickers)
        if (t.option_flag == 'Y' && t.status == 'A' && !t.bars.empty() && t.bars.back().day == world.days[last])
            world.options.push_back(option_file(world, t, t.option_code, t.option_code));
    // Options on the S&P index: their root SPZ, their file under the index's own name.
    SampleTicker& spx = world.indexes[2];
    // spx is a reference into the world, so the flag and code stay with the index, and
    // write_ticker() copies them into its price file header if it runs later.
    spx.option_flag = 'Y';
    spx.option_code = spx.symbol;
    world.options.push_back(option_file(world, spx, spx.symbol, "SPZ"));
}
