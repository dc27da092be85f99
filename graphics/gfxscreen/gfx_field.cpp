// The graphics-screen prompt field: drawing it, its cursor line, and the edit loop on the shared editing steps.
#include "graphics/gfxscreen/gfx_field.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/settings/settings.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/chart_layout.h"
#include "graphics/gfxscreen/help_pager.h"
#include "graphics/modes/gfx_state.h"

namespace {

// Draws a prompt field as a coloured band on the graphics screen and runs its keyboard loop.
// fld_gfx_edit sets up a GfxEditor around the caller's buffer; each pass then draws the cursor
// line, takes one key, erases the line and hands the key to extended_key or plain_key. These
// change text and position through FieldEditCore, redraw the band after a change of text and
// report whether the key ends the edit. The cursor line is placed from cursor_col alone, so that
// must be in step with the position before the next pass.
constexpr char help_prompt[] = "Press PgDn or PgUp for next screen, or ESCape to quit.";
// Date fields keep the delimiters at 2 and 5; every other type has no mask.
constexpr char date_mask[] = "  /  /  ";

// Cuts the text to the given number of cells so that it stays inside its band. A negative count
// becomes 0 before the cast, which would otherwise turn it into a huge length.
void draw_text(const char* text, int cells, int colour, int x, int baseline) {
    if (!text || !*text) return;
    const std::string shown(text, std::min(std::strlen(text), static_cast<size_t>(std::max(cells, 0))));
    gfx_text_at(0, shown.c_str(), colour, x, baseline);
}

// Lives for one call of fld_gfx_edit. Both key handlers return true when the key should end the
// edit, but the loop still refuses that while a required field is empty.
struct GfxEditor {
    GfxFieldEdit edit;
    int row;
    std::span<const int> help_pages;
    int pager_mode;

    FieldEditCore& core() { return edit.core; }
    void redraw() { fld_gfx_draw(edit.col, row, gfx_field_style::editing, core().cells, core().mask, core().text); }
    // Needed after a change of position made directly on the core; fld_gfx_left, fld_gfx_right and
    // fld_gfx_back do the same themselves.
    void sync_cursor() { edit.cursor_col = edit.col + core().pos; }

    bool extended_key(int code) {
        // Tested first, so a key that leaves the field never reaches the cases below.
        if (fld_key_leaves_field(code)) return true;
        switch (code) {
            case key::f1:
                cscr_show_help_pages(help_pages, pager_mode, help_prompt);
                return false;
            case key::left:
                return fld_gfx_left(edit);
            case key::right:
                return fld_gfx_right(edit);
            case key::end:
                core().move_end();
                sync_cursor();
                return false;
            case key::home:
                core().pos = 0;
                sync_cursor();
                return false;
            case key::del:
                // The position stays where it is, so the band is redrawn but the cursor column
                // needs no update.
                core().delete_at(core().pos);
                redraw();
                return false;
            // Only free text moves by words; upper-case fields go to the start or the end.
            case key::ctrl_left: {
                const bool leaves = core().ctrl_left(core().type == field_any);
                sync_cursor();
                return leaves;
            }
            case key::ctrl_right: {
                const bool leaves = core().ctrl_right(core().type == field_any);
                sync_cursor();
                return leaves;
            }
            default:  // Ins among them: every character overwrites
                return false;
        }
    }

    bool plain_key(int& code) {
        switch (code) {
            case key::ctrl_backspace:
            case key::enter:
            case key::ctrl_enter:
            case key::ctrl_r:
            case key::esc:
                return true;
            case key::ctrl_d:
                core().clear();
                sync_cursor();
                redraw();
                return false;
            case key::backspace:
                // The step back comes first, so the delete takes the character before the old
                // position. With nothing to step back to, nothing is deleted.
                if (!fld_gfx_back(edit)) return false;
                core().delete_at(core().pos);
                redraw();
                return false;
            case key::ctrl_k:
                core().cut_from(core().pos);
                redraw();
                return false;
            default:
                break;
        }
        if (code < 32 || code > 126) return false;
        char c = static_cast<char>(code);
        if (core().type != field_picture) {
            // No valid set and no picture here: a choice field takes nothing, a picture field checks nothing.
            FieldDesc checks;
            checks.type = core().type;
            checks.valid = "";
            // Verdict 1 refuses the character: text and position stay as they were and the edit
            // goes on.
            const int verdict = fld_check_char(checks, core().type, c, core().pos, core().text);
            if (verdict == 1) {
                sys_beep();
                return false;
            }
        }
        // The caller gets the character as it was stored, not the raw key. The cast keeps the code
        // from going negative where char is signed.
        code = static_cast<unsigned char>(c);
        core().put(c);
        redraw();
        ++core().pos;
        sync_cursor();
        // Filling the last cell ends the edit: with 8 cells, the position reaching 8 returns true
        // without a leaving key.
        return core().pos >= core().cells;
    }
};

}  // namespace

GfxFieldColours fld_gfx_colours(int style) {
    const int* colour = settings.colour;
    switch (style) {
        case gfx_field_style::editing: {
            const int kind = chart_layout_mode;
            const bool wide = kind == 2 || (kind == 1 && settings.chart_display == 6);
            // Colours 222 on 223 are taken only when they differ, since equal ones would hide the
            // text in its band; otherwise the pair is 201 on 222.
            if (wide && settings.colour_flag && colour[223] != colour[222]) return {colour[222], colour[223]};
            return {colour[201], colour[222]};
        }
        case gfx_field_style::plain:
            return {colour[200], colour[201]};
        default:
            return {colour[222], colour[201]};
    }
}

int fld_gfx_pixel_row(int row) {
    int y = chart_pixel(static_cast<float>(row) * chart_layout().cell_h);
    // Rows 1 and 25 are moved one pixel inwards. The band and the cursor line both take their row
    // from here, so they shift together.
    if (row == 1) ++y;
    if (row == 25) --y;
    return y;
}

void fld_gfx_draw(int col, int row, int style, int cells, const char* mask, const char* text) {
    const GfxFieldColours c = fld_gfx_colours(style);
    const int bottom = fld_gfx_pixel_row(row);
    // Counted up from the bottom with both ends included: bottom 336 and a cell height of 14 give
    // top 323, a band of 14 pixel rows.
    const int top = bottom - chart_pixel(chart_layout().cell_h) + 1;
    const FontSlot& font = gfx_state.fonts[0];
    // The glyphs' cells end on the cursor line.
    const int baseline = bottom - font.cell_height + 1 + font.ascent;
    gfx_set_text_background(c.background);
    // Column 5 with 3 cells fills x 40 to 63. With no cells the right edge would lie left of the
    // left one, so nothing is filled.
    if (cells > 0) gfx_rectangle(8 * col, top, 8 * (col + cells) - 1, bottom, c.background, 1, -1);
    // The mask goes first so that the text covers it from the left, while the delimiters beyond
    // the typed part stay visible.
    draw_text(mask, cells, c.text, 8 * col, baseline);
    draw_text(text, cells, c.text, 8 * col, baseline);
    gfx_set_text_background(settings.colour[201]);
}

void fld_gfx_cursor(int col, int row, int erase) {
    const GfxFieldColours c = fld_gfx_colours(gfx_field_style::editing);
    const int y = fld_gfx_pixel_row(row);
    // Seven pixels wide: column 10 gives x 81 to 87. Erasing repaints the editing background, so
    // it fits only a field drawn in that style.
    gfx_draw_line(8 * col + 1, y, 8 * col + 7, y, erase ? c.background : c.text);
}

bool fld_gfx_left(GfxFieldEdit& edit) {
    const bool leaves = edit.core.move_left();
    edit.cursor_col = edit.col + edit.core.pos;
    return leaves;
}

bool fld_gfx_right(GfxFieldEdit& edit) {
    const bool leaves = edit.core.move_right();
    edit.cursor_col = edit.col + edit.core.pos;
    return leaves;
}

bool fld_gfx_back(GfxFieldEdit& edit) {
    const int p = edit.core.back_position();
    if (p < 0) return false;
    edit.core.pos = p;
    // Position and column change only here, after the test, so a refused step back leaves both
    // untouched.
    edit.cursor_col = edit.col + p;
    return true;
}

int fld_gfx_edit(int& key_code, int row, int col, int required, int width, char type, char* text,
                 std::span<const int> help_pages, int pager_mode) {
    // The width counts the closing zero, so a date of 8 cells needs 9. Smaller values are raised
    // to 2, so the buffer must hold at least two bytes.
    width = std::max(width, 2);
    text[width - 1] = 0;
    const char* mask = type == field_date ? date_mask : "";
    // The core works on the caller's buffer and no earlier copy is kept here, so after Esc the
    // caller finds the text as edited.
    GfxEditor ed{.edit = {.core = {.text = text,
                                   .mask = mask,
                                   .cells = width - 1,
                                   .type = type,
                                   .masked = type == field_picture || type == field_date},
                          .col = col,
                          .cursor_col = col},
                 .row = row,
                 .help_pages = help_pages,
                 .pager_mode = pager_mode};
    ed.redraw();
    kbd_flush();

    int extended = 0;
    for (;;) {
        FieldEditCore& core = ed.core();
        fld_gfx_cursor(ed.edit.cursor_col, row, 0);
        int code = 0;
        // No key is read on this pass: the delimiter goes through plain_key like a typed character
        // and moves the position on. The extended flag must be cleared because it still belongs to
        // the previous key.
        if (type == field_date && core.punct_at(core.pos)) {
            // The settings' delimiter is typed for the user.
            extended = 0;
            code = static_cast<unsigned char>(date_order.delimiter());
        } else {
            extended = kbd_read_key(code);
        }
        // Erased before the key is handled, because the key may move cursor_col and the old line
        // would then stay behind.
        fld_gfx_cursor(ed.edit.cursor_col, row, 1);
        const bool ends = extended ? ed.extended_key(code) : ed.plain_key(code);
        key_code = code;
        const bool esc_or_help = extended ? code == key::f1 : code == key::esc;
        // Checked after each key, not just the ending ones, so in an empty required field even a
        // cursor key beeps. Esc is exempt so the edit can be given up, F1 so help comes without a
        // beep.
        if (!text[0] && required && !esc_or_help) {
            sys_beep();
            continue;
        }
        if (ends) break;
    }
    // Commas are for the eye only: the buffer keeps the plain digits.
    std::vector<char> shown(static_cast<size_t>(width) + 1, 0);
    // The zero-filled buffer is longer than the copied part, so the copy stays terminated even
    // when the text fills its cells.
    std::strncpy(shown.data(), text, static_cast<size_t>(width - 1));
    if (type == field_number || type == field_money) fld_format_commas(shown.data(), width);
    fld_gfx_draw(col, row, gfx_field_style::at_rest, width - 1, mask, shown.data());
    // When the last cell was filled, this is 0 and key_code holds the character typed.
    return extended;
}
