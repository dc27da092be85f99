// The option position lists <underlying>OPT in the option path: for each underlying whose options the accounts
// hold, a record of each series held, keyed by the option symbol, stored through the keyed file manager.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/dates/calendar.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/prices/price_text.h"
#include "tools/sample/sample.h"

namespace {

constexpr int slot = 0;

// The fields of a record, by number.
namespace option_position_field {
constexpr int symbol = 1, root = 2, underlying = 3, strike = 4, contract_size = 5, call_or_put = 6, contracts = 7,
              expiry = 8, opened = 9, account = 10;
}

// One series held: where it is quoted and how many contracts the accounts hold of it, negative when written.
struct HeldSeries {
    const SampleOptionFile* file = nullptr;
    const SampleOptionSeries* series = nullptr;
    int contracts = 0;
    DayNumber opened = 0;
    std::string account;
};

// The option file and series of an option symbol; false when no option file quotes it.
bool series_of(const SampleWorld& world, const std::string& symbol, HeldSeries& out) {
    for (const auto& f : world.options)
        for (const auto& s : f.series)
            if (s.symbol == symbol) {
                out.file = &f;
                out.series = &s;
                return true;
            }
    return false;
}

void put(ListFields& fields, int field, const std::string& text) {
    const int width = option_position_list.offsets[field + 1] - option_position_list.offsets[field];
    std::memset(fields[field], 0, width + 1);
    std::memcpy(fields[field], text.data(), std::min<size_t>(text.size(), width));
}

// The option positions of every account, single ones and tranches, by underlying and then by option symbol. A
// series held twice is one record: its contracts add up, and the first holder's day and account stay.
std::map<std::string, std::map<std::string, HeldSeries>> held_series(const SampleWorld& world) {
    std::map<std::string, std::map<std::string, HeldSeries>> held;
    for (const auto& a : world.accounts)
        for (const auto& p : a.positions)
            for (const auto& t : p.tranches.empty() ? std::vector<SamplePosition>{p} : p.tranches) {
                HeldSeries h;
                if ((t.issue != 'E' && t.issue != 'I') || !series_of(world, t.ticker, h)) continue;
                const int contracts = t.kind == 'S' ? -t.quantity : t.quantity;
                auto [at, added] = held[h.file->underlying].try_emplace(t.ticker, h);
                if (added) {
                    at->second.opened = world.days[std::min<size_t>(t.opened, world.days.size() - 1)];
                    at->second.account = a.id;
                }
                at->second.contracts += contracts;
            }
    return held;
}

int store(const std::string& symbol, const HeldSeries& h) {
    ListFields f(option_position_list);
    using namespace option_position_field;
    char text[24];
    put(f, option_position_field::symbol, symbol);
    put(f, root, h.file->root);
    put(f, underlying, h.file->underlying);
    // Strikes in fractions: whole above 25, in halves below, so they fit the field's six characters.
    put(f, strike, tick_format_price(h.series->strike, "F", text));
    put(f, contract_size, "100");
    put(f, call_or_put, h.series->call ? "C" : "P");
    std::snprintf(text, sizeof text, "%d", h.contracts);
    put(f, contracts, text);
    put(f, expiry, date_to_text(h.series->expiry));
    put(f, opened, date_to_text(h.opened));
    put(f, account, h.account);
    char key[60];
    std::snprintf(key, sizeof key, "%s", symbol.c_str());
    return list_execute(slot, option_position_list, 'S', key, f) > 0 ? 0 : 1;
}

}  // namespace

int sample_write_option_positions(const SampleWorld& world) {
    for (const auto& [underlying, series] : held_series(world)) {
        char name[60];
        std::snprintf(name, sizeof name, "%s%sOPT", settings.option_path, underlying.c_str());
        if (isam_execute(slot, 0, 'O', name, 0, nullptr, nullptr, nullptr, option_position_list.record_length) != 0)
            return 1;
        int failed = 0;
        for (const auto& [symbol, h] : series) failed = failed || store(symbol, h);
        char none[60] = "";
        isam_execute(slot, 0, 'C', none, 0, nullptr, nullptr, nullptr, option_position_list.record_length);
        if (failed) return 1;
    }
    return 0;
}
