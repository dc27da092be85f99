// The selection screens and the list walks. A chart that returns -4 (Esc) stops the whole job at once; any other
// failure marks the job as failed, which is told once at its end.
#include "modules/tickchart/selections.h"

#include <cstring>
#include <string>
#include <vector>

#include "charts/series/symbol_lists.h"
#include "charts/series/tag_list.h"
#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "modules/tickchart/chart_selection.h"
#include "modules/tickchart/ticker_chart.h"

namespace {

// Asks what to chart, then walks the matching source of symbols and prints a chart for those that
// qualify. An empty answer to a symbol prompt selects the whole list, after a further question.
// The list walks share slot 0 and accounts use slot 1; in these jobs the chart results pass
// through chart_stops, which separates a stop from a failure. Groups may hold other groups, so the
// names under expansion are kept in one shared vector that ends loops. Lists and accounts are
// closed after a stop as well.
constexpr int stopped = -4;

const int* colour() {
    return settings.colour;
}

void label(int row, int col, const char* text) {
    scr_print_at(row, col, colour()[ticker_colours::window_fg], colour()[ticker_colours::window_bg], text);
}
void highlight(int row, int col, const char* text) {
    scr_print_at(row, col, colour()[ticker_colours::highlight_fg], colour()[ticker_colours::highlight_bg], text);
}

void open_screen(const char* title, int top, int bottom, int left, int right) {
    scr_clear_colour(colour()[ticker_colours::window_fg], colour()[ticker_colours::window_bg]);
    scr_cursor_shape(1, 0, 0);
    scr_draw_box(top, bottom, left, right, frame_mixed, colour()[ticker_colours::box_fg],
                 colour()[ticker_colours::box_bg], colour()[ticker_colours::box_fg], title);
}
void open_small_screen(const char* title, int right = 64) {
    open_screen(title, 5, 14, 14, right);
}

// One prompt field of the screens.
struct Prompt {
    int row, col;
    char type;
    // edit copies at most width - 1 characters, so a width of 2 gives one letter and a width of 9
    // a symbol of 8.
    int width;
    int required;
    int help_page;
    const char* valid;
    const char* prompt;
};

// Edits the field; text is shown first and receives the result. Returns the extended flag.
int edit(const Prompt& p, char* text, int& code) {
    // The editor gets separate buffers for the first text and the result, and the answer is copied
    // back with at most width - 1 characters, so text needs room for width bytes.
    std::vector<char> initial(p.width + 1), result(p.width + 1);
    txt_copy_max(text, initial.data(), p.width - 1, p.width);
    FieldDesc field;
    field.row = p.row;
    field.col = p.col;
    field.type = p.type;
    field.width = p.width;
    field.required = p.required;
    field.help_page = p.help_page;
    field.valid = p.valid;
    field.prompt = p.prompt;
    field.initial = initial.data();
    field.result = result.data();
    const int extended = scr_edit_field(field, code);
    txt_copy_max(result.data(), text, p.width - 1, p.width);
    return extended;
}

// A yes/no field with the answer filled in; true when it ended with Y and not with plain Esc.
bool ask_yes(const Prompt& p, const char* filled) {
    char text[4];
    txt_copy_max(filled, text, 1, sizeof text);
    int code = 0;
    const int extended = edit(p, text, code);
    if (!extended && code == key::esc) return false;
    // The filled-in answer counts, so with Y filled in Enter alone agrees.
    return text[0] == 'Y';
}

// A symbol field emptied first. Returns 1 for Enter, 0 for plain Esc; other keys are ignored.
int ask_symbol(const Prompt& p, char* text) {
    // The text is emptied on each round, so what was typed before an extended key is dropped. An
    // empty text with a result of 1 is the callers' sign for the whole list.
    for (;;) {
        *text = 0;
        int code = 0;
        const int extended = edit(p, text, code);
        if (extended) continue;
        if (code == key::esc) return 0;
        if (code == key::enter) return 1;
    }
}

bool printer_ready() {
    // With the check switched off the printer is not asked at all and counts as ready.
    return !settings.printer_check || prn_wait_ready() == 0;
}

// Keeps the result of a chart for the job: -4 stops it, any other failure marks it.
bool chart_stops(int result, int& failed) {
    if (result == stopped) return true;
    // failed is set here but not reset, so a later good chart does not hide an earlier failure.
    if (result != 0) failed = 1;
    return false;
}

std::string trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void close_list(int slot) {
    char none[60] = {};
    isam_execute(slot, 0, 'C', none, 0, nullptr, nullptr, nullptr, 0);
}

bool open_list(int slot, const char* folder, const char* name, int record_length) {
    char path[60];
    std::snprintf(path, sizeof path, "%s%s", folder, name);
    return isam_execute(slot, 0, 'O', path, 0, nullptr, nullptr, nullptr, record_length) == 0;
}

// Walks a list from its first key, reading the first `fields` fields, while visit returns true.
template <typename Visit>
void walk_list(const ListLayout& layout, int fields, Visit visit) {
    // Slot 0 must be open already and visit must leave it alone, since key carries the position
    // from the first read to the next ones. A result of 0 or less ends the walk.
    ListFields record(layout);
    char key[60] = {};
    for (int r = list_execute(0, layout, 'F', key, record, fields); r > 0;
         r = list_execute(0, layout, 'N', key, record, fields)) {
        if (!visit(record)) break;
    }
}

// The groups being expanded, so that a group is not expanded again inside its own expansion.
std::vector<std::string> expanding;

bool is_expanding(const std::string& symbol) {
    for (const std::string& g : expanding)
        if (g == symbol) return true;
    return false;
}

void show_failures(int failed) {
    if (failed) help_show_page(ticker_message::some_failed);
}

}  // namespace

void pchart_job_single_ticker() {
    open_small_screen(" Ticker Timing Chart - Single Ticker ");
    const Prompt ticker{7, 45, field_ticker, 9,
                        0, 1,  nullptr,      "Enter the ticker or Enter for all active tickers, or Esc.."};
    const Prompt go_on{
        9, 44, field_choice, 2,
        1, 13, "YNyn",       "Enter a Y(es) to print all active tickers, N(o) to end Ticker Chart process."};
    char text[16];
    for (;;) {
        label(7, 28, "Ticker to chart:");
        if (!ask_symbol(ticker, text)) return;
        if (*text) {
            // After a chart the loop asks again, so several tickers can be charted in turn. A
            // failure other than a stop is not counted in this job.
            if (!printer_ready() || pchart_print_ticker_chart(text, 1) == stopped) return;
            continue;
        }
        label(7, 24, "Ticker to chart: ");
        highlight(7, 41, "ALL ACTIVE TICKERS");
        label(9, 34, "Continue?");
        if (ask_yes(go_on, "Y") && printer_ready()) {
            // Clears exactly what stood there: the label fills columns 24 to 40 and the
            // highlighted words 41 to 58, 35 cells in total.
            scr_blank_cells(7, 24, 35);
            scr_blank_cells(9, 34, 12);
            pchart_job_all_active();
        }
        return;
    }
}

void pchart_job_all_active() {
    if (!open_list(0, settings.ticker_path, "TICLIST", ticker_list.record_length)) {
        help_show_page(ticker_message::no_ticker_list);
        return;
    }
    int failed = 0;
    walk_list(ticker_list, 16, [&](ListFields& record) {
        // Returning true passes over a ticker whose status is not A; false would end the walk.
        if (record[ticker_list_field::status][0] != 'A') return true;
        return !chart_stops(pchart_print_ticker_chart(trimmed(record[ticker_list_field::symbol]).c_str(), 0), failed);
    });
    close_list(0);
    show_failures(failed);
}

void pchart_job_portfolio() {
    const char* title = " Ticker Timing Chart - Portfolio ";
    open_small_screen(title);
    const Prompt account{7, 45, field_ticker, 9,
                         0, 14, nullptr,      "Enter the portfolio account or Enter for all accounts, or Esc.."};
    const Prompt go_on{9, 44, field_choice, 2,
                       1, 15, "YNyn",       "Enter Y(es) to print all tickers in each portfolio, or N(o)."};
    char text[16];
    for (;;) {
        label(7, 27, "Account to chart:");
        if (!ask_symbol(account, text)) return;
        if (*text) {
            if (!printer_ready()) return;
            int failed = 0;
            if (pchart_job_account(text, 1, failed) == stopped) return;
            // A failed account ends the job after the message, whereas the group job tells the
            // failure and asks for the next symbol.
            if (failed) {
                help_show_page(ticker_message::some_failed);
                return;
            }
            open_small_screen(" Ticker Timing Chart - Portfolio");
            continue;
        }
        label(7, 25, "Account to chart: ");
        highlight(7, 43, "ALL ACCOUNTS");
        label(9, 34, "Continue?");
        if (ask_yes(go_on, "Y") && printer_ready()) {
            scr_blank_cells(7, 25, 30);
            scr_blank_cells(9, 34, 12);
            pchart_job_all_accounts();
        }
        return;
    }
}

// Charts the account's tickers with issue S or X, each one once, and returns the result of the
// last chart. Callers test that result just for the stop; other failures reach them through
// failed. An account that cannot be opened returns 0, so a walk over accounts goes on.
int pchart_job_account(const char* account_id, int interactive, int& failed) {
    AccountInfo info;
    // Slot 1 keeps the account apart from the account list, which pchart_job_all_accounts holds
    // open in slot 0.
    if (!pft_open_account(1, account_id, info)) {
        if (interactive) {
            help_show_page(ticker_message::no_account);
        } else {
            log_append_line((std::string("Ticker Chart: cannot open account ") + account_id + " - Ignored").c_str());
        }
        failed = 1;
        return 0;
    }
    std::vector<std::string> charted;
    int result = 0;
    char key[60] = {};
    char record[position_record::buffer_size] = {};
    for (int r = pft_first_position(1, key, record); r > 0; r = pft_next_position(1, key, record)) {
        const char issue = record[position_record::issue];
        if (issue != 'S' && issue != 'X') continue;
        // Nine bytes are copied into ten zeroed ones, so the text ends with a NUL even when the
        // field is full.
        char ticker[10] = {};
        std::memcpy(ticker, record + position_record::ticker, 9);
        const std::string symbol = trimmed(ticker);
        bool seen = false;
        for (const std::string& t : charted) seen = seen || t == symbol;
        if (seen) continue;
        // Noted before the chart is printed, so a ticker that fails is not tried again for a later
        // position of this account.
        charted.push_back(symbol);
        result = pchart_print_ticker_chart(symbol.c_str(), 0);
        // Leaves by break, not by return, so that the account is closed after a stop too.
        if (chart_stops(result, failed)) break;
    }
    pft_close_account(1);
    return result;
}

void pchart_job_all_accounts() {
    if (!open_list(0, settings.pftmgr_path, "ACCLIST", account_list.record_length)) {
        help_show_page(ticker_message::no_account_list);
        return;
    }
    int failed = 0;
    walk_list(account_list, 10,
              [&](ListFields& record) { return pchart_job_account(trimmed(record[1]).c_str(), 0, failed) != stopped; });
    close_list(0);
    show_failures(failed);
}

void pchart_job_group() {
    open_small_screen(" Ticker Timing Chart - Group/Sector ", 65);
    const Prompt symbol{7, 47, field_ticker, 9,
                        0, 18, nullptr,      "Enter group/sector symbol or Enter for all group/sectors, or Esc.."};
    const Prompt go_on{11, 44, field_choice, 2, 1, 19, "YNyn", "Enter Y(es) to print all groups and sectors, or N(o)."};
    const Prompt members{9, 47, field_choice, 2, 1, 20, "YNyn", "Enter Y(es) to print all symbols, N(o), or Esc.."};
    char text[16];
    for (;;) {
        label(7, 24, "Group/Sector to chart:");
        if (!ask_symbol(symbol, text)) return;
        if (*text) {
            label(9, 31, "Chart Symbols?:");
            // One group proposes its symbols with Y, while the run over the whole list proposes N.
            char answer[4] = "Y";
            int code = 0;
            const int extended = edit(members, answer, code);
            if (!extended && code == key::esc) return;
            scr_blank_cells(9, 31, 18);
            if (!printer_ready()) return;
            int failed = 0;
            if (pchart_chart_group(text, answer[0] == 'Y', 1, failed) == stopped) return;
            show_failures(failed);
            continue;
        }
        label(7, 16, "Group/Sector to chart: ");
        highlight(7, 39, "ALL ACTIVE GROUPS/SECTORS");
        label(9, 31, "Chart Symbols?:");
        char answer[4] = "N";
        int code = 0;
        const int extended = edit(members, answer, code);
        if (!extended && code == key::esc) return;
        label(11, 34, "Continue?");
        if (ask_yes(go_on, "Y") && printer_ready()) {
            scr_blank_cells(7, 16, 48);
            scr_blank_cells(9, 31, 18);
            scr_blank_cells(11, 34, 12);
            pchart_job_all_groups(answer[0] == 'Y');
        }
        return;
    }
}

// Take G with members A and H, where H holds B and G. The charts come as G, A, H, B: H is opened
// while G is under expansion, B goes through this function again, and the G inside H is passed
// over. The return value matters to callers for the stop; failures collect in failed.
int pchart_chart_group(const char* group, int with_members, int interactive, int& failed) {
    GroupMembers members{};
    int count = 0;
    // A group file that cannot be loaded ends an interactive call with 0. A call from a walk goes
    // on and charts the symbol itself.
    if (tick_load_group_members(group, members, count, !interactive) != 0) {
        if (interactive) {
            help_show_page(ticker_message::no_group_file);
            return 0;
        }
        // A ticker met in an expansion has no member list of its own: that is no error.
        if (!pchart_symbol_on_file(group))
            log_append_line((std::string("TICKER CHART - ") + group + " file open error").c_str());
    }
    int result = pchart_print_ticker_chart(group, interactive);
    if (chart_stops(result, failed) || !with_members) {
        tick_free_group_members(members, count);
        return result;
    }
    expanding.push_back(group);
    for (int i = 0; i < count; ++i) {
        const std::string member = members[i];
        result = pchart_print_ticker_chart(member.c_str(), 0);
        if (chart_stops(result, failed)) break;
        // The member has its chart by now; this check just keeps it from being opened a second
        // time inside its own expansion.
        if (is_expanding(member)) continue;
        GroupMembers inner{};
        int inner_count = 0;
        if (tick_load_group_members(member.c_str(), inner, inner_count, 1) == 0) {
            expanding.push_back(member);
            for (int j = 0; j < inner_count && result != stopped; ++j) {
                if (is_expanding(inner[j])) continue;
                result = pchart_chart_group(inner[j], with_members, 0, failed);
            }
            // Must run after a stop too: a name left in the vector would be taken as still under
            // expansion. The loops therefore end by condition or break, not by return.
            expanding.pop_back();
        }
        tick_free_group_members(inner, inner_count);
        if (result == stopped) break;
    }
    expanding.pop_back();
    tick_free_group_members(members, count);
    return result;
}

void pchart_job_all_groups(int with_members) {
    if (!open_list(0, settings.group_path, "GRPLIST", group_list.record_length)) {
        help_show_page(ticker_message::no_group_list);
        return;
    }
    int failed = 0;
    walk_list(group_list, 8, [&](ListFields& record) {
        // Nothing is remembered from group to group, so a symbol that belongs to two groups is
        // charted for both.
        return pchart_chart_group(trimmed(record[1]).c_str(), with_members, 0, failed) != stopped;
    });
    close_list(0);
    show_failures(failed);
}

void pchart_job_selected() {
    open_screen(" Ticker Timing Chart - Selected Tickers ", 4, 17, 11, 66);
    ChartSelection list;
    pchart_read_chartsel(list);
    pchart_edit_chartsel(list);
    // Saved before the question, so the edited list is kept even when the answer is N.
    pchart_write_chartsel(list);
    if (!list[0][0]) return;
    label(16, 34, "Continue?");
    const Prompt go_on{16, 44, field_choice, 2,
                       1,  17, "YNyn",       "Enter a Y(es) to print tickers, N(o) to end Ticker Chart process."};
    if (!ask_yes(go_on, "Y") || !printer_ready()) return;
    open_small_screen(" Ticker Timing Chart ");
    int failed = 0;
    for (const auto& entry : list) {
        if (!entry[0]) break;
        if (chart_stops(pchart_print_ticker_chart(entry.data(), 0), failed)) break;
    }
    show_failures(failed);
}

void pchart_job_tag_list() {
    open_screen(" Ticker Timing Chart - Tag List ", 4, 17, 11, 66);
    TagListNode* head = nullptr;
    TagListNode* cursor = nullptr;
    tick_load_tag_list(head, cursor);
    if (!head) {
        help_show_page(ticker_message::tag_list_empty);
        return;
    }
    label(9, 30, "Chart Tag List?:");
    const Prompt chart{9, 47, field_choice, 2,
                       1, 21, "YNyn",       "Enter Y(es) to print all tagged symbols, N(o), or Esc.."};
    if (ask_yes(chart, "Y") && printer_ready()) {
        open_small_screen(" Ticker Timing Chart ");
        int failed = 0;
        bool stop = false;
        const TagListNode* node = head;
        // The list is a ring that leads back to head, so the end test follows the first step;
        // tested before it, the loop would not run.
        do {
            if (node->symbol[0]) stop = chart_stops(pchart_print_ticker_chart(node->symbol, 0), failed);
            node = node->next;
        } while (!stop && node != head);
        show_failures(failed);
    }
    // Also reached after N or Esc, as the list was loaded before the question.
    tick_free_tag_list(head, cursor);
}
