// The symbol grid editor. The entries stay packed: the current entry is always a filled one or the first empty
// one, and a deletion moves the entries after it one cell back.
#include "common/grid/symbol_grid.h"

#include <cstring>
#include <vector>

#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/help/help.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"

namespace {

struct Grid {
    const SymbolGridLayout& layout;
    char* entries;

    int count() const { return layout.rows * layout.columns; }
    char* entry(int i) const { return entries + i * layout.entry_size; }
    bool empty(int i) const { return *entry(i) == 0; }
    int row_of(int i) const { return layout.top_row + i / layout.columns; }
    int col_of(int i) const { return layout.left_col + layout.column_step * (i % layout.columns); }

    void draw(int i) const {
        const int* colour = settings.colour;
        scr_blank_cells(row_of(i), col_of(i), layout.cell_width);
        scr_print_at(row_of(i), col_of(i), colour[layout.fg], colour[layout.bg], entry(i));
    }
    int first_empty() const {
        for (int i = 0; i < count(); ++i)
            if (empty(i)) return i;
        return count();
    }
    int last_filled() const { return first_empty() - 1; }
    bool holds_elsewhere(const char* text, int except) const {
        for (int i = 0; i < count() && !empty(i); ++i)
            if (i != except && std::strcmp(entry(i), text) == 0) return true;
        return false;
    }
    void remove(int i) const {
        int j = i;
        for (; j + 1 < count() && !empty(j + 1); ++j) {
            std::memcpy(entry(j), entry(j + 1), layout.entry_size);
            draw(j);
        }
        std::memset(entry(j), 0, layout.entry_size);
        draw(j);
    }
    // The cell an extended key moves to, or -1 when it moves nowhere.
    int target(int current, int code) const {
        const int r = current / layout.columns, c = current % layout.columns;
        const int last_row = layout.rows - 1, last_col = layout.columns - 1;
        switch (code) {
            case key::home:
            case key::ctrl_home:
                return 0;
            case key::up:
                return r > 0 ? current - layout.columns : current;
            case key::down:
                return r < last_row ? current + layout.columns : current;
            case key::left:
                return c > 0 ? current - 1 : r > 0 ? current - 1 : current;
            case key::right:
                return c < last_col ? current + 1 : r < last_row ? current + 1 : current;
            case key::end:
            case key::ctrl_end:
                return last_filled() >= 0 ? last_filled() : current;
            default:
                return -1;
        }
    }
};

}  // namespace

int scr_edit_symbol_grid(const SymbolGridLayout& layout, char* entries) {
    const Grid grid{layout, entries};
    for (int i = 0; i < grid.count() && !grid.empty(i); ++i) grid.draw(i);
    int current = grid.first_empty();
    if (current == grid.count()) current = 0;
    std::vector<char> result(layout.field_width), initial(layout.field_width);
    for (;;) {
        FieldDesc field;
        field.row = grid.row_of(current);
        field.col = grid.col_of(current);
        field.width = layout.field_width;
        field.type = field_ticker;
        field.help_page = layout.help_page;
        field.prompt = layout.prompt;
        txt_copy_max(grid.entry(current), initial.data(), layout.field_width - 1, layout.field_width);
        std::fill(result.begin(), result.end(), 0);
        field.initial = initial.data();
        field.result = result.data();
        int code = 0;
        const int extended = scr_edit_field(field, code);
        const char* text = result.data();
        const bool was_filled = !grid.empty(current);
        // Ctrl-Backspace, Del and a field emptied over a symbol all delete the entry.
        const bool deletes = extended ? code == key::del : code == key::ctrl_backspace;
        if (deletes || (!*text && was_filled)) {
            if (was_filled) grid.remove(current);
            continue;
        }
        if (extended) {
            const int to = grid.target(current, code);
            if (to < 0) continue;
            if (!grid.empty(to)) {
                current = to;
            } else {
                sys_beep();
            }
            continue;
        }
        if (code == key::esc) return 1;
        if (!*text) {
            if (!was_filled) return 0;
            continue;
        }
        if (!layout.valid(text)) {
            help_show_page(layout.not_found_message);
            continue;
        }
        if (grid.holds_elsewhere(text, current)) {
            help_show_page(layout.duplicate_message);
            continue;
        }
        txt_copy_max(text, grid.entry(current), layout.entry_size - 1, layout.entry_size);
        grid.draw(current);
        if (++current == grid.count()) return 0;
    }
}
