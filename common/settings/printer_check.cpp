// The printer check of the printing jobs: wait until the printer is ready or the user gives up.
#include <cstring>

#include "common/device/device.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"

namespace {

constexpr int not_ready_bits = 0x28;  // I/O error, out of paper

// Shows the message on row 24 and waits for Y, N or Esc: true for Y.
bool ask_to_continue() {
    sys_beep();
    SavedScreen saved(24, 0, 24, 79);
    const int fg = settings.colour[211], bg = settings.colour[212];
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', fg, bg);
    scr_print_centred("Your printer is turned off or out of paper. Press Y to continue or ESC to exit.", fg, bg);
    for (;;) {
        int code;
        if (kbd_read_key(code)) continue;
        if (code == 'Y' || code == 'y') return true;
        if (code == 'N' || code == 'n' || code == key::esc) return false;
    }
}

}  // namespace

int prn_wait_ready() {
    for (;;) {
        if (!(prn_status(0) & not_ready_bits)) {
            if (std::strcmp(settings.printer, "HPL") == 0) {
                prn_send_esc();
                prn_send_text("&l60fl2E");
            }
            return 0;
        }
        if (!ask_to_continue()) return 1;
    }
}
