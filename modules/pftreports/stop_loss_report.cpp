// The Stop Loss report: account by account, the positions whose action asks to sell, cover or close, with their
// stop type, current and stop prices and action.
#include <string>
#include <vector>

#include "common/device/device.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_rows.h"
#include "modules/pftreports/report_view.h"

namespace {

// Shows or prints the positions marked for selling, grouped by account, through the entry shared
// with the Status report. Both ways start with pft_seek_first_sell, which puts the two tables on
// the first marked position and its account, and then collect the groups. The printout works on
// the groups directly, while the screen turns them into one flat list of lines that scrolls across
// accounts. The list keeps record numbers, and a line's fields are read when it is drawn.
constexpr char columns[] = "date     b/s symbol   stop type            current      stop           act";
constexpr char keys_text[] = "Press Up/Down Arrow, PgUp, PgDn, P to print, G to generate report.";
constexpr PageHeading heading{"ZEQ Varentis", -1, "Stop Loss Report", -1, -1, 0};

enum LineType { empty_line = 0, heading_line = 1, account_line = 2, transaction_line = 3 };
struct StopLossLine {
    LineType type;
    // Holds -1 for empty and heading lines, which pft_show_stop_loss_line handles without moving
    // in a table.
    int32_t record;  // of the account row or the transaction row
};

// The first letter of stp_type picks the wording, and an unknown or blank one leaves the column
// empty. T with owner ABC gives trendline-ABC, while B and O both give underlying-ABC.
std::string stop_type_text() {
    const auto& t = report_fields.trx;
    switch (field_text(t.stp_type)[0]) {
        case 'F':
            return "fixed";
        case 'V':
            return "variable";
        case 'T':
            return "trendline-" + field_trimmed(t.owner);
        case 'B':
        case 'O':
            return "underlying-" + field_trimmed(t.owner);
        default:
            return "";
    }
}

void pft_show_stop_loss_row(const LineOut& out) {
    const auto& t = report_fields.trx;
    const RowClass c = row_class();
    const bool combined = c == RowClass::combined;
    // A tranche row shows its b_s and ticker alone; date, stop type, prices and action are left to
    // the other classes of row.
    const bool whole = c != RowClass::tranche;
    if (whole) out.put(3, field_text(t.tdate));
    if (!combined && c != RowClass::summary) out.put(13, field_text(t.b_s));
    out.put(16, field_text(t.ticker));
    if (whole) {
        const char display = field_text(t.dsp_type)[0];
        out.put(25, stop_type_text());
        out.put(46, price_text(dbf_field_double(t.cu_price), display));
        out.put(59, price_text(dbf_field_double(t.stop_pr), display));
        out.put(75, field_text(t.action));
    }
    out.end();
}

void pft_print_stop_loss_row() {
    pft_show_stop_loss_row(LineOut{.print = true});
}

int pft_print_stop_loss_page_heading(ReportPrintout& job, int page, const std::string& report_date) {
    return job.page_heading(heading, page, report_date);
}

int pft_print_stop_loss_heading(bool continued) {
    return print_account_heading(columns, continued);
}

void pft_show_stop_loss_frame(const std::string& report_date) {
    show_line_screen_frame(" Stop Loss Report for " + report_date + " ");
}

void pft_show_stop_loss_lines(int mode, ScrollArea& area, int edge, const LineShow& show_line) {
    show_report_lines(mode, area, edge, show_line);
}

void pft_stop_loss_last_page(ScrollArea& area, const LineShow& show_line) {
    show_last_report_page(area, show_line);
}

// The shared browser gets the frame, the scrolling and the last page through this table, so the
// order must match the members of LineScreen.
constexpr LineScreen stop_loss_screen{pft_show_stop_loss_frame, pft_show_stop_loss_lines, pft_stop_loss_last_page};

std::vector<StopLossLine> pft_build_stop_loss_lines(const std::vector<AccountGroup>& groups) {
    std::vector<StopLossLine> lines;
    for (const AccountGroup& group : groups) {
        if (!lines.empty())
            for (int i = 0; i < 3; ++i) lines.push_back({empty_line, -1});
        lines.push_back({account_line, group.account_record});
        lines.push_back({empty_line, -1});
        lines.push_back({heading_line, -1});
        for (const int32_t row : group.rows) lines.push_back({transaction_line, row});
    }
    return lines;
}

void pft_show_stop_loss_line(const StopLossLine& line, int row, int account_table, int transaction_table) {
    const LineOut out{.row = row};
    switch (line.type) {
        case heading_line:
            out.put(3, columns);
            break;
        case account_line:
            dbf_select(account_table);
            dbf_go(line.record);
            put_account(out, 3);
            break;
        case transaction_line:
            dbf_select(transaction_table);
            dbf_go(line.record);
            pft_show_stop_loss_row(out);
            break;
        default:
            break;
    }
}

// The two unnamed amounts are there for the signature that run_account_report calls; this report
// prints no portfolio totals.
int pft_print_stop_loss_report(int account_table, int transaction_table, const std::string& date, double, double) {
    ReportPrintout job(" Print Stop Loss Report ");
    if (!job.ready()) return 0;
    if (pft_seek_first_sell(account_table, transaction_table) != 0) return 0;
    const std::vector<AccountGroup> groups = sell_groups(account_table, transaction_table);
    const GroupPrint spec{pft_print_stop_loss_page_heading, pft_print_stop_loss_heading, pft_print_stop_loss_row, false,
                          false};
    PrintState state;
    return print_account_groups(job, groups, spec, date, account_table, transaction_table, state) ? 1 : 0;
}

int pft_stop_loss_browse(int account_table, int transaction_table, const std::string& date, double, double,
                         bool& regenerate) {
    if (pft_seek_first_sell(account_table, transaction_table) != 0) return 0;
    const std::vector<StopLossLine> lines = pft_build_stop_loss_lines(sell_groups(account_table, transaction_table));
    // Stays 1 for Esc and for a printout. G sets 0 together with regenerate, the pair on which
    // run_account_report starts a generation.
    int result = 1;
    browse_report_lines(
        stop_loss_screen, date, static_cast<int>(lines.size()),
        [&](int line, int row) {
            pft_show_stop_loss_line(lines[static_cast<size_t>(line)], row, account_table, transaction_table);
        },
        keys_text,
        [&](int code) {
            if (code == 'P' || code == 'p' || code == key::ctrl_p) {
                pft_print_stop_loss_report(account_table, transaction_table, date, 0, 0);
                return true;
            }
            if (code == 'G' || code == 'g') {
                regenerate = true;
                result = 0;
                return true;
            }
            return code == key::esc;
        });
    return result;
}

}  // namespace

int pft_seek_first_sell(int account_table, int transaction_table) {
    dbf_select(transaction_table);
    const int found = dbf_seek("X");
    if (found == 3) return 1;
    if (found < 0 || found > 3) return found;
    // A seek result from 0 to 2 is not taken as proof of a match, so the field itself is checked.
    if (field_text(report_fields.trx.sell) != "X") return 1;
    // The account id is read while the marked transaction is still the current record, before the
    // other table is selected.
    const std::string id = row_account();
    dbf_select(account_table);
    const int account = dbf_seek(id);
    if (account == 3) return 1;
    if (account < 0 || account > 3) return account;
    dbf_select(transaction_table);
    return 0;
}

int pft_stop_loss_report(int interactive, int account_table, int transaction_table, int16_t* regenerated) {
    // Opening the transactions by the sell index is what lets pft_seek_first_sell look for X as a
    // key.
    return run_account_report(interactive, account_table, transaction_table, regenerated, report_file::sell_index, 850,
                              pft_stop_loss_browse, pft_print_stop_loss_report);
}
