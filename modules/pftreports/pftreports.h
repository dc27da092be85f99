// PFTRPTS: the portfolio report database built from the account list and the position files, and the Portfolio
// Status, Stop Loss and Ownership reports read from it, on the screen or printed, alone or within a report bundle.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dbase/dbase.h"

// The files of the report database, by kind, in the report path.
namespace report_file {
constexpr int accounts = 0, transactions = 1, summary = 2, account_index = 3, transaction_index = 4, sell_index = 5,
              owner_index = 6, ticker_index = 7;
}
// The report path and the file name of the kind; another kind gives the path alone.
std::string pft_report_file_name(int kind);

// The fields of the three tables, looked up once after a table is opened or created.
struct AccountFields {
    DbFieldRef account, name, broker, tot_cost, tot_pft;
};
struct TransactionFields {
    DbFieldRef trx_acct, trans, ticker, owner, issue, tdate, b_s, qty, tprice, cu_price, stop_pr, dsp_type, cost,
        profit, roi, aroi, stp_type, sell, action;
};
struct SummaryFields {
    DbFieldRef rpt_date, intraday, pft_cost, pft_pft;
};
struct ReportFields {
    AccountFields account{};
    TransactionFields trx{};
    SummaryFields summary{};
};
extern ReportFields report_fields;

void pft_bind_account_fields();
void pft_bind_transaction_fields();
void pft_bind_summary_fields();

// 0 both tables open with rows and their fields bound; 1 the database is missing or empty; else a failure.
int pft_open_report_tables(int* account_table, int* transaction_table);
// The summary row: 0 with the report date (in the user's date order) and the portfolio totals; 1 when CPFT.DBF is
// missing, does not open or has no row (an empty one is deleted, so that the next run regenerates).
int pft_read_report_summary(std::string& report_date, double& cost, double& profit);
// 0, or -1 after the file-open window of the first table that could not be created.
int pft_create_report_tables(int* account_table, int* transaction_table, int* summary_table);

// Generation ----------------------------------------------------------------------------------------------------

// Rebuilds the whole database and its five indexes: 0 built, 3 no positions, other values a failure. Any result
// but 0 deletes CPFT.DBF. Every table is closed on return.
int pft_generate_reports(int function_code);
// 0, or 1 when the account list is missing or empty, Esc was pressed or a row could not be written.
int pft_fill_report_tables(int account_table, int transaction_table, int summary_table);
void pft_show_generation_window();
void pft_generation_next_line(int* row);
// 0, or the first failure.
int pft_build_report_indexes();

// Reports -------------------------------------------------------------------------------------------------------

// The three reports. interactive 1 shows the screen, 0 prints at once; regenerated is set when the user asked
// for a new database with G (which then is built).
int pft_status_report(int interactive, int account_table, int transaction_table, int16_t* regenerated);
int pft_stop_loss_report(int interactive, int account_table, int transaction_table, int16_t* regenerated);
int pft_ownership_report(int account_table, int transaction_table);
// Both tables at their first row: 1 when either is empty, 0, or a failure.
int pft_tables_at_top(int account_table, int transaction_table);
// The first account with a sell row: 0 found (both tables on it), 1 nothing to report, or a failure.
int pft_seek_first_sell(int account_table, int transaction_table);

// The module ----------------------------------------------------------------------------------------------------

// The next report of a bundle: 849 when the flag line selects Portfolio Status and none came yet, then 850 for
// Stop Loss; -1 at the end.
int pft_next_bundle_report(int16_t* state, const char* flags);

// The programs to start at the end of a run, in order: each is tried only when the one before could not start.
struct ChainStep {
    std::string program;
    std::string arguments;
};
struct ChainPlan {
    ChainStep steps[2];
    int count = 0;
};
ChainPlan pft_chain_plan(const char* mode, long code, const char* flags, bool regenerated, int result);

// The module's main routine; ends with exit status 0.
[[noreturn]] void pft_reports_main(int argc, char** argv);
