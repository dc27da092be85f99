// The field keys and the Yes/No cell of the dialers' own screens, which work as the settings form does.
#include <cstring>

#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/help/help.h"
#include "common/settings/settings.h"
#include "modules/commset/call/call.h"

int cset_next_form_field(int accepted, const FieldDesc& field, int current, int extended, int key, int last) {
    if (!extended && key == key::esc) return -1;
    if (!accepted) return current;
    if (!extended) return field.down;
    switch (key) {
        case key::f1:
            help_show_page(field.help_page);
            return current;
        case key::home:
        case key::pgup:
            return 0;
        case key::end:
        case key::pgdn:
            return last;
        case key::up:
            return field.up;
        case key::right:
            return field.right;
        case key::down:
            return field.down;
        case key::left:
            return field.left;
        default:
            return current;
    }
}

char cset_toggle_yes_no(int with_prompt, int row, int col, char value, int* extended, int* key_out) {
    const int* c = settings.colour;
    const auto blank_prompt = [&] {
        scr_set_cursor(24, 0);
        scr_put_cells(80, ' ', c[200], c[201]);
    };
    if (with_prompt) {
        const char* prompt = "Toggle between No and Yes, F1 for help, or ESCape to exit.";
        blank_prompt();
        scr_print_at(24, (80 - static_cast<int>(std::strlen(prompt))) / 2, c[200], c[201], prompt);
    }
    for (;;) {
        if (value == 0) value = 'N';
        scr_show_yes_no(row, col, value);
        const char letter[2] = {value, 0};
        scr_print_at(row, col, c[211], c[212], letter);
        scr_set_cursor(row, col);
        scr_cursor_shape(0, 12, 13);
        int code = 0;
        const int ext = kbd_read_key(code);
        if (ext && code == key::f1) continue;
        if (ext || code == key::esc || code == key::enter) {
            *extended = ext, *key_out = code;
            break;
        }
        const char upper = static_cast<char>(code >= 'a' && code <= 'z' ? code - 32 : code);
        if (upper == 'Y' || upper == 'N') {
            value = upper;
            *extended = 0, *key_out = code;
            break;
        }
        value = value == 'Y' ? 'N' : 'Y';
    }
    scr_show_yes_no(row, col, value);
    blank_prompt();
    scr_cursor_shape(1, 0, 0);
    return value;
}
