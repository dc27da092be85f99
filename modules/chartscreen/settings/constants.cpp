// The constants prompt on the message line: the row's fields edited in turn, checked against their limits, and
// the row's indicator computed again after a change.
#include "modules/chartscreen/settings/constants.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "charts/series/chart_series.h"
#include "charts/series/compare_loader.h"
#include "common/device/device.h"
#include "data/prices/price_files.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/screen/chart_screen.h"

namespace {

constexpr int prompt_cells = 80;

// Each '/' marks where prompt_line writes a current value. It overwrites rather than inserts, so
// the blanks after a slash must hold "12]: " and a two-digit field, 7 cells here, or the next
// label would be damaged.
constexpr char smoothing_text[] = "Sm Cnst#1(dys)[12/        Sm Cnst#2(dys)[25/        Sm Cnst SgLn(dys)[9/";
constexpr char channel_text[] = "Channel days [10/           Average days [21/";
constexpr char volume_osc_text[] = "Sm Const#1 (%) [25/          Sm Const#2 (%) [10/";
constexpr char bollinger_text[] = "Sigma number [2.0/           Average days [20/";
constexpr char zigzag_text[] = "Zigzag constant (%) [5/";
// The symbol field has no slash; it starts at column 13, after the 12 letters of the label and a
// blank.
constexpr char symbol_days_text[] = "Enter Ticker            Average days  [21/";

// What the user has typed so far: the numbers, and the symbol of a symbol row.
struct Entry {
    // One entry for each field of the row, in the same order. An 'M' value is kept in hundredths,
    // and a symbol field has an unused 0 so that the indexes match.
    std::vector<int> values;
    char symbol[9] = {};
};

int current_value(const ConstantField& f) {
    // Adding a half rounds to the nearest hundredth; plain truncation could turn a float just
    // under its hundredth into the value below, and store would then see a change nobody made.
    if (f.hundredths) return static_cast<int>(*f.hundredths * 100 + 0.5f);
    return f.value ? *f.value : 0;
}

std::string value_text(const ConstantField& f, int value) {
    char text[16];
    // The padded remainder keeps 205 as "2.05" rather than "2.5".
    if (f.type == 'M')
        std::snprintf(text, sizeof text, "%d.%02d", value / 100, value % 100);
    else
        std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// The column just after the n-th '/' of the prompt.
int after_slash(const std::string& prompt, int n) {
    // npos stands for no slash found yet, so the first search starts at column 0 and later ones
    // just past the previous slash.
    size_t at = std::string::npos;
    for (int i = 0; i <= n; ++i) at = prompt.find('/', at == std::string::npos ? 0 : at + 1);
    // Without such a slash the value goes at the end of the text, which prompt_line lengthens as
    // needed.
    return at == std::string::npos ? static_cast<int>(prompt.size()) : static_cast<int>(at) + 1;
}

// The prompt line with each current value and "]: " after its default, and where each field starts.
std::string prompt_line(const ConstantRow& row, const char* prompt, PromptRules rules, std::vector<int>& columns) {
    std::string text = prompt;
    columns.assign(row.fields.size(), 0);
    // Every replacement has the length of what it replaces, so columns already recorded for later
    // fields stay right.
    for (size_t i = row.fields.size(); i-- > 0;) {
        const ConstantField& f = row.fields[i];
        if (f.slash < 0) {
            columns[i] = 13;
            continue;
        }
        const int at = after_slash(text, f.slash);
        const std::string now = value_text(f, current_value(f));
        // The slash is at at - 1, so the two cells tested are those just before it. A one-digit
        // value is right-aligned there; a value of three digits does not fit and takes the general
        // form below.
        if (rules == PromptRules::day_pair && at >= 3 && text.compare(static_cast<size_t>(at - 3), 2, "  ") == 0 &&
            now.size() <= 2) {
            // A prompt with a blank gap before its slash shows the current value there, and the field follows.
            text.replace(static_cast<size_t>(at - 3), 2, std::string(2 - now.size(), ' ') + now);
            if (static_cast<int>(text.size()) < at + f.width) text.resize(static_cast<size_t>(at + f.width), ' ');
            columns[i] = at;
            continue;
        }
        // With the smoothing text and a current value of 12, the first slash ends at column 18,
        // "12]: " takes 5 cells and the entry field starts at 23.
        const std::string shown = now + "]: ";
        if (static_cast<int>(text.size()) < at + static_cast<int>(shown.size()) + f.width)
            text.resize(static_cast<size_t>(at + static_cast<int>(shown.size()) + f.width), ' ');
        text.replace(static_cast<size_t>(at), shown.size(), shown);
        columns[i] = at + static_cast<int>(shown.size());
    }
    return text;
}

// Existence is tested by opening the symbol's file, so any failure to open counts as no such
// symbol. A successful open must be paired with the close.
bool symbol_exists(const char* symbol) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = 0;
    if (tick_open_symbol(file, handle, 1) != 0) return false;
    tick_close_symbol(file, handle, settings.market_date, 0);
    return true;
}

const char* default_symbol(const ConstantRow& row) {
    return row.special == ConstantRow::index_symbol ? "SPX" : "";
}

// A value accepted in a field of two day counts: the short one ended with Esc ends the prompt, the long one raised
// above it; the long one ended with Left goes back to the short one. False when the prompt ends.
bool day_pair_step(const ConstantRow& row, Entry& entry, size_t& i, int value, int extended, int code) {
    const ConstantField& f = row.fields[i];
    // A refused value leaves the entry and the field index alone, so edit_fields shows the last
    // accepted value again. The second count must be strictly above the first.
    if (value < f.low || value > f.high || (i == 1 && value <= entry.values[0])) {
        sys_beep();
        return true;
    }
    // Stored before the ending key is looked at, so Esc and Left both keep the number just typed.
    entry.values[i] = value;
    if (i == 0) {
        if (!extended && code == key::esc) {
            if (entry.values[1] <= value) entry.values[1] = value + 1;
            return false;
        }
        // Assumes a row of exactly two fields: any ending key but Esc moves on to the second.
        i = 1;
        return true;
    }
    if (extended && code == key::left) {
        i = 0;
        return true;
    }
    return false;
}

// Edits the fields in turn; false after Esc.
bool edit_fields(const ConstantRow& row, PromptRules rules, const std::vector<int>& columns, Entry& entry) {
    size_t i = 0;
    while (i < row.fields.size()) {
        const ConstantField& f = row.fields[i];
        // The text is rebuilt from the entry on every pass, so each continue below discards what
        // was typed and shows the last accepted value.
        char text[12] = {};
        if (f.type == 'T')
            std::snprintf(text, sizeof text, "%s", entry.symbol);
        else
            std::snprintf(text, sizeof text, "%s", value_text(f, entry.values[i]).c_str());
        int code = 0;
        const int extended = fld_gfx_edit(code, screen_line::message, columns[i], 0, f.width + 1,
                                          f.type == 'M' ? 'M' : f.type, text, row.help, 0);
        // Under the plain rules Esc abandons the whole prompt, including fields already accepted,
        // since nothing is stored until all are done.
        if (!extended && code == key::esc && rules != PromptRules::day_pair) return false;
        // Puts the default in the field and edits it again; it is not checked here, but under the
        // plain rules accepting a field checks the whole row.
        if (!extended && code == key::ctrl_backspace) {
            if (f.type == 'T')
                std::snprintf(entry.symbol, sizeof entry.symbol, "%s", default_symbol(row));
            else
                entry.values[i] = f.default_value;
            continue;
        }
        // Left drops the text typed in this field; on the first field it simply starts the edit
        // again.
        if (extended && code == key::left && rules != PromptRules::day_pair) {
            if (i > 0) --i;
            continue;
        }
        if (f.type == 'T') {
            char symbol[9] = {};
            std::snprintf(symbol, sizeof symbol, "%s", text);
            // An empty symbol passes without a lookup: store turns it into "SPX" for the index row
            // and keeps it empty for the group row.
            if (symbol[0] && !symbol_exists(symbol)) {
                sys_beep();
                continue;
            }
            std::snprintf(entry.symbol, sizeof entry.symbol, "%s", symbol);
            ++i;
            continue;
        }
        // An emptied number would convert to 0, which the channel row's first field accepts, so it
        // is refused before the conversion.
        if (!text[0]) {
            sys_beep();
            continue;
        }
        const int value = f.type == 'M' ? static_cast<int>(std::atof(text) * 100 + 0.5) : std::atoi(text);
        // The short count of a pair is held only to its limits: the intermediate one is raised or edited after it.
        if (rules == PromptRules::day_pair) {
            if (!day_pair_step(row, entry, i, value, extended, code)) return true;
            continue;
        }
        // The whole row is tested with the new number in place. With smoothing counts 12 and 25, a
        // first count of 30 is refused; the second must be raised first, to 40 for example, and
        // then Left leads back to the first.
        std::vector<int> trial = entry.values;
        trial[i] = value;
        if (!cscr_constants_valid(row, trial)) {
            sys_beep();
            continue;
        }
        entry.values[i] = value;
        ++i;
    }
    return true;
}

// Stores what differs; true when anything did.
bool store(const ConstantRow& row, const Entry& entry, char* symbol_out, int& symbols_changed) {
    // The symbol buffer is touched only for a 'T' field, so it may be null for other rows; for a
    // symbol row it must hold 9 characters.
    bool changed = false;
    for (size_t i = 0; i < row.fields.size(); ++i) {
        const ConstantField& f = row.fields[i];
        if (f.type == 'T') {
            const char* typed = entry.symbol[0] || row.special == ConstantRow::group_symbol ? entry.symbol : "SPX";
            if (std::strcmp(typed, symbol_out) != 0) {
                std::snprintf(symbol_out, 9, "%s", typed);
                symbols_changed = 1;
                changed = true;
            }
            continue;
        }
        // Compared in the units of the entry, hundredths for an 'M' field, so accepting every
        // value unchanged reports no change and causes no recomputation.
        if (entry.values[i] == current_value(f)) continue;
        changed = true;
        if (f.hundredths)
            *f.hundredths = static_cast<float>(entry.values[i]) / 100.0f;
        else if (f.value)
            *f.value = static_cast<int16_t>(entry.values[i]);
    }
    return changed;
}

// Order matters: a changed symbol's comparison line is loaded first, then the rows that read it
// are computed, and the values are shown last. A change of days alone skips the loading.
void recompute(const ConstantRow& row, const char* index_symbol, const char* group_symbol, int symbols_changed) {
    cscr_show_message("Computing ......");
    if (symbols_changed && row.special == ConstantRow::index_symbol)
        ind_calc_relative_strength_line(index_symbol, chart_view.weekly, screen_bars, chart_series,
                                        chart_compare.index);
    if (symbols_changed && row.special == ConstantRow::group_symbol)
        ind_calc_relative_strength_line(group_symbol, chart_view.weekly, screen_bars, chart_series,
                                        chart_compare.group);
    cscr_compute_row(cscr_ticker_row(row.page, row.row));
    // The relative-strength rows of page 1 read the lines that page 2 reloads.
    if (symbols_changed) cscr_compute_row(cscr_ticker_row(0, row.row));
    cscr_show_values(0);
}

}  // namespace

// Waits for a key and ignores which one it was. The 0 tells the caller that nothing changed.
int cscr_no_constants() {
    cscr_show_message("This indicator has no constants. Press any key to continue.");
    int code = 0;
    kbd_read_key(code);
    cscr_show_message(key_help_prompt);
    return 0;
}

int cscr_edit_prompt(const ConstantRow& row, const char* text, PromptRules rules, char* symbol, int& symbol_changed) {
    // Cleared first because store only ever sets it.
    symbol_changed = 0;
    std::vector<int> columns;
    const std::string line = prompt_line(row, text, rules, columns);
    bool changed = false;
    {
        // The strip lives until the end of this block, so it covers both the editing and the
        // storing.
        const MessageStrip strip;
        fld_gfx_draw(0, screen_line::message, gfx_field_style::plain, prompt_cells, "", line.c_str());
        Entry entry;
        for (const ConstantField& f : row.fields) entry.values.push_back(current_value(f));
        if (symbol) std::snprintf(entry.symbol, sizeof entry.symbol, "%s", symbol);
        // An abandoned edit never reaches store, so the constants and the caller's symbol stay as
        // they were.
        if (edit_fields(row, rules, columns, entry)) changed = store(row, entry, symbol, symbol_changed);
    }
    return changed ? 1 : 0;
}

// Takes the default in the text from the row's first field, which lets one function serve every
// row with a single day count; the row must have at least one field.
int cscr_prompt_days(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, cscr_days_prompt(row.fields[0].default_value), PromptRules::plain, symbol,
                            symbol_changed);
}

int cscr_prompt_smoothing(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, smoothing_text, PromptRules::plain, symbol, symbol_changed);
}

int cscr_prompt_channel(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, channel_text, PromptRules::plain, symbol, symbol_changed);
}

int cscr_prompt_volume_osc(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, volume_osc_text, PromptRules::plain, symbol, symbol_changed);
}

int cscr_prompt_bollinger(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, bollinger_text, PromptRules::plain, symbol, symbol_changed);
}

int cscr_prompt_zigzag(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, zigzag_text, PromptRules::plain, symbol, symbol_changed);
}

int cscr_prompt_symbol_days(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, symbol_days_text, PromptRules::plain, symbol, symbol_changed);
}

int cscr_edit_constant_row(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return row.prompt(row, symbol, symbol_changed);
}

// Finds the row, lets its prompt edit and store the constants, and recomputes only when something
// differs. The key help returns to the message line in every case, replacing the prompt or the
// computing message.
int cscr_edit_constants(int cursor, int selected_row, int page, char* index_symbol, char* group_symbol,
                        int& symbols_changed) {
    (void)cursor;
    // Cleared here as well because a row without constants returns before any prompt runs.
    symbols_changed = 0;
    const ConstantRow* row = cscr_constant_row(ticker_constant_rows, page, selected_row);
    if (!row) return cscr_no_constants();
    // Only the two symbol rows get a buffer to edit; the others pass null, which the prompt and
    // store accept for rows with no symbol field.
    char* symbol = row->special == ConstantRow::group_symbol   ? group_symbol
                   : row->special == ConstantRow::index_symbol ? index_symbol
                                                               : nullptr;
    const int changed = cscr_edit_constant_row(*row, symbol, symbols_changed);
    if (changed) recompute(*row, index_symbol, group_symbol, symbols_changed);
    cscr_show_message(key_help_prompt);
    return changed;
}
