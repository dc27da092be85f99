// Direct memory and port access: video memory in each card's layout and the few registers with a visible effect.
#include "platform/pc/memory_map.h"

#include "platform/pc/machine.h"

namespace {

namespace gc_reg {
// These number the entries of Machine::gc, so they match the index a program sends to port 3CEh
// before it uses 3CFh.
constexpr int set_reset = 0, enable_set_reset = 1, colour_compare = 2, function = 3, read_map = 4, mode = 5, misc = 6,
              colour_dont_care = 7, bit_mask = 8;
}
constexpr int seq_map_mask = 2;

// Combines a plane's new bits with its latch as bits 3-4 of the function register say. With 18h
// there the choice is 3, so value F0h over latch FFh gives 0Fh.
uint8_t alu(const Machine& m, uint8_t value, uint8_t latch) {
    switch ((m.gc[gc_reg::function] >> 3) & 3) {
        case 1:
            return value & latch;
        case 2:
            return value | latch;
        case 3:
            return value ^ latch;
        default:
            return value;
    }
}

// Turns the byte right by the low three bits of the function register: 01h turned by 1 becomes
// 80h. With a count of 0 the left shift by 8 falls outside the byte, so the value comes back
// unchanged.
uint8_t rotate(const Machine& m, uint8_t value) {
    int r = m.gc[gc_reg::function] & 7;
    return static_cast<uint8_t>((value >> r) | (value << (8 - r)));
}

// One byte written at A000:offset through the graphics controller, in the write mode that register 5 selects.
void ega_write(Machine& m, uint16_t offset, uint8_t value) {
    const int write_mode = m.gc[gc_reg::mode] & 3;
    const uint8_t map_mask = m.seq[seq_map_mask] & 0x0F;
    const uint8_t bit_mask = m.gc[gc_reg::bit_mask];
    for (int p = 0; p < 4; ++p) {
        // A plane whose map mask bit is clear keeps its old byte.
        if (!(map_mask & (1 << p))) continue;
        // The latch holds what the last ega_read found, not the byte now at this offset. A program
        // that wants the bits outside the mask kept has to read the address before it writes
        // there.
        uint8_t latch = m.latch[p];
        uint8_t result;
        switch (write_mode) {
            case 1:
                // Mode 1 ignores the value and the bit mask, so a read at one address and a write
                // at another copies all enabled planes at once.
                result = latch;
                break;
            case 2: {
                // Mode 2 takes the low four bits of the value as a colour: 5 fills planes 0 and 2
                // with FFh and gives planes 1 and 3 zero.
                uint8_t plane_bits = (value & (1 << p)) ? 0xFF : 0x00;
                result = static_cast<uint8_t>((alu(m, plane_bits, latch) & bit_mask) | (latch & ~bit_mask));
                break;
            }
            case 3: {
                // In mode 3 the rotated value only narrows the bit mask; the colour comes from
                // set/reset, whatever its enable register holds.
                uint8_t mask = rotate(m, value) & bit_mask;
                uint8_t plane_bits = (m.gc[gc_reg::set_reset] & (1 << p)) ? 0xFF : 0x00;
                result = static_cast<uint8_t>((alu(m, plane_bits, latch) & mask) | (latch & ~mask));
                break;
            }
            default: {
                uint8_t v = rotate(m, value);
                // For enabled planes the set/reset bit replaces the rotated byte, so the value
                // written does not matter there.
                if (m.gc[gc_reg::enable_set_reset] & (1 << p)) v = (m.gc[gc_reg::set_reset] & (1 << p)) ? 0xFF : 0x00;
                // Bits outside the mask come from the latch: with no logic function, v FFh, mask
                // 80h and latch 01h store 81h.
                result = static_cast<uint8_t>((alu(m, v, latch) & bit_mask) | (latch & ~bit_mask));
                break;
            }
        }
        m.planes[p][offset] = result;
    }
}

uint8_t ega_read(Machine& m, uint16_t offset) {
    // All four latches load in either read mode, because the next ega_write draws on every plane
    // and not just the one returned.
    for (int p = 0; p < 4; ++p) m.latch[p] = m.planes[p][offset];
    if (m.gc[gc_reg::mode] & 8) {  // read mode 1: colour compare
        uint8_t result = 0xFF;
        for (int p = 0; p < 4; ++p) {
            // A plane left out here cannot clear any bit; with all four left out the result stays
            // FFh.
            if (!(m.gc[gc_reg::colour_dont_care] & (1 << p))) continue;
            uint8_t want = (m.gc[gc_reg::colour_compare] & (1 << p)) ? 0xFF : 0x00;
            // A result bit survives only where each compared plane holds the wanted colour bit.
            result &= static_cast<uint8_t>(~(m.latch[p] ^ want));
        }
        return result;
    }
    return m.latch[m.gc[gc_reg::read_map] & 3];
}

}  // namespace

uint8_t pc_peek(uint16_t segment, uint16_t offset) {
    Machine& m = pc_machine();
    // Different segment and offset pairs can reach the same byte, so the ranges are tested on the
    // sum: 0040:0049 gives 449h, which is bda[49h]. The 32-bit sum does not wrap at 1 MB.
    const uint32_t linear = (static_cast<uint32_t>(segment) << 4) + offset;
    if (linear >= 0xA0000 && linear < 0xB0000) return ega_read(m, static_cast<uint16_t>(linear - 0xA0000));
    if (linear >= 0xB0000 && linear < 0xC0000) return m.low_video[linear - 0xB0000];
    if (linear >= 0x400 && linear < 0x500) return m.bda[linear - 0x400];
    if (linear == 0xFFFFE) return m.model_byte;
    // The vector of interrupt 33h: filled while a mouse driver is installed, empty without one.
    if (linear >= 0xCC && linear < 0xD0) return m.mouse.installed ? 0x33 : 0x00;
    return 0xFF;
}

void pc_poke(uint16_t segment, uint16_t offset, uint8_t value) {
    Machine& m = pc_machine();
    const uint32_t linear = (static_cast<uint32_t>(segment) << 4) + offset;
    if (linear >= 0xA0000 && linear < 0xB0000) {
        ega_write(m, static_cast<uint16_t>(linear - 0xA0000), value);
    } else if (linear >= 0xB0000 && linear < 0xC0000) {
        m.low_video[linear - 0xB0000] = value;
    } else if (linear >= 0x400 && linear < 0x500) {
        m.bda[linear - 0x400] = value;
        // Data area writes return before the screen is touched; only video memory writes go on to
        // it.
        return;
    } else {
        return;
    }
    pc_touch_screen();
}

uint16_t pc_peek_word(uint16_t segment, uint16_t offset) {
    // The low byte comes first in memory. The offset wraps inside its segment, so a word at FFFFh
    // takes its high byte from offset 0.
    return static_cast<uint16_t>(pc_peek(segment, offset) | (pc_peek(segment, static_cast<uint16_t>(offset + 1)) << 8));
}

void pc_poke_word(uint16_t segment, uint16_t offset, uint16_t value) {
    // Writes do not reload the latches, so in segment A000h both bytes are merged with the same
    // latch contents.
    pc_poke(segment, offset, static_cast<uint8_t>(value & 0xFF));
    pc_poke(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
}

uint8_t pc_port_in(uint16_t port) {
    Machine& m = pc_machine();
    switch (port) {
        case 0x3CE:
            return m.gc_index;
        case 0x3CF:
            // The index register keeps the whole byte that was written, so it is cut to the 16
            // entries here; seq has 256 entries and needs no cut.
            return m.gc[m.gc_index & 15];
        case 0x3C4:
            return m.seq_index;
        case 0x3C5:
            return m.seq[m.seq_index];
        case 0x3CC:
            return m.misc_output;
        case 0x3B4:
        case 0x3D4:
            return m.crtc_index;
        case 0x3B5:
        case 0x3D5:
            return m.crtc[m.crtc_index & 31];
        case 0x3BA:
        case 0x3DA:
            // Status: report retrace so that any waiting loop goes on at once; reading resets the attribute flip-flop.
            m.attr_flipflop = 0;
            return 0x09;
        case 0x61:
            return m.port61;
        default:
            return 0xFF;
    }
}

void pc_port_out(uint16_t port, uint8_t value) {
    Machine& m = pc_machine();
    switch (port) {
        case 0x3CE:
            m.gc_index = value;
            break;
        case 0x3CF:
            m.gc[m.gc_index & 15] = value;
            break;
        case 0x3C4:
            m.seq_index = value;
            break;
        case 0x3C5:
            m.seq[m.seq_index] = value;
            break;
        case 0x3C2:
            m.misc_output = value;
            break;
        case 0x3B4:
        case 0x3D4:
            m.crtc_index = value;
            break;
        case 0x3B5:
        case 0x3D5:
            m.crtc[m.crtc_index & 31] = value;
            break;
        case 0x3C0:
            // One port takes index and data in turn. After a read of 3DAh has cleared the
            // flip-flop, writing 11h and then 04h sets attr[17] to 4.
            if (m.attr_flipflop == 0)
                m.attr_index = value & 31;
            else
                m.attr[m.attr_index] = value;
            m.attr_flipflop ^= 1;
            break;
        case 0x3B8:
            m.herc_mode = value;
            break;
        case 0x3BF:
            m.herc_config = value;
            break;
        case 0x3D8:
            m.cga_mode_reg = value;
            break;
        case 0x3D9:
            m.cga_colour_reg = value;
            break;
        case 0x43:
            if (value == 0xB6) m.pit_low_pending = 1;
            break;
        case 0x42:
            // The divisor arrives low byte first, and pit_divisor keeps its old value until the
            // high byte is there. A9h then 04h make 1193, which sounds at 1000 Hz.
            if (m.pit_low_pending) {
                m.pit_latch_low = value;
                m.pit_low_pending = 0;
            } else {
                m.pit_divisor = static_cast<uint16_t>(m.pit_latch_low | (value << 8));
                // Expecting a low byte again lets a program change the pitch without repeating the
                // B6h command.
                m.pit_low_pending = 1;
            }
            break;
        case 0x61:
            m.port61 = value;
            break;
        default:
            // Ports with the same low four bits share an entry, and the return skips both the tone
            // and the screen update.
            m.last_ports[port & 15] = value;
            return;
    }
    // The speaker sounds while its gate bits are on; the window plays what tone_hz says.
    m.tone_hz = ((m.port61 & 3) == 3 && m.pit_divisor) ? 1193180u / m.pit_divisor : 0;
    pc_touch_screen();
}

// Equipment bits 4-5 both set, as in 30h, select the monochrome buffer; the other three values
// select colour.
uint16_t pc_text_segment() {
    const Machine& m = pc_machine();
    const uint16_t equipment = static_cast<uint16_t>(m.bda[bda::equipment] | (m.bda[bda::equipment + 1] << 8));
    return ((equipment >> 4) & 3) == 3 ? 0xB000 : 0xB800;
}
