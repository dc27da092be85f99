// Screen dumps: the text screen as UTF-8 and the picture as a PNG file.
#include <string>

#include "platform/pc/graphics_text.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/screen_dump.h"
#include "platform/pc/video_modes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_UNUSED
#include <stb/stb_image_write.h>

namespace {

// Code page 437 from 80h to FFh.
constexpr char32_t high_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
constexpr char32_t low_controls[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                       0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                       0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                       0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t cp437_to_unicode(uint8_t ch) {
    if (ch < 32) return low_controls[ch];
    if (ch == 127) return 0x2302;
    if (ch >= 128) return high_half[ch - 128];
    return ch;
}

std::string cp437_to_utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) append_utf8(out, cp437_to_unicode(c));
    return out;
}

std::string pc_text_screen() {
    const Machine& m = pc_machine();
    const VideoModeInfo vm = pc_current_video_mode();
    std::string out;
    for (int row = 0; row < 25; ++row) {
        std::string line;
        if (vm.layout == VideoLayout::text) {
            const uint8_t* text = m.low_video + (pc_text_segment() == 0xB000 ? 0 : 0x8000) +
                                  (m.bda[bda::page_start] | (m.bda[bda::page_start + 1] << 8));
            for (int col = 0; col < vm.columns; ++col) line += static_cast<char>(text[(row * vm.columns + col) * 2]);
        } else {
            line = pc_graphics_text_row(row);
        }
        const auto end = line.find_last_not_of(std::string(" \0", 2));
        line.erase(end == std::string::npos ? 0 : end + 1);
        for (auto& c : line)
            if (c == 0) c = ' ';
        out += cp437_to_utf8(line);
        out += '\n';
    }
    return out;
}

bool pc_write_png(const Picture& picture, const std::string& path) {
    std::string rgb(static_cast<size_t>(picture.width) * picture.height * 3, '\0');
    for (size_t i = 0; i < picture.rgb.size(); ++i) {
        rgb[i * 3] = static_cast<char>(picture.rgb[i] >> 16);
        rgb[i * 3 + 1] = static_cast<char>(picture.rgb[i] >> 8);
        rgb[i * 3 + 2] = static_cast<char>(picture.rgb[i]);
    }
    return stbi_write_png(path.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3) != 0;
}
