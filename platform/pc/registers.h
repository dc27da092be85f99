// The register block of a software interrupt, as the programs fill it and read it back.
#pragma once

#include <cstdint>

// Each byte register sits in the low byte of its own word; the order is fixed by the callers' arrays.
struct IntRegs {
    int16_t ds, es, si, di, ah, al, bh, bl, ch, cl, dh, dl;
};

// What an interrupt service hands back besides the registers.
struct IntResult {
    bool carry = false;
};

inline uint16_t regs_ax(const IntRegs& r) {
    return static_cast<uint16_t>(((r.ah & 0xFF) << 8) | (r.al & 0xFF));
}
inline uint16_t regs_bx(const IntRegs& r) {
    return static_cast<uint16_t>(((r.bh & 0xFF) << 8) | (r.bl & 0xFF));
}
inline uint16_t regs_cx(const IntRegs& r) {
    return static_cast<uint16_t>(((r.ch & 0xFF) << 8) | (r.cl & 0xFF));
}
inline uint16_t regs_dx(const IntRegs& r) {
    return static_cast<uint16_t>(((r.dh & 0xFF) << 8) | (r.dl & 0xFF));
}
inline void regs_set_ax(IntRegs& r, uint16_t v) {
    r.ah = v >> 8, r.al = v & 0xFF;
}
inline void regs_set_bx(IntRegs& r, uint16_t v) {
    r.bh = v >> 8, r.bl = v & 0xFF;
}
inline void regs_set_cx(IntRegs& r, uint16_t v) {
    r.ch = v >> 8, r.cl = v & 0xFF;
}
inline void regs_set_dx(IntRegs& r, uint16_t v) {
    r.dh = v >> 8, r.dl = v & 0xFF;
}

// Raises a BIOS interrupt (10h video, 11h equipment, 12h memory, 16h keyboard, 17h printer, 1Ah clock, 33h mouse)
// on the machine. An interrupt or function that the machine does not serve returns with the carry set and AX 0.
IntResult pc_bios_interrupt(int number, IntRegs& regs);

// Memory far pointers: a program's own buffers are handed to interrupts by a segment that stands for the pointer.
// Segments from far_segment_base up name registered pointers; the offset registers are added to them.
constexpr uint16_t far_segment_base = 0xC000;
uint16_t pc_far_segment(const void* pointer);
// The pointer that a segment and offset stand for, or nullptr when the segment names no registered buffer.
unsigned char* pc_far_pointer(uint16_t segment, uint16_t offset);
