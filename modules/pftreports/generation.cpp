// Building the report database: one row per account, one per position and per tranche or summary of a combined
// position, and the summary row with the report date and the portfolio totals; then its five indexes.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/records/records.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_layout.h"

namespace pr = position_record;

namespace {

constexpr int page_no_positions = 31;
constexpr int first_divider = 12, second_divider = 48;
constexpr int last_row = 22;

struct Generation {
    double account_cost = 0, account_profit = 0;
    double portfolio_cost = 0, portfolio_profit = 0;
    DayNumber newest = -2000;
    int row = 4;
    bool summary = true;        // the summary row is still to be written: no write failed and no Esc came
    bool last_write_ok = true;  // the last row written, the previous account's row at the top of the walk
    bool stopped = false;       // Esc at the end of an account ends the walk
};

int text_fg() {
    return settings.colour[216];
}
int text_bg() {
    return settings.colour[217];
}

std::string record_text(const char* record, int offset, int width) {
    char text[32] = {};
    rec_get_text(record, offset, width, text);
    return text;
}

bool is_display_letter(char c) {
    return c == '4' || c == '6' || c == 'D' || c == 'I' || c == 'F';
}

// The display letter of a position: where the ticker's header text keeps one, else the display letter itself.
char display_letter(const char* record) {
    if (is_display_letter(record[pr::text46])) return record[pr::text46];
    if (is_display_letter(record[pr::display])) return record[pr::display];
    return 'D';
}

bool sells(const char* action) {
    return std::strncmp(action, "S ", 2) == 0 || std::strncmp(action, "CS", 2) == 0 ||
           std::strncmp(action, "CP", 2) == 0;
}

std::string underlying_of(const std::string& symbol) {
    char out[8] = {};
    return opt_read_underlying(symbol.c_str(), out) ? std::string(out) : std::string();
}

void show_at(int row, int col, const std::string& text) {
    scr_print_at(row, col, text_fg(), text_bg(), text.c_str());
}

void show_amounts(int row, double cost, double profit) {
    for (const auto& [col, value] : {std::pair{50, cost}, std::pair{64, profit}}) {
        char text[number_text_size];
        txt_format_number(value, "D", text, 10);
        txt_pad_to_width(text, ' ', 10);
        show_at(row, col, text);
    }
}

// Appends a blank row to the current table; false after a failure.
bool append_row() {
    return dbf_append_blank() == 0;
}

bool write_row() {
    return dbf_write() == 0;
}

void put_text(DbFieldRef field, const std::string& text) {
    dbf_replace_text(field, text);
}

void put_char(DbFieldRef field, char c) {
    dbf_replace_char(field, c ? c : ' ');
}

// The rows of one combined position behind its own: its tranches and its summary.
bool write_combination_rows(Generation& g, const char* account, const char* key, const char* position,
                            char tranches[4][pr::buffer_size], const char* summary) {
    const auto& t = report_fields.trx;
    const std::string summary_ticker = record_text(summary, pr::ticker, 9);
    const std::string date = date_to_text(rec_get_int16(position, pr::opened));
    const bool sell = sells(position + pr::action);
    for (int i = 0; i < 4; ++i) {
        const char* tranche = tranches[i];
        const std::string ticker = record_text(tranche, pr::ticker, 9);
        if (ticker.empty()) break;
        pft_generation_next_line(&g.row);
        show_at(g.row, 17, ticker);
        if (!append_row()) return false;
        put_text(t.trx_acct, account);
        put_text(t.trans, key);
        put_char(t.b_s, tranche[pr::kind]);
        put_text(t.ticker, ticker);
        put_text(t.owner, summary_ticker.empty() ? underlying_of(ticker) : summary_ticker);
        dbf_replace_int(t.qty, rec_get_int16(tranche, pr::quantity));
        dbf_replace_double(t.tprice, position_double(tranche, pr::entry_price));
        dbf_replace_double(t.cost, position_double(tranche, pr::cost));
        dbf_replace_double(t.profit, position_double(tranche, pr::profit));
        dbf_replace_int(t.roi, rec_get_word(tranche, pr::return_percent));
        dbf_replace_int(t.aroi, rec_get_word(tranche, pr::annual_return));
        put_char(t.dsp_type, display_letter(tranche));
        put_text(t.tdate, date);
        put_char(t.sell, sell ? 'X' : ' ');
        if (!write_row()) return false;
    }
    if (summary_ticker.empty()) return true;
    if (!append_row()) return false;
    put_text(t.trx_acct, account);
    put_text(t.trans, key);
    put_char(t.b_s, summary[pr::issue]);
    put_text(t.ticker, summary_ticker);
    dbf_replace_double(t.tprice, position_double(summary, pr::entry_price));
    put_text(t.tdate, date);
    put_char(t.dsp_type, display_letter(summary));
    put_char(t.issue, 'U');
    return write_row();
}

// The row of one position (and those of its tranches); false when a row could not be written. An Esc after the
// position's row only drops the summary: the walk goes on.
bool write_position_rows(Generation& g, const char* account, const char* key, const char* position) {
    const auto& t = report_fields.trx;
    const DayNumber valued = rec_get_int16(position, pr::valued);
    if (valued > g.newest) g.newest = valued < settings.market_date ? valued : settings.market_date;
    if (!append_row()) return false;

    char tranches[4][pr::buffer_size] = {};
    char summary[pr::buffer_size] = {};
    const bool combined = key[4] == position_key::combined;
    // A single position has no tranches to find.
    if (combined) pft_read_position_tranches(1, key, tranches, summary);
    const std::string ticker = record_text(position, pr::ticker, 9);
    const std::string summary_ticker = record_text(summary, pr::ticker, 9);
    const double cost = position_double(position, pr::cost), profit = position_double(position, pr::profit);
    show_at(g.row, 14, ticker);
    show_amounts(g.row, cost, profit);

    const char kind = position[pr::kind], issue = position[pr::issue], stop_type = position[pr::stop_type];
    put_text(t.trx_acct, account);
    put_text(t.trans, key);
    put_char(t.b_s, kind);
    put_text(t.ticker, ticker);
    dbf_replace_int(t.qty, rec_get_int16(position, pr::quantity));
    dbf_replace_double(t.tprice, position_double(position, pr::entry_price));
    put_char(t.dsp_type, display_letter(position));
    put_text(t.tdate, date_to_text(rec_get_int16(position, pr::opened)));
    dbf_replace_double(t.cost, cost);
    dbf_replace_double(t.profit, profit);
    dbf_replace_int(t.roi, rec_get_word(position, pr::return_percent));
    dbf_replace_int(t.aroi, rec_get_word(position, pr::annual_return));
    put_char(t.issue, issue);
    put_char(t.stp_type, stop_type);
    put_text(t.action, record_text(position, pr::action, 2));
    std::string owner = ticker;
    if (combined) {
        owner = summary_ticker;
    } else if (issue == 'E' || issue == 'I') {
        const std::string underlying = underlying_of(ticker);
        if (!underlying.empty()) owner = underlying;
    }
    put_text(t.owner, owner);
    const bool summary_price = combined && !summary_ticker.empty();
    dbf_replace_double(t.cu_price, position_double(summary_price ? summary : position, pr::current));
    const bool second = kind == 'S' && stop_type == 'T';
    dbf_replace_double(t.stop_pr, position_double(position, second ? pr::second_stop : pr::stop));
    put_char(t.sell, sells(position + pr::action) ? 'X' : ' ');
    g.account_cost += cost;
    g.account_profit += profit;
    if (!write_row()) return false;
    if (kbd_esc_pressed()) g.summary = false;
    return !combined || write_combination_rows(g, account, key, position, tranches, summary);
}

// The rows of one account's positions. An account whose position file will not open keeps sums of 0 and gets its
// line in COMM.ER: one damaged file must not stop the reports of every other account.
void write_account_positions(Generation& g, const char* account, int transaction_table) {
    AccountInfo info{};
    if (!pft_open_account(1, account, info)) {
        std::string id = account;
        while (!id.empty() && id.back() == ' ') id.pop_back();
        log_append_entry(log_reports, 1, id.c_str(), settings.market_date,
                         "Position file cannot be opened - totals left at 0");
        return;
    }
    dbf_select(transaction_table);
    char key[60] = {};
    char position[pr::buffer_size] = {};
    for (int found = pft_first_position(1, key, position); found > 0; found = pft_next_position(1, key, position)) {
        const char tranche = key[4] ? key[4] : ' ';
        if (rec_get_int16(position, pr::opened) > settings.market_date) continue;
        if (tranche != position_key::single && tranche != position_key::combined) continue;
        if (!write_position_rows(g, account, key, position)) {
            g.summary = g.last_write_ok = false;
            break;
        }
        pft_generation_next_line(&g.row);
        if (tranche == position_key::combined) {
            // The tranche reads moved the file: find the position again so that the walk goes on after it.
            char again[60];
            std::snprintf(again, sizeof again, "%s", key);
            pft_get_position(1, again, position);
        }
    }
    pft_close_account(1);
}

bool write_account_row(Generation& g, int account_table, ListFields& fields) {
    const auto& a = report_fields.account;
    dbf_select(account_table);
    if (!append_row()) return false;
    put_text(a.account, fields[1]);
    put_text(a.name, fields[2]);
    put_text(a.broker, fields[3]);
    dbf_replace_double(a.tot_cost, g.account_cost);
    dbf_replace_double(a.tot_pft, g.account_profit);
    return write_row();
}

bool write_summary_row(const Generation& g, int summary_table) {
    const auto& s = report_fields.summary;
    dbf_select(summary_table);
    if (!append_row()) return false;
    int16_t today = 0, previous = 0, intraday = 0;
    pft_market_day_state(g.newest, &today, &previous, &intraday);
    put_text(s.rpt_date, date_to_text_fmt(4, g.newest));
    put_char(s.intraday, intraday ? 'T' : 'F');
    dbf_replace_double(s.pft_cost, g.portfolio_cost);
    dbf_replace_double(s.pft_pft, g.portfolio_profit);
    return write_row();
}

}  // namespace

void pft_show_generation_window() {
    const int* colour = settings.colour;
    const int frame_fg = colour[220], frame_bg = colour[221];
    scr_clear();
    show_at(0, 31, "ZEQ Varentis");
    scr_draw_box(1, 23, 0, 79, frame_mixed, frame_fg, frame_bg, frame_fg, " Generating Didedi Dovavor Reports ");
    scr_draw_separator(3, 0, 79, frame_fg, frame_bg);
    for (const int col : {first_divider, second_divider}) {
        // The title may run across a divider's column: the title stays whole.
        unsigned char top[2];
        scr_read_video(1, (1 * 80 + col) * 2, top);
        if (top[0] == 0xCD) scr_print_at(1, col, frame_fg, frame_bg, "\xD1");
        scr_print_at(3, col, frame_fg, frame_bg, "\xC5");
        scr_print_at(23, col, frame_fg, frame_bg, "\xCF");
        scr_print_at(2, col, frame_fg, frame_bg, "\xB3");
        for (int row = 4; row <= last_row; ++row) scr_print_at(row, col, frame_fg, frame_bg, "\xB3");
    }
    show_at(2, 2, "portfolio");
    show_at(2, 14, "ticker");
    show_at(2, 50, "      cost");
    show_at(2, 64, "    profit");
}

void pft_generation_next_line(int* row) {
    if (++*row <= last_row) return;
    *row = last_row;
    scr_scroll_window(1, text_fg(), text_bg(), 4, 2, last_row, 78, 0);
    for (const int col : {first_divider, second_divider})
        scr_print_at(last_row, col, settings.colour[220], settings.colour[221], "\xB3");
}

int pft_fill_report_tables(int account_table, int transaction_table, int summary_table) {
    scr_cursor_shape(1, 0, 0);
    scr_clear();
    char list[96] = "ACCLIST";
    if (file_check_list(settings.pftmgr_path, list, sizeof list) != 0) return 1;
    pft_show_generation_window();

    Generation g;
    ListFields fields(account_list);
    char key[60] = {};
    if (isam_execute(0, 0, 'O', list, 0, nullptr, nullptr, nullptr, account_list.record_length) != 0) return 1;
    int found = list_execute(0, account_list, 'F', key, fields, 10);
    const bool any_account = found > 0;
    for (; found > 0 && g.last_write_ok && !g.stopped; found = list_execute(0, account_list, 'N', key, fields, 10)) {
        pft_generation_next_line(&g.row);
        show_at(g.row, 2, fields[1]);
        g.account_cost = g.account_profit = 0;
        write_account_positions(g, fields[1], transaction_table);
        // A row that could not be written fails the whole generation, even when a later write would succeed.
        if (!g.last_write_ok) break;
        g.last_write_ok = write_account_row(g, account_table, fields);
        if (!g.last_write_ok || kbd_esc_pressed()) g.summary = false;
        g.portfolio_cost += g.account_cost;
        g.portfolio_profit += g.account_profit;
        if (kbd_esc_pressed()) g.stopped = true;
    }
    isam_execute(0, 0, 'C', list, 0, nullptr, nullptr, nullptr, account_list.record_length);
    if (!any_account) return 1;
    // Without its summary row the database counts as missing, and the next report regenerates it.
    if (g.summary) g.last_write_ok = write_summary_row(g, summary_table);
    return !g.last_write_ok || g.stopped ? 1 : 0;
}

int pft_build_report_indexes() {
    using report_layout::indexes;
    dbf_close_all();
    for (int table_kind : {report_file::accounts, report_file::transactions}) {
        const std::string table_path = pft_report_file_name(table_kind);
        if (file_check_table_open(dbf_open(table_path), table_path.c_str())) return -1;
        for (const auto& index : indexes) {
            const bool on_accounts = index.kind == report_file::account_index;
            if (on_accounts != (table_kind == report_file::accounts)) continue;
            const std::string path = pft_report_file_name(index.kind);
            const int number = ndx_create(path, index.expression, index.unique);
            if (file_check_table_open(number, path.c_str())) {
                dbf_close_all();
                return -1;
            }
            ndx_close(number);
        }
        dbf_close_all();
    }
    return 0;
}

int pft_generate_reports(int function_code) {
    // A failure is shown once the summary table, by which the reports know a finished database, is gone again: a
    // run that ends at the window leaves no half-made database that passes for a finished one.
    FileErrorsHeld windows;
    int account_table = -1, transaction_table = -1, summary_table = -1;
    int result = pft_create_report_tables(&account_table, &transaction_table, &summary_table);
    if (result == 0) result = pft_fill_report_tables(account_table, transaction_table, summary_table);
    if (result == 0) {
        dbf_select(transaction_table);
        result = dbf_top();
    }
    dbf_close_all();
    if (result == 0) result = pft_build_report_indexes();
    if (result != 0) file_delete(pft_report_file_name(report_file::summary).c_str());
    windows.show();
    if (result == 3) {
        const int logged =
            log_append_entry(log_reports, 0, "", settings.market_date, "No data for Didedi Dovavor Reports");
        if (logged) result = logged;
        if (function_code <= 864) help_show_page(page_no_positions);
    }
    return result;
}
