// The made-up accounts: long, short, combined and option positions on the sample's tickers, a few of them at
// their stops, and a portfolio group of each account's tickers.
#include <algorithm>
#include <cmath>
#include <set>

#include "tools/sample/sample.h"

namespace {

// Tickers that trade today and have a year of history to open positions in.
std::vector<const SampleTicker*> candidates_of(const SampleWorld& world, bool with_lines) {
    std::vector<const SampleTicker*> list;
    for (const auto& t : world.tickers)
        if (t.status == 'A' && t.security_type == 'S' && t.bars.size() > 400 &&
            t.bars.back().day == world.market_date && (!with_lines || t.lines.line[0].day1 != 0))
            list.push_back(&t);
    return list;
}

SamplePosition position_in(const SampleTicker& t, char kind, char stop_type, int days_ago, int quantity) {
    SamplePosition p;
    p.kind = kind;
    p.stop_type = stop_type;
    p.ticker = t.symbol;
    p.quantity = quantity;
    const int n = static_cast<int>(t.bars.size());
    const int from = std::max(0, n - 1 - days_ago);
    p.opened = from;
    p.entry = t.bars[from].close;
    p.current = t.bars.back().close;
    p.highest = p.lowest = p.entry;
    for (int i = from; i < n; ++i) {
        p.highest = std::max(p.highest, t.bars[i].close);
        p.lowest = std::min(p.lowest, t.bars[i].close);
    }
    return p;
}

// The volatility stop of a long position, as the account's settings put it.
double long_volatility_stop(const SamplePosition& p, const SampleAccount& a) {
    if (p.highest > (1 + a.threshold / 100.0) * p.entry) return p.entry + (p.highest - p.entry) * a.share / 100.0;
    return p.entry * a.factor / 100.0;
}

// A long position with a volatility stop that the price has fallen through: the first ticker and opening day
// that give one.
bool long_below_its_stop(const std::vector<const SampleTicker*>& list, const SampleAccount& a, SamplePosition& out) {
    for (int days = 60; days <= 360; days += 20)
        for (const auto* t : list) {
            SamplePosition p = position_in(*t, 'L', 'V', days, 200);
            if (p.current < long_volatility_stop(p, a)) {
                out = p;
                return true;
            }
        }
    return false;
}

// The volatility stop of a short position.
double short_volatility_stop(const SamplePosition& p, const SampleAccount& a) {
    if (p.lowest >= (1 - a.threshold / 100.0) * p.entry) return (2 - a.factor / 100.0) * p.entry;
    return p.entry - (p.entry - p.lowest) * a.share / 100.0;
}

// A short position that has gained and stays under its stop: the price has fallen since the sale.
bool short_that_gained(const std::vector<const SampleTicker*>& list, const SampleAccount& a, SamplePosition& out) {
    for (int days = 40; days <= 360; days += 20)
        for (const auto* t : list) {
            SamplePosition p = position_in(*t, 'S', 'V', days, 400);
            if (p.current < p.entry * 0.95 && p.current < short_volatility_stop(p, a)) {
                out = p;
                return true;
            }
        }
    return false;
}

// The quantity of a tranche worth about the given amount, in round lots.
int lots_worth(double amount, double price) {
    return std::max(100, static_cast<int>(amount / price / 100 + 0.5) * 100);
}

// An option position in a series of the underlying's option file, of the second expiry month, bought at the
// middle of the bid and ask.
bool option_in(const SampleWorld& world, const std::string& underlying, bool call, int days_ago, int contracts,
               SamplePosition& out) {
    const SampleOptionFile* file = nullptr;
    for (const auto& f : world.options)
        if (f.underlying == underlying) file = &f;
    if (!file || file->series.empty()) return false;
    const int last = static_cast<int>(world.days.size()) - 1;
    const int opened = std::max(file->first_day, last - days_ago);
    const int at = opened - file->first_day;
    const SampleOptionSeries* best = nullptr;
    double best_distance = 1e30;
    // The series come month by month: the second month is that of the first series whose month differs.
    int month = file->series.front().month;
    for (const auto& s : file->series)
        if (s.month != file->series.front().month) {
            month = s.month;
            break;
        }
    for (const auto& s : file->series) {
        if (s.call != call || s.month != month || s.quotes[at].ask <= 0) continue;
        // The series whose premium was nearest 2 1/2 when the position was opened.
        const double distance = std::fabs((s.quotes[at].bid + s.quotes[at].ask) / 2 - 2.5);
        if (distance < best_distance) best = &s, best_distance = distance;
    }
    if (!best) return false;
    const auto middle = [](const SampleOptionQuote& q) { return std::floor((q.bid + q.ask) / 2 * 32 + 0.5) / 32; };
    SamplePosition p;
    p.kind = 'L';
    p.issue = underlying == "SPX" ? 'I' : 'E';
    p.stop_type = 'F';
    p.ticker = best->symbol;
    p.quantity = contracts;
    p.multiplier = 100;
    p.opened = opened;
    p.entry = middle(best->quotes[at]);
    p.current = middle(best->quotes.back());
    p.highest = p.lowest = p.entry;
    for (size_t i = at; i < best->quotes.size(); ++i) {
        p.highest = std::max(p.highest, middle(best->quotes[i]));
        p.lowest = std::min(p.lowest, middle(best->quotes[i]));
    }
    p.stop = std::floor(p.entry * 0.5 * 32) / 32;
    out = p;
    return true;
}

// A combined position of two tranches; its stops are bands of the combined value, held in the summary.
SamplePosition combined_of(const SamplePosition& a, const SamplePosition& b, char stop_type) {
    SamplePosition p;
    p.kind = 'P';
    p.stop_type = stop_type;
    p.ticker = a.ticker;
    p.quantity = 1;
    p.opened = std::min(a.opened, b.opened);
    const auto value = [](const SamplePosition& t, double price) {
        return (t.kind == 'S' ? -1 : 1) * t.quantity * t.multiplier * price;
    };
    p.entry = value(a, a.entry) + value(b, b.entry);
    p.current = value(a, a.current) + value(b, b.current);
    p.highest = std::max(p.entry, p.current);
    p.lowest = std::min(p.entry, p.current);
    const double low = std::min(p.entry, p.current), high = std::max(p.entry, p.current);
    p.stop = std::floor(low - 0.15 * std::fabs(low));
    p.second_stop = std::floor(high + 0.25 * std::fabs(high));
    p.tranches = {a, b};
    return p;
}

const SampleTicker* find(const SampleWorld& world, const std::string& symbol) {
    for (const auto& t : world.tickers)
        if (t.symbol == symbol) return &t;
    return nullptr;
}

void number(SampleAccount& a) {
    int n = 1;
    for (auto& p : a.positions) p.number = n++;
}

}  // namespace

void sample_accounts(SampleWorld& world) {
    world.accounts.clear();
    const auto list = candidates_of(world, false);
    const auto lined = candidates_of(world, true);
    if (list.size() < 12) return;
    auto pick = [&](int i) -> const SampleTicker& { return *list[i % list.size()]; };

    SampleAccount grow{"GROW", "Growth Account", "Halvard & Penn Securities", 88, 50, 12, {}};
    grow.positions.push_back(position_in(pick(0), 'L', 'V', 220, 300));
    grow.positions.push_back(position_in(pick(3), 'L', 'V', 90, 500));
    SamplePosition fixed = position_in(pick(6), 'L', 'F', 150, 400);
    fixed.stop = std::floor(fixed.current * 0.9 * 8) / 8;
    grow.positions.push_back(fixed);
    SamplePosition hit = position_in(pick(9), 'L', 'F', 120, 250);
    hit.stop = std::floor(hit.current * 1.03 * 8 + 1) / 8;  // the price has fallen through it
    grow.positions.push_back(hit);
    if (!lined.empty()) grow.positions.push_back(position_in(*lined[0], 'L', 'T', 100, 200));
    number(grow);

    SampleAccount safe{"SAFE", "Retirement Income", "Brightwater Brokerage", 92, 60, 8, {}};
    safe.positions.push_back(position_in(pick(1), 'L', 'V', 300, 600));
    if (SamplePosition below; long_below_its_stop(list, safe, below)) safe.positions.push_back(below);
    if (SamplePosition gained; short_that_gained(list, safe, gained)) safe.positions.push_back(gained);
    SamplePosition covered = position_in(pick(7), 'S', 'F', 80, 300);
    covered.stop = std::floor(covered.current * 0.97 * 8) / 8;  // the price has risen above it
    safe.positions.push_back(covered);
    // A pair: long one bank, short a smaller amount of another.
    SamplePosition pair_long = position_in(pick(10), 'L', 'F', 130, 500);
    SamplePosition pair_short = position_in(pick(11), 'S', 'F', 130, 100);
    pair_short.quantity = lots_worth(0.6 * pair_long.quantity * pair_long.entry, pair_short.entry);
    safe.positions.push_back(combined_of(pair_long, pair_short, 'O'));
    number(safe);

    SampleAccount options{"OPTN", "Options & Hedges", "Corliss Discount Clearing", 85, 50, 15, {}};
    SamplePosition option;
    if (!world.options.empty() && option_in(world, world.options.front().underlying, true, 40, 5, option))
        options.positions.push_back(option);
    if (option_in(world, "SPX", false, 25, 3, option)) options.positions.push_back(option);
    options.positions.push_back(position_in(pick(2), 'S', 'V', 45, 300));
    if (const SampleTicker* stock = find(world, "CLDW"); stock && stock->bars.size() > 200) {
        SamplePosition shares = position_in(*stock, 'L', 'F', 50, 500);
        if (SamplePosition calls; option_in(world, stock->symbol, true, 50, 5, calls)) {
            calls.kind = 'S';
            options.positions.push_back(combined_of(shares, calls, 'B'));
        }
    }
    number(options);

    world.accounts = {grow, safe, options};
    // Each account's tickers also make a portfolio group, "$" and the account id.
    for (const auto& a : world.accounts) {
        std::vector<std::string> members;
        std::set<std::string> seen;
        for (const auto& p : a.positions)
            for (const auto& t : p.tranches.empty() ? std::vector<SamplePosition>{p} : p.tranches)
                if (find(world, t.ticker) && seen.insert(t.ticker).second) members.push_back(t.ticker);
        if (!members.empty())
            world.groups.push_back(
                sample_group_of(world, ("$" + a.id).c_str(), (a.name + " Holdings").c_str(), 'P', members));
    }
    // The tag list: a handful of tickers worth watching.
    world.tags.clear();
    for (size_t i = 0; i < list.size() && world.tags.size() < 6; i += 5) world.tags.push_back(list[i]->symbol);
}
