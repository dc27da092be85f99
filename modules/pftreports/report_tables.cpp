// The three tables of the report database: their names, field lists and field references, and the checks that
// open them for a report.
#include <cstring>
#include <span>
#include <string>

#include "common/bundle/bundle.h"
#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/settings/settings.h"
#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_layout.h"
#include "platform/dos/files.h"

// Builds the paths of the report files and opens, reads and creates the three tables of the report
// database. The bind functions store the field references in this one shared object, through which
// the report code reads the current account and transaction rows. Each table is bound right after
// it is opened or created, before another one becomes current. Opening the report tables gives 0
// when both hold rows, and after any other result all tables are closed again.
ReportFields report_fields;

namespace {

// A kind is a position in this list, so 0 gives KRNPFTH.DBF and 7 gives KRNPFTT.NDX. Reordering
// the entries changes which file a report_file constant stands for.
constexpr const char* file_names[] = {"KRNPFTH.DBF", "KRNPFTX.DBF", "CPFT.DBF",    "KRNPFTH.NDX",
                                      "KRNPFTX.NDX", "KRNPFTS.NDX", "KRNPFTO.NDX", "KRNPFTT.NDX"};

// Takes only a column name, so the table that owns the column must be the current one.
DbFieldRef bind(const char* name) {
    return dbf_field_ref(name);
}

// Opens a table that must hold rows: 0 at its top, 1 missing or empty, else the failure.
int open_with_rows(int kind, int* table) {
    const std::string path = pft_report_file_name(kind);
    if (!dos_file_exists(path)) return 1;
    *table = dbf_open(path);
    if (file_check_table_open(*table, path.c_str())) return -1;
    const int top = dbf_top();
    // A top result of 3 means a table without rows. It becomes 1, the same answer as for a file
    // that does not exist, so callers treat both as no report.
    if (top == 3) return 1;
    return top;
}

}  // namespace

std::string pft_report_file_name(int kind) {
    std::string path = settings.report_path;
    // No separator is put between path and name, so the setting has to end with one. A kind
    // outside 0 to 7 gives the bare path.
    if (kind >= 0 && kind <= 7) path += file_names[kind];
    return path;
}

void pft_bind_account_fields() {
    // The references fill the members by position, so this order must follow their declaration.
    report_fields.account = {bind("ACCOUNT"), bind("NAME"), bind("BROKER"), bind("TOT_COST"), bind("TOT_PFT")};
}

void pft_bind_transaction_fields() {
    auto& t = report_fields.trx;
    t.trx_acct = bind("TRX_ACCT");
    t.trans = bind("TRANS");
    t.ticker = bind("TICKER");
    t.owner = bind("OWNER");
    t.issue = bind("ISSUE");
    t.tdate = bind("TDATE");
    t.b_s = bind("B_S");
    t.qty = bind("QTY");
    t.tprice = bind("TPRICE");
    t.cu_price = bind("CU_PRICE");
    t.stop_pr = bind("STOP_PR");
    t.dsp_type = bind("DSP_TYPE");
    t.cost = bind("COST");
    t.profit = bind("PROFIT");
    t.roi = bind("ROI");
    t.aroi = bind("AROI");
    t.stp_type = bind("STP_TYPE");
    t.sell = bind("SELL");
    t.action = bind("ACTION");
}

void pft_bind_summary_fields() {
    report_fields.summary = {bind("RPT_DATE"), bind("INTRADAY"), bind("PFT_COST"), bind("PFT_PFT")};
}

int pft_open_report_tables(int* account_table, int* transaction_table) {
    dbf_close_all();
    // The summary is only tested for existence here; pft_read_report_summary opens it and reads
    // its values.
    if (!dos_file_exists(pft_report_file_name(report_file::summary))) return 1;
    int result = open_with_rows(report_file::accounts, account_table);
    if (result == 0) {
        pft_bind_account_fields();
        result = open_with_rows(report_file::transactions, transaction_table);
        if (result == 0) pft_bind_transaction_fields();
    }
    if (result != 0) dbf_close_all();
    return result;
}

// Returns 1 when there is no summary to read, and the three output arguments are then left as they
// were.
int pft_read_report_summary(std::string& report_date, double& cost, double& profit) {
    const std::string path = pft_report_file_name(report_file::summary);
    if (!dos_file_exists(path)) return 1;
    const int table = dbf_open(path);
    if (table < 0) return 1;
    const int top = dbf_top();
    if (top != 0) {
        if (top == 3) {
            // The table is closed before its file is deleted. Once the file is gone,
            // pft_open_report_tables finds no summary and gives 1 too.
            dbf_close();
            file_delete(path.c_str());
        }
        return 1;
    }
    pft_bind_summary_fields();
    const std::string stored = dbf_field_text(report_fields.summary.rpt_date);
    report_date = date_to_text(date_from_text_fmt(4, stored.c_str()));
    cost = dbf_field_double(report_fields.summary.pft_cost);
    profit = dbf_field_double(report_fields.summary.pft_pft);
    dbf_close();
    return 0;
}

int pft_create_report_tables(int* account_table, int* transaction_table, int* summary_table) {
    // Ties each table's file kind, the caller's handle, its fresh field list and its bind function
    // together, so that one loop can create all three.
    struct Create {
        int kind;
        int* table;
        std::span<DbFieldSpec> fields;
        void (*bind_fields)();
    };
    const Create creates[] = {
        {report_file::accounts, account_table, report_layout::account_fields(), pft_bind_account_fields},
        {report_file::transactions, transaction_table, report_layout::transaction_fields(),
         pft_bind_transaction_fields},
        {report_file::summary, summary_table, report_layout::summary_fields(), pft_bind_summary_fields},
    };
    for (const Create& c : creates) {
        const std::string path = pft_report_file_name(c.kind);
        *c.table = dbf_create(path, c.fields);
        if (file_check_table_open(*c.table, path.c_str())) return -1;
        // Has to run inside the loop, while the table just created is still current. A failed
        // create returns -1 before its fields are bound.
        c.bind_fields();
    }
    return 0;
}
