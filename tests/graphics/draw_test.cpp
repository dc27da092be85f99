/*
 * Draws into the simulated video memory of the EGA, Hercules and CGA cards and checks the pixels
 * or bytes that result. A test sets the card first, then the drawing settings, then draws; the
 * settings live in the shared gfx_state, so loops that run several cases reset it before each one.
 * Where the exact shape matters, planar gives the colour of one pixel and lit counts the pixels
 * that are not black in a rectangle, which also catches stray ones.
 */
#include <cstring>
#include <vector>

#include "graphics_fixture.h"

using Drawing = GraphicsTest;

// Width 3 means the line itself and a copy on either side. The first line falls 30 rows over 10
// columns, so the copies go to x - 1 and x + 1 and each row has 3 pixels. The copies of the flat
// line go up and down instead, for the same thickness.
TEST_F(Drawing, WideLinesAreCopiesAcrossTheirSteepAxis) {
    ega();
    gfx_set_line_width(3);
    gfx_draw_line_styled(10, 10, 20, 40, 15);  // steep: copies side by side in x
    for (int y = 10; y <= 40; ++y) {
        EXPECT_EQ(lit(0, y, 100, y), 3) << y;
    }
    EXPECT_EQ(planar(9, 10), 15);
    EXPECT_EQ(planar(11, 10), 15);
    EXPECT_EQ(planar(21, 40), 15);
    gfx_clear_screen(0);
    gfx_draw_line_styled(10, 10, 40, 20, 15);  // flat: copies stacked in y
    for (int x = 10; x <= 40; ++x) EXPECT_EQ(lit(x, 0, x, 100), 3) << x;
    EXPECT_EQ(planar(10, 9), 15);
    EXPECT_EQ(planar(10, 11), 15);
}

TEST_F(Drawing, ClippedLineIsDrawnBetweenItsEdgeCrossings) {
    ega();
    gfx_set_clip_rect(100, 100, 200, 200);
    gfx_clip_on();
    // The slope is 1/2, so the line enters at x 100 with y 100 + 50 / 2 = 125 and leaves at x 200
    // with y 175. Both edges belong to the clip rectangle, which makes 101 columns of one pixel
    // each.
    gfx_draw_line_styled(50, 100, 250, 200, 15);
    EXPECT_EQ(lit(0, 0, 639, 349), 101);
    EXPECT_EQ(lit(100, 100, 200, 200), 101);
    EXPECT_EQ(planar(100, 125), 15);
    EXPECT_EQ(planar(200, 175), 15);
}

TEST_F(Drawing, ClippedLineThroughACornerOnlyIsOnePixel) {
    ega();
    gfx_set_clip_rect(100, 100, 200, 200);
    gfx_clip_on();
    // On this line x + y is 200, so it meets the rectangle only at (100,100). Both crossings are
    // that one point, and it must still be drawn.
    gfx_draw_line_styled(90, 110, 110, 90, 15);
    EXPECT_EQ(lit(0, 0, 639, 349), 1);
    EXPECT_EQ(planar(100, 100), 15);
}

TEST_F(Drawing, ClippedLineWithFarAwayEndsDoesNotOverflow) {
    ega();
    gfx_set_clip_rect(100, 100, 200, 200);
    gfx_clip_on();
    // The ends lie 64000 apart, more than a signed 16-bit number holds, so the crossing has to be
    // worked out in wider arithmetic.
    gfx_draw_line_styled(-32000, 150, 32000, 160, 15);
    // y = 150 + 10 (x + 32000) / 64000: 155 across the whole clip rectangle.
    EXPECT_EQ(lit(0, 0, 639, 349), 101);
    for (int x = 100; x <= 200; ++x) EXPECT_EQ(planar(x, 155), 15) << x;
    int x, y;
    // The first two points are the edge and the next two the line; the crossing comes back in x
    // and y.
    ASSERT_TRUE(gfx_edge_hit(100, 100, 100, 200, -32000, 150, 32000, 160, x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 155);
}

TEST_F(Drawing, DashPatternRepeatsAlongTheLine) {
    ega();
    gfx_set_line_style(0xF0F0);
    gfx_draw_line_styled(10, 50, 29, 50, 15);
    for (int i = 0; i < 20; ++i) {
        // The style is 16 bits, used from the highest down: 4 on, 4 off, 4 on, 4 off. Pixel 17
        // starts the pattern again, so the last four are on.
        const bool on = i < 4 || (i >= 8 && i < 12) || i >= 16;
        EXPECT_EQ(planar(10 + i, 50) != 0, on) << "pixel " << i + 1;
    }
}

TEST_F(Drawing, XorOutlineKeepsCornersAndUndoesItself) {
    ega();
    gfx_set_write_mode(1);
    gfx_rectangle(10, 10, 50, 30, 15, 0, -1);
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {50, 30}, {10, 30}}) EXPECT_EQ(planar(x, y), 15) << x << "," << y;
    // The outline is 41 wide and 21 high. The sides leave out the corner rows, hence 19 each: a
    // corner drawn twice in XOR mode would vanish.
    EXPECT_EQ(lit(0, 0, 100, 100), 2 * 41 + 2 * 19);
    gfx_rectangle(10, 10, 50, 30, 15, 0, -1);
    EXPECT_EQ(lit(0, 0, 639, 349), 0);
}

// Half of width 4 is 2, so x 10 to 30 becomes 8 to 32. Rows 20 to 40 become 18 to 41, two more
// above and one below.
TEST_F(Drawing, WideFillGrowsByHalfTheWidth) {
    ega();
    gfx_set_line_width(4);
    gfx_rectangle(10, 20, 30, 40, 9, 1, -1);
    EXPECT_EQ(lit(0, 17, 100, 17), 0);
    for (int y = 18; y <= 41; ++y) EXPECT_EQ(lit(0, y, 100, y), 25) << y;  // x 8 .. 32
    EXPECT_EQ(lit(0, 42, 100, 42), 0);
    EXPECT_EQ(planar(8, 18), 9);
    // The fill must leave the line width setting as it was.
    EXPECT_EQ(gfx_state.line_width, 4);
}

TEST_F(Drawing, NothingOffTheScreenIsDrawn) {
    for (int card = 0; card < 2; ++card) {
        gfx_reset_state();
        card == 0 ? ega() : hercules();
        const int width = gfx_state.width;
        auto pixel = [&](int x, int y) { return card == 0 ? planar(x, y) : herc(x, y); };
        std::vector<uint8_t> before(pc_machine().low_video, pc_machine().low_video + 0x10000);
        // Each of these points is just one step outside the screen, where a missing bounds check
        // would hit a neighbouring row or byte.
        gfx_put_pixel(width, 10, 15);
        gfx_put_pixel(-1, 10, 15);
        gfx_put_pixel(10, -1, 15);
        gfx_put_pixel(10, gfx_state.height, 15);
        EXPECT_EQ(std::memcmp(before.data(), pc_machine().low_video, before.size()), 0);
        // The lines start on the screen and run off it. The visible part must be drawn, and the
        // rest must not wrap round to the left end of the next row, which is why rows 11, 101 and
        // 201 are checked below.
        gfx_draw_line(width - 40, 10, width + 60, 10, 15);    // horizontal, past the right edge
        gfx_draw_line(width - 10, 100, width + 60, 110, 15);  // sloped
        gfx_draw_line(width - 5, 200, width + 5, 210, 15);    // diagonal
        gfx_draw_line(20, 300, 20, 5000, 15);                 // vertical, past the bottom
        for (int x = width - 40; x < width; ++x) EXPECT_NE(pixel(x, 10), 0) << card << " " << x;
        for (int x = 0; x < 80; ++x) {
            EXPECT_EQ(pixel(x, 11), 0) << card << " " << x;
            EXPECT_EQ(pixel(x, 101), 0) << card << " " << x;
            EXPECT_EQ(pixel(x, 201), 0) << card << " " << x;
        }
        EXPECT_NE(pixel(20, gfx_state.height - 1), 0);
    }
}

TEST_F(Drawing, HatchesFollowTheirPensAndSpacing) {
    ega();
    // A pen is a colour and a width; a pattern is a kind followed by its pens, ended by 0. With
    // pens 1 and 2 each one wide, the rows from 10 on alternate 15, 9, 15, 9.
    gfx_state.pens[1] = {15, 1};
    gfx_state.pens[2] = {9, 1};
    gfx_state.patterns[0] = {2, {1, 2, 0, 0, 0}, 0};  // horizontal bands
    gfx_state.patterns[1] = {3, {1, 2, 0, 0, 0}, 0};  // vertical bands
    EXPECT_EQ(gfx_rectangle(10, 10, 20, 15, -1, 0, 0), 0);
    for (int y = 10; y <= 15; ++y) EXPECT_EQ(planar(12, y), (y - 10) % 2 ? 9 : 15) << y;
    gfx_clear_screen(0);
    gfx_fill_pattern(10, 10, 20, 15, -1, 1);
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(planar(x, 12), x == 20 || x % 2 == 0 ? 15 : 9) << x;

    gfx_state.pens[3] = {15, 4};
    gfx_state.hatch_spacing = 2;
    gfx_state.patterns[2] = {0, {3, 0, 0, 0, 0}, 0};  // rising, every second step of a run of 4
    gfx_state.patterns[3] = {1, {3, 0, 0, 0, 0}, 0};  // falling
    for (int p = 2; p <= 3; ++p) {
        gfx_clear_screen(0);
        gfx_fill_pattern(10, 10, 17, 17, -1, p);
        for (int y = 10; y <= 17; ++y)
            for (int x = 10; x <= 17; ++x)
                EXPECT_EQ(planar(x, y), (x + y) % 2 == (p == 2 ? 0 : 1) ? 15 : 0) << p << ": " << x << "," << y;
        EXPECT_EQ(lit(0, 0, 100, 9), 0);
    }
    EXPECT_EQ(gfx_fill_pattern(10, 10, 17, 17, 15, 4), -1);  // empty
    EXPECT_EQ(gfx_rectangle(10, 10, 17, 17, 15, 0, 4), -1);
}

TEST_F(Drawing, ClearScreenKeepsTheSettings) {
    ega();
    gfx_set_line_width(3);
    gfx_set_line_style(0x00FF);
    gfx_set_write_mode(1);
    gfx_set_clip_rect(10, 10, 20, 20);
    gfx_clip_on();
    // Line style, XOR mode and a small clip rectangle are all on, yet every one of the 640 x 350
    // pixels must become 4: clearing goes past the settings without changing them.
    gfx_clear_screen(4);
    EXPECT_EQ(lit(0, 0, 639, 349), 640 * 350);
    EXPECT_EQ(planar(639, 349), 4);
    EXPECT_EQ(gfx_state.line_width, 3);
    EXPECT_EQ(gfx_state.line_style, 0x00FF);
    EXPECT_EQ(gfx_state.write_mode, 1);
    EXPECT_EQ(gfx_state.clip_on, 1);
}

TEST_F(Drawing, WorldCoordinatesGoThroughTheHookAndForceClipping) {
    ega();
    gfx_state.world_hook = [](int x, int y, int16_t& xo, int16_t& yo) {
        xo = static_cast<int16_t>(x * 2), yo = static_cast<int16_t>(y * 2);
        return 0;
    };
    gfx_set_clip_rect(0, 0, 639, 349);
    // Turning world coordinates on saves the clip setting and forces clipping. Turning them off
    // puts it back and marks the saved value as empty with -1.
    gfx_set_world_coords(1);
    EXPECT_EQ(gfx_state.clip_on, 1);
    gfx_draw_line_styled(10, 10, 20, 10, 15);
    EXPECT_EQ(planar(20, 20), 15);
    EXPECT_EQ(planar(40, 20), 15);
    EXPECT_EQ(planar(10, 10), 0);
    EXPECT_EQ(gfx_state.world_on, 1);
    gfx_set_world_coords(0);
    EXPECT_EQ(gfx_state.clip_on, 0);
    EXPECT_EQ(gfx_state.saved_clip, -1);
}

TEST_F(Drawing, CgaFourColourPixelsAndSpans) {
    cga(4);
    gfx_put_pixel(1, 1, 2);  // odd row: second bank, bits 5-4
    EXPECT_EQ(cga_byte(0, 1), 0x20);
    // Four pixels share a byte, leftmost in the high bits. Pixel 3 ends byte 0, 4 to 7 fill byte
    // 1, and 8 and 9 start byte 2.
    gfx_draw_line(3, 0, 9, 0, 3);  // pixels 3..9
    EXPECT_EQ(cga_byte(0, 0), 0x03);
    EXPECT_EQ(cga_byte(1, 0), 0xFF);
    EXPECT_EQ(cga_byte(2, 0), 0xF0);
    gfx_set_write_mode(1);
    gfx_draw_line(0, 0, 7, 0, 1);
    // Colour 1 in four pixels is 0x55, and 0x03 XOR 0x55 is 0x56; pixel 3 turns from 3 into 2.
    EXPECT_EQ(cga_byte(0, 0), 0x56);
    EXPECT_EQ(gfx_get_pixel(3, 0), 2);
}

TEST_F(Drawing, FilledRectanglesEqualTheirRowsDrawnOneByOne) {
    // The cases are the whole screen, a box with ragged ends, a wide one with whole bytes between
    // ragged ends, one that reaches past three edges, and 8 pixels spread over two bytes.
    const struct {
        int x1, y1, x2, y2, mode;
    } cases[] = {
        {0, 0, 639, 349, 0}, {3, 5, 9, 7, 1}, {13, 40, 610, 41, 0}, {-20, -5, 700, 3, 1}, {100, 10, 107, 12, 0}};
    for (const auto& c : cases) {
        gfx_reset_state();
        ega();
        gfx_draw_line(0, 6, 639, 6, 5);  // something under it for XOR
        gfx_set_write_mode(c.mode);
        gfx_rectangle(c.x1, c.y1, c.x2, c.y2, 10, 1, -1);
        std::vector<uint8_t> filled;
        // A plane of this mode takes 350 rows of 80 bytes, 28000 in all.
        for (int p = 0; p < 4; ++p) filled.insert(filled.end(), pc_machine().planes[p], pc_machine().planes[p] + 28000);
        gfx_reset_state();
        ega();
        gfx_draw_line(0, 6, 639, 6, 5);
        gfx_set_write_mode(c.mode);
        for (int y = c.y1; y <= c.y2; ++y) gfx_draw_line(c.x1, y, c.x2, y, 10);
        std::vector<uint8_t> rows;
        for (int p = 0; p < 4; ++p) rows.insert(rows.end(), pc_machine().planes[p], pc_machine().planes[p] + 28000);
        EXPECT_EQ(filled, rows) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}
