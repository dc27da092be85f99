// The CGA and Hercules drivers: packed pixels in interleaved banks of the low video memory. CGA rows alternate
// between two banks 2000h apart at B800h; Hercules rows cycle through four banks at B000h.
#include <algorithm>

#include "graphics/drivers/drivers.h"
#include "graphics/modes/gfx_state.h"
#include "platform/pc/machine.h"

namespace {

// Where the packed screen of the current driver lies in the low video memory, and its pixel size.
struct PackedLayout {
    bool hercules;
    int bits;  // bits a pixel
};

// Worked out from the state at each call, so a mode change needs no notice here. Segment B000h
// gives one bit a pixel whatever `bits_per_pixel` says; elsewhere only the value 2 gives two bits.
PackedLayout layout() {
    return {gfx_state.screen_seg == 0xB000, gfx_state.screen_seg == 0xB000 ? 1 : gfx_state.bits_per_pixel == 2 ? 2 : 1};
}

// Does not check y, so span, plot and read test it first. Row 5 on Hercules is bank 1, second row:
// 2000h + 90. On CGA it is the odd bank, third row: 8000h + 2000h + 160.
uint8_t* row_start(const PackedLayout& l, int y) {
    Machine& m = pc_machine();
    if (l.hercules) return m.low_video + (y & 3) * 0x2000 + (y / 4) * 90;
    return m.low_video + 0x8000 + (y & 1) * 0x2000 + (y / 2) * 80;
}

// The byte pattern of a colour: one bit set for any colour but 0, or the two bits repeated four times.
uint8_t pattern_of(const PackedLayout& l, int colour) {
    // Only the low two bits of the colour count: colour 2 gives 2 * 55h = AAh, the pair 10 four
    // times over.
    if (l.bits == 2) return static_cast<uint8_t>((colour & 3) * 0x55);
    return colour ? 0xFF : 0x00;
}

void span(int x1, int x2, int y, int colour) {
    const PackedLayout l = layout();
    if (y < 0 || y >= gfx_state.height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, gfx_state.width - 1);
    if (x1 > x2) return;
    uint8_t* row = row_start(l, y);
    // Both bit numbers are inclusive. With two bits a pixel, pixels 3 to 9 are bits 6 to 19: byte
    // 0 under mask 03h, byte 1 whole, byte 2 under F0h. When both ends fall in one byte, both
    // masks narrow it.
    const int bit1 = x1 * l.bits, bit2 = (x2 + 1) * l.bits - 1;
    const uint8_t pattern = pattern_of(l, colour);
    const bool xor_mode = gfx_state.write_mode == 1;
    for (int b = bit1 / 8; b <= bit2 / 8; ++b) {
        uint8_t mask = 0xFF;
        if (b == bit1 / 8) mask &= static_cast<uint8_t>(0xFF >> (bit1 % 8));
        if (b == bit2 / 8) mask &= static_cast<uint8_t>(0xFF << (7 - bit2 % 8));
        row[b] = gfx_combine(row[b], mask, pattern, xor_mode);
    }
}

// Clips each pixel but does not call pc_touch_screen; the line routines do that once after the
// whole shape.
void plot(int x, int y, int colour) {
    if (!gfx_on_screen(x, y)) return;
    const PackedLayout l = layout();
    uint8_t* row = row_start(l, y);
    const int bit = x * l.bits;
    // Pixel 0 of a byte sits in its highest bits. At two bits a pixel, x = 5 is bit 10, so the
    // shift is 8 - 2 - 2 = 4 and the mask 30h.
    const uint8_t mask = static_cast<uint8_t>(((1 << l.bits) - 1) << (8 - l.bits - bit % 8));
    row[bit / 8] = gfx_combine(row[bit / 8], mask, pattern_of(l, colour), gfx_state.write_mode == 1);
}

int read(int x, int y) {
    // An off-screen pixel reads as 0, the same as a pixel of colour 0.
    if (!gfx_on_screen(x, y)) return 0;
    const PackedLayout l = layout();
    const int bit = x * l.bits;
    return (row_start(l, y)[bit / 8] >> (8 - l.bits - bit % 8)) & ((1 << l.bits) - 1);
}

uint16_t address(int x, int y) {
    const PackedLayout l = layout();
    // The offset is counted from the card's own segment, so the 8000h that row_start adds for CGA
    // is taken off again. The point is not checked against the screen.
    const uint8_t* base = pc_machine().low_video + (l.hercules ? 0 : 0x8000);
    return static_cast<uint16_t>(row_start(l, y) - base + x * l.bits / 8);
}

}  // namespace

void cga_pixel(int x, int y, int colour) {
    plot(x, y, colour);
    pc_touch_screen();
}
int cga_read_pixel_2(int x, int y) {
    return read(x, y);
}
int cga_read_pixel_4(int x, int y) {
    return read(x, y);
}
void cga_horizontal_line(int x1, int x2, int y, int colour) {
    span(x1, x2, y, colour);
    pc_touch_screen();
}
void cga_vertical_line(int x, int y1, int y2, int colour) {
    // Limiting y here spares the loop the off-screen rows; x is left to the test in plot.
    for (int y = std::max(y1, 0); y <= std::min(y2, gfx_state.height - 1); ++y) plot(x, y, colour);
    pc_touch_screen();
}
uint16_t cga_pixel_address(int x, int y) {
    return address(x, y);
}

void hercules_pixel(int x, int y, int colour) {
    plot(x, y, colour);
    pc_touch_screen();
}
int hercules_read_pixel(int x, int y) {
    return read(x, y);
}
void hercules_horizontal_line(int x1, int x2, int y, int colour) {
    span(x1, x2, y, colour);
    pc_touch_screen();
}
void hercules_vertical_line(int x, int y1, int y2, int colour) {
    // Can be shared because plot finds the layout from the state, not from the caller.
    cga_vertical_line(x, y1, y2, colour);
}
void hercules_diagonal_line(int x1, int y1, int x2, int y2, int colour) {
    if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
    const int step = y2 >= y1 ? 1 : -1;
    // The length comes from the x extent alone; `y2` only settles whether the line goes up or
    // down.
    for (int i = 0; i <= x2 - x1; ++i) plot(x1 + i, y1 + i * step, colour);
    pc_touch_screen();
}
void hercules_sloped_line(int x1, int y1, int x2, int y2, int colour) {
    gfx_bresenham(x1, y1, x2, y2, [&](int x, int y) { plot(x, y, colour); });
    pc_touch_screen();
}
uint16_t hercules_pixel_address(int x, int y) {
    return address(x, y);
}

// Goes through plot for each set bit, so a glyph byte that hangs over an edge is clipped pixel by
// pixel. The caller must call pc_touch_screen, as gfx_blit_text does once a string.
void packed_write_bits(int x, int y, uint8_t bits, int colour) {
    for (int i = 0; i < 8; ++i)
        if (bits & (0x80 >> i)) plot(x + i, y, colour);
}
