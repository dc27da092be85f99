// The prompt-field line editor: one field edited in place, with its prompt on row 24, until a key leaves it.
#include <algorithm>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/fields/edit_core.h"
#include "common/fields/fields.h"
#include "common/help/help.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"

namespace {

// The text-screen editor around the shared editing steps: its keys, its redraws and F1 help.
struct Editor {
    FieldDesc& field;
    FieldEditCore core;

    void redraw() const {
        char hidden[256];
        // Only the drawn copy is replaced by the secret character; core.text keeps what was typed,
        // so the checks and the result work on the real text.
        const char* shown = field.secret ? fld_secret_text(hidden, sizeof hidden, core.text, field.secret) : core.text;
        scr_show_field(field.row, field.col, settings.colour[211], settings.colour[212], field.width, core.mask, shown);
    }

    bool words() const { return field.type == field_any || field.type == field_upper; }

    // An extended key; true when it ends the edit.
    bool extended_key(int code) {
        if (fld_key_leaves_field(code)) return true;
        switch (code) {
            case key::f1:
                help_show_page(field.help_page);
                return false;
            case key::left:
                return core.move_left();
            case key::right:
                return core.move_right();
            case key::end:
                core.move_end();
                return false;
            case key::home:
                core.pos = 0;
                return false;
            case key::ins:
                core.insert = !core.insert;
                return false;
            case key::del:
                core.delete_at(core.pos);
                redraw();
                return false;
            case key::ctrl_left:
                return core.ctrl_left(words());
            case key::ctrl_right:
                return core.ctrl_right(words());
            default:
                return false;
        }
    }

    // A plain key; true when it ends the edit. A typed character may come back upper-cased in code.
    bool plain_key(int& code) {
        switch (code) {
            case key::ctrl_backspace:
            case key::enter:
            case key::ctrl_enter:
            case key::ctrl_p:
            case key::esc:
            case key::plus:
                return true;
            case key::ctrl_d:
                core.clear();
                redraw();
                return false;
            case key::backspace: {
                const int p = core.back_position();
                // Nothing can be deleted to the left, so the key is swallowed and the edit goes
                // on.
                if (p < 0) return false;
                // p is not always pos - 1: with mask punctuation at position 2, Backspace at 3
                // deletes at 1. The position then moves to p, so that the next key works on the
                // cell just freed.
                core.delete_at(p);
                core.pos = p;
                redraw();
                return false;
            }
            case key::ctrl_k:
                core.cut_from(core.pos);
                redraw();
                return false;
            default:
                break;
        }
        if (code < 32 || code > 126) return false;
        char c = static_cast<char>(code);
        // The mask's own punctuation, typed for the user, is taken whatever the picture letter there says.
        const bool mask_punct = core.masked && core.punct_at(core.pos) && c == core.mask[core.pos];
        const int check = mask_punct ? 0 : fld_check_char(field, field.type, c, core.pos, core.text);
        if (check == 1) {
            sys_beep();
            return false;
        }
        // Hands the character back as the check left it, so the caller's key code matches what was
        // stored.
        code = static_cast<unsigned char>(c);
        if (check == 2) redraw();
        if (core.put(c) && field.type != field_plain) scr_blank_cells(field.row, field.col, core.cells);
        redraw();
        ++core.pos;
        // Filling the last cell ends the edit without a further key. With width 4 there are 3
        // cells: the third character goes in at position 2, the position becomes 3, and the field
        // is left.
        return core.pos >= core.cells;
    }
};

void show_prompt(const char* prompt) {
    const int* colour = settings.colour;
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', colour[211], colour[212]);
    if (prompt && *prompt)
        scr_print_at(24, (80 - static_cast<int>(std::strlen(prompt))) / 2, colour[211], colour[212], prompt);
}

// What the field shows after the edit: commas for N and M, right-justified for R.
void show_result(const FieldDesc& field, const char* mask) {
    // Works on a copy because commas, alignment and secret characters are for the screen alone;
    // field.result keeps the plain text.
    char* shown = static_cast<char*>(mem_calloc(field.width, 1, 0));
    std::strcpy(shown, field.result);
    if (field.secret) fld_secret_text(shown, field.width, field.result, field.secret);
    if (field.type == field_number || field.type == field_money) {
        fld_format_commas(shown, field.width);
    } else if (field.type == field_right) {
        txt_right_justify(shown, field.result, field.width - 1);
        shown[field.width - 1] = 0;
    }
    scr_show_field(field.row, field.col, settings.colour[209], settings.colour[210], field.width, mask, shown);
    mem_free(shown, 0);
}

// Turns the edited text into the field's result. The order matters: a lone punctuation is dropped
// first, then the limits may rewrite the text, then trailing blanks go, and the text is copied and
// shown last. Afterwards row 24 is blanked in the colours 200 and 201, which takes the prompt
// away.
void finish(FieldDesc& field, char* text, const char* mask) {
    const int width = field.width;
    // The mask's first punctuation is entered for the user, so a picture text of just that one
    // character counts as empty.
    if (field.type == field_picture && std::strlen(text) == 1 && txt_is_punct(text[0])) text[0] = 0;
    // An empty text skips the limits and leaves field.value as it was. The returned pointer refers
    // to storage that the next call overwrites, so the number is copied at once.
    if (text[0] && std::strchr("INMR", field.type))
        field.value = *fld_clamp_value(field.upper_limit, field.lower_limit, text, width);
    // Stops at one character: "AB  " becomes "AB", but a text of blanks alone keeps a single blank
    // and so does not become empty.
    for (int n = static_cast<int>(std::strlen(text)); n > 1 && text[n - 1] == ' '; --n) text[n - 1] = 0;
    if (field.result) {
        std::strncpy(field.result, text, static_cast<size_t>(width - 1));
        field.result[width - 1] = 0;
        show_result(field, mask);
    }
    const int* colour = settings.colour;
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', colour[200], colour[201]);
    scr_cursor_shape(1, 0, 0);
}

}  // namespace

void scr_show_field(int row, int col, int fg, int bg, int width, const char* mask, const char* text) {
    const int cells = width - 1;
    if (cells <= 0) return;
    scr_set_cursor(row, col);
    scr_put_cells(cells, ' ', fg, bg);
    char shown[256];
    const auto write = [&](const char* s) {
        if (!s || !*s) return;
        std::strncpy(shown, s, sizeof shown - 1);
        shown[std::min(cells, static_cast<int>(sizeof shown) - 1)] = 0;  // never past the field's cells
        scr_print_at(row, col, fg, bg, shown);
    };
    // The text must come second, as it covers the mask from the left and leaves the rest visible:
    // the mask "  /  /  " with the text "12" shows "12/  /  ".
    write(mask);
    write(text);
}

// Clips the text to size - 1 characters, so size must be at least 1. The number of characters
// stays visible, but none of them is copied to out.
char* fld_secret_text(char* out, int size, const char* text, char secret) {
    const int n = std::min(static_cast<int>(std::strlen(text)), size - 1);
    std::memset(out, secret, static_cast<size_t>(n));
    out[n] = 0;
    return out;
}

// Runs the edit on a working buffer that the core shares, so changes made by the key handlers are
// seen here at once. field.result is written only by finish, after the loop, whichever key ended
// it, Esc included; a caller that wants to discard the entry has to look at the key. The returned
// flag and key_code belong together, since an extended and a plain key may have the same code.
int scr_edit_field(FieldDesc& field, int& key_code) {
    // At least one cell and its NUL, even when the descriptor gives a smaller width.
    const int width = std::max(field.width, 2);
    char* text = static_cast<char*>(mem_calloc(width, 1, 0));
    char* date_mask = nullptr;
    const char* mask = field.mask ? field.mask : "";
    // A date field without its own mask gets one built here; it must live until finish has drawn
    // the result, and is freed after that.
    if (field.type == field_date && !*mask) {
        date_mask = static_cast<char*>(mem_calloc(9, 1, 0));
        mask = date_mask_text(date_mask);
    }
    Editor ed{.field = field,
              .core = {.text = text,
                       .mask = mask,
                       .cells = width - 1,
                       .type = field.type,
                       .masked = field.type == field_picture || field.type == field_date}};
    show_prompt(field.prompt);
    if (field.initial) std::strncpy(text, field.initial, static_cast<size_t>(width - 1));
    ed.redraw();
    kbd_flush();

    int extended = 0;
    for (;;) {
        scr_set_cursor(field.row, field.col + ed.core.pos);
        scr_cursor_shape(0, 12, 13);
        int code = 0;
        if (ed.core.masked && ed.core.punct_at(ed.core.pos)) {
            // The mask's punctuation is typed for the user.
            extended = 0;
            // It goes through plain_key like a typed character, so punctuation in the last cell
            // also ends the edit.
            code = static_cast<unsigned char>(mask[ed.core.pos]);
        } else {
            extended = kbd_read_key(code);
        }
        scr_cursor_shape(1, 0, 0);
        const bool ends = extended ? ed.extended_key(code) : ed.plain_key(code);
        key_code = code;
        const bool esc_or_help = extended ? code == key::f1 : code == key::esc;
        // Tested after every key, not just those that end the edit: while a required field is
        // empty, each key but Esc and F1 beeps, and a key that would leave the field is ignored.
        if (!text[0] && field.required && !esc_or_help) {
            sys_beep();
            continue;
        }
        if (ends) break;
    }
    finish(field, text, mask);
    mem_free(text, 0);
    if (date_mask) mem_free(date_mask, 0);
    return extended;
}

// Overwrites the pointers without looking at them, so buffers from an earlier call must go through
// scr_fields_free first. Each width must already be set, as it gives the buffer sizes.
int scr_fields_alloc(FieldDesc* fields, int count) {
    for (int i = 0; i < count; ++i) {
        fields[i].result = static_cast<char*>(mem_calloc(fields[i].width, 1, 0));
        fields[i].initial = static_cast<char*>(mem_calloc(fields[i].width, 1, 0));
    }
    return 0;
}

// Clears the pointers after freeing, so later code can tell that the buffers are gone;
// fld_date_value then reads an empty text.
int scr_fields_free(FieldDesc* fields, int count) {
    for (int i = 0; i < count; ++i) {
        mem_free(fields[i].result, 0);
        mem_free(fields[i].initial, 0);
        fields[i].result = fields[i].initial = nullptr;
    }
    return 0;
}

int32_t fld_date_value(const FieldDesc& field) {
    return date_from_field_text(field.result ? field.result : "");
}
