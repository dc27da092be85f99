// The machine's own character glyphs for code page 437, in the three cell heights of the adapters.
#pragma once

#include <cstdint>

// Eight pixels a row, the leftmost in bit 7. Characters without a drawing are blank.
struct GlyphFont {
    int height;
    const uint8_t* rows;  // 256 glyphs of `height` rows each
};

const GlyphFont& pc_font_8x8();
const GlyphFont& pc_font_8x14();
const GlyphFont& pc_font_8x16();
const GlyphFont& pc_font_for_height(int height);
