// The BIOS entry: which routine serves an interrupt, the small services, and the state of a freshly booted PC.
#include "platform/pc/bios.h"

#include <cstdlib>
#include <cstring>

#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/printer.h"
#include "platform/pc/registers.h"

namespace {

// Answers PC BIOS interrupts: the number selects the video, keyboard, printer or mouse routine, or
// a value from the BIOS data area, and the carry flag tells the caller that nothing served the
// call. A small table gives pointers a segment number, so that they can be passed as segment and
// offset and turned back later. pc_reset() fills the data area that the equipment and memory
// services read, so it has to run before them.
void set_word(uint8_t* p, uint16_t v) {
    p[0] = v & 0xFF, p[1] = v >> 8;
}

constexpr int far_slots = 256;
// Borrowed pointers: the table does not own or free what they point to.
const void* g_far_pointers[far_slots];
int g_far_next = 0;

}  // namespace

// False means the function is not served; pc_bios_interrupt() then clears AX and sets carry.
bool pc_bios_keyboard(IntRegs& r) {
    switch (r.ah & 0xFF) {
        case 0x00:
        case 0x10: {
            KeyEvent k = pc_read_key();
            regs_set_ax(r, k.word);
            return true;
        }
        case 0x01:
        case 0x11: {
            auto k = pc_peek_key();
            // With no key to report, AX is 0.
            regs_set_ax(r, k ? k->word : 0);
            return true;
        }
        case 0x02:
            r.al = pc_machine().bda[bda::shift_flags];
            return true;
        default:
            return false;
    }
}

bool pc_bios_printer(IntRegs& r) {
    // The cast keeps the port within 0 to 65535.
    const int port = static_cast<uint16_t>(regs_dx(r));
    switch (r.ah & 0xFF) {
        case 0x00:
            r.ah = pc_printer_send(port, static_cast<uint8_t>(r.al));
            return true;
        case 0x01:
            r.ah = pc_printer_init(port);
            return true;
        case 0x02:
            r.ah = pc_printer_status(port);
            return true;
        default:
            return false;
    }
}

IntResult pc_bios_interrupt(int number, IntRegs& r) {
    Machine& m = pc_machine();
    bool served = false;
    switch (number) {
        case 0x10:
            served = pc_bios_video(r);
            break;
        case 0x11:
            regs_set_ax(r, static_cast<uint16_t>(m.bda[bda::equipment] | (m.bda[bda::equipment + 1] << 8)));
            served = true;
            break;
        case 0x12:
            regs_set_ax(r, static_cast<uint16_t>(m.bda[bda::memory_kb] | (m.bda[bda::memory_kb + 1] << 8)));
            served = true;
            break;
        case 0x16:
            served = pc_bios_keyboard(r);
            break;
        case 0x17:
            served = pc_bios_printer(r);
            break;
        case 0x1A:
            if ((r.ah & 0xFF) == 0) {
                uint32_t t = pc_ticks();
                // The count is split over two registers: 0x00123456 gives CX 0x0012 and DX 0x3456.
                regs_set_cx(r, static_cast<uint16_t>(t >> 16));
                regs_set_dx(r, static_cast<uint16_t>(t & 0xFFFF));
                r.al = 0;
                served = true;
            }
            break;
        case 0x33:
            served = pc_bios_mouse(r);
            break;
        default:
            break;
    }
    if (!served) {
        regs_set_ax(r, 0);
        return {.carry = true};
    }
    return {};
}

uint16_t pc_far_segment(const void* pointer) {
    // A pointer keeps its segment as long as it keeps its slot. New ones take the slots in turn,
    // so after 256 different pointers the next one replaces the oldest, whose segment then leads
    // to the newcomer.
    for (int i = 0; i < far_slots; ++i)
        if (g_far_pointers[i] == pointer) return static_cast<uint16_t>(far_segment_base + i);
    const int slot = g_far_next;
    g_far_next = (g_far_next + 1) % far_slots;
    g_far_pointers[slot] = pointer;
    return static_cast<uint16_t>(far_segment_base + slot);
}

unsigned char* pc_far_pointer(uint16_t segment, uint16_t offset) {
    // Segments outside the table and slots not yet used give null. The offset is added as it is,
    // so the caller must keep it inside the object.
    if (segment < far_segment_base || segment >= far_segment_base + far_slots) return nullptr;
    const void* base = g_far_pointers[segment - far_segment_base];
    return base ? const_cast<unsigned char*>(static_cast<const unsigned char*>(base)) + offset : nullptr;
}

void pc_reset(Adapter adapter) {
    Machine& m = pc_machine();
    std::memset(m.bda, 0, sizeof m.bda);
    std::memset(m.planes, 0, sizeof m.planes);
    std::memset(m.low_video, 0, sizeof m.low_video);
    m.adapter = adapter;
    m.model_byte = 0xFC;  // an AT
    // One printer, two serial ports, a game port absent, one floppy; initial video 80 x 25 colour (or monochrome).
    const uint16_t video_bits = adapter == Adapter::hercules ? 0x30 : 0x20;
    // A colour adapter gets 0x4421, stored as 0x21 then 0x44; Hercules gets 0x4431.
    set_word(m.bda + bda::equipment, static_cast<uint16_t>(0x4000 | 0x0400 | video_bits | 0x0001));
    set_word(m.bda + bda::memory_kb, 640);
    m.bda[bda::ega_info] = (adapter == Adapter::ega || adapter == Adapter::vga) ? 0x60 : 0x00;
    m.herc_mode = 0;
    m.key_head = m.key_tail = 0;
    m.mouse = MouseState{};
    m.mouse.installed = 1;
    m.mouse.max_x = 639, m.mouse.max_y = 199;
    IntRegs r{};
    // Function 0 sets the video mode, 7 for monochrome text and 3 for colour. It comes after the
    // memory is cleared and the adapter chosen, so that nothing it sets up is wiped again.
    r.ah = 0, r.al = adapter == Adapter::hercules ? 7 : 3;
    pc_bios_video(r);

    // Null when the variable is not set.
    const char* clock = std::getenv("KRN_CLOCK");
    m.clock_base_unix = 0;
    m.clock_offset_ms = 0;
    m.real_start_ms = 0;
    pc_clock_start(clock);
}
