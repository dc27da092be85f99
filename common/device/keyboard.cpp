// Keys as the programs see them: a character with flag 0, or an extended scan code with flag 1.
#include "platform/pc/keyboard.h"
#include "common/device/device.h"
#include "platform/pc/machine.h"

namespace {

int decode(const KeyEvent& k, int& code) {
    const int ch = k.word & 0xFF, scan = k.word >> 8;
    if (k.word == 0 || ch == 3) {  // Ctrl-Break and Ctrl-C
        code = key::ctrl_c;
        return 1;
    }
    if (ch == 0 || ch == 0xE0) {
        code = scan;
        return 1;
    }
    code = ch;
    return 0;
}

}  // namespace

int kbd_read_key(int& code) {
    return decode(pc_read_key(), code);
}

int kbd_key_waiting() {
    return pc_peek_key() ? 1 : 0;
}

int kbd_poll_key(int& code) {
    return kbd_key_waiting() ? kbd_read_key(code) : -1;
}

int kbd_flush() {
    while (kbd_key_waiting()) pc_read_key();
    return 0;
}

int kbd_esc_pressed() {
    if (!kbd_key_waiting()) return 0;
    int code;
    const int extended = kbd_read_key(code);
    return !extended && code == key::esc ? 1 : 0;
}

int kbd_shift_state() {
    return pc_machine().bda[bda::shift_flags];
}
