// The plotter channel: every byte goes to the open file, the serial port or the BIOS printer port.
#include "graphics/plotter/plotter.h"

#include "common/device/device.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/system_calls.h"

// Only exactly 1 lowers the pen; another value, 2 included, raises it. pen_down records the last
// command sent.
int gfx_plotter_pen(int down) {
    if (down == 1) {
        gfx_plot_string("PD;");
        gfx_state.pen_down = 1;
        return 1;
    }
    gfx_plot_string("PU;");
    gfx_state.pen_down = 0;
    return 0;
}

// Newlines are dropped, and a byte that fails does not stop the rest.
void gfx_plot_string(const char* text) {
    for (; *text; ++text)
        if (*text != '\n') gfx_plot_byte(static_cast<unsigned char>(*text));
}

// An open plot file takes precedence over both ports. The result depends on the route: 0 or a DOS
// error for the file, gfx_serial_send's value for the serial port, and 0 for the printer.
int gfx_plot_byte(int byte) {
    const GfxState& g = gfx_state;
    if (g.plotter.to_file == 1) {
        const unsigned char b = static_cast<unsigned char>(byte);
        int16_t done = 0;
        return gfx_dos_write(g.plotter.handle, 1, &b, done);
    }
    if (g.device_class != 0) return gfx_serial_send(g.serial_port, byte);
    IntRegs r{};
    r.ah = 0x00;
    r.al = static_cast<int16_t>(byte & 0xFF);
    regs_set_dx(r, static_cast<uint16_t>(g.printer_port));
    sys_interrupt(0x17, r, r);
    return 0;
}

int gfx_serial_send(int port, int byte) {
    if (port != 0 && port != 1) return -1;
    IntRegs r{};
    r.ah = 0x01;
    r.al = static_cast<int16_t>(byte & 0xFF);
    regs_set_dx(r, static_cast<uint16_t>(port));
    sys_interrupt(0x14, r, r);
    // This is the BIOS status word, not an error code: the line status is in its high byte.
    return regs_ax(r);
}
