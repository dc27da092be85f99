/*
 * Loads fonts from the built-in tables and from several kinds of font file, then measures and
 * draws text with them and checks the pixels. A font goes into a numbered slot of the shared
 * gfx_state, and later calls refer to it by that slot, so loading has to come first and a card
 * must be set before drawing. The font files are built byte by byte in a temporary folder, which
 * lets a test cut one short or scramble it. Refused calls give negative codes whose meaning
 * differs from function to function.
 */
#include "graphics/fonts/fonts.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/pc/fonts.h"
#include "platform/pc/graphics_text.h"

namespace {

// Hands the loader a writable copy of the name, since a string literal must not be changed. Names
// are limited to 63 characters.
int load(int slot, const char* name) {
    char buffer[64];
    std::strcpy(buffer, name);
    return gfx_font_load(slot, buffer);
}

// A plain font file: two 8 x 4 glyphs from 'A', ascent 3, horizontal gap 1, space advance 4.
std::string plain_font(int promised_count = 2, int held = 2) {
    // The header takes 109 bytes and the glyph rows follow. The promised and the held count are
    // separate so that a file can be too short: with 3 and 2 it promises 12 bytes and holds 8. No
    // more than 2 can be held.
    std::string f(109, '\0');
    f[0] = 3, f[1] = static_cast<char>(promised_count), f[2] = 'A', f[3] = 0, f[4] = 8, f[5] = 4;
    f[6] = 1, f[7] = 0, f[8] = 4, f[9] = 0, f[10] = 4, f[11] = 1, f[12] = 0;
    const char glyphs[] = {'\x80', 0, 0, 0, '\xFF', '\x81', '\x81', '\xFF'};
    f.append(glyphs, static_cast<size_t>(held) * 4);
    return f;
}

}  // namespace

class Fonts : public GraphicsTest {
  protected:
    // The environment belongs to the whole process, so a key left behind would reach the tests
    // that run later.
    ~Fonts() override { unsetenv("KRN_FONT_KEY"); }
};

TEST_F(Fonts, RomFontLoadsOnceAndUnloadsByItsPointer) {
    ASSERT_EQ(load(0, "ibmrom"), 0);
    const FontSlot& f = gfx_state.fonts[0];
    EXPECT_EQ(f.count, 128);
    EXPECT_EQ(f.ascent, 6);
    EXPECT_EQ(f.cell_height, 8);
    EXPECT_EQ(f.v_gap, 8);
    EXPECT_EQ(f.glyphs, pc_font_8x8().rows);
    EXPECT_EQ(gfx_state.rom_flags[0], 1);
    EXPECT_EQ(gfx_state.rom_font_ptr, nullptr) << "the ROM table is read in place, with no BIOS call";
    // Loading into slot 0 again is refused, whatever the case of the name, until the slot is
    // unloaded. Unloading an empty slot gives the same -2, while a slot number out of range gives
    // -1.
    EXPECT_EQ(load(0, "IBMROM"), -2);
    EXPECT_EQ(gfx_font_unload(0), 0);
    EXPECT_EQ(gfx_font_unload(0), -2);
    EXPECT_EQ(load(0, "EGA8X14"), 0);
    EXPECT_EQ(gfx_state.fonts[0].ascent, 10);
    EXPECT_EQ(gfx_state.fonts[0].count, 255);
    EXPECT_EQ(gfx_state.rom_font_ptr, pc_font_8x14().rows) << "the BIOS table that the font call returned";
    EXPECT_EQ(load(8, "IBMROM"), -1);
    EXPECT_EQ(gfx_font_unload(-1), -1);
}

TEST_F(Fonts, GlyphIndexTakesOnePastTheLastAndThatGlyphIsBlank) {
    ega();
    load(0, "IBMROM");
    EXPECT_EQ(gfx_font_glyph_index(0, 127), 127);
    // The font has glyphs 0 to 127. Index 128 is still accepted and drawing it succeeds without
    // lighting a pixel; from 129 on both calls refuse.
    EXPECT_EQ(gfx_font_glyph_index(0, 128), 128);
    EXPECT_EQ(gfx_font_glyph_index(0, 129), -1);
    EXPECT_EQ(gfx_draw_glyph(0, 128, 100, 100, 15, 0), 0);
    EXPECT_EQ(gfx_draw_glyph(0, 129, 100, 100, 15, 0), -1);
    EXPECT_EQ(lit(0, 0, 639, 349), 0);
}

TEST_F(Fonts, ExtentSumsTheAdvancesLessTheLastGap) {
    load(0, "IBMROM");
    EXPECT_EQ(gfx_text_extent(0, "AB", 0, 2), 16);
    gfx_state.fonts[0].h_gap = 2;
    // Each letter advances 8 + 2, and the gap after the last one is taken off: 2 x 10 - 2 = 18.
    EXPECT_EQ(gfx_text_extent(0, "AB", 0, 2), 18);
    // Going down, the step is the cell height 8 plus the vertical gap 8, and again the last gap is
    // dropped, which leaves 24.
    EXPECT_EQ(gfx_text_extent(0, "AB", 2, 2), 2 * 16 - 8);
    EXPECT_EQ(gfx_text_extent(0, "AB", 0, 0), 0);
    EXPECT_EQ(gfx_text_extent(1, "AB", 0, 2), -2);
    EXPECT_EQ(gfx_text_extent(9, "AB", 0, 2), -1);
}

TEST_F(Fonts, TextBackgroundBoxCoversTheCellsOfTheString) {
    ega();
    load(0, "EGA8X14");
    gfx_set_text_background(1);
    gfx_text_at(0, "AB", 15, 100, 50);
    // The given y is the baseline. With an ascent of 10 and a height of 14 the box covers rows 40
    // to 53, and two cells of 8 cover x 100 to 115, so the pen stops at 116.
    for (int y = 40; y <= 53; ++y)
        for (int x = 100; x <= 115; ++x) ASSERT_NE(planar(x, y), 0) << x << "," << y;
    EXPECT_EQ(planar(100, 40), 1);
    EXPECT_EQ(lit(0, 0, 639, 39), 0);
    EXPECT_EQ(lit(0, 54, 639, 349), 0);
    EXPECT_EQ(lit(116, 40, 639, 53), 0);
    EXPECT_EQ(gfx_state.cur_x, 116);
}

TEST_F(Fonts, TextReadsBackFromTheScreenInEachCard) {
    // Card 20 is only this table's mark for Hercules; the other numbers are passed on as video
    // modes.
    const struct {
        int card;
        const char* font;
        int height, ascent;
    } cases[] = {
        {16, "EGA8X14", 14, 10}, {14, "IBMROM", 8, 6}, {20, "IBMROM", 8, 6}, {6, "IBMROM", 8, 6}, {4, "IBMROM", 8, 6}};
    for (const auto& c : cases) {
        gfx_reset_state();
        if (c.card == 20)
            hercules();
        else if (c.card >= 13)
            ega(c.card);
        else
            cga(c.card);
        load(0, c.font);
        // The text is placed exactly on the character grid so that it can be recognised by cell.
        // For the 14-row font the baseline 2 x 14 + 10 puts the top of the cells on row 28.
        gfx_text_at(0, "Varentis 1.5", c.card == 4 ? 3 : 1, 3 * 8, 2 * c.height + c.ascent);
        const std::string row = pc_picture_text_row(pc_render(), 2 * c.height, c.height);
        EXPECT_EQ(row.substr(0, 16), "   Varentis 1.5 ") << c.card;
    }
}

TEST_F(Fonts, DirectionsMoveThePen) {
    ega();
    load(0, "EGA8X14");
    gfx_move_to(200, 100);
    gfx_draw_string(0, "AB", 2, 15, 0);  // down by cell height and vertical gap
    EXPECT_EQ(gfx_state.cur_x, 200);
    EXPECT_EQ(gfx_state.cur_y, 100 + 2 * 28);
    gfx_clear_screen(0);
    // Leftwards the string is laid out backwards from the pen, so it still reads in order and ends at the pen.
    gfx_move_to(25 * 8, 5 * 14 + 10);
    gfx_draw_string(0, "AB", 1, 15, 0);
    // B takes the cell at the pen, column 25, and A column 24, which is where the pen stops.
    EXPECT_EQ(gfx_state.cur_x, 24 * 8);
    EXPECT_EQ(pc_picture_text_row(pc_render(), 5 * 14, 14).substr(24, 2), "AB");
    int16_t dx, dy;
    // Direction 7 steps both ways at once: 8 across and 14 + 14 = 28 down.
    gfx_char_advance(dx, dy, 0, 'A', 'A', 7, 0);
    EXPECT_EQ(dx, 8);
    EXPECT_EQ(dy, 28);
    gfx_char_advance(dx, dy, 0, 'A', 'A', 4, 2);  // a quarter turn swaps the steps
    EXPECT_EQ(dx, 28);
    EXPECT_EQ(dy, 8);
}

TEST_F(Fonts, PlainFontFileLoadsAndDraws) {
    TempFolder folder;
    folder.write("small.gen", plain_font());
    hercules();
    ASSERT_EQ(load(1, "small.gen"), 0);
    int proportional, space, h_gap, v_gap, height, width, ascent;
    ASSERT_EQ(gfx_font_metrics(1, proportional, space, h_gap, v_gap, height, width, ascent), 0);
    EXPECT_EQ(height, 4);
    EXPECT_EQ(ascent, 3);
    EXPECT_EQ(h_gap, 1);
    EXPECT_EQ(gfx_state.rom_flags[1], 0);
    gfx_text_at(1, "AB", 1, 16, 20);  // rows 17 .. 20
    EXPECT_EQ(herc_byte(2, 17), 0x80);
    EXPECT_EQ(herc_byte(2, 18), 0x00);
    // B follows after the cell width and the gap: 9 pixels on.
    EXPECT_EQ(herc_byte(3, 17), 0x7F);
    // B starts at x 16 + 8 + 1 = 25, one pixel into byte 3. Its row 0xFF is therefore split into
    // 0x7F and 0x80, and 0x81 into 0x40 and 0x80.
    EXPECT_EQ(herc_byte(4, 17), 0x80);
    EXPECT_EQ(herc_byte(3, 18), 0x40);
    EXPECT_EQ(herc_byte(4, 18), 0x80);
    EXPECT_EQ(gfx_font_unload(1), 0);
    EXPECT_TRUE(gfx_state.font_memory[1].empty());
}

TEST_F(Fonts, FileErrorsLeaveTheSlotEmpty) {
    TempFolder folder;
    folder.write("SHORT.GEN", plain_font(3, 2));  // promises three glyphs, holds two
    folder.write("HEAD.GEN", std::string(50, '\0'));
    folder.write("NOTES.TXT", "text");
    // The codes tell the failures apart: too few glyph bytes, a header cut short, a name that is
    // no font type, and no such file. Each case loads into slot 2 again, so a failed load must
    // leave nothing there.
    const struct {
        const char* name;
        int result;
    } cases[] = {{"SHORT.GEN", -8}, {"HEAD.GEN", -5}, {"NOTES.TXT", -4}, {"NONE.GEN", -3}, {"SMALL.SMS", -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(load(2, c.name), c.result) << c.name;
        EXPECT_EQ(gfx_state.fonts[2].glyphs, nullptr) << c.name;
    }
    // With this source setting the built-in name is no longer served from ROM and fails like any
    // other unknown font type.
    gfx_state.font_source = 1;
    EXPECT_EQ(load(2, "IBMROM"), -4);
}

TEST_F(Fonts, ScrambledFontNeedsTheKeyFromTheEnvironment) {
    TempFolder folder;
    const uint8_t key[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0xF0};
    std::string f = plain_font();
    // Only the glyph bytes are scrambled; the header stays readable. The key starts at the first
    // glyph byte and repeats after 14, and a second XOR with it restores the byte.
    for (size_t i = 109; i < f.size(); ++i) f[i] = static_cast<char>(f[i] ^ key[(i - 109) % 14]);
    folder.write("SMALL.SMS", f);
    EXPECT_EQ(load(3, "SMALL.SMS"), -4);
    // The variable holds the key as two hex digits a byte. The load just before failed only for
    // want of it.
    setenv("KRN_FONT_KEY", "0102030405060708090A0B0C0DF0", 1);
    ASSERT_EQ(load(3, "small.sms"), 0);
    // This format stores the first character 32 too low, so the header's 'A' (65) becomes 97.
    EXPECT_EQ(gfx_state.fonts[3].first_char, 'A' + 32);
    EXPECT_EQ(gfx_glyph_byte(3, 1, 0, 0), 0xFF);
    EXPECT_EQ(gfx_glyph_byte(3, 1, 1, 0), 0x81);
}

TEST_F(Fonts, RotationsAndMagnificationTurnAndGrowTheGlyph) {
    TempFolder folder;
    folder.write("SMALL.GEN", plain_font());
    hercules();
    load(0, "SMALL.GEN");  // 'A' is one pixel at the top left of an 8 x 4 cell
    // The unturned cell covers x 100 to 107 and y 97 to 100, so half a turn moves the pixel to
    // (107,100). The quarter turns make the cell 4 wide and 8 high, y 97 to 104, with the pixel at
    // its bottom left for 2 and at its top right for 6.
    const struct { int rotation, x, y; } cases[] = {{0, 100, 97}, {4, 107, 100}, {2, 100, 104}, {6, 103, 97}};
    for (const auto& c : cases) {
        gfx_clear_screen(0);
        EXPECT_EQ(gfx_draw_glyph(0, 'A', 100, 100, 1, c.rotation), 0);
        EXPECT_EQ(herc(c.x, c.y), 1) << c.rotation;
        int n = 0;
        for (int y = 90; y < 110; ++y)
            for (int x = 90; x < 120; ++x) n += herc(x, y);
        EXPECT_EQ(n, 1) << c.rotation;
    }
    EXPECT_EQ(gfx_draw_glyph(0, 'A', 100, 100, 1, 3), -5);
    gfx_clear_screen(0);
    gfx_state.fonts[0].x_mag = 3, gfx_state.fonts[0].y_mag = 2;
    gfx_draw_glyph(0, 'A', 100, 100, 1, 0);  // the top grows upwards from the baseline: rows 94, 95
    // The pixel has become a block 3 wide and 2 high. The first two points are opposite corners of
    // it and add 2; the other two lie just outside and must add nothing.
    EXPECT_EQ(herc(100, 94) + herc(102, 95) + herc(103, 94) + herc(100, 96), 2);
}

TEST_F(Fonts, CharErrorsAndTheStringHelpers) {
    ega();
    // The codes are, in order, a bad slot, an empty slot, a bad rotation, and a character the font
    // lacks.
    EXPECT_EQ(gfx_draw_char(9, 'A', 0, 15, 0), -3);
    EXPECT_EQ(gfx_draw_char(0, 'A', 0, 15, 0), -4);
    load(0, "IBMROM");
    EXPECT_EQ(gfx_draw_char(0, 'A', 0, 15, 1), -6);
    EXPECT_EQ(gfx_draw_char(0, 200, 0, 15, 0), -5);
    // Here direction 8 gives -1 and rotation 5 gives -2.
    EXPECT_EQ(gfx_text_core(0, "A", 0, 0, 8, 15, 0, gfx_state.cur_x, gfx_state.cur_y, 0), -1);
    EXPECT_EQ(gfx_text_core(0, "A", 0, 0, 0, 15, 5, gfx_state.cur_x, gfx_state.cur_y, 0), -2);
    char text[16] = "abc";
    // Padding works in place and returns the number added, so the array needs room for it. A
    // negative count changes nothing.
    EXPECT_EQ(gfx_pad_left(2, '*', text), 2);
    EXPECT_STREQ(text, "**abc");
    EXPECT_EQ(gfx_pad_left(-1, '*', text), -1);
    gfx_reverse_string(text);
    EXPECT_STREQ(text, "cba**");
}

TEST_F(Fonts, ClippedTextStaysInsideTheClipRectangle) {
    ega();
    load(0, "IBMROM");
    gfx_set_clip_rect(0, 0, 19, 349);
    gfx_clip_on();
    // The four cells start at x 4, 12, 20 and 28, so the clip edge at 19 lets the first two
    // through and cuts off the rest.
    gfx_text_at(0, "WWWW", 15, 4, 20);
    EXPECT_GT(lit(0, 0, 19, 349), 0);
    EXPECT_EQ(lit(20, 0, 639, 349), 0);
}

TEST_F(Fonts, SetFontTakesItsHeaderFieldsAndTheGlyphsToTheEnd) {
    TempFolder folder;
    std::string f(344, '\0');
    // The first character is stored less 32. The entries at 59 and 60 are the widths of the two
    // glyphs.
    f[15] = 4, f[16] = 2, f[17] = 'A' - 32, f[18] = 1, f[19] = 8, f[20] = 4, f[21] = 1, f[22] = 3, f[23] = 1, f[24] = 2;
    f[59] = 5, f[60] = 6;
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one.
    f += std::string("\x80\0\0\0\xFF\x81\x81\xFF", 8);
    folder.write("THIN.SET", f);
    ASSERT_EQ(load(4, "THIN.SET"), 0);
    const FontSlot& s = gfx_state.fonts[4];
    EXPECT_EQ(s.ascent, 3);
    EXPECT_EQ(s.first_char, 'A');
    EXPECT_EQ(s.bytes_per_glyph, 4);
    // Each letter advances by its own width and the gap of 1, and the last gap is dropped: 6 + 7 -
    // 1 = 12.
    EXPECT_EQ(gfx_text_extent(4, "AB", 0, 2), (1 + 5) + (1 + 6) - 1);
    EXPECT_EQ(gfx_glyph_byte(4, 1, 3, 0), 0xFF);
    f[16] = 3;  // three glyphs promised, two held
    folder.write("THIN.SET", f);
    // The slot is emptied first, so that the second load is judged by its file and not refused for
    // a filled slot.
    gfx_font_unload(4);
    EXPECT_EQ(load(4, "THIN.SET"), -8);
    EXPECT_EQ(gfx_state.fonts[4].glyphs, nullptr);
}

TEST_F(Fonts, PackedFontIsUnscrambledRunDecodedAndTurnedIntoRows) {
    TempFolder folder;
    const uint8_t key[14] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    setenv("KRN_FONT_KEY", "112233445566778899AABBCCDDEE", 1);
    // Header: 8 bytes a glyph, 8 pixels wide, one band, one glyph, gap 2; a bar down column 0 (rows 0-3), the
    // seven empty columns as a run, and the width.
    const uint8_t decoded[] = {8, 0, 8, 1, 1, 0, 2, 0, 0xF0, 'U', 7, 0, 6};
    std::string raw;
    // Here the key covers the file from its first byte, header included.
    for (size_t i = 0; i < sizeof decoded; ++i) raw += static_cast<char>(decoded[i] ^ key[i % 14]);
    folder.write("BAR.FYI", raw);
    ASSERT_EQ(load(5, "bar.fyi"), 0);
    const FontSlot& s = gfx_state.fonts[5];
    EXPECT_EQ(s.first_char, 33);
    EXPECT_EQ(s.cell_height, 4);
    EXPECT_EQ(s.proportional, 1);
    EXPECT_EQ(s.space_advance, 4);
    EXPECT_EQ(s.h_gap, 2);
    EXPECT_EQ(s.widths[0], 6);
    // The file stores columns and the slot rows: 0xF0 for column 0 becomes the leftmost pixel of
    // rows 0 to 3.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(gfx_glyph_byte(5, 0, r, 0), r < 4 ? 0x80 : 0x00) << r;
}

TEST_F(Fonts, MultiTableSetFontDrawsEachGlyphFromItsTables) {
    TempFolder folder;
    std::string f(1199, '\0');
    f[0] = 20, f[15] = 3, f[16] = 1, f[17] = 'A' - 31, f[18] = 1, f[19] = 8, f[20] = 2, f[21] = 1;
    // Six tables of 190 entries follow the first 59 bytes, and 59 + 6 x 190 = 1199 is where the
    // glyph data begins. This sets the first glyph's entry in one table.
    auto entry = [&](int table, int value) { f[59 + table * 190] = static_cast<char>(value); };
    entry(0, 0), entry(1, 5), entry(2, 1), entry(3, 1), entry(4, 2), entry(5, 0);  // offset, width, x, row, h, y
    f += std::string("\xF8\x88", 2) + std::string(14, '\0');
    folder.write("WIDE.SET", f);
    hercules();
    ASSERT_EQ(load(6, "WIDE.SET"), 0);
    EXPECT_EQ(gfx_state.fonts[6].first_char, 'A');
    EXPECT_EQ(gfx_state.fonts[6].widths[0], 5);
    ASSERT_EQ(gfx_draw_glyph(6, 'A', 100, 100, 1, 0), 0);  // ascent 2: rows 98 and 99, one pixel in
    // The 5 pixels start at x 101, bit 2 of byte 12, so three fall in that byte and two in the
    // next. The second row, 0x88, has only its two ends lit.
    EXPECT_EQ(herc_byte(12, 98), 0x07);                    // x 101 .. 105
    EXPECT_EQ(herc_byte(13, 98), 0xC0);
    EXPECT_EQ(herc_byte(12, 99), 0x04);
    EXPECT_EQ(herc_byte(13, 99), 0x40);
    EXPECT_EQ(herc_byte(12, 100), 0x00);
    EXPECT_EQ(gfx_font_unload(6), 0);
    // Unloading must also clear the table pointers, or they would outlive the font they belong to.
    EXPECT_EQ(gfx_state.fonts[6].tables[0], nullptr);
}
