// The fast text blitter: upright, unmagnified glyphs written into video memory a glyph byte at a time, in the
// write mode of the state, for the planar, the CGA and the one-bit modes.
#include "graphics/drivers/drivers.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"

void gfx_blit_text(int slot, const char* text, int length, int x, int y, int colour) {
    GfxState& g = gfx_state;
    const FontSlot& f = g.fonts[slot];
    const int top = y - f.ascent;
    for (int i = 0; i < length; ++i) {
        const int ch = static_cast<unsigned char>(text[i]);
        if (ch == ' ') {
            x += f.space_advance ? f.space_advance : f.cell_width;
            continue;
        }
        const int glyph = gfx_font_glyph_index(slot, ch);
        if (glyph < 0) continue;
        for (int r = 0; r < f.cell_height; ++r)
            for (int c = 0; c < f.bytes_per_row; ++c)
                gfx_write_bits(x + 8 * c, top + r, gfx_glyph_byte(slot, glyph, r, c), colour);
        x += (f.proportional && glyph < 96 ? f.widths[glyph] : f.cell_width) + f.h_gap;
    }
    g.blit_end_x = static_cast<int16_t>(x);
    g.blit_end_y = static_cast<int16_t>(y);
    if (g.mode_ready) {
        pc_port_out(0x3CE, 3);
        pc_port_out(0x3CF, 0);
        pc_port_out(0x3CE, 8);
        pc_port_out(0x3CF, 0xFF);
        pc_port_out(0x3C4, 2);
        pc_port_out(0x3C5, 0x0F);
    }
    pc_touch_screen();
}
