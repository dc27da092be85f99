// Glyph matching over a drawn picture, so that tests and text dumps can say what a graphics screen shows.
#include "platform/pc/graphics_text.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/pc/fonts.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_modes.h"

namespace {

using Cell = std::array<uint8_t, 16>;

// The glyph whose rows equal the cell's bits, or 0 when none does.
uint8_t match(const GlyphFont& font, const Cell& bits) {
    static std::unordered_map<const GlyphFont*, std::unordered_map<std::string, uint8_t>> index;
    auto& table = index[&font];
    if (table.empty()) {
        for (int ch = 255; ch >= 1; --ch) {
            std::string key(reinterpret_cast<const char*>(font.rows + ch * font.height), font.height);
            if (key.find_first_not_of('\0') == std::string::npos) continue;
            table[key] = static_cast<uint8_t>(ch);  // lower codes win (the loop runs downwards)
        }
    }
    auto it = table.find(std::string(reinterpret_cast<const char*>(bits.data()), font.height));
    return it == table.end() ? 0 : it->second;
}

}  // namespace

std::string pc_picture_text_row(const Picture& p, int y0, int cell_height) {
    const GlyphFont& font = pc_font_for_height(cell_height);
    std::string out;
    for (int col = 0; col * 8 + 8 <= p.width; ++col) {
        std::vector<uint32_t> colours;
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < 8; ++x) {
                const int py = y0 + y;
                if (py < 0 || py >= p.height) continue;
                const uint32_t c = p.rgb[static_cast<size_t>(py) * p.width + col * 8 + x];
                bool seen = false;
                for (auto k : colours) seen |= k == c;
                if (!seen) colours.push_back(c);
            }
        uint8_t found = 0;
        // A cell of one colour is blank, however it was drawn.
        for (size_t i = 0; colours.size() >= 2 && colours.size() <= 4 && i < colours.size() && !found; ++i) {
            Cell bits{};
            for (int y = 0; y < font.height; ++y) {
                const int py = y0 + y;
                if (py < 0 || py >= p.height) continue;
                for (int x = 0; x < 8; ++x)
                    if (p.rgb[static_cast<size_t>(py) * p.width + col * 8 + x] == colours[i])
                        bits[y] |= static_cast<uint8_t>(0x80 >> x);
            }
            found = match(font, bits);
        }
        out += found ? static_cast<char>(found) : ' ';
    }
    return out;
}

std::string pc_graphics_text_row(int row) {
    const VideoModeInfo vm = pc_current_video_mode();
    const int height = vm.char_height ? vm.char_height : 14;
    return pc_picture_text_row(pc_render(), row * height, height);
}
