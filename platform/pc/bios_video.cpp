// The video BIOS, interrupt 10h: modes, cursor, text output, scrolling, pixels and the palette.
#include <algorithm>
#include <cstring>

#include "platform/pc/bios.h"
#include "platform/pc/fonts.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/registers.h"
#include "platform/pc/video_modes.h"

namespace {

// The services below work on one shared Machine: bda holds the mode, columns, cursors and active
// page, low_video the text and CGA memory, planes the four-plane picture. pc_bios_video picks a
// service by AH and hands the work to the helpers, which compute addresses from the state that
// set_mode leaves behind. Teletype output builds on write_cells, scroll and the stored cursor, so
// these must agree on page and column count.
Machine& M() {
    return pc_machine();
}

// Words in the data area lie low byte first, so 80 columns are the bytes 50h, 00h.
int columns() {
    return M().bda[bda::columns] | (M().bda[bda::columns + 1] << 8);
}

void set_word(int offset, uint16_t v) {
    M().bda[offset] = v & 0xFF;
    M().bda[offset + 1] = v >> 8;
}

// Pages start at a power of two above the cells they hold: 40 x 25 cells take 2000 bytes and step
// by 2048, 80 x 25 take 4000 and step by 4096. Page 3 at 80 columns starts at 12288.
uint16_t page_offset(int page) {
    return static_cast<uint16_t>(page * (columns() == 40 ? 2048 : 4096));
}

// Each page has its own byte pair, column first and row second; the mask keeps the index within
// eight pairs.
void cursor_of(int page, int& row, int& col) {
    col = M().bda[bda::cursor_pos + 2 * (page & 7)];
    row = M().bda[bda::cursor_pos + 2 * (page & 7) + 1];
}

void set_cursor_of(int page, int row, int col) {
    M().bda[bda::cursor_pos + 2 * (page & 7)] = static_cast<uint8_t>(col);
    M().bda[bda::cursor_pos + 2 * (page & 7) + 1] = static_cast<uint8_t>(row);
    pc_touch_screen();
}

// The tables part at entry 6 (20 against 6) and from entry 8 on (56 against 16). set_mode takes
// the second for graphics modes marked cga_colours, the first for the rest.
constexpr uint8_t default_ega_palette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr uint8_t default_200_line_palette[16] = {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23};

// Bit 7 of the request asks to keep video memory: 83h sets mode 3 without clearing. An unknown
// mode returns before anything has changed.
void set_mode(int requested) {
    Machine& m = M();
    const bool keep = requested & 0x80;
    const int mode = requested & 0x7F;
    const VideoModeInfo* info = pc_video_mode_info(mode);
    if (!info) return;
    m.herc_mode &= static_cast<uint8_t>(~0x02);
    m.bda[bda::video_mode] = static_cast<uint8_t>(mode);
    set_word(bda::columns, static_cast<uint16_t>(info->columns));
    set_word(bda::page_start, 0);
    for (int p = 0; p < 8; ++p) set_cursor_of(p, 0, 0);
    m.bda[bda::active_page] = 0;
    // A zero char_height in the mode table means that the height comes from pc_text_char_height.
    const int height = info->char_height ? info->char_height : pc_text_char_height();
    set_word(bda::char_height, static_cast<uint16_t>(height));
    m.bda[bda::rows_less_one] = 24;
    set_word(bda::crtc_port, mode == 7 || mode == 0x0F ? 0x3B4 : 0x3D4);
    m.bda[bda::cursor_start] = static_cast<uint8_t>(mode == 7 ? 11 : 6);
    m.bda[bda::cursor_end] = static_cast<uint8_t>(mode == 7 ? 12 : 7);
    // A text page counts 25 rows of two-byte cells, so 80 columns give 4000.
    set_word(bda::page_size, static_cast<uint16_t>(info->layout == VideoLayout::text ? info->columns * 50 : 16384));
    std::memcpy(m.attr,
                info->cga_colours && info->layout != VideoLayout::text ? default_200_line_palette : default_ega_palette,
                16);
    // These entries must follow the copy above, which would overwrite them. They are the same
    // three colours that service 0Bh sets for palette 1, and the 30h below has bit 5 set to match.
    if (mode == 4 || mode == 5) m.attr[1] = 0x13, m.attr[2] = 0x15, m.attr[3] = 0x17;
    if (mode == 6) m.attr[1] = 0x17;
    m.attr[17] = 0;
    m.cga_colour_reg = mode == 6 ? 0x0F : 0x30;
    // Puts the graphics controller back to plain writes: write mode 0, no logical function, a full
    // bit mask, set/reset off and all four planes enabled. Otherwise settings left by an earlier
    // program would alter what the next one draws.
    m.gc[5] = 0, m.gc[3] = 0, m.gc[8] = 0xFF, m.gc[1] = 0, m.seq[2] = 0x0F;
    if (!keep) {
        if (info->layout == VideoLayout::text) {
            // low_video begins at segment B000h, so mode 7 starts at offset 0 and the colour text
            // modes, at B800h, start at 8000h. The loop blanks the full 32 KB, which covers the
            // pages that are not displayed too.
            const uint16_t base = mode == 7 ? 0x0000 : 0x8000;
            for (int i = 0; i < 0x8000; i += 2) {
                m.low_video[base + i] = ' ';
                m.low_video[base + i + 1] = 0x07;
            }
        } else if (info->layout == VideoLayout::planar) {
            std::memset(m.planes, 0, sizeof m.planes);
        } else {
            std::memset(m.low_video + 0x8000, 0, 0x8000);
        }
    }
    pc_touch_screen();
}

// Draws one character into a graphics screen at a text cell, as the BIOS does in graphics modes. Bit 7 of the
// colour draws with XOR.
void draw_graphics_char(const VideoModeInfo& vm, int row, int col, uint8_t ch, uint8_t colour) {
    const GlyphFont& font = pc_font_for_height(vm.char_height ? vm.char_height : 8);
    // Glyphs lie one after another, a byte a row: in the 8-row font, character 65 starts at byte
    // 520.
    const uint8_t* glyph = font.rows + ch * font.height;
    const bool xor_mode = colour & 0x80;
    Machine& m = M();
    for (int y = 0; y < font.height; ++y) {
        const int py = row * font.height + y;
        uint8_t bits = glyph[y];
        if (vm.layout == VideoLayout::cga2 || vm.layout == VideoLayout::hercules) {
            // CGA memory keeps even pixel rows in one bank and odd rows 2000h higher, 80 bytes a
            // row. Pixel row 9, column 5 is 8000h + 2000h + 4 * 80 + 5 = A145h. The Hercules
            // layout spreads rows over four such banks, 90 bytes a row.
            uint32_t addr = vm.layout == VideoLayout::cga2 ? 0x8000u + (py & 1) * 0x2000u + (py / 2) * 80u + col
                                                           : (py & 3) * 0x2000u + (py / 4) * 90u + col;
            // Bit 7 of herc_mode selects the second graphics page, 32 KB further on.
            if (vm.layout == VideoLayout::hercules && (m.herc_mode & 0x80)) addr += 0x8000;
            if (addr >= sizeof m.low_video) continue;
            // One bit a pixel leaves only bit 0 of the colour to count. Without XOR the dark
            // pixels are stored as well, so the character replaces whatever the cell held.
            uint8_t pattern = (colour & 1) ? bits : 0;
            m.low_video[addr] = xor_mode ? m.low_video[addr] ^ pattern : pattern;
        } else if (vm.layout == VideoLayout::cga4) {
            uint32_t addr = 0x8000u + (py & 1) * 0x2000u + (py / 2) * 80u + col * 2;
            // Widens eight glyph bits to sixteen, two for each pixel, with the leftmost pixel in
            // bits 15 and 14. Glyph row C0h in colour 2 gives A000h, stored as A0h and then 00h; a
            // cell is therefore two bytes wide.
            uint16_t pattern = 0;
            for (int b = 0; b < 8; ++b)
                if (bits & (0x80 >> b)) pattern |= static_cast<uint16_t>((colour & 3) << (14 - 2 * b));
            uint8_t hi = pattern >> 8, lo = pattern & 0xFF;
            m.low_video[addr] = xor_mode ? m.low_video[addr] ^ hi : hi;
            m.low_video[addr + 1] = xor_mode ? m.low_video[addr + 1] ^ lo : lo;
        } else if (vm.layout == VideoLayout::planar) {
            uint32_t addr = static_cast<uint32_t>(py) * (vm.width / 8) + col;
            if (addr >= 65536) continue;
            for (int p = 0; p < 4; ++p) {
                // A plane gets the glyph row when its bit is set in the colour, else zeros: colour
                // 5 draws in planes 0 and 2 and clears the cell in 1 and 3. Under XOR the zeros
                // leave a plane as it was.
                uint8_t pattern = (colour & (1 << p)) ? bits : 0;
                m.planes[p][addr] = xor_mode ? m.planes[p][addr] ^ pattern : pattern;
            }
        }
    }
}

// Writes count copies from the page's cursor on, without moving the cursor. In graphics the run
// stops at the right edge; in text it flows on to the next rows. With with_attr false, text cells
// keep their attribute and graphics characters are drawn in colour 7.
void write_cells(int page, uint8_t ch, int attr, int count, bool with_attr) {
    int row, col;
    cursor_of(page, row, col);
    const VideoModeInfo vm = pc_current_video_mode();
    if (vm.layout != VideoLayout::text) {
        const int cols = vm.width / 8;
        for (int i = 0; i < count && col + i < cols; ++i)
            draw_graphics_char(vm, row, col + i, ch, static_cast<uint8_t>(with_attr ? attr : 0x07));
        pc_touch_screen();
        return;
    }
    const uint16_t seg = pc_text_segment();
    // Page 1, row 2, column 3 at 80 columns gives 4096 + 163 * 2 = 4422.
    uint32_t off = page_offset(page) + (row * columns() + col) * 2u;
    for (int i = 0; i < count; ++i, off += 2) {
        // The count comes from CX and can reach 65535, so the run is cut off at the end of the 32
        // KB text window.
        if (off + 1 >= 0x8000) break;
        pc_poke(seg, static_cast<uint16_t>(off), ch);
        if (with_attr) pc_poke(seg, static_cast<uint16_t>(off + 1), static_cast<uint8_t>(attr));
    }
}

// The window's edges are inclusive and are clamped to the screen first; an empty window does
// nothing.
void scroll(bool down, int lines, uint8_t attr, int top, int left, int bottom, int right) {
    const VideoModeInfo vm = pc_current_video_mode();
    const int cols = vm.layout == VideoLayout::text ? columns() : vm.width / 8;
    right = std::min(right, cols - 1);
    bottom = std::min(bottom, 24);
    if (top > bottom || left > right) return;
    const int height = bottom - top + 1;
    // Zero lines, or more than the window holds, means blank all of it: both move loops then have
    // no rows to copy and the blanking loop covers top to bottom.
    if (lines == 0 || lines > height) lines = height;
    // Masking bit 7 off the attribute matters here, because draw_graphics_char would take it as
    // XOR instead of painting the solid block DBh.
    if (vm.layout != VideoLayout::text) {
        // Graphics: the cells are filled with the colour of the new lines; moving lines is not needed by any screen.
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) draw_graphics_char(vm, r, c, 0xDB, attr & 0x7F);
        pc_touch_screen();
        return;
    }
    // Text: whole rows of cells move at once in video memory.
    uint8_t* page = M().low_video + (pc_text_segment() == 0xB000 ? 0 : 0x8000) + page_offset(M().bda[bda::active_page]);
    const size_t span = static_cast<size_t>(right - left + 1) * 2;
    // Rows are a whole screen width apart even when the window is narrower. With left 10 and right
    // 19 at 80 columns, span is 20 bytes and row 2 starts at (160 + 10) * 2 = 340.
    auto row_at = [&](int r) { return page + (static_cast<size_t>(r) * cols + left) * 2; };
    auto blank_row = [&](int r) {
        uint8_t* cell = row_at(r);
        for (size_t i = 0; i < span; i += 2) cell[i] = ' ', cell[i + 1] = attr;
    };
    if (!down) {
        // Moving up copies from the top down, so a row is read before it is overwritten. For rows
        // 0 to 24 and one line, rows 0 to 23 take 1 to 24 and row 24 is blanked.
        for (int r = top; r <= bottom - lines; ++r) std::memmove(row_at(r), row_at(r + lines), span);
        for (int r = bottom - lines + 1; r <= bottom; ++r) blank_row(r);
    } else {
        // Moving down must run from the bottom up for the same reason; the other order would copy
        // the top row over and over.
        for (int r = bottom; r >= top + lines; --r) std::memmove(row_at(r), row_at(r - lines), span);
        for (int r = top; r < top + lines; ++r) blank_row(r);
    }
    pc_touch_screen();
}

// Works on the active page, whatever BH holds. Control codes change only the local row and column,
// which are stored at the end.
void teletype(uint8_t ch, uint8_t colour) {
    const int page = M().bda[bda::active_page];
    int row, col;
    cursor_of(page, row, col);
    switch (ch) {
        // The bell code draws nothing and leaves the cursor alone.
        case 7:
            return;
        // Backspace moves left without erasing and stops at column 0.
        case 8:
            if (col > 0) --col;
            break;
        case 10:
            ++row;
            break;
        case 13:
            col = 0;
            break;
        default:
            // The colour applies only in graphics; in text the cell keeps the attribute it already
            // has.
            write_cells(page, ch, colour, 1, pc_current_video_mode().layout != VideoLayout::text);
            // After column 79 of 80 the cursor goes to column 0 of the next row, which may be the
            // row 25 handled below.
            if (++col >= columns()) col = 0, ++row;
    }
    if (row > 24) {
        scroll(false, 1, 0x07, 0, 0, 24, columns() - 1);
        row = 24;
    }
    set_cursor_of(page, row, col);
}

// Bit 7 of the colour asks for XOR. Points outside the mode's size are ignored, and layouts other
// than planar and the two CGA ones store nothing.
void write_pixel(int x, int y, uint8_t colour) {
    const VideoModeInfo vm = pc_current_video_mode();
    if (x < 0 || y < 0 || x >= vm.width || y >= vm.height) return;
    Machine& m = M();
    const bool xr = colour & 0x80;
    if (vm.layout == VideoLayout::planar) {
        // Eight pixels share a byte, leftmost in bit 7: x = 10 is byte 1 of its row, bit 20h.
        const uint32_t addr = static_cast<uint32_t>(y) * (vm.width / 8) + x / 8;
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
        for (int p = 0; p < 4; ++p) {
            uint8_t& b = m.planes[p][addr];
            const bool on = colour & (1 << p);
            // XOR flips the pixel only in planes whose colour bit is set; a plain write sets or
            // clears it in all four.
            if (xr)
                b = on ? b ^ bit : b;
            else
                b = on ? (b | bit) : (b & ~bit);
        }
    } else if (vm.layout == VideoLayout::cga2 || vm.layout == VideoLayout::cga4) {
        const int bpp = vm.layout == VideoLayout::cga2 ? 1 : 2;
        const uint32_t addr = 0x8000u + (y & 1) * 0x2000u + (y / 2) * 80u + (x * bpp) / 8;
        // Finds the pixel's place within its byte. At two bits a pixel, x = 5 starts at bit 10, so
        // byte 1 and shift 8 - 2 - 2 = 4; colour 2 then gives mask 30h and value 20h.
        const int shift = 8 - bpp - (x * bpp) % 8;
        const uint8_t mask = static_cast<uint8_t>(((1 << bpp) - 1) << shift);
        const uint8_t val = static_cast<uint8_t>(((colour & ((1 << bpp) - 1)) << shift));
        uint8_t& b = m.low_video[addr];
        b = xr ? b ^ val : static_cast<uint8_t>((b & ~mask) | val);
    }
    pc_touch_screen();
}

// Uses the same addressing as write_pixel, so the two must change together. Outside the picture,
// or in a layout it does not handle, the result is 0.
uint8_t read_pixel(int x, int y) {
    const VideoModeInfo vm = pc_current_video_mode();
    if (x < 0 || y < 0 || x >= vm.width || y >= vm.height) return 0;
    const Machine& m = M();
    if (vm.layout == VideoLayout::planar) {
        const uint32_t addr = static_cast<uint32_t>(y) * (vm.width / 8) + x / 8;
        // Gathers one bit from each plane, plane 0 into bit 0, to rebuild the colour number.
        uint8_t v = 0;
        for (int p = 0; p < 4; ++p)
            if (m.planes[p][addr] & (0x80 >> (x & 7))) v |= static_cast<uint8_t>(1 << p);
        return v;
    }
    if (vm.layout == VideoLayout::cga2 || vm.layout == VideoLayout::cga4) {
        const int bpp = vm.layout == VideoLayout::cga2 ? 1 : 2;
        const uint32_t addr = 0x8000u + (y & 1) * 0x2000u + (y / 2) * 80u + (x * bpp) / 8;
        const int shift = 8 - bpp - (x * bpp) % 8;
        return static_cast<uint8_t>((m.low_video[addr] >> shift) & ((1 << bpp) - 1));
    }
    return 0;
}

}  // namespace

// Results go back into the same registers. The masks with FFh make only the low byte of a register
// field count.
bool pc_bios_video(IntRegs& r) {
    Machine& m = M();
    switch (r.ah & 0xFF) {
        case 0x00:
            set_mode(r.al & 0xFF);
            return true;
        case 0x01:
            m.bda[bda::cursor_start] = static_cast<uint8_t>(r.ch);
            m.bda[bda::cursor_end] = static_cast<uint8_t>(r.cl);
            pc_touch_screen();
            return true;
        case 0x02:
            set_cursor_of(r.bh & 7, r.dh & 0xFF, r.dl & 0xFF);
            return true;
        case 0x03: {
            int row, col;
            cursor_of(r.bh & 7, row, col);
            r.dh = static_cast<int16_t>(row), r.dl = static_cast<int16_t>(col);
            r.ch = m.bda[bda::cursor_start], r.cl = m.bda[bda::cursor_end];
            return true;
        }
        case 0x05:
            m.bda[bda::active_page] = static_cast<uint8_t>(r.al & 7);
            // The start offset depends on the current column count: page 1 is 4096 at 80 columns
            // and 2048 at 40.
            set_word(bda::page_start, page_offset(r.al & 7));
            pc_touch_screen();
            return true;
        case 0x06:
        case 0x07:
            scroll((r.ah & 0xFF) == 7, r.al & 0xFF, static_cast<uint8_t>(r.bh), r.ch & 0xFF, r.cl & 0xFF, r.dh & 0xFF,
                   r.dl & 0xFF);
            return true;
        // Reads the cell under the page's cursor. The attribute replaces the function number in
        // AH.
        case 0x08: {
            int row, col;
            cursor_of(r.bh & 7, row, col);
            const uint16_t off = static_cast<uint16_t>(page_offset(r.bh & 7) + (row * columns() + col) * 2);
            r.al = pc_peek(pc_text_segment(), off);
            r.ah = pc_peek(pc_text_segment(), static_cast<uint16_t>(off + 1));
            return true;
        }
        case 0x09:
            write_cells(r.bh & 7, static_cast<uint8_t>(r.al), r.bl & 0xFF, static_cast<uint16_t>(regs_cx(r)), true);
            return true;
        case 0x0A:
            write_cells(r.bh & 7, static_cast<uint8_t>(r.al), 0, static_cast<uint16_t>(regs_cx(r)), false);
            return true;
        case 0x0B: {
            // In a text mode the background call colours only the border, and the palette select means nothing:
            // the sixteen text colours stay as the mode set them.
            const int mode = m.bda[bda::video_mode] & 0x7F;
            const bool text = mode <= 3 || mode == 7;
            if ((r.bh & 0xFF) == 0) {
                // Keeps the upper four bits, among them the palette select in bit 5 that the other
                // branch sets.
                m.cga_colour_reg = static_cast<uint8_t>((m.cga_colour_reg & 0xF0) | (r.bl & 0x0F));
                m.attr[text ? 17 : 0] = static_cast<uint8_t>(r.bl & 0x0F);
            } else {
                m.cga_colour_reg = static_cast<uint8_t>((m.cga_colour_reg & ~0x20) | ((r.bl & 1) << 5));
                if (mode == 4 || mode == 5) {
                    // The attribute entries are changed along with bit 5 of the colour register,
                    // so both describe the same palette.
                    const bool cyan = r.bl & 1;
                    m.attr[1] = cyan ? 0x13 : 0x12, m.attr[2] = cyan ? 0x15 : 0x14, m.attr[3] = cyan ? 0x17 : 0x16;
                }
            }
            pc_touch_screen();
            return true;
        }
        // The coordinates are taken as unsigned, so FFFFh becomes 65535 and fails the range check
        // instead of passing as -1.
        case 0x0C:
            write_pixel(static_cast<uint16_t>(regs_cx(r)), static_cast<uint16_t>(regs_dx(r)),
                        static_cast<uint8_t>(r.al));
            return true;
        case 0x0D:
            r.al = read_pixel(static_cast<uint16_t>(regs_cx(r)), static_cast<uint16_t>(regs_dx(r)));
            return true;
        case 0x0E:
            teletype(static_cast<uint8_t>(r.al), static_cast<uint8_t>(r.bl));
            return true;
        case 0x0F:
            r.al = m.bda[bda::video_mode];
            r.ah = static_cast<int16_t>(columns());
            r.bh = m.bda[bda::active_page];
            return true;
        case 0x10:
            switch (r.al & 0xFF) {
                case 0x00:
                    m.attr[r.bl & 15] = static_cast<uint8_t>(r.bh & 0x3F);
                    break;
                case 0x01:
                    m.attr[17] = static_cast<uint8_t>(r.bh & 0x3F);
                    break;
                // Other subfunctions leave before the palette or the screen is touched.
                default:
                    return false;
            }
            pc_touch_screen();
            return true;
        case 0x12:
            // Answers only BL = 10h, and not on a CGA or Hercules adapter, so that a program
            // probing there sees the call unserved.
            if ((r.bl & 0xFF) != 0x10 || m.adapter == Adapter::cga || m.adapter == Adapter::hercules) return false;
            r.bh = 0, r.bl = 3;  // colour, 256 KB
            r.ch = 0, r.cl = 9;
            return true;
        default:
            return false;
    }
}
