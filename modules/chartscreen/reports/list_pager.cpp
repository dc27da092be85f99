// The pager of the keyed lists (tickers, groups/sectors, accounts): the page is a window of keys that scrolls
// by one key or by a page, read with the keyed file commands.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/dates/calendar.h"
#include "common/reports/reports.h"
#include "common/settings/settings.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/reports/report_run.h"

namespace {

constexpr int slot = 0;
// The keyed file manager writes a found key back into the caller's buffer, up to its own key room.
constexpr int key_size = 64;

struct ListState {
    const ListLayout* layout = nullptr;
    std::unique_ptr<ListFields> fields;
    bool open = false;
};
ListState list_state;

struct ListPlace {
    const ListLayout* layout;
    const char* directory;
    const char* name;
};

ListPlace place_of(int list) {
    if (list == 1) return {&group_list, settings.group_path, "GRPLIST"};
    if (list == 2) return {&account_list, settings.pftmgr_path, "ACCLIST"};
    return {&ticker_list, settings.ticker_path, "TICLIST"};
}

// One keyed-file command; the record's fields land in the field buffers. The record number, or 0.
int command(char c, char* key) {
    return list_execute(slot, *list_state.layout, c, key, *list_state.fields);
}

ReportLine line_of_fields(const ReportRun& run, const char* key) {
    ListFields& f = *list_state.fields;
    ReportLine line;
    line.key = key;
    line.ticker = rpt_trim_right(f[1]);
    line.name = rpt_trim_right(f[2]);
    const auto& columns = run.desc->columns;
    for (size_t n = 0; n < columns.size(); ++n) {
        const ReportColumn& c = columns[n];
        const int k = std::atoi(c.field);
        std::string text = k >= 1 && k <= list_state.layout->fields ? f[k] : "";
        // Record bytes that are no characters show as blanks, and a field stops where the next column begins.
        for (char& ch : text)
            if (static_cast<unsigned char>(ch) < ' ') ch = ' ';
        if (n + 1 < columns.size()) text = text.substr(0, static_cast<size_t>(columns[n + 1].column - c.column));
        if (c.format == ColumnFormat::cut) text = text.substr(0, static_cast<size_t>(c.limit));
        if (c.format == ColumnFormat::day_text) {
            const long day = std::atol(text.c_str());
            text = day > 0 && day < 65536 ? date_to_text(static_cast<DayNumber>(day)) : "";
        }
        line.cells.push_back(text);
    }
    return line;
}

// Reads the page from the first key ('F') or from the given key ('G'); false when that key is not there.
bool read_page(ReportRun& run, char first_command, const std::string& from) {
    char key[key_size] = {};
    std::snprintf(key, sizeof key, "%s", from.c_str());
    if (command(first_command, key) == 0) return false;
    run.lines.clear();
    run.lines.push_back(line_of_fields(run, key));
    while (static_cast<int>(run.lines.size()) < run.page_size && command('N', key) != 0)
        run.lines.push_back(line_of_fields(run, key));
    run.cursor = std::clamp(run.cursor, 0, static_cast<int>(run.lines.size()) - 1);
    return true;
}

// The key one step from a line's key; "" when there is none. found tells whether the line's key was there.
std::string neighbour(const std::string& from, char step, bool& found) {
    char key[key_size] = {};
    std::snprintf(key, sizeof key, "%s", from.c_str());
    found = command('G', key) != 0;
    if (!found || command(step, key) == 0) return "";
    return key;
}

}  // namespace

int rpt_list_open(ReportRun& run, const ReportResume* resume) {
    const ListPlace p = place_of(run.desc->list);
    char base[80];
    std::snprintf(base, sizeof base, "%s", p.name);
    if (file_check_list(p.directory, base, sizeof base) != 0) return 1;
    list_state.layout = p.layout;
    list_state.fields = std::make_unique<ListFields>(*p.layout);
    if (command('O', base) != 0) {
        list_state.fields.reset();
        return 1;
    }
    list_state.open = true;
    run.today = rpt_today_text();
    // A kept first key that has gone from the list starts it afresh.
    if (resume && resume->page > 0) {
        run.cursor = resume->cursor;
        if (read_page(run, 'G', resume->key)) return 0;
    }
    run.cursor = 0;
    if (!read_page(run, 'F', "")) run.lines.clear();
    return 0;
}

void rpt_list_close(ReportRun&) {
    if (list_state.open) {
        char none[key_size] = {};
        command('C', none);
    }
    list_state = ListState{};
}

bool rpt_list_scroll(ReportRun& run, int direction) {
    if (run.lines.empty()) return false;
    const std::string& edge = direction > 0 ? run.lines.back().key : run.lines.front().key;
    bool found = false;
    const std::string next = neighbour(edge, direction > 0 ? 'N' : 'P', found);
    if (!found) return true;  // the line's key has gone: nothing happens
    if (next.empty()) return false;
    if (direction > 0) {
        const std::string second = run.lines.size() > 1 ? run.lines[1].key : next;
        read_page(run, 'G', second);
    } else {
        read_page(run, 'G', next);
    }
    return true;
}

bool rpt_list_page(ReportRun& run, int direction) {
    if (run.lines.empty()) return false;
    if (direction > 0) {
        if (static_cast<int>(run.lines.size()) < run.page_size) return false;
        bool found = false;
        const std::string next = neighbour(run.lines.back().key, 'N', found);
        if (next.empty()) return false;
        return read_page(run, 'G', next);
    }
    char key[key_size] = {};
    std::snprintf(key, sizeof key, "%s", run.lines.front().key.c_str());
    if (command('G', key) == 0) return false;
    std::string reached;
    for (int k = 0; k < run.page_size && command('P', key) != 0; ++k) reached = key;
    if (reached.empty()) return false;
    return read_page(run, 'G', reached);
}

bool rpt_list_first(ReportRun& run) {
    run.cursor = 0;
    if (!read_page(run, 'F', "")) return false;
    return true;
}

bool rpt_list_last(ReportRun& run) {
    char key[key_size] = {};
    if (command('L', key) == 0) return false;
    std::string reached = key;
    for (int k = 0; k < run.page_size - 1 && command('P', key) != 0; ++k) reached = key;
    if (!read_page(run, 'G', reached)) return false;
    run.cursor = static_cast<int>(run.lines.size()) - 1;
    return true;
}
