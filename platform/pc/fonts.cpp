// The glyphs, read once from their text art (compiled into the program) into bit rows.
#include "platform/pc/fonts.h"

#include <array>
#include <sstream>
#include <string>

extern const char* const krn_glyphs_8x8;
extern const char* const krn_glyphs_8x14;
extern const char* const krn_glyphs_8x16;

namespace {

// Text art: a line "char XX" (hex code) and then one line a pixel row, `#` lit and `.` dark.
template <int Height>
struct ParsedFont {
    std::array<uint8_t, 256 * Height> rows{};
    GlyphFont font{Height, nullptr};

    explicit ParsedFont(const char* art) {
        std::istringstream in(art);
        std::string line;
        int code = -1, row = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("char ", 0) == 0) {
                code = std::stoi(line.substr(5), nullptr, 16) & 0xFF;
                row = 0;
                continue;
            }
            if (code < 0 || row >= Height || line.size() < 8 || line[0] == ';') continue;
            uint8_t bits = 0;
            for (int x = 0; x < 8; ++x)
                if (line[x] == '#') bits |= static_cast<uint8_t>(0x80 >> x);
            rows[code * Height + row++] = bits;
        }
        font.rows = rows.data();
    }
};

}  // namespace

const GlyphFont& pc_font_8x8() {
    static const ParsedFont<8> f(krn_glyphs_8x8);
    return f.font;
}
const GlyphFont& pc_font_8x14() {
    static const ParsedFont<14> f(krn_glyphs_8x14);
    return f.font;
}
const GlyphFont& pc_font_8x16() {
    static const ParsedFont<16> f(krn_glyphs_8x16);
    return f.font;
}
const GlyphFont& pc_font_for_height(int height) {
    if (height <= 8) return pc_font_8x8();
    if (height <= 14) return pc_font_8x14();
    return pc_font_8x16();
}
