// The field lists and index keys of the report database.
#include "modules/pftreports/report_layout.h"

#include <algorithm>

#include "modules/pftreports/pftreports.h"

namespace report_layout {

namespace {

// Keeps the column lists of the account, transaction and summary tables as constants and hands
// them out as writable spans. Each accessor owns one static buffer and refills it from its
// constant list, so a second call to the same accessor overwrites what an earlier span shows. The
// index keys are built from the same column names, so renaming a column means changing its key
// expressions as well.
constexpr DbFieldSpec account_list[] = {
    {"ACCOUNT", 'C', 5, 0, 0},   {"NAME", 'C', 20, 0, 0},    {"BROKER", 'C', 20, 0, 0},
    {"TOT_COST", 'N', 12, 2, 0}, {"TOT_PFT", 'N', 12, 2, 0},
};

constexpr DbFieldSpec transaction_list[] = {
    {"TRX_ACCT", 'C', 5, 0, 0}, {"TRANS", 'C', 5, 0, 0},     {"TICKER", 'C', 8, 0, 0},   {"OWNER", 'C', 8, 0, 0},
    {"ISSUE", 'C', 1, 0, 0},    {"TDATE", 'C', 8, 0, 0},     {"B_S", 'C', 1, 0, 0},      {"QTY", 'N', 5, 0, 0},
    {"TPRICE", 'N', 12, 4, 0},  {"CU_PRICE", 'N', 12, 4, 0}, {"STOP_PR", 'N', 12, 4, 0}, {"DSP_TYPE", 'C', 1, 0, 0},
    {"COST", 'N', 12, 2, 0},    {"PROFIT", 'N', 12, 2, 0},   {"ROI", 'N', 6, 0, 0},      {"AROI", 'N', 6, 0, 0},
    {"STP_TYPE", 'C', 1, 0, 0}, {"SELL", 'C', 1, 0, 0},      {"ACTION", 'C', 2, 0, 0},
};

constexpr DbFieldSpec summary_list[] = {
    {"RPT_DATE", 'D', 8, 0, 0},
    {"INTRADAY", 'L', 1, 0, 0},
    {"PFT_COST", 'N', 14, 2, 0},
    {"PFT_PFT", 'N', 14, 2, 0},
};

// Both arrays share N, so a buffer whose size differs from its list does not compile. The span
// points into the caller's buffer, which must be static to outlive the accessor.
template <size_t N>
std::span<DbFieldSpec> fresh(const DbFieldSpec (&list)[N], DbFieldSpec (&copy)[N]) {
    std::copy(std::begin(list), std::end(list), std::begin(copy));
    return copy;
}

}  // namespace

std::span<DbFieldSpec> account_fields() {
    static DbFieldSpec copy[std::size(account_list)];
    return fresh(account_list, copy);
}

std::span<DbFieldSpec> transaction_fields() {
    static DbFieldSpec copy[std::size(transaction_list)];
    return fresh(transaction_list, copy);
}

std::span<DbFieldSpec> summary_fields() {
    static DbFieldSpec copy[std::size(summary_list)];
    return fresh(summary_list, copy);
}

// TRX_ACCT+TRANS makes a key of 5 + 5 = 10 characters, so an account id of 5 covers just its
// leading part.
const IndexSpec indexes[5] = {
    {report_file::account_index, "ACCOUNT", 1},          {report_file::transaction_index, "TRX_ACCT+TRANS", 0},
    {report_file::sell_index, "SELL+TRX_ACCT+TRANS", 0}, {report_file::owner_index, "OWNER+TRX_ACCT+TICKER", 1},
    {report_file::ticker_index, "TICKER+TRX_ACCT", 1},
};

}  // namespace report_layout
