// The transfer area through DOS functions 2Fh and 1Ah, and the printer BIOS's initialise function.
#include "common/device/transfer_area.h"

#include "common/device/device.h"

int sys_get_dta(int* segment, int* offset) {
    IntRegs r{};
    r.ah = 0x2F;
    const int result = sys_interrupt(0x21, r, r);
    *segment = static_cast<uint16_t>(r.es);
    *offset = regs_bx(r);
    return result;
}

int sys_set_dta(int segment, int offset) {
    IntRegs r{};
    r.ah = 0x1A;
    r.ds = static_cast<int16_t>(segment);
    regs_set_dx(r, static_cast<uint16_t>(offset));
    return sys_interrupt(0x21, r, r);
}

int prn_init_status(int port) {
    if (port < 0 || port > 2) return -1;
    IntRegs r{};
    r.ah = 0x01;
    regs_set_dx(r, static_cast<uint16_t>(port));
    sys_interrupt(0x17, r, r);
    return r.ah & 0xFF;
}
