/*
 * Exercises the graphics layer's mode, palette, start-up and DOS calls against an emulated PC.
 * Each test selects a driver or mode, makes the call, then reads the result from two places: the
 * library's own record in gfx_state and the registers, video memory or BIOS data area of the
 * machine that pc_machine() returns. Where a loop runs several cases over that shared state, it
 * puts back what it depends on before each call. Some tests write gfx_state fields directly, which
 * gives the drawing calls a geometry without a mode switch.
 */
#include "graphics/fonts/fonts.h"
#include "graphics/modes/system_calls.h"
#include "graphics_fixture.h"
#include "platform/pc/memory_map.h"

using Modes = GraphicsTest;

// The lookup uses the number modulo 128: 141 is 128 + 13 and 8514 is 66 x 128 + 66, and both are
// kept whole when accepted. 130 and 131 reduce to 2 and 3 and are refused.
TEST_F(Modes, AcceptsTheListModulo128AndStoresTheFullNumber) {
    gfx_select_ega_driver();
    const struct {
        int mode, result, stored;
    } cases[] = {{8514, 0, 8514}, {130, -1, 16}, {131, -1, 16}, {141, 0, 141}, {21, -1, 16}, {126, 0, 126}};
    for (const auto& c : cases) {
        // Starting from 16 makes a refusal visible: the old mode must still stand after a result
        // of -1.
        gfx_state.mode = 16;
        EXPECT_EQ(gfx_set_mode(c.mode, 0, 0), c.result) << c.mode;
        EXPECT_EQ(gfx_state.mode, c.stored) << c.mode;
    }
}

TEST_F(Modes, TextAfterHerculesGoesThroughTheCard) {
    hercules();
    Machine& m = pc_machine();
    EXPECT_EQ(m.herc_mode, 0x0A);
    EXPECT_EQ(m.crtc[0], 53);
    EXPECT_EQ(m.bda[bda::video_mode], 6);
    // A planted byte inside the text page, which the switch to text has to overwrite with a blank.
    m.low_video[10] = 0xAA;
    gfx_set_mode(3, 0, 0);
    EXPECT_EQ(m.herc_mode, 0x28);
    EXPECT_EQ(m.crtc[0], 97);
    EXPECT_EQ(m.crtc[11], 12);
    // A text page is 80 x 25 cells of two bytes, 4000 in all: the character at the even address
    // and its attribute at the odd one.
    for (int i = 0; i < 4000; i += 2) {
        ASSERT_EQ(m.low_video[i], 0x20) << i;
        ASSERT_EQ(m.low_video[i + 1], 0x07) << i;
    }
    EXPECT_EQ(gfx_state.mode, 3);
}

TEST_F(Modes, TextAfterEgaGoesToTheBios) {
    ega(16);
    pc_machine().herc_mode = 0x55;  // untouched unless the card is programmed
    gfx_set_mode(3, 0, 0);
    EXPECT_EQ(pc_machine().bda[bda::video_mode], 3);
    // Bit 1 is masked out on both sides, so the check covers only the other seven bits.
    EXPECT_EQ(pc_machine().herc_mode & ~0x02, 0x55 & ~0x02);
}

TEST_F(Modes, Mode13PixelLiesAt40BytesARow) {
    ega(13);
    EXPECT_EQ(gfx_state.bytes_per_line, 40);
    gfx_put_pixel(319, 199, 15);
    // Pixel 319 is in byte 319 / 8 = 39 of its row, at bit position 319 % 8 = 7, whose mask is
    // 0x80 >> 7 = 0x01. Colour 15 has all four bits set, so each plane gets it.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(pc_machine().planes[p][199 * 40 + 39], 0x01) << p;
}

TEST_F(Modes, Video7BanksSwitchOnlyWhenTheBankChanges) {
    gfx_select_ega_driver();
    // Mode and geometry are put straight into gfx_state. At 640 bytes a row, one byte holds one
    // pixel, and the bank is the byte offset divided by 65536.
    gfx_state.mode = 102;
    gfx_state.bytes_per_line = 640, gfx_state.width = 640, gfx_state.height = 480;
    Machine& m = pc_machine();
    m.misc_output = 0;
    gfx_put_pixel(0, 205, 7);  // 131200: bank 2
    EXPECT_EQ(gfx_state.svga_bank, 2);
    EXPECT_EQ(m.seq[0xF9], 0);
    EXPECT_EQ(m.misc_output, 0x20);
    m.misc_output = 0x55;  // a second switch would rewrite it
    // 206 x 640 + 9 = 131849 is still in bank 2, which runs from 131072 to 196607, so no register
    // may be written.
    gfx_put_pixel(9, 206, 7);
    EXPECT_EQ(m.misc_output, 0x55);
    gfx_put_pixel(0, 1, 7);
    EXPECT_EQ(gfx_state.svga_bank, 0);
    EXPECT_EQ(m.misc_output, 0x55 & ~0x20);
}

TEST_F(Modes, PagedBanksGoThroughTheControllerIn4KbSteps) {
    gfx_state.mode = 98;
    gfx_state.bytes_per_line = 100;
    // The offset is 50 x 100 + 10 = 5010. Divided by 4096 this gives bank 1, which goes to the
    // controller, and the remainder 914 is returned as the offset inside the bank.
    EXPECT_EQ(gfx_svga_set_bank(50, 10), 5010 % 4096);
    EXPECT_EQ(pc_machine().gc[9], 1);
    EXPECT_EQ(pc_machine().gc[0x0F], 0);
}

TEST_F(Modes, EgaInitialiserSetsGeometryAndBackground) {
    gfx_select_ega_driver();
    gfx_set_mode(16, 0, 2);
    GfxSnapshot s;
    gfx_get_state(s);
    EXPECT_EQ(s.mode, 16);
    EXPECT_EQ(s.width, 640);
    EXPECT_EQ(s.height, 350);
    // The device corner is inclusive, so it is one less than the width and the height.
    EXPECT_EQ(s.dev_x2, 639);
    EXPECT_EQ(s.dev_y2, 349);
    EXPECT_EQ(s.colours, 16);
    EXPECT_EQ(gfx_state.mode_ready, 1);
    EXPECT_EQ(pc_machine().attr[0], 2);
    EXPECT_EQ(pc_machine().bda[bda::video_mode], 16);
}

TEST_F(Modes, CgaPaletteTableSetsRegistersAndColourSelect) {
    gfx_select_cga_driver();
    // Background 3 goes to palette register 0 and also into the colour select value, where palette
    // 1 adds 16: 3 + 16 = 19. The word at 40:66 in the BIOS data area must hold the same number.
    gfx_set_mode(4, 1, 3);
    Machine& m = pc_machine();
    EXPECT_EQ(m.attr[1], 50);
    EXPECT_EQ(m.attr[2], 20);
    EXPECT_EQ(m.attr[3], 62);
    EXPECT_EQ(m.attr[0], 3);
    EXPECT_EQ(m.cga_colour_reg, 3 + 16);
    EXPECT_EQ(pc_peek_word(0x40, 0x66), 19);
    EXPECT_EQ(gfx_state.mode_ready, 0);
    EXPECT_EQ(gfx_state.bits_per_pixel, 2);
}

TEST_F(Modes, EveryCgaPaletteRowAndTheTwoColourMode) {
    const struct {
        // Mode 4 is requested in every row, but the palette decides which BIOS mode results:
        // palettes 4 to 7 and 9 end in mode 5. Palettes 0 and 9 set the same three registers and
        // differ only in that mode. The added column is what the palette contributes to the colour
        // select value on top of background 1.
        int palette, bios_mode, added, r1, r2, r3;
    } cases[] = {{1, 4, 16, 50, 20, 62}, {2, 4, 32, 3, 5, 7}, {3, 4, 48, 27, 61, 63},
                 {4, 5, 0, 3, 4, 7},     {6, 5, 0, 3, 4, 7},  {5, 5, 16, 27, 20, 63},
                 {7, 5, 16, 27, 20, 63}, {0, 4, 0, 2, 4, 6},  {9, 5, 0, 2, 4, 6}};
    Machine& m = pc_machine();
    for (const auto& c : cases) {
        // The reset also drops the driver choice, so the driver is selected again for each row.
        gfx_reset_state();
        gfx_select_cga_driver();
        gfx_set_mode(4, c.palette, 1);
        EXPECT_EQ(m.bda[bda::video_mode], c.bios_mode) << c.palette;
        EXPECT_EQ(m.attr[0], 1) << c.palette;
        EXPECT_EQ(m.attr[1], c.r1) << c.palette;
        EXPECT_EQ(m.attr[2], c.r2) << c.palette;
        EXPECT_EQ(m.attr[3], c.r3) << c.palette;
        EXPECT_EQ(m.cga_colour_reg, 1 + c.added) << c.palette;
        EXPECT_EQ(pc_peek_word(0x40, 0x66), 1 + c.added) << c.palette;
    }
    // Two colours: palette 0 stands for 7, which goes to palette register 1 and the colour select register.
    gfx_reset_state();
    gfx_select_cga_driver();
    gfx_set_mode(6, 0, 0);
    EXPECT_EQ(m.attr[1], 7);
    EXPECT_EQ(m.cga_colour_reg, 7);
    EXPECT_EQ(gfx_state.colours, 2);
    EXPECT_EQ(gfx_state.width, 640);
    EXPECT_EQ(gfx_state.bits_per_pixel, 1);
    EXPECT_EQ(gfx_state.mode_ready, 0);
}

TEST_F(Modes, PaletteAndBorderRefuseWhatIsOutOfRange) {
    ega(16);
    // Registers run from 0 to 15 and colours from 0 to 63, so 16 and 64 are the first values
    // refused.
    EXPECT_EQ(gfx_set_palette_reg(16, 1), -1);
    EXPECT_EQ(gfx_set_palette_reg(3, 64), -1);
    EXPECT_EQ(gfx_set_palette_reg(3, 63), 0);
    EXPECT_EQ(gfx_state.palette[3], 63);
    EXPECT_EQ(gfx_set_border(4), -1);
    // Only the recorded mode changes here, with no switch on the machine, and that is enough for
    // the border to be accepted.
    gfx_state.mode = 13;
    EXPECT_EQ(gfx_set_border(4), 0);
    EXPECT_EQ(pc_machine().attr[17], 4);
}

TEST_F(Modes, GetStateReadsTheBiosModeWhenUnknown) {
    GfxSnapshot s;
    // The call fills the snapshot and also stores the mode it found in gfx_state, so it is not a
    // pure read.
    gfx_get_state(s);
    EXPECT_EQ(s.mode, 3);
    EXPECT_EQ(gfx_state.mode, 3);
}

TEST_F(Modes, StartGraphicsPicksDriverModeAndFontByDisplayType) {
    // Memory matters for type 3 in colour: 64 gives mode 14 with the 8-line font, 256 gives mode
    // 16 with the 14-line font. Type 5 gets mode 16 even with memory 0, and types 3 and 5 without
    // colour get mode 15.
    const struct {
        int type, colour, memory, kind, mode, font_height;
    } cases[] = {{1, 1, 0, 0, 20, 8},    {2, 1, 0, 1, 6, 8},     {3, 0, 256, 2, 15, 14}, {3, 1, 64, 1, 14, 8},
                 {3, 1, 256, 2, 16, 14}, {5, 0, 256, 2, 15, 14}, {5, 1, 0, 2, 16, 14},   {6, 1, 0, 1, 14, 8}};
    for (const auto& c : cases) {
        gfx_reset_state();
        // Kind 0 is a valid answer, so the variable starts at -1 to show that the call wrote it.
        int16_t kind = -1;
        EXPECT_EQ(gfx_start_graphics(c.type, c.colour, c.memory, kind, gfx_state.mode, 1), 0) << c.type;
        EXPECT_EQ(kind, c.kind) << c.type;
        EXPECT_EQ(gfx_state.mode, c.mode) << c.type;
        EXPECT_EQ(gfx_state.fonts[0].cell_height, c.font_height) << c.type;
    }
    int16_t kind = -1, mode = 0;
    EXPECT_EQ(gfx_start_graphics(9, 1, 0, kind, mode, 0), 8);
    EXPECT_EQ(gfx_state.fonts[0].glyphs, nullptr);
}

TEST_F(Modes, HerculesConfigurationSwitch) {
    // Configurations 2 and -1 both end as port value 3, and the value returned is the one the
    // machine received.
    const struct { int config, port; } cases[] = {{0, 0}, {1, 1}, {2, 3}, {-1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(gfx_select_hercules_driver(c.config), c.port);
        EXPECT_EQ(pc_machine().herc_config, c.port) << c.config;
    }
}

TEST_F(Modes, EquipmentAndFileCalls) {
    int memory, printers, game, serial, diskettes, colour;
    gfx_equipment_info(memory, printers, game, serial, diskettes, colour);
    EXPECT_EQ(memory, 640);
    EXPECT_EQ(printers, 1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(serial, 2);
    EXPECT_EQ(diskettes, 1);
    EXPECT_EQ(colour, 1);
    EXPECT_EQ(gfx_is_mono_display(), 0);

    TempFolder folder;
    folder.write("DATA.BIN", std::string(1234, 'x'));
    int32_t size = 0;
    char name[] = "DATA.BIN";
    EXPECT_EQ(gfx_file_size(name, size), 0);
    EXPECT_EQ(size, 1234);
    char missing[] = "NONE.BIN";
    EXPECT_NE(gfx_file_size(missing, size), 0);
    int16_t handle = 0;
    EXPECT_EQ(gfx_dos_open(name, 4, handle), -1);
    // An assertion, because the seek and read below need a valid handle.
    ASSERT_EQ(gfx_dos_open(name, 0, handle), 0);
    int32_t position = 0;
    EXPECT_EQ(gfx_dos_seek(handle, 4, 0, position), -1);
    // Origin 2 counts from the end of the file: 1234 - 4 = 1230.
    EXPECT_EQ(gfx_dos_seek(handle, 2, -4, position), 0);
    EXPECT_EQ(position, 1230);
    char bytes[8] = {};
    int16_t done = 0;
    // Only 4 bytes remain of the 8 requested. The call still succeeds, so a caller has to look at
    // the count to notice a short read.
    EXPECT_EQ(gfx_dos_read(handle, 8, bytes, done), 0);
    EXPECT_EQ(done, 4);
    EXPECT_EQ(gfx_dos_close(handle), 0);
}
