// The Ownership report: for each symbol the user types, the accounts that hold it and the tranches of combined
// positions held against it.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/grid/symbol_grid.h"
#include "common/help/help.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_layout.h"
#include "modules/pftreports/report_rows.h"
#include "modules/pftreports/report_view.h"

namespace {

// The symbol table must hold exactly one entry per grid cell, 10 x 5 = 50: the grid editor gets
// only the address of the first entry and the layout, and no separate count.
constexpr int symbol_count = 50, grid_rows = 10, grid_cols = 5;
constexpr int page_duplicate = 33, page_symbol_help = 32;
constexpr char keys_text[] = "Press Up/Down Arrow, PgUp, PgDn, P to print or ESC to exit.";
constexpr PageHeading heading{"ZEQ  Varentis", 31, "Ownership Report", 32, 35, 2};

// Bytes per entry with the closing zero, so a symbol has at most 9 characters; the grid layout
// gets the same number as its entry size.
constexpr int symbol_size = 10;
using SymbolTable = std::array<std::array<char, symbol_size>, symbol_count>;

enum LineType { symbol_line = 1, heading_line = 2, account_line = 3, ticker_line = 4, empty_line = 5 };
struct OwnershipLine {
    LineType type;
    std::string text;  // the symbol or the ticker
    // Record number in the account table, set for account lines only; -1 leaves the account
    // columns blank.
    int32_t account_record = -1;
};

// Accepts whatever is typed. A symbol without rows in the database is no error; it simply adds no
// lines to the report.
bool any_symbol(const char*) {
    return true;
}

// The symbol prompt: true when it was left with Esc.
bool pft_ownership_prompt(SymbolTable& symbols) {
    scr_clear();
    scr_cursor_shape(1, 0, 0);
    scr_draw_box(4, 17, 11, 66, frame_mixed, frame_fg(), frame_bg(), frame_fg(), " Didedi Dovavor - Ownership Report ");
    const SymbolGridLayout layout{.rows = grid_rows,
                                  .columns = grid_cols,
                                  .top_row = 6,
                                  .left_col = 13,
                                  .column_step = 11,
                                  .cell_width = 8,
                                  .field_width = 9,
                                  .help_page = page_symbol_help,
                                  .prompt = "Enter the ticker or option symbol, or Esc..",
                                  .entry_size = symbol_size,
                                  .valid = any_symbol,
                                  .not_found_message = 0,
                                  .duplicate_message = page_duplicate,
                                  .fg = 216,
                                  .bg = 217};
    return scr_edit_symbol_grid(layout, symbols[0].data()) == 1;
}

// The account table, the transaction table and two index orders of the transaction table. The
// orders stay -1 until the report has opened their files.
struct Orders {
    int account_table, transaction_table, ticker_order, owner_order;
};

// Only an account line looks up its record. The lookup works on the account table, so a caller
// that goes on walking the transactions selects that table again first.
void pft_add_ownership_line(std::vector<OwnershipLine>& lines, const Orders& o, LineType type, const std::string& text,
                            const std::string& account = "") {
    OwnershipLine line{type, text, -1};
    if (type == account_line) line.account_record = find_account_record(o.account_table, account);
    lines.push_back(line);
}

// Works in two passes over the transaction table: in ticker order for the accounts that hold the
// symbol itself, then, for some issue letters, in owner order for the tranches held against it. A
// symbol that is not found leaves the lines untouched.
void add_symbol_lines(std::vector<OwnershipLine>& lines, const Orders& o, const std::string& symbol) {
    const auto& t = report_fields.trx;
    const std::string key = key_of(symbol, report_layout::ticker_width);
    dbf_select(o.transaction_table);
    ndx_select(o.ticker_order);
    const int found = dbf_seek(key);
    // The symbol matches only itself, never a longer one that begins with it.
    if ((found != 0 && found != 1) || field_trimmed(t.ticker) != symbol) return;
    std::string current = row_account();
    // Two blank lines part this symbol's block from the one before; the first block gets none.
    if (!lines.empty()) {
        pft_add_ownership_line(lines, o, empty_line, "");
        pft_add_ownership_line(lines, o, empty_line, "");
    }
    pft_add_ownership_line(lines, o, symbol_line, symbol);
    pft_add_ownership_line(lines, o, empty_line, "");
    pft_add_ownership_line(lines, o, heading_line, "");
    pft_add_ownership_line(lines, o, account_line, symbol, current);
    // Read before the walk below leaves the first row found, which alone decides whether the
    // second pass runs. Generation writes U into the summary row of a combined position.
    const char issue = field_text(t.issue)[0];
    const bool owns_tranches = issue == 'X' || issue == 'S' || issue == 'U';
    dbf_select(o.transaction_table);
    // The limit ends the walk even if the skips never report the end of the table.
    for (int32_t limit = walk_limit(); limit > 0 && dbf_skip(1) == 0 && !dbf_eof(); --limit) {
        if (field_trimmed(t.ticker) != symbol) break;
        // Compares with the row before only: rows of accounts A, A, B give one line for A and one
        // for B, as long as the rows of an account lie together.
        if (row_account() == current) continue;
        current = row_account();
        pft_add_ownership_line(lines, o, account_line, symbol, current);
        dbf_select(o.transaction_table);
    }
    if (!owns_tranches) return;
    dbf_select(o.transaction_table);
    ndx_select(o.owner_order);
    const int owned = dbf_seek(key);
    if (owned != 0 && owned != 1) return;
    // The row found by the seek counts here too, so the skip comes at the end of the loop; the
    // first pass had already listed its row.
    for (int32_t limit = walk_limit(); limit > 0 && !dbf_eof(); --limit) {
        if (field_trimmed(t.owner) != symbol) break;
        const char kind = field_text(t.b_s)[0];
        // Generation leaves the issue of a tranche row blank and marks a summary row with U, so
        // this keeps the tranches and drops the summary row, which has the same owner.
        if ((kind == 'B' || kind == 'S') && field_text(t.issue)[0] == ' ') {
            // The account carries over from the first pass. If that pass ended on account B, a
            // first tranche of B gets a bare ticker line under it, while a tranche of A starts a
            // new account line.
            if (row_account() != current) {
                current = row_account();
                pft_add_ownership_line(lines, o, account_line, field_trimmed(t.ticker), current);
            } else {
                pft_add_ownership_line(lines, o, ticker_line, field_trimmed(t.ticker));
            }
            dbf_select(o.transaction_table);
        }
        if (dbf_skip(1) != 0) break;
    }
}

std::vector<OwnershipLine> pft_build_ownership_lines(const SymbolTable& symbols, const Orders& o) {
    std::vector<OwnershipLine> lines;
    for (const auto& entry : symbols) {
        // Entries are read up to the first empty one; anything behind a gap is not reported.
        if (!entry[0]) break;
        add_symbol_lines(lines, o, entry.data());
    }
    return lines;
}

// Serves both the screen and the printer, as the output object decides. An account line leaves the
// account table selected and moved to its record.
void pft_show_ownership_line(const LineOut& out, const OwnershipLine& line, int account_table) {
    switch (line.type) {
        case symbol_line:
            out.put(3, "SYMBOL - " + line.text);
            break;
        case heading_line:
            out.put(6, "ticker         account");
            break;
        case account_line:
            out.put(6, line.text);
            if (line.account_record >= 0) {
                dbf_select(account_table);
                dbf_go(line.account_record);
                const auto& a = report_fields.account;
                out.put(21, field_text(a.account));
                out.put(32, field_text(a.name));
                out.put(55, field_text(a.broker));
            }
            break;
        case ticker_line:
            out.put(6, line.text);
            break;
        default:
            break;
    }
    out.end();
}

int pft_print_ownership_page_heading(ReportPrintout& job, int page, const std::string& report_date) {
    return job.page_heading(heading, page, report_date);
}

void pft_show_ownership_frame(const std::string& report_date) {
    show_line_screen_frame(" Ownership Report for " + report_date + " ");
}

void pft_show_ownership_lines(int mode, ScrollArea& area, int edge, const LineShow& show_line) {
    show_report_lines(mode, area, edge, show_line);
}

void pft_ownership_last_page(ScrollArea& area, const LineShow& show_line) {
    show_last_report_page(area, show_line);
}

constexpr LineScreen ownership_screen{pft_show_ownership_frame, pft_show_ownership_lines, pft_ownership_last_page};

void pft_print_ownership_report(const std::vector<OwnershipLine>& lines, int account_table, const std::string& date) {
    ReportPrintout job(" Didedi Dovavor - Ownership Report ");
    if (!job.ready()) return;
    int page = 1;
    int line = pft_print_ownership_page_heading(job, page, date);
    std::string symbol_text;
    // The last account shown, kept because a ticker line has no account of its own and may have to
    // open a new page.
    int32_t account_record = -1;
    auto next_page = [&] {
        print_form_feed();
        line = pft_print_ownership_page_heading(job, ++page, date);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        OwnershipLine shown = lines[i];
        // A block starts on a new page when little room is left, so that its symbol and column
        // heading do not stand apart from the accounts below.
        if (shown.type == symbol_line && line > 53) next_page();
        pft_show_ownership_line(LineOut{.print = true}, shown, account_table);
        if (shown.type == symbol_line) symbol_text = "SYMBOL - " + shown.text;
        if (shown.account_record >= 0) account_record = shown.account_record;
        ++line;
        if (kbd_esc_pressed()) return;
        // No page is started after the last line, which would print a heading with nothing under
        // it.
        if (line <= page_lines || i + 1 >= lines.size()) continue;
        const LineType next = lines[i + 1].type;
        // A symbol line has its own page test above, and a column heading stays on the page of its
        // symbol.
        if (next != account_line && next != ticker_line && next != empty_line) continue;
        next_page();
        // Rows that go on across the page break get the symbol repeated as continued. Otherwise
        // the blank lines that would open the new page are skipped.
        if ((shown.type == account_line || shown.type == ticker_line) && next != empty_line) {
            prn_put_at_column(5, symbol_text.c_str());
            prn_put_at_column(20, "(continued)");
            print_empty_line();
            print_empty_line();
            line += 2;
            // A ticker line at the top of a page is printed as an account line with the remembered
            // account, so the reader sees whose it is. It is line i + 1, so the index moves past
            // it here and the loop does not print it twice.
            if (next == ticker_line) {
                OwnershipLine continued = lines[i + 1];
                continued.type = account_line;
                continued.account_record = account_record;
                pft_show_ownership_line(LineOut{.print = true}, continued, account_table);
                ++line;
                ++i;
            }
        } else {
            while (i + 1 < lines.size() && lines[i + 1].type == empty_line) ++i;
        }
    }
}

void pft_ownership_browse(const std::vector<OwnershipLine>& lines, int account_table, const std::string& date) {
    browse_report_lines(
        ownership_screen, date, int(lines.size()),
        [&](int line, int row) { pft_show_ownership_line(LineOut{.row = row}, lines[size_t(line)], account_table); },
        keys_text,
        [&](int code) {
            // Printing returns the same true as Esc does; other keys return false.
            if (code == 'P' || code == 'p' || code == key::ctrl_p) {
                pft_print_ownership_report(lines, account_table, date);
                return true;
            }
            return code == key::esc;
        });
}

}  // namespace

// Expects both tables open with their fields bound. Returns the summary's nonzero result when that
// cannot be read, -1 when an index does not open, and 0 otherwise, also when the prompt was left
// with Esc.
int pft_ownership_report(int account_table, int transaction_table) {
    scr_cursor_shape(1, 0, 0);
    std::string date;
    double cost = 0, profit = 0;
    if (const int r = pft_read_report_summary(date, cost, profit)) return r;
    Orders o{account_table, transaction_table, -1, -1};
    struct Open {
        int table, kind;
        int* number;
    };
    int account_order = -1;
    const Open opens[] = {{account_table, report_file::account_index, &account_order},
                          {transaction_table, report_file::ticker_index, &o.ticker_order},
                          {transaction_table, report_file::owner_index, &o.owner_order}};
    for (const Open& open : opens) {
        // The open call names no table: an index belongs to the table selected at that moment.
        dbf_select(open.table);
        const std::string path = pft_report_file_name(open.kind);
        *open.number = ndx_open(path);
        if (file_check_table_open(*open.number, path.c_str())) return -1;
    }
    // Zeroed, so that unused entries read as empty and end the list of symbols.
    SymbolTable symbols{};
    if (!pft_ownership_prompt(symbols))
        pft_ownership_browse(pft_build_ownership_lines(symbols, o), account_table, date);
    scr_cursor_shape(0, 12, 13);
    return 0;
}
