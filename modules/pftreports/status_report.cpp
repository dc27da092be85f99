// The Portfolio Status report: every account with its positions and totals, one account a page on the screen,
// all accounts on paper, and the portfolio totals.
#include <string>
#include <vector>

#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_rows.h"
#include "modules/pftreports/report_view.h"

namespace {

// Shows or prints the accounts with their positions, and holds the entry that the Stop Loss report
// shares. run_account_report reads the summary, opens an index for both tables, and calls the
// browse or print function it was given. Rows are drawn from report_fields, which follow the
// current record, so a table must be selected and moved to the record before its fields are read.
// On the screen one account is one page; G leaves the browse, and the entry then closes the tables
// and generates the database.
constexpr char columns[] = "date     b/s symbol   qty   price           total      profit   roi   aroi";
constexpr char keys_text[] = "Press Up/Down Arrow, PgUp, PgDn, P to print, G to generate report.";
constexpr PageHeading heading{"ZEQ  Varentis", 31, "Didedi Dovavor Portfolio", 27, 35, 0};
// Rows 7 to 18 hold the positions, between the separators that the frame draws on rows 6 and 19.
constexpr int first_row = 7, rows_shown = 12;

struct Summary {
    std::string date;
    double cost = 0, profit = 0;
};

// One transaction row on a line of the screen or the printout.
void pft_show_status_row(const LineOut& out) {
    const auto& t = report_fields.trx;
    // The row class decides which columns are filled: a tranche has no date, a summary or combined
    // row no b_s, and a combined row no quantity. Cost, profit, roi and aroi appear for combined
    // and single rows.
    const RowClass c = row_class();
    const bool combined = c == RowClass::combined;
    if (c != RowClass::tranche) out.put(3, field_text(t.tdate));
    if (!combined && c != RowClass::summary) out.put(13, field_text(t.b_s));
    out.put(16, field_text(t.ticker));
    if (!combined) out.put(23, right_justified(field_trimmed(t.qty), 5));
    const char display = combined ? 'D' : field_text(t.dsp_type)[0];
    out.put(31, price_text(dbf_field_double(t.tprice), display));
    if (combined || c == RowClass::single) {
        out.put(40, right_justified(field_text(t.cost), 10));
        out.put(52, right_justified(field_text(t.profit), 10));
        out.put(64, right_justified(field_text(t.roi), 6));
        out.put(71, right_justified(field_text(t.aroi), 6));
    }
    out.end();
}

void pft_print_status_row() {
    pft_show_status_row(LineOut{.print = true});
}

int pft_print_status_page_heading(ReportPrintout& job, int page, const std::string& report_date) {
    return job.page_heading(heading, page, report_date);
}

int pft_print_account_heading(bool continued) {
    return print_account_heading(columns, continued);
}

void pft_show_status_frame(const Summary& s) {
    show_report_frame(" Didedi Dovavor Portfolio for " + s.date + " ");
    scr_print_at(5, 3, report_fg(), report_bg(), columns);
    for (const int row : {6, 19, 21}) scr_draw_separator(row, 0, 79, frame_fg(), frame_bg());
    scr_print_at(20, 3, report_fg(), report_bg(), "Account Total");
    scr_print_at(22, 3, report_fg(), report_bg(), "PORTFOLIO TOTAL");
    scr_print_at(22, 42, report_fg(), report_bg(), money_text(s.cost).c_str());
    scr_print_at(22, 54, report_fg(), report_bg(), money_text(s.profit).c_str());
}

// One account's page: its heading, its totals and the rows from the page's top.
void pft_show_account_page(const AccountGroup& group, const ScrollArea& area, int account_table,
                           int transaction_table) {
    const auto& a = report_fields.account;
    dbf_select(account_table);
    dbf_go(group.account_record);
    scr_blank_cells(3, 2, 76);
    put_account(LineOut{.row = 3}, 3);
    // Clears columns 42 to 75, so that a shorter total leaves no digits of the account shown
    // before.
    scr_blank_cells(20, 42, 34);
    scr_print_at(20, 42, report_fg(), report_bg(), money_text(dbf_field_double(a.tot_cost)).c_str());
    scr_print_at(20, 54, report_fg(), report_bg(), money_text(dbf_field_double(a.tot_pft)).c_str());
    dbf_select(transaction_table);
    scroll_show(area, [&](int line, int row) {
        dbf_go(group.rows[static_cast<size_t>(line)]);
        pft_show_status_row(LineOut{.row = row});
    });
}

int pft_print_status_report(int account_table, int transaction_table, const Summary& s) {
    ReportPrintout job(" Print Didedi Dovavor Report ");
    if (!job.ready()) return 0;
    char page_break[control_line_size];
    // A flag that cannot be read counts as no page break; otherwise anything but N asks for one.
    const bool missing = parm_page_break_flag(0, page_break) != 0;
    const bool break_per_account = !missing && page_break[0] != 'N';
    // Unlike the browse, the printout goes on when this returns 1, so a report without positions
    // can still print its heading and totals.
    if (pft_tables_at_top(account_table, transaction_table) < 0) return 0;
    const std::vector<AccountGroup> groups = status_groups(account_table, transaction_table);
    const GroupPrint spec{pft_print_status_page_heading, pft_print_account_heading, pft_print_status_row, true,
                          break_per_account};
    PrintState state;
    if (print_account_groups(job, groups, spec, s.date, account_table, transaction_table, state)) return 1;
    if (break_per_account || state.line == 0) {
        if (state.line > 0) {
            print_form_feed();
            ++state.page;
        }
        state.line = pft_print_status_page_heading(job, state.page, s.date);
    }
    pft_print_totals(true, s.cost, s.profit);
    return 0;
}

// The page PgDn turns to: the next account's, or the same at the last account.
size_t pft_status_next_page(const std::vector<AccountGroup>& groups, size_t page) {
    // With three accounts, page 1 turns to 2 and page 2 stays at 2; the unchanged number is what
    // makes the caller beep.
    return page + 1 < groups.size() ? page + 1 : page;
}

// The page of the last account, which Ctrl-End and Ctrl-PgDn turn to.
size_t pft_status_last_page(const std::vector<AccountGroup>& groups) {
    // Needs at least one account, since 0 - 1 would wrap to a huge page number; the browse returns
    // earlier on an empty list.
    return groups.size() - 1;
}

// Returns 1 after Esc or a printout, and 0 when there is nothing to show or a new database is
// wanted; regenerate tells the last two apart.
int pft_status_browse(int account_table, int transaction_table, const Summary& s, bool& regenerate) {
    if (pft_tables_at_top(account_table, transaction_table) != 0) return 0;
    const std::vector<AccountGroup> groups = status_groups(account_table, transaction_table);
    if (groups.empty()) return 0;
    // Each account has its own scroll area, so a page that is turned back to still stands where it
    // was scrolled.
    std::vector<ScrollArea> pages(groups.size());
    for (size_t i = 0; i < groups.size(); ++i)
        pages[i] = ScrollArea{.first_row = first_row, .rows = rows_shown, .count = int(groups[i].rows.size())};
    size_t page = 0;
    pft_show_status_frame(s);
    pft_show_account_page(groups[page], pages[page], account_table, transaction_table);
    show_key_line(keys_text);
    for (;;) {
        int code = 0;
        const int extended = kbd_read_key(code);
        // Scrolling gets the key first. What it leaves as other is split by the extended flag,
        // because an extended key and a plain character can carry the same code.
        const ScrollResult scrolled = scroll_key(pages[page], extended, code);
        size_t next = page;
        if (scrolled == ScrollResult::other && extended) {
            if (code == key::pgdn) next = pft_status_next_page(groups, page);
            if (code == key::pgup && page > 0) next = page - 1;
            if ((code == key::ctrl_end || code == key::ctrl_pgdn)) next = pft_status_last_page(groups);
            if ((code == key::ctrl_home || code == key::ctrl_pgup)) next = 0;
            if (next == page) {
                sys_beep();
                continue;
            }
        } else if (scrolled == ScrollResult::other) {
            if (code == 'P' || code == 'p' || code == key::ctrl_p) {
                pft_print_status_report(account_table, transaction_table, s);
                return 1;
            }
            if (code == 'G' || code == 'g') {
                regenerate = true;
                return 0;
            }
            if (code == key::esc) return 1;
            sys_beep();
            continue;
        } else if (scrolled == ScrollResult::beep) {
            sys_beep();
            continue;
        }
        page = next;
        pft_show_account_page(groups[page], pages[page], account_table, transaction_table);
    }
}

}  // namespace

int pft_tables_at_top(int account_table, int transaction_table) {
    // A dbf_top result of 3 comes back as 1, negative results and those above 3 come back
    // unchanged, and 0 to 2 count as success. On success the transaction table is left selected.
    for (const int table : {account_table, transaction_table}) {
        dbf_select(table);
        const int top = dbf_top();
        if (top == 3) return 1;
        if (top < 0 || top > 3) return top;
    }
    return 0;
}

// The entry of the Status and Stop Loss reports: the summary, the indexes, then the printout or the screen,
// which may ask for a new database.
int run_account_report(int interactive, int account_table, int transaction_table, int16_t* regenerated,
                       int transaction_index, int code,
                       int (*browse)(int, int, const std::string&, double, double, bool&),
                       int (*print)(int, int, const std::string&, double, double)) {
    scr_cursor_shape(1, 0, 0);
    Summary s;
    if (const int r = pft_read_report_summary(s.date, s.cost, s.profit)) return r;
    for (const auto& [table, kind] :
         {std::pair{account_table, int(report_file::account_index)}, std::pair{transaction_table, transaction_index}}) {
        dbf_select(table);
        const std::string path = pft_report_file_name(kind);
        if (file_check_table_open(ndx_open(path), path.c_str())) return -1;
    }
    int result = 0;
    if (!interactive) {
        // The print result is dropped, so a printout that did not get ready still returns 0 and a
        // bundle goes on to its next report.
        print(account_table, transaction_table, s.date, s.cost, s.profit);
    } else {
        bool regenerate = false;
        result = browse(account_table, transaction_table, s.date, s.cost, s.profit, regenerate);
        if (result == 0 && regenerate) {
            // The tables and indexes opened above are closed before the database that holds them
            // is generated anew.
            dbf_close_all();
            result = pft_generate_reports(code);
            *regenerated = 1;
        }
    }
    scr_cursor_shape(0, 12, 13);
    return result;
}

int pft_status_report(int interactive, int account_table, int transaction_table, int16_t* regenerated) {
    // The entry takes plain function pointers, so these lambdas must stay without captures; they
    // pack the three summary values back into a Summary.
    auto browse = [](int a, int t, const std::string& date, double cost, double profit, bool& regenerate) {
        return pft_status_browse(a, t, Summary{date, cost, profit}, regenerate);
    };
    auto print = [](int a, int t, const std::string& date, double cost, double profit) {
        return pft_print_status_report(a, t, Summary{date, cost, profit});
    };
    return run_account_report(interactive, account_table, transaction_table, regenerated,
                              report_file::transaction_index, 849, browse, print);
}
