// Drawing the screen into a picture from video memory, in the layout of the current mode.
#include <algorithm>

#include "platform/pc/fonts.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/screen_dump.h"
#include "platform/pc/video_modes.h"

namespace {

uint32_t palette_colour(const Machine& m, int index, bool cga_monitor) {
    return pc_ega_colour(m.attr[index & 15], cga_monitor);
}

void render_text(const Machine& m, const VideoModeInfo& vm, Picture& p, bool blink_phase, bool show_cursor) {
    const GlyphFont& font = pc_font_for_height(vm.char_height);
    const int cols = vm.columns;
    p.width = cols * 8;
    p.height = 25 * font.height;
    p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
    const bool mono = vm.number == 7;
    const uint8_t* text = m.low_video + (pc_text_segment() == 0xB000 ? 0 : 0x8000) +
                          (m.bda[bda::page_start] | (m.bda[bda::page_start + 1] << 8));
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < cols; ++col) {
            const size_t at = static_cast<size_t>(row * cols + col) * 2;
            if (at + 1 >= 0x8000) continue;
            const uint8_t ch = text[at], attr = text[at + 1];
            uint32_t fg, bg;
            if (mono) {
                const bool inverse = (attr & 0x77) == 0x70;
                const uint32_t on = (attr & 0x08) ? 0xFFFFFF : 0xAAAAAA;
                fg = inverse ? 0 : ((attr & 7) ? on : 0);
                bg = inverse ? 0xAAAAAA : 0;
            } else {
                fg = palette_colour(m, attr & 15, false);
                bg = palette_colour(m, (attr >> 4) & 7, false);
            }
            const bool hidden = (attr & 0x80) && blink_phase;
            const uint8_t* glyph = font.rows + ch * font.height;
            for (int y = 0; y < font.height; ++y) {
                uint32_t* out = &p.rgb[static_cast<size_t>(row * font.height + y) * p.width + col * 8];
                for (int x = 0; x < 8; ++x) out[x] = (!hidden && (glyph[y] & (0x80 >> x))) ? fg : bg;
            }
        }
    }
    // The cursor: its lines are given in the 8-line cell of a colour card (0-13 on monochrome).
    const int start = m.bda[bda::cursor_start];
    if (!show_cursor || blink_phase || (start & 0x20)) return;
    const int page = m.bda[bda::active_page] & 7;
    const int col = m.bda[bda::cursor_pos + 2 * page], row = m.bda[bda::cursor_pos + 2 * page + 1];
    if (row > 24 || col >= cols) return;
    const int scale_from = mono ? 14 : 8;
    const int first = (start & 15) * font.height / scale_from;
    const int last = std::min(font.height - 1, ((m.bda[bda::cursor_end] & 15) + 1) * font.height / scale_from - 1);
    const size_t at = static_cast<size_t>(row * cols + col) * 2;
    const uint32_t colour = mono ? 0xAAAAAA : palette_colour(m, text[at + 1] & 15, false);
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < 8; ++x) p.rgb[static_cast<size_t>(row * font.height + y) * p.width + col * 8 + x] = colour;
}

void render_cga(const Machine& m, const VideoModeInfo& vm, Picture& p) {
    const int bpp = vm.layout == VideoLayout::cga2 ? 1 : 2;
    p.width = vm.width, p.height = vm.height;
    p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
    const bool own_cga = m.adapter == Adapter::cga;
    for (int y = 0; y < vm.height; ++y) {
        const uint8_t* line = m.low_video + 0x8000 + (y & 1) * 0x2000 + (y / 2) * 80;
        for (int x = 0; x < vm.width; ++x) {
            const int bit = x * bpp;
            const int v = (line[bit / 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
            uint32_t colour;
            if (own_cga) {
                const uint8_t reg = m.cga_colour_reg;
                if (bpp == 1)
                    colour = v ? pc_cga_colour(reg & 15) : 0;
                else if (v == 0)
                    colour = pc_cga_colour(reg & 15);
                else
                    colour = pc_cga_colour(v * 2 + ((reg & 0x20) ? 1 : 0) + ((reg & 0x10) ? 8 : 0));
            } else {
                colour = palette_colour(m, v, true);
            }
            p.rgb[static_cast<size_t>(y) * p.width + x] = colour;
        }
    }
}

void render_planar(const Machine& m, const VideoModeInfo& vm, Picture& p) {
    p.width = vm.width, p.height = vm.height;
    p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
    const int bytes_per_line = vm.width / 8;
    const bool mono = vm.number == 0x0F || vm.number == 0x11;
    const uint16_t start = static_cast<uint16_t>(m.crtc[0x0C] << 8 | m.crtc[0x0D]);
    for (int y = 0; y < vm.height; ++y) {
        for (int x = 0; x < vm.width; ++x) {
            const size_t addr = (start + static_cast<size_t>(y) * bytes_per_line + x / 8) & 0xFFFF;
            const int bit = 0x80 >> (x & 7);
            int v = 0;
            for (int plane = 0; plane < 4; ++plane)
                if (m.planes[plane][addr] & bit) v |= 1 << plane;
            uint32_t colour;
            if (mono) {
                const int level = ((v & 1) ? 0xAA : 0) + ((v & 4) ? 0x55 : 0);
                colour = vm.number == 0x11 ? ((v & 1) ? 0xFFFFFF : 0) : static_cast<uint32_t>(level * 0x010101);
            } else {
                colour = palette_colour(m, v, vm.cga_colours);
            }
            p.rgb[static_cast<size_t>(y) * p.width + x] = colour;
        }
    }
}

void render_hercules(const Machine& m, Picture& p) {
    p.width = 720, p.height = 348;
    p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
    const uint8_t* page = m.low_video + ((m.herc_mode & 0x80) ? 0x8000 : 0);
    for (int y = 0; y < 348; ++y) {
        const uint8_t* line = page + (y & 3) * 0x2000 + (y / 4) * 90;
        for (int x = 0; x < 720; ++x)
            if (line[x / 8] & (0x80 >> (x & 7))) p.rgb[static_cast<size_t>(y) * 720 + x] = 0xE0E0E0;
    }
}

}  // namespace

Picture pc_render(bool blink_phase, bool show_cursor) {
    const Machine& m = pc_machine();
    const VideoModeInfo vm = pc_current_video_mode();
    Picture p;
    switch (vm.layout) {
        case VideoLayout::text:
            render_text(m, vm, p, blink_phase, show_cursor);
            break;
        case VideoLayout::cga2:
        case VideoLayout::cga4:
            render_cga(m, vm, p);
            break;
        case VideoLayout::planar:
            render_planar(m, vm, p);
            break;
        case VideoLayout::hercules:
            render_hercules(m, p);
            break;
        case VideoLayout::none:
            p.width = vm.width, p.height = vm.height;
            p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
            break;
    }
    return p;
}
