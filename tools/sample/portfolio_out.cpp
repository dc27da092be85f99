// The account list ACCLIST and each account's positions in PFT<account>, valued on the market date the way the
// portfolio values them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "tools/sample/sample.h"

namespace {

// The account list and the accounts take turns in this one slot, so each must be closed before the
// next is opened.
constexpr int slot = 0;

// The width is the distance to the next field's offset. Longer text is cut to it, and clearing one
// byte more keeps the field terminated.
void put(ListFields& fields, int field, const std::string& text) {
    const int width = account_list.offsets[field + 1] - account_list.offsets[field];
    std::memset(fields[field], 0, width + 1);
    std::memcpy(fields[field], text.data(), std::min<size_t>(text.size(), width));
}

int write_account_list(const SampleWorld& world) {
    char name[60];
    std::snprintf(name, sizeof name, "%sACCLIST", settings.pftmgr_path);
    // Return values differ here: isam_execute() gives 0 for a successful open, while
    // list_execute() must give more than 0 for a successful store.
    if (isam_execute(slot, 0, 'O', name, 0, nullptr, nullptr, nullptr, account_list.record_length) != 0) return 1;
    int failed = 0;
    for (const auto& a : world.accounts) {
        ListFields f(account_list);
        char percent[3][8];
        // Padded to three digits, so 7 is stored as 007.
        std::snprintf(percent[0], sizeof percent[0], "%03d", a.factor);
        std::snprintf(percent[1], sizeof percent[1], "%03d", a.share);
        std::snprintf(percent[2], sizeof percent[2], "%03d", a.threshold);
        put(f, 1, a.id);
        put(f, 2, a.name);
        put(f, 3, a.broker);
        for (int i = 0; i < 3; ++i) put(f, 4 + i, percent[i]);
        char key[60];
        std::snprintf(key, sizeof key, "%s", a.id.c_str());
        // A failed store is only remembered, so that the loop still reaches the close below and
        // frees the slot.
        if (list_execute(slot, account_list, 'S', key, f) <= 0) failed = 1;
    }
    char none[60] = "";
    isam_execute(slot, 0, 'C', none, 0, nullptr, nullptr, nullptr, account_list.record_length);
    return failed;
}

// The record of a position as bought: its numbers before the valuation fills in stop, action and profit.
void fill_record(char* r, const SamplePosition& p, const SampleWorld& world) {
    // Whatever isn't set below stays zero until the valuation.
    std::memset(r, 0, position_record::buffer_size);
    using namespace position_record;
    rec_put_int16(r, number, p.number);
    // p.opened is an index into world.days, not a date; one past the end is taken as the last day.
    rec_put_int16(r, opened, world.days[std::min<size_t>(p.opened, world.days.size() - 1)]);
    r[kind] = p.kind;
    r[issue] = p.issue;
    r[stop_type] = p.stop_type;
    // At most eight characters and the terminator. The ticker has to be in the record before the
    // letters are looked up, since that call gets nothing but the record.
    std::snprintf(r + ticker, 9, "%s", p.ticker.c_str());
    // The letters come from the ticker's price file; an option has none, and its contract is a hundred shares.
    pft_ticker_letters(r);
    rec_put_int16(r, multiplier, p.multiplier);
    rec_put_int16(r, quantity, p.quantity);
    const double value = p.quantity * p.multiplier * p.entry;
    set_position_double(r, entry_price, p.entry);
    // A flat 25 plus 0.1% of the value, rounded to cents: two contracts at 3.50 with a multiplier
    // of 100 are worth 700 and cost 25.70 in commission.
    set_position_double(r, commission, std::floor((25 + value * 0.001) * 100 + 0.5) / 100);
    set_position_double(r, cost, value);
    set_position_double(r, current, p.current);
    set_position_double(r, highest, p.highest);
    set_position_double(r, lowest, p.lowest);
    set_position_double(r, stop, p.stop);
    set_position_double(r, second_stop, p.second_stop);
    rec_put_int16(r, valued, world.market_date);
}

int store(char* key, char* record) {
    return pft_store_position(slot, key, record) > 0 ? 0 : 1;
}

int write_position(const SamplePosition& p, const AccountInfo& info, const SampleWorld& world) {
    char key[60];
    char record[position_record::buffer_size];
    fill_record(record, p, world);
    if (p.kind != 'P') {
        // The key is the number in four digits and a letter for the type of record, so position 12
        // starts with 0012.
        std::snprintf(key, sizeof key, "%04d%c", p.number, position_key::single);
        if (store(key, record)) return 1;
    } else {
        // The tranches and the summary go in first, since the combined position is valued from them.
        char tranches[4][position_record::buffer_size] = {};
        // The array has room for four tranches. Further ones are left out, and unused places stay
        // zero.
        for (size_t i = 0; i < p.tranches.size() && i < 4; ++i) {
            SamplePosition t = p.tranches[i];
            // Tranches take the number of their position, whatever their own says. t is a copy, so
            // the world keeps its values.
            t.number = p.number;
            fill_record(tranches[i], t, world);
        }
        char summary[position_record::buffer_size];
        SamplePosition s = p;
        s.kind = 'L';
        s.issue = 'X';  // what marks a combination's summary in the reports
        // With a quantity of 1, fill_record() works out the summary's cost and commission for a
        // single unit of the combination.
        s.quantity = 1;
        fill_record(summary, s, world);
        std::snprintf(key, sizeof key, "%04d%c", p.number, position_key::combined);
        if (pft_store_position_tranches(slot, key, tranches, summary) <= 0) return 1;
        if (store(key, record)) return 1;
    }
    // The valuation changes the record in memory, so it is stored a second time under the same key
    // to replace the unvalued one.
    pft_evaluate_position(record, info, slot);
    return store(key, record);
}

}  // namespace

// The price files must be written first, because fill_record() takes the ticker letters from them.
int sample_write_portfolio(SampleWorld& world) {
    if (world.accounts.empty()) return 0;
    if (write_account_list(world)) return 1;
    for (const auto& a : world.accounts) {
        AccountInfo info{};
        if (!pft_open_account(slot, a.id.c_str(), info)) return 1;
        int failed = 0;
        for (const auto& p : a.positions)
            if (!failed) failed = write_position(p, info, world);
        // After a failure the remaining positions are skipped, but the account is still closed
        // before the error is returned.
        pft_close_account(slot);
        if (failed) return 1;
    }
    return 0;
}
