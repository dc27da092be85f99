// Transaction rows by class, and the account groups that the Status and Stop Loss reports show and print.
#include "modules/pftreports/report_rows.h"

#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_layout.h"

// Classifies the current transaction row and gathers record numbers into account groups by walking
// the tables in index order. The functions work on the engine's selected table and current record,
// so the selection and order matter before a call, and a walk leaves the position moved.
// status_groups starts from the accounts and looks up their rows, while sell_groups starts from
// the rows and looks up their accounts. The groups carry record numbers only, so their users go to
// each record again to read it.
RowClass row_class() {
    const auto& t = report_fields.trx;
    const char kind = field_text(t.b_s)[0];
    if (kind == 'P') return RowClass::combined;
    if (kind == 'X') return RowClass::summary;
    const std::string key = field_text(t.trans);
    // TRANS is 5 wide, so index 4 is its last character: "0012*" is a tranche and "00120" a single
    // row.
    if (key.size() > 4 && key[4] == '*') return RowClass::tranche;
    return RowClass::single;
}

std::string key_of(const std::string& text, int width) {
    // Cuts a longer text and pads a shorter one: "AB" at width 5 becomes "AB" and three blanks.
    std::string key = text.substr(0, static_cast<size_t>(width));
    key.resize(static_cast<size_t>(width), ' ');
    return key;
}

int32_t find_account_record(int account_table, const std::string& id) {
    const int previous = dbf_select(account_table);
    int32_t record = -1;
    if (dbf_seek(key_of(id, report_layout::account_width)) == 0 &&
        field_text(report_fields.account.account) == key_of(id, report_layout::account_width))
        record = dbf_recno();
    // sell_groups relies on this: it goes on skipping through the transactions right after the
    // lookup.
    if (previous >= 0) dbf_select(previous);
    return record;
}

namespace {

int32_t neighbour_account_row(int32_t record, int step) {
    if (dbf_go(record) != 0) return -1;
    // The id has to be read before the skip, because row_account reads whichever row is current.
    const std::string id = row_account();
    if (dbf_skip(step) != 0 || dbf_eof() || dbf_bof()) return -1;
    return row_account() == id ? dbf_recno() : -1;
}

}  // namespace

int32_t pft_next_account_row(int32_t record) {
    return neighbour_account_row(record, 1);
}

int32_t pft_prev_account_row(int32_t record) {
    return neighbour_account_row(record, -1);
}

std::vector<AccountGroup> status_groups(int account_table, int transaction_table) {
    std::vector<AccountGroup> groups;
    dbf_select(account_table);
    if (dbf_top() != 0) return groups;
    // walk_limit counts the selected table, here the accounts; the inner loop calls it with the
    // transactions selected.
    for (int32_t limit = walk_limit(); limit > 0; --limit) {
        dbf_select(account_table);
        AccountGroup group;
        group.account_record = dbf_recno();
        const std::string id = field_text(report_fields.account.account);
        dbf_select(transaction_table);
        const int found = dbf_seek(id);
        // Both seek results go on to the id comparison, which decides whether the account has
        // rows. An account without rows still gets a group, with an empty list.
        if ((found == 0 || found == 1) && !dbf_eof() && row_account() == id) {
            int32_t row = dbf_recno();
            for (int32_t rows = walk_limit(); rows > 0 && row >= 0; --rows) {
                group.rows.push_back(row);
                row = pft_next_account_row(row);
            }
        }
        groups.push_back(std::move(group));
        dbf_select(account_table);
        // Returns to the account's own record, so that the skip moves on from there.
        dbf_go(groups.back().account_record);
        if (dbf_skip(1) != 0 || dbf_eof()) break;
    }
    return groups;
}

std::vector<AccountGroup> sell_groups(int account_table, int transaction_table) {
    std::vector<AccountGroup> groups;
    const auto& t = report_fields.trx;
    dbf_select(transaction_table);
    std::string current;
    for (int32_t limit = walk_limit(); limit > 0 && !dbf_eof() && field_text(t.sell) == "X"; --limit) {
        const std::string id = row_account();
        // A group starts whenever the id changes, so an account's rows must be adjacent, as the
        // order SELL+TRX_ACCT+TRANS keeps them.
        if (groups.empty() || id != current) {
            const int32_t record = find_account_record(account_table, id);
            // An id without an account record ends the walk, and the groups gathered so far are
            // returned.
            if (record < 0) break;
            groups.push_back(AccountGroup{.account_record = record, .rows = {}});
            current = id;
        }
        groups.back().rows.push_back(dbf_recno());
        if (dbf_skip(1) != 0) break;
    }
    return groups;
}
