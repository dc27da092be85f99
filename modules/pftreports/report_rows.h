// The classes of a transaction row and the walks that gather rows into account groups.
#pragma once

#include <string>
#include <vector>

#include "modules/pftreports/report_view.h"

// What a transaction row stands for, by its kind letter and the tranche character of its key.
enum class RowClass { single, combined, summary, tranche };
RowClass row_class();  // of the current transaction row

// The record number of the next or the previous transaction row of the same account as the row of the record, in
// the selected order of the selected table; -1 at either end of the table or at a row of another account.
int32_t pft_next_account_row(int32_t record);
int32_t pft_prev_account_row(int32_t record);

// Every account in account order with its rows (an account without rows has none).
std::vector<AccountGroup> status_groups(int account_table, int transaction_table);
// The accounts with sell rows, from the first sell row on (pft_seek_first_sell must have found it).
std::vector<AccountGroup> sell_groups(int account_table, int transaction_table);

// Seeks the account id in the account table: its record number when the id is found as it stands, else -1.
int32_t find_account_record(int account_table, const std::string& id);
// The key text of a symbol or an account id in an index: blank padded to the field's width, so that it matches
// only itself.
std::string key_of(const std::string& text, int width);

// The entry that the Status and Stop Loss reports share: the summary row, the account index and the report's
// transaction index, then the printout (not interactive) or the screen, and a new database when the screen asked
// for one (the code is passed to the generation).
int run_account_report(int interactive, int account_table, int transaction_table, int16_t* regenerated,
                       int transaction_index, int code,
                       int (*browse)(int, int, const std::string&, double, double, bool&),
                       int (*print)(int, int, const std::string&, double, double));
