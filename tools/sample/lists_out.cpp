// The ticker list and the group/sector list, stored through the keyed file manager.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "tools/sample/sample.h"

namespace {

// A field's text, cut to the field's width; the rest of the buffer stays zero.
void put(ListFields& fields, const ListLayout& layout, int field, const std::string& text) {
    // The width is the distance to the next field's offset, so the layout needs an offset after
    // its last field too.
    const int width = layout.offsets[field + 1] - layout.offsets[field];
    // Clearing one byte more than the width keeps a zero behind a text that fills the whole field.
    std::memset(fields[field], 0, width + 1);
    std::memcpy(fields[field], text.data(), std::min<size_t>(text.size(), width));
}

// Opens a list in slot 0 of the folder; 0 when it opened.
int open_list(const char* folder, const char* name, const ListLayout& layout) {
    char path[60];
    std::snprintf(path, sizeof path, "%s%s", folder, name);
    return isam_execute(0, 0, 'O', path, 0, nullptr, nullptr, nullptr, layout.record_length);
}

void close_list() {
    char none[60] = "";
    isam_execute(0, 0, 'C', none, 0, nullptr, nullptr, nullptr, 0);
}

// Turns the list manager's result round: above 0 is success there, while this returns 0 for
// success and 1 for failure.
int store(const ListLayout& layout, ListFields& fields, const std::string& symbol) {
    char key[60];
    std::snprintf(key, sizeof key, "%s", symbol.c_str());
    return list_execute(0, layout, 'S', key, fields) > 0 ? 0 : 1;
}

int store_ticker(const SampleTicker& t) {
    ListFields f(ticker_list);
    using namespace ticker_list_field;
    put(f, ticker_list, symbol, t.symbol);
    put(f, ticker_list, name, t.name);
    // The one-letter codes are wrapped in a string of length 1, as put takes only strings.
    put(f, ticker_list, security_type, std::string(1, t.security_type));
    put(f, ticker_list, storage, std::string(1, t.storage));
    put(f, ticker_list, display, std::string(1, t.display));
    put(f, ticker_list, option_flag, std::string(1, t.option_flag));
    put(f, ticker_list, status, std::string(1, t.status));
    put(f, ticker_list, option_code, t.option_code);
    if (t.option_flag == 'Y') {
        // A yearly dividend in currency units and the model volatility in percent, for the option valuation.
        put(f, ticker_list, dividend, "0.60");
        put(f, ticker_list, volatility, "32");
    }
    return store(ticker_list, f, t.symbol);
}

// The members share one field, a row of slots of member_width bytes with no separators, so put
// cannot fill it. Member i starts at member_width * i.
int store_group(const SampleGroup& g) {
    ListFields f(group_list);
    using namespace group_list_field;
    put(f, group_list, symbol, g.symbol);
    put(f, group_list, name, g.name);
    put(f, group_list, type, std::string(1, g.type));
    // Zeroes the slots that stay unused and the tail of each symbol shorter than its slot.
    std::memset(f[members], 0, member_width * member_count + 1);
    // Members beyond member_count are dropped, and a symbol longer than its slot is cut so that it
    // cannot run into the next.
    for (size_t i = 0; i < g.members.size() && i < member_count; ++i)
        std::memcpy(f[members] + member_width * i, g.members[i].data(),
                    std::min<size_t>(g.members[i].size(), member_width));
    return store(group_list, f, g.symbol);
}

}  // namespace

// Writes the ticker list, then the group list, and returns 0 only when both succeed. The portfolio
// groups come from sample_accounts, so it must have run for them to be listed.
int sample_write_lists(const SampleWorld& world) {
    if (open_list(settings.ticker_path, "TICLIST", ticker_list) != 0) return 1;
    int failed = 0;
    // After the first failure the || skips the remaining stores, but the loops still end normally
    // and the list is closed.
    for (const auto& t : world.indexes) failed = failed || store_ticker(t);
    for (const auto& t : world.tickers) failed = failed || store_ticker(t);
    // Both lists use slot 0, so this one is closed before the next is opened, and before a failure
    // returns.
    close_list();
    if (failed) return 1;
    if (open_list(settings.group_path, "GRPLIST", group_list) != 0) return 1;
    // A group without a price series is not listed.
    for (const auto& g : world.groups)
        if (!g.bars.empty()) failed = failed || store_group(g);
    close_list();
    return failed;
}
