// The software-interrupt entry, equipment queries and the speaker.
#include "platform/dos/interrupt.h"
#include "common/device/device.h"
#include "platform/pc/clock.h"
#include "platform/pc/memory_map.h"

int sys_interrupt(int number, const IntRegs& in, IntRegs& out) {
    if (number == 0) {
        out = IntRegs{};
        return 0;
    }
    // Working on a copy lets the caller pass one block as both input and output.
    IntRegs regs = in;
    const IntResult result = dos_interrupt(number, regs);
    out = regs;  // the registers as they came back
    if (!result.carry) return 0;
    const int ax = regs_ax(regs);
    // A carry with AX at 0 would read as success, so 99 takes its place.
    return ax == 0 ? 99 : ax;
}

int sys_far_segment(const void* pointer) {
    return pc_far_segment(pointer);
}

int sys_equipment(int& printers, int& game_adapter, int& serial_ports, int& floppy_drives, int& colour,
                  int& memory_kb) {
    IntRegs r{};
    sys_interrupt(0x12, r, r);
    memory_kb = regs_ax(r);
    // The block is zeroed again so that nothing returned by the memory query goes into the
    // equipment query.
    r = IntRegs{};
    sys_interrupt(0x11, r, r);
    const int word = regs_ax(r);
    printers = (word >> 14) & 3;
    game_adapter = (word >> 12) & 1;
    serial_ports = (word >> 9) & 7;
    // Bit 0 says whether there are drives at all, and bits 6-7 hold their number less one: a word
    // of 0x41 gives 2.
    floppy_drives = (word & 1) ? ((word >> 6) & 3) + 1 : 0;
    colour = ((word >> 4) & 3) == 3 ? 0 : 1;
    return word & 0x0F;
}

int sys_colour_adapter() {
    int p, g, s, f, colour, m;
    sys_equipment(p, g, s, f, colour, m);
    return colour ? 1 : 0;
}

int sys_mono_adapter() {
    return sys_colour_adapter() ? 0 : 1;
}

void sys_speaker(int divisor) {
    // Clearing bits 0 and 1 of port 61h silences the speaker before the timer is reprogrammed.
    pc_port_out(0x61, static_cast<uint8_t>(pc_port_in(0x61) & 0xFC));
    // 0xB6 sets timer channel 2 to a square wave and makes it expect the low byte of the divisor
    // first, then the high one.
    pc_port_out(0x43, 0xB6);
    if (divisor) {
        pc_port_out(0x42, static_cast<uint8_t>(divisor & 0xFF));
        pc_port_out(0x42, static_cast<uint8_t>((divisor >> 8) & 0xFF));
        pc_port_out(0x61, static_cast<uint8_t>(pc_port_in(0x61) | 3));
    }
}

int sys_tone(int hz, int ticks) {
    // The timer counts at 1,193,180 Hz, so 500 Hz needs a divisor of 2386.
    if (hz) sys_speaker(1193180 / hz);
    // Each tick of the BIOS clock is 1/18.2 of a second; the machine's clock takes no real time under a script.
    if (ticks) pc_sleep_ms(static_cast<int64_t>(ticks) * 10000 / 182);
    sys_speaker(0);
    return 0;
}

int sys_beep() {
    return sys_tone(500, 4);
}

void sys_mode_set_hook() {}
