// The field lists of the report tables as they are created, and the keys of their indexes.
#pragma once

#include <span>

#include "platform/dbase/dbase.h"

namespace report_layout {

// Fresh copies each call: the engine fills in the offsets.
std::span<DbFieldSpec> account_fields();
std::span<DbFieldSpec> transaction_fields();
std::span<DbFieldSpec> summary_fields();

struct IndexSpec {
    int kind;  // report_file
    const char* expression;
    int unique;
};
// On KRNPFTH.DBF the first; the others on KRNPFTX.DBF.
extern const IndexSpec indexes[5];

constexpr int account_width = 5;  // ACCOUNT and TRX_ACCT
constexpr int ticker_width = 8;   // TICKER and OWNER

}  // namespace report_layout
