// The EGA/VGA driver: four planes at A000h behind the graphics controller. The pixel routine goes through the
// controller (write mode 2, bit mask, function select); spans write the same bytes into the planes directly.
#include <algorithm>
#include <cstring>

#include "graphics/drivers/drivers.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"

namespace {

constexpr uint16_t gc_index = 0x3CE, gc_data = 0x3CF;

void gc_set(int reg, int value) {
    pc_port_out(gc_index, static_cast<uint8_t>(reg));
    pc_port_out(gc_data, static_cast<uint8_t>(value));
}

bool banked_byte_mode() {
    return gfx_state.mode == 102 || gfx_state.mode == 103;
}

// One byte of all enabled planes under a mask, as write mode 2 with that bit mask would leave it.
void write_planes(uint32_t addr, uint8_t mask, int colour) {
    if (addr > 0xFFFF || !mask) return;
    Machine& m = pc_machine();
    const uint8_t map_mask = m.seq[2] & 0x0F;
    const bool xor_mode = gfx_state.write_mode == 1;
    for (int p = 0; p < 4; ++p) {
        if (!(map_mask & (1 << p))) continue;
        uint8_t& b = m.planes[p][addr];
        b = gfx_combine(b, mask, (colour & (1 << p)) ? 0xFF : 0x00, xor_mode);
    }
}

// A run of whole bytes in every enabled plane: filled with the plane's colour bit, or inverted where it is set.
void write_whole_bytes(uint32_t addr, int count, int colour) {
    if (count <= 0) return;
    Machine& m = pc_machine();
    const uint8_t map_mask = m.seq[2] & 0x0F;
    for (int p = 0; p < 4; ++p) {
        if (!(map_mask & (1 << p))) continue;
        uint8_t* bytes = m.planes[p] + addr;
        const bool on = colour & (1 << p);
        if (gfx_state.write_mode != 1)
            std::memset(bytes, on ? 0xFF : 0x00, static_cast<size_t>(count));
        else if (on)
            for (int i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(~bytes[i]);
    }
}

// Pixels x1 to x2 of the row that starts at the byte offset: partial end bytes through the bit mask, whole bytes
// between them at once.
void fill_row_span(uint32_t row, int x1, int x2, int colour) {
    const int first = x1 / 8, last = x2 / 8;
    const uint8_t head = static_cast<uint8_t>(0xFF >> (x1 & 7));
    const uint8_t tail = static_cast<uint8_t>(0xFF << (7 - (x2 & 7)));
    if (first == last) {
        write_planes(row + first, head & tail, colour);
    } else {
        write_planes(row + first, head, colour);
        write_whole_bytes(row + first + 1, last - first - 1, colour);
        write_planes(row + last, tail, colour);
    }
}

void plot_direct(int x, int y, int colour) {
    if (!gfx_on_screen(x, y)) return;
    write_planes(static_cast<uint32_t>(y) * ega_row_bytes() + x / 8, static_cast<uint8_t>(0x80 >> (x & 7)), colour);
}

}  // namespace

bool gfx_on_screen(int x, int y) {
    return x >= 0 && y >= 0 && x < gfx_state.width && y < gfx_state.height;
}

int ega_row_bytes() {
    const int mode = gfx_state.mode;
    if (mode == 13) return 40;
    if (mode <= 18 || mode == 40 || mode == 80) return 80;
    return 100;
}

uint16_t ega_pixel_address(int x, int y) {
    if (banked_byte_mode()) return gfx_svga_set_bank(y, x);
    return static_cast<uint16_t>(y * ega_row_bytes() + x / 8);
}

void ega_reset_controller() {
    const Machine& m = pc_machine();
    if (m.gc[8] == 0xFF && m.gc[5] == 0 && m.gc[3] == 0) return;  // already so: the same registers either way
    gc_set(8, 0xFF);
    gc_set(5, 0);
    gc_set(3, 0);
}

void ega_pixel(int x, int y, int colour) {
    if (!gfx_on_screen(x, y)) return;
    if (banked_byte_mode()) {
        // One byte a pixel: the bank is selected and the colour written as it stands.
        const uint16_t addr = gfx_svga_set_bank(y, x);
        gc_set(3, gfx_state.write_mode == 1 ? 0x18 : 0x00);
        pc_peek(0xA000, addr);
        pc_poke(0xA000, addr, static_cast<uint8_t>(colour));
        gc_set(3, 0);
        return;
    }
    const uint16_t addr = ega_pixel_address(x, y);
    gc_set(8, 0x80 >> (x & 7));
    gc_set(5, 2);
    gc_set(3, gfx_state.write_mode == 1 ? 0x18 : 0x00);
    pc_peek(0xA000, addr);  // loads the latches
    pc_poke(0xA000, addr, static_cast<uint8_t>(colour));
    ega_reset_controller();
}

int ega_read_pixel(int x, int y) {
    if (!gfx_on_screen(x, y)) return 0;
    const uint16_t addr = ega_pixel_address(x, y);
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
    int colour = 0;
    for (int p = 0; p < 4; ++p) {
        gc_set(4, p);
        if (pc_peek(0xA000, addr) & bit) colour |= 1 << p;
    }
    return colour;
}

void ega_horizontal_line(int x1, int x2, int y, int colour) {
    if (y < 0 || y >= gfx_state.height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, gfx_state.width - 1);
    if (x1 > x2) return;
    fill_row_span(static_cast<uint32_t>(y) * ega_row_bytes(), x1, x2, colour);
    ega_reset_controller();
    pc_touch_screen();
}

void ega_vertical_line(int x, int y1, int y2, int colour) {
    if (x < 0 || x >= gfx_state.width) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, gfx_state.height - 1);
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
    for (int y = y1; y <= y2; ++y) write_planes(static_cast<uint32_t>(y) * ega_row_bytes() + x / 8, bit, colour);
    ega_reset_controller();
    pc_touch_screen();
}

void ega_diagonal_line(int x1, int y1, int x2, int y2, int colour) {
    if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
    const int step = y2 >= y1 ? 1 : -1;
    for (int i = 0; i <= x2 - x1; ++i) plot_direct(x1 + i, y1 + i * step, colour);
    ega_reset_controller();
    pc_touch_screen();
}

void ega_sloped_line(int x1, int y1, int x2, int y2, int colour) {
    gfx_bresenham(x1, y1, x2, y2, [&](int x, int y) { plot_direct(x, y, colour); });
    ega_reset_controller();
    pc_touch_screen();
}

void gfx_write_bits(int x, int y, uint8_t bits, int colour) {
    if (gfx_state.screen_seg != 0xA000) {
        packed_write_bits(x, y, bits, colour);
        return;
    }
    if (y < 0 || y >= gfx_state.height || !bits) return;
    // Keep only the pixels that lie on the row.
    for (int i = 0; i < 8; ++i)
        if (x + i < 0 || x + i >= gfx_state.width) bits &= static_cast<uint8_t>(~(0x80 >> i));
    const uint32_t row = static_cast<uint32_t>(y) * ega_row_bytes();
    const int shift = ((x % 8) + 8) % 8;
    const int byte = (x - shift) / 8;
    if (byte >= 0) write_planes(row + byte, static_cast<uint8_t>(bits >> shift), colour);
    if (shift && byte + 1 >= 0) write_planes(row + byte + 1, static_cast<uint8_t>(bits << (8 - shift)), colour);
}

void gfx_fill_rows(int x1, int x2, int y1, int y2, int colour) {
    GfxState& g = gfx_state;
    if (g.screen_seg != 0xA000 || g.drivers.horizontal_line != ega_horizontal_line || banked_byte_mode()) {
        for (int y = y1; y <= y2; ++y)
            if (g.drivers.horizontal_line) g.drivers.horizontal_line(x1, x2, y, colour);
        return;
    }
    y1 = std::max(y1, 0);
    y2 = std::min(y2, g.height - 1);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, g.width - 1);
    if (y1 > y2 || x1 > x2) return;
    const int row_bytes = ega_row_bytes();
    if (x1 == 0 && x2 == g.width - 1 && (g.width % 8) == 0 && row_bytes * 8 == g.width) {
        // Whole rows lie one after the other: one run of bytes a plane.
        write_whole_bytes(static_cast<uint32_t>(y1) * row_bytes, (y2 - y1 + 1) * row_bytes, colour);
    } else {
        for (int y = y1; y <= y2; ++y) fill_row_span(static_cast<uint32_t>(y) * row_bytes, x1, x2, colour);
    }
    ega_reset_controller();
    pc_touch_screen();
}
