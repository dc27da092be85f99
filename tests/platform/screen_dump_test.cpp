#include "platform/pc/screen_dump.h"

#include <gtest/gtest.h>

#include "platform/pc/bios.h"
#include "platform/pc/fonts.h"
#include "platform/pc/graphics_text.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/registers.h"
#include "tests/support/harness.h"

namespace {

void write_at(int row, int col, const char* text, int attr) {
    for (int i = 0; text[i]; ++i) {
        const uint16_t off = static_cast<uint16_t>((row * 80 + col + i) * 2);
        pc_poke(0xB800, off, static_cast<uint8_t>(text[i]));
        pc_poke(0xB800, static_cast<uint16_t>(off + 1), static_cast<uint8_t>(attr));
    }
}

}  // namespace

TEST(Fonts, EveryPrintableCharacterAndBoxPieceHasAGlyphInEachHeight) {
    for (const GlyphFont* f : {&pc_font_8x8(), &pc_font_8x14(), &pc_font_8x16()}) {
        auto lit = [&](int ch) {
            int n = 0;
            for (int y = 0; y < f->height; ++y) n += __builtin_popcount(f->rows[ch * f->height + y]);
            return n;
        };
        for (int ch = 0x21; ch <= 0x7E; ++ch) EXPECT_GT(lit(ch), 0) << f->height << " " << ch;
        for (int ch = 0xB0; ch <= 0xDF; ++ch) EXPECT_GT(lit(ch), 0) << f->height << " " << ch;
        EXPECT_EQ(lit(' '), 0);
    }
}

TEST(Fonts, SingleLinesJoinAcrossCells) {
    for (const GlyphFont* f : {&pc_font_8x8(), &pc_font_8x14(), &pc_font_8x16()}) {
        const uint8_t* horizontal = f->rows + 0xC4 * f->height;
        int row = -1;
        for (int y = 0; y < f->height; ++y)
            if (horizontal[y] == 0xFF) row = y;
        ASSERT_GE(row, 0) << f->height;
        // A top-left corner leaves to the right on the same row and goes down in the column of the vertical.
        const uint8_t* corner = f->rows + 0xDA * f->height;
        EXPECT_EQ(corner[row] & 0x01, 0x01) << f->height;
        const uint8_t* vertical = f->rows + 0xB3 * f->height;
        EXPECT_EQ(corner[f->height - 1] & vertical[0], vertical[0]) << f->height;
    }
}

TEST(TextScreen, DumpsAsUtf8WithBoxCharacters) {
    TestMachine m;
    write_at(0, 0, "\xC9\xCD\xBB", 0x07);
    write_at(1, 2, "IBM", 0x1F);
    const std::string screen = pc_text_screen();
    EXPECT_EQ(screen.substr(0, screen.find('\n')), "╔═╗");
    EXPECT_EQ(m.row(1), "  IBM");
    int lines = 0;
    for (char c : screen) lines += c == '\n';
    EXPECT_EQ(lines, 25);
}

TEST(TextScreen, RendersCellsInTheirColours) {
    TestMachine m;
    write_at(0, 0, "\xDB", 0x1E);  // full block, yellow on blue
    const Picture p = pc_render();
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 400);
    EXPECT_EQ(p.rgb[0], 0xFFFF55u);
    write_at(0, 0, " ", 0x1E);
    EXPECT_EQ(pc_render().rgb[0], 0x0000AAu);
}

// The background and palette calls that a program makes as it sets the text mode again after a four-colour
// graphics mode leave the text colours as they are: blue stays blue and cyan cyan.
TEST(TextScreen, KeepsItsColoursAfterThePaletteCalls) {
    TestMachine m;
    auto video = [](int ah, int al, int bh, int bl) {
        IntRegs r{};
        r.ah = static_cast<int16_t>(ah), r.al = static_cast<int16_t>(al), r.bh = static_cast<int16_t>(bh),
        r.bl = static_cast<int16_t>(bl);
        pc_bios_video(r);
    };
    video(0, 4, 0, 0);
    video(0x0B, 0, 1, 0);  // the red, green and brown palette of the four-colour mode
    video(0, 3, 0, 0);
    video(0x0B, 0, 0, 0);
    video(0x0B, 0, 1, 0);
    write_at(0, 0, " ", 0x10);  // blue
    write_at(0, 1, " ", 0x30);  // cyan
    const Picture p = pc_render();
    EXPECT_EQ(p.rgb[0], 0x0000AAu);
    EXPECT_EQ(p.rgb[8], 0x00AAAAu);
}

TEST(GraphicsText, BiosTextInAGraphicsModeReadsBack) {
    TestMachine m;
    IntRegs r{};
    r.ah = 0, r.al = 0x10;  // EGA 640 x 350
    pc_bios_interrupt(0x10, r);
    r = IntRegs{};
    r.ah = 2, r.dh = 3, r.dl = 5;
    pc_bios_interrupt(0x10, r);
    for (char c : std::string("PRICE")) {
        r = IntRegs{};
        r.ah = 0x0E, r.al = static_cast<uint8_t>(c), r.bl = 14;
        pc_bios_interrupt(0x10, r);
    }
    EXPECT_EQ(pc_graphics_text_row(3), std::string(5, ' ') + "PRICE" + std::string(70, ' '));
    EXPECT_EQ(m.row(3), "     PRICE");
}
