// The printer ports through the printer BIOS, and the single control codes of the printed output.
#include "platform/pc/printer.h"
#include "common/device/device.h"

namespace {

int printer_call(int function, int port, int byte) {
    IntRegs r{};
    r.ah = static_cast<int16_t>(function);
    r.al = static_cast<int16_t>(byte & 0xFF);
    regs_set_dx(r, static_cast<uint16_t>(port));
    sys_interrupt(0x17, r, r);
    // The printer BIOS reports its status in AH, so the carry-based result of sys_interrupt is not
    // used.
    return r.ah & 0xFF;
}

}  // namespace

int prn_status(int port) {
    if (port < 0 || port > 2) return -1;
    return printer_call(0x02, port, 0);
}

void prn_send_text(const char* text) {
    for (const char* p = text; *p; ++p) {
        // A line feed alone need not return the print head to the left margin, so a carriage
        // return goes out before it.
        if (*p == '\n') prn_send_byte(0, '\r');
        prn_send_byte(0, *p);
    }
}

int prn_send_cr() {
    // The comma operator drops the port status, so the result is 0 even when the send fails.
    return prn_send_byte(0, 13), 0;
}
int prn_send_lf() {
    return prn_send_byte(0, 10), 0;
}
int prn_send_ff() {
    return prn_send_byte(0, 12), 0;
}
int prn_send_esc() {
    return prn_send_byte(0, 27), 0;
}
int prn_send_si() {
    return prn_send_byte(0, 15), 0;
}
int prn_send_dc2() {
    return prn_send_byte(0, 18), 0;
}
int prn_send_esc2() {
    // The printer takes the byte after ESC as its command, so nothing may be sent between these
    // two.
    prn_send_byte(0, 27);
    prn_send_byte(0, '2');
    return 0;
}
