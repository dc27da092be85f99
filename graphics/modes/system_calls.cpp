// BIOS equipment and memory, and the DOS file calls, all through the software-interrupt entry.
#include "graphics/modes/system_calls.h"

#include "common/device/device.h"
#include "platform/pc/memory_map.h"

namespace {

// Callers add AL, CX, DX or DS on top of this; any register they leave alone goes into the
// interrupt as 0.
IntRegs file_regs(int function, int handle) {
    IntRegs r{};
    r.ah = static_cast<int16_t>(function);
    regs_set_bx(r, static_cast<uint16_t>(handle));
    return r;
}

// All four read and write calls come through here and differ only in the function number, 3Fh to
// read and 40h to write, and in how they form the buffer address. DOS takes the byte count in CX
// and the buffer at DS:DX.
int transfer(int function, int handle, int count, uint16_t offset, uint16_t segment, int16_t& done) {
    IntRegs r = file_regs(function, handle);
    regs_set_cx(r, static_cast<uint16_t>(count));
    regs_set_dx(r, offset);
    r.ds = static_cast<int16_t>(segment);
    const int rc = sys_interrupt(0x21, r, r);
    // On success AX holds the bytes moved, which can be fewer than asked: a read of 512 with 100
    // left in the file gives rc 0 and done 100. On an error AX is no count, so done becomes 0.
    done = rc ? 0 : static_cast<int16_t>(regs_ax(r));
    return rc;
}

}  // namespace

// The equipment query of common/device, with the arguments in this library's order.
void gfx_equipment_info(int& memory_kb, int& printers, int& game_port, int& serial_ports, int& diskettes,
                        int& colour_display) {
    sys_equipment(printers, game_port, serial_ports, diskettes, colour_display, memory_kb);
}

int gfx_is_colour_display() {
    return sys_colour_adapter();
}

int gfx_is_mono_display() {
    return sys_mono_adapter();
}

uint8_t gfx_peek_byte(uint16_t segment, uint16_t offset) {
    return pc_peek(segment, offset);
}
uint16_t gfx_peek_word(uint16_t segment, uint16_t offset) {
    return pc_peek_word(segment, offset);
}
// The value comes first here but last in pc_poke. All three are integers, so a swapped call would
// still compile.
void gfx_poke_byte(uint8_t value, uint16_t segment, uint16_t offset) {
    pc_poke(segment, offset, value);
}
void gfx_poke_word(uint16_t value, uint16_t segment, uint16_t offset) {
    pc_poke_word(segment, offset, value);
}
// The callers in this library put this segment in DS and leave DX at 0, so they rely on the object
// starting at offset 0 of the segment returned.
uint16_t gfx_far_segment(const void* pointer) {
    return static_cast<uint16_t>(sys_far_segment(pointer));
}

int gfx_dos_open(const char* name, int access, int16_t& handle) {
    // Refused before DOS is called, so handle keeps its old value, as it does on a DOS error.
    if (access < 0 || access > 3) return -1;
    IntRegs r{};
    r.ah = 0x3D;
    r.al = static_cast<int16_t>(access);
    r.ds = static_cast<int16_t>(gfx_far_segment(name));
    const int rc = sys_interrupt(0x21, r, r);
    if (rc == 0) handle = static_cast<int16_t>(regs_ax(r));
    return rc;
}

// Function 3Ch also cuts an existing file of that name to length zero, so its contents are lost.
int gfx_dos_create(const char* name, int attributes, int16_t& handle) {
    IntRegs r{};
    r.ah = 0x3C;
    regs_set_cx(r, static_cast<uint16_t>(attributes));
    r.ds = static_cast<int16_t>(gfx_far_segment(name));
    const int rc = sys_interrupt(0x21, r, r);
    if (rc == 0) handle = static_cast<int16_t>(regs_ax(r));
    return rc;
}

int gfx_dos_close(int handle) {
    IntRegs r = file_regs(0x3E, handle);
    return sys_interrupt(0x21, r, r);
}

int gfx_dos_read(int handle, int count, void* buffer, int16_t& done) {
    return transfer(0x3F, handle, count, 0, gfx_far_segment(buffer), done);
}

// The caller gives both halves of the address, so unlike in gfx_dos_read the data may start at any
// offset.
int gfx_dos_read_seg(int handle, int count, uint16_t offset, uint16_t segment, int16_t& done) {
    return transfer(0x3F, handle, count, offset, segment, done);
}

int gfx_dos_write(int handle, int count, const void* buffer, int16_t& done) {
    return transfer(0x40, handle, count, 0, gfx_far_segment(buffer), done);
}

int gfx_dos_write_seg(int handle, int count, uint16_t offset, uint16_t segment, int16_t& done) {
    return transfer(0x40, handle, count, offset, segment, done);
}

int gfx_dos_seek(int handle, int method, int32_t offset, int32_t& position) {
    if (method < 0 || method > 3) return -1;
    IntRegs r = file_regs(0x42, handle);
    r.al = static_cast<int16_t>(method);
    // DOS wants the distance as CX:DX. 70000 is 11170h, so CX is 1 and DX 1170h; -2 gives FFFFh
    // and FFFEh. The unsigned cast makes the shift work on plain bits.
    regs_set_cx(r, static_cast<uint16_t>(static_cast<uint32_t>(offset) >> 16));
    regs_set_dx(r, static_cast<uint16_t>(offset & 0xFFFF));
    const int rc = sys_interrupt(0x21, r, r);
    // The new position comes back in DX:AX, a different pair from the one that went in.
    if (rc == 0) position = static_cast<int32_t>((static_cast<uint32_t>(regs_dx(r)) << 16) | regs_ax(r));
    return rc;
}

// Gets the size from the directory entry by a find-first call, without opening the file. DOS
// writes the entry to its current transfer area, so that area is moved to a local buffer for the
// search and put back afterwards.
int gfx_file_size(const char* name, int32_t& size) {
    IntRegs r{};
    r.ah = 0x2F;
    sys_interrupt(0x21, r, r);
    const int16_t old_segment = r.es;
    const uint16_t old_offset = regs_bx(r);

    unsigned char area[64] = {};
    r = IntRegs{};
    r.ah = 0x1A;
    r.ds = static_cast<int16_t>(gfx_far_segment(area));
    sys_interrupt(0x21, r, r);

    r = IntRegs{};
    r.ah = 0x4E;
    // Attribute mask 1 + 2 + 4 + 32: read-only, hidden, system and archive files are found too,
    // but not directories.
    regs_set_cx(r, 39);
    r.ds = static_cast<int16_t>(gfx_far_segment(name));
    const int rc = sys_interrupt(0x21, r, r);
    // The size is the little-endian double word at byte 26 of the entry: 00 01 00 00 is 256. When
    // nothing is found, size keeps its old value.
    if (rc == 0)
        size = static_cast<int32_t>(area[26] | (area[27] << 8) | (area[28] << 16) |
                                    (static_cast<uint32_t>(area[29]) << 24));

    // Runs after a failed search too: area ends with this function, and DOS must not go on
    // pointing at it. The result returned is the search's, not this call's.
    r = IntRegs{};
    r.ah = 0x1A;
    r.ds = old_segment;
    regs_set_dx(r, old_offset);
    sys_interrupt(0x21, r, r);
    return rc;
}
