/*
 * Fills video memory with a pattern, saves the screen, spoils it and checks that the restore
 * brings the bytes back, on EGA, Hercules and CGA. Save and restore return 1 when they did their
 * work and 0 when no copy was kept or found. A restore uses up the copy, so a second one returns
 * 0.
 */
#include "graphics/gfxscreen/screen_save.h"

#include "gfxscreen_fixture.h"

namespace {

class ScreenSaveTest : public GfxScreenTest {
  protected:
    // A byte pattern that differs from plane to plane and from byte to byte.
    static uint8_t pattern(int plane, int i) { return static_cast<uint8_t>(i * 7 + i / 251 + plane * 61 + 1); }
};

}  // namespace

TEST_F(ScreenSaveTest, EgaModesBringBackEveryPlane) {
    // The bytes are those of one plane: 640 / 8 = 80 a row, times 200 rows in mode 14 and 350 in
    // modes 15 and 16.
    const struct { int mode, bytes; } cases[] = {{14, 16000}, {15, 28000}, {16, 28000}};
    for (const auto& c : cases) {
        gfx_select_ega_driver();
        gfx_set_mode(c.mode, 0, 0);
        Machine& m = pc_machine();
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < c.bytes; ++i) m.planes[p][i] = pattern(p, i);
        ASSERT_EQ(gfx_screen_save(), 1) << c.mode;
        gfx_clear_screen(9);
        gfx_rectangle(0, 0, 200, 100, 5, 1, -1);
        ASSERT_EQ(gfx_screen_restore(), 1) << c.mode;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < c.bytes; ++i)
                ASSERT_EQ(m.planes[p][i], pattern(p, i)) << c.mode << " " << p << " " << i;
        EXPECT_EQ(m.gc[5] & 3, 0) << c.mode;  // write mode 0 again for the drawing routines
        EXPECT_EQ(gfx_screen_restore(), 0) << c.mode;
    }
}

TEST_F(ScreenSaveTest, HerculesBringsBackTheWholePictureToItsLastPixel) {
    gfx_select_hercules_driver(2);
    gfx_set_mode(20, 0, 0);
    Machine& m = pc_machine();
    for (int i = 0; i < 0x8000; ++i) m.low_video[i] = pattern(0, i);
    // The pattern gives 0x95 here, with the lowest bit set, so that pixel would be lit. Made dark
    // and then lit by gfx_put_pixel after the save, it shows whether the copy reaches the very
    // last byte.
    m.low_video[32405] = 0xFE;  // the bottom right pixel (fourth bank, row 86, byte 89) is dark
    ASSERT_EQ(gfx_screen_save(), 1);
    gfx_clear_screen(0);
    gfx_put_pixel(719, 347, 1);
    ASSERT_EQ(gfx_screen_restore(), 1);
    EXPECT_EQ(m.low_video[32405], 0xFE);
    // Puts the pattern back so that the loop can compare all of the 32 KB, including the bytes
    // behind the 87 * 90 = 7830 that each bank shows.
    m.low_video[32405] = pattern(0, 32405);
    for (int i = 0; i < 0x8000; ++i) ASSERT_EQ(m.low_video[i], pattern(0, i)) << i;
}

TEST_F(ScreenSaveTest, CgaKeepsItsPictureInATemporaryFile) {
    gfx_select_cga_driver();
    gfx_set_mode(6, 0, 0);
    Machine& m = pc_machine();
    // Reaches past the picture, whose last byte is 8192 + 99 * 80 + 79 = 16191.
    for (int i = 0; i < 16383; ++i) m.low_video[0x8000 + i] = pattern(1, i);
    ASSERT_EQ(gfx_screen_save(), 1);
    ASSERT_NE(gfx_screen_saved.file, nullptr);
    gfx_clear_screen(1);
    ASSERT_EQ(gfx_screen_restore(), 1);
    for (int i = 0; i < 16383; ++i) ASSERT_EQ(m.low_video[0x8000 + i], pattern(1, i)) << i;
    EXPECT_EQ(gfx_screen_saved.file, nullptr);  // closed and gone
    EXPECT_EQ(gfx_screen_restore(), 0);
}

TEST_F(ScreenSaveTest, NothingIsKeptOutsideTheKnownModes) {
    EXPECT_EQ(gfx_screen_restore(), 0);  // nothing saved yet
    gfx_select_cga_driver();
    gfx_set_mode(4, 0, 0);
    Machine& m = pc_machine();
    // Gives the cleared screen something to differ from: a restore that wrote these bytes back
    // would leave 0x3C in the first one.
    for (int i = 0; i < 16000; ++i) m.low_video[0x8000 + i] = 0x3C;
    EXPECT_EQ(gfx_screen_save(), 0);
    gfx_clear_screen(0);
    EXPECT_EQ(gfx_screen_restore(), 0);
    EXPECT_EQ(m.low_video[0x8000], 0);  // the restore changed nothing
}
