// Industry groups of the tickers and sectors made of groups, each with its own price series.
#include <algorithm>
#include <map>

#include "tools/sample/price_walk.h"
#include "tools/sample/sample.h"

namespace {

// Gives each industry group and sector a price series averaged from its members. sample_group_of
// does the averaging for any list of symbols, and sample_accounts uses it too. sample_groups
// builds the industry groups first, because the sectors find their members' bars in world.groups.
// It also empties world.groups at the start, so it has to run before sample_accounts adds its
// portfolio groups.
struct GroupName {
    const char* symbol;
    const char* name;
};
// The symbols must match the group codes of the tickers; a ticker with another code joins no
// group.
constexpr GroupName industry_groups[] = {
    {"TECH", "Computers & Software"}, {"ENRG", "Oil, Gas & Utilities"},    {"HLTH", "Health Care & Drugs"},
    {"FINL", "Banks & Insurance"},    {"CONS", "Stores & Consumer Goods"}, {"INDL", "Machinery & Metals"},
};
struct SectorName {
    const char* symbol;
    const char* name;
    std::vector<std::string> groups;
};

// The bars of a member symbol, whether ticker or group.
const std::vector<SampleBar>* bars_of(const SampleWorld& world, const std::string& symbol) {
    // Tickers come first, so a ticker hides a group of the same symbol. The pointer returned is
    // good only until the world's tickers or groups change.
    for (const auto& t : world.tickers)
        if (t.symbol == symbol) return &t.bars;
    for (const auto& g : world.groups)
        if (g.symbol == symbol) return &g.bars;
    return nullptr;
}

}  // namespace

// Every member counts equally, whatever its price, as each price is divided by the member's first
// close. With first closes of 20 and 50 and closes of 22 and 45 today, the sum is 1.1 + 0.9 and
// the group closes at 100 * 2.0 / 2 = 100. Volumes are simply added up.
SampleGroup sample_group_of(const SampleWorld& world, const char* symbol, const char* name, char type,
                            const std::vector<std::string>& members) {
    SampleGroup group;
    group.symbol = symbol;
    group.name = name;
    group.type = type;
    group.members = members;
    struct Member {
        const std::vector<SampleBar>* bars;
        size_t next = 0;
        double base = 0;
    };
    std::vector<Member> list;
    // A member without bars stays in group.members but has no part in the series.
    for (const auto& m : members)
        if (const auto* bars = bars_of(world, m); bars && !bars->empty())
            list.push_back({bars, 0, bars->front().close});
    for (DayNumber day : world.days) {
        SampleBar bar;
        int count = 0;
        // Each member's position only moves forward, which relies on days and bars both being in
        // rising order.
        for (auto& m : list) {
            while (m.next < m.bars->size() && (*m.bars)[m.next].day < day) ++m.next;
            // A member with no bar on this day is left out, and count divides by those that have
            // one.
            if (m.next >= m.bars->size() || (*m.bars)[m.next].day != day) continue;
            const SampleBar& b = (*m.bars)[m.next];
            bar.open += b.open / m.base;
            bar.high += b.high / m.base;
            bar.low += b.low / m.base;
            bar.close += b.close / m.base;
            bar.volume += b.volume;
            ++count;
        }
        // A day on which no member traded gets no bar, so the series can be shorter than
        // world.days.
        if (count == 0) continue;
        bar.day = day;
        bar.open = round_to_storage(100 * bar.open / count, 'D');
        bar.high = round_to_storage(100 * bar.high / count, 'D');
        bar.low = round_to_storage(100 * bar.low / count, 'D');
        bar.close = round_to_storage(100 * bar.close / count, 'D');
        group.bars.push_back(bar);
    }
    return group;
}

void sample_groups(SampleWorld& world) {
    world.groups.clear();
    std::map<std::string, std::vector<std::string>> members;
    for (auto& t : world.tickers) members[t.group].push_back(t.symbol);
    for (const auto& g : industry_groups) {
        // A group file holds fifty members at most.
        auto& list = members[g.symbol];
        // Cut before the averaging, so that the series and the stored members agree.
        if (list.size() > 50) list.resize(50);
        if (!list.empty()) world.groups.push_back(sample_group_of(world, g.symbol, g.name, 'G', list));
    }
    const SectorName sectors[] = {
        {"CYCL", "Cyclical Sector", {"ENRG", "INDL", "CONS"}},
        {"GRWT", "Growth Sector", {"TECH", "HLTH"}},
    };
    for (const auto& s : sectors) {
        std::vector<std::string> list;
        // A group that got no tickers was never added, so the sector goes on without it.
        for (const auto& g : s.groups)
            if (bars_of(world, g)) list.push_back(g);
        if (!list.empty()) world.groups.push_back(sample_group_of(world, s.symbol, s.name, 'S', list));
    }
}
