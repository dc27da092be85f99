/*
 * Checks images cut out of and put onto the screen, and whole screens written to files, byte by
 * byte in the video memory of EGA, Hercules and CGA. An image starts with its width and height as
 * two words, low byte first, and then holds its rows; on EGA each row is stored four times, once
 * for each plane. The fixture's readers turn a row into an address, so the tests also cover the
 * banks that Hercules and CGA split their rows into.
 */
#include "graphics/images/images.h"

#include <vector>

#include "graphics_fixture.h"

using Images = GraphicsTest;

TEST_F(Images, SizeOfAWholeEgaScreen) {
    ega();
    // 80 bytes * 4 planes * 350 rows + 4 for the header. In CGA mode 4 a pixel takes two bits, so
    // four pixels fill one byte.
    EXPECT_EQ(gfx_image_size(0, 0, 639, 349), 112004);
    cga(4);
    EXPECT_EQ(gfx_image_size(0, 0, 3, 9), 1 * 10 + 4);
}

TEST_F(Images, NegativeCornersShiftTheRectangleAndKeepItsSize) {
    ega();
    std::vector<uint8_t> image(gfx_image_size(0, 10, 25, 30));
    // From -5 to 20 is 26 columns, the same as 0 to 25, so the buffer sized for the shifted
    // rectangle fits.
    ASSERT_EQ(gfx_get_image(-5, 10, 20, 30, image), 0);
    EXPECT_EQ(image[0] | image[1] << 8, 26);
    EXPECT_EQ(image[2] | image[3] << 8, 21);
}

// One 8-pixel row put 4 pixels into a byte, so that both the first and the last screen byte are masked. The same
// bytes come out on every card: screen 3C C3, image A5 (shifted: 0A, 50 under the masks 0F, F0).
TEST_F(Images, PutOperationsCombineByteExactOnEveryCard) {
    // For copy, 3C keeps its left half and takes 0A: 3A; C3 keeps its right half and takes 50: 53.
    // Inverting turns 0A and 50 into 05 and A0 under the masks, hence 35 and A3.
    const struct {
        int op;
        uint8_t first, second;
    } ops[] = {{put_op::xor_op, 0x36, 0x93},
               {put_op::copy, 0x3A, 0x53},
               {put_op::inverted_copy, 0x35, 0xA3},
               {put_op::or_op, 0x3E, 0xD3},
               {put_op::and_op, 0x38, 0x43}};
    for (int card = 0; card < 3; ++card) {
        for (const auto& c : ops) {
            gfx_reset_state();
            if (card == 0) ega();
            if (card == 1) hercules();
            if (card == 2) cga(4);
            uint8_t* screen = card == 0 ? &pc_machine().planes[0][0] : card == 1 ? &herc_byte(0, 0) : &cga_byte(0, 0);
            // The third byte lies behind the image and has to stay as it is.
            screen[0] = 0x3C, screen[1] = 0xC3, screen[2] = 0x77;
            std::vector<uint8_t> image;
            if (card == 0)
                image = {8, 0, 1, 0, 0xA5, 0x00, 0x00, 0x00};
            else
                image = {8, 0, 1, 0, 0xA5};
            // Two pixels of two bits in mode 4 make the same shift as four pixels of one bit on
            // the other cards.
            const int x = card == 2 ? 2 : 4;  // four bits into the byte
            ASSERT_EQ(gfx_put_image(x, 0, image, c.op), 0);
            EXPECT_EQ(screen[0], c.first) << card << " op " << c.op;
            EXPECT_EQ(screen[1], c.second) << card << " op " << c.op;
            EXPECT_EQ(screen[2], 0x77) << card << " op " << c.op;
            if (card == 0) {
                // Plane 1 of the image is 0. Inverted, it sets the four masked bits; the other
                // operations leave the plane's zeros alone. Afterwards the map mask must select
                // all four planes and the function register must be back at plain replace, as
                // later drawing depends on both.
                const uint8_t plane1 = c.op == put_op::inverted_copy ? 0x0F : 0x00;
                EXPECT_EQ(pc_machine().planes[1][0], plane1) << "op " << c.op;
                EXPECT_EQ(pc_machine().seq[2], 0x0F);
                EXPECT_EQ(pc_machine().gc[3], 0);
            }
        }
    }
}

TEST_F(Images, GetShiftsTheRowToBitZeroAndPutRestoresIt) {
    hercules();
    herc_byte(0, 5) = 0x3C, herc_byte(1, 5) = 0xC3;
    std::vector<uint8_t> image(gfx_image_size(4, 5, 11, 5));
    // Pixels 4 to 11 of 3C C3 are the bits 1100 1100, stored from the top bit down as CC.
    ASSERT_EQ(gfx_get_image(4, 5, 11, 5, image), 0);
    EXPECT_EQ(image, (std::vector<uint8_t>{8, 0, 1, 0, 0xCC}));
    gfx_put_image(20, 6, image, put_op::copy);  // another bank, shift 4
    EXPECT_EQ(herc_byte(2, 6), 0x0C);
    EXPECT_EQ(herc_byte(3, 6), 0xC0);
}

TEST_F(Images, PlanarImagesHoldTheFourPlanesOfEachRow) {
    ega();
    gfx_draw_line(8, 0, 15, 0, 5);  // planes 0 and 2
    gfx_draw_line(8, 1, 11, 1, 2);  // plane 1
    std::vector<uint8_t> image(gfx_image_size(8, 0, 15, 1));
    ASSERT_EQ(image.size(), 12u);
    ASSERT_EQ(gfx_get_image(8, 0, 15, 1, image), 0);
    // Colour 5 on row 0 gives FF, 00, FF, 00 for planes 0 to 3; colour 2 on half of row 1 gives
    // 00, F0, 00, 00.
    EXPECT_EQ(image, (std::vector<uint8_t>{8, 0, 2, 0, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xF0, 0x00, 0x00}));
    gfx_put_image(100, 100, image, put_op::copy);
    EXPECT_EQ(planar(100, 100), 5);
    EXPECT_EQ(planar(107, 100), 5);
    EXPECT_EQ(planar(103, 101), 2);
    EXPECT_EQ(planar(104, 101), 0);
}

TEST_F(Images, PutAtTheRightEdgeStaysOnItsRow) {
    ega();
    const std::vector<uint8_t> image = {16, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Only pixels 636 to 639 fit, the low half of byte 79. Bytes 80 and 81 begin the next row,
    // where the other twelve pixels would land if they were not cut off.
    gfx_put_image(636, 0, image, put_op::copy);
    EXPECT_EQ(pc_machine().planes[0][79], 0x0F);
    EXPECT_EQ(pc_machine().planes[0][80], 0x00);
    EXPECT_EQ(pc_machine().planes[0][81], 0x00);
    hercules();
    gfx_put_image(712, 0, image, put_op::copy);
    EXPECT_EQ(herc_byte(89, 0), 0xFF);
    EXPECT_EQ(herc_byte(0, 4), 0x00);  // the next row of the same bank
    // Three rows starting on the last line: one is drawn, the other two are dropped. Row 348 would
    // be offset 87 * 90 in the first bank, just behind its last visible row.
    gfx_put_image(0, 347, std::vector<uint8_t>{8, 0, 3, 0, 0xFF, 0xFF, 0xFF}, put_op::copy);
    EXPECT_EQ(herc_byte(0, 347), 0xFF);
    EXPECT_EQ(herc_byte(0, 348), 0x00);
}

TEST_F(Images, TooSmallABufferOrAnUnknownOperationIsRefused) {
    ega();
    std::vector<uint8_t> image(10);
    // This rectangle needs 4 + 2 * 4 * 2 = 20 bytes. The image in the next call is complete, so
    // there it is the operation 5 that is refused.
    EXPECT_EQ(gfx_get_image(0, 0, 15, 1, image), -1);
    EXPECT_EQ(gfx_put_image(0, 0, std::vector<uint8_t>{8, 0, 1, 0, 1, 2, 3, 4}, 5), -1);
}

TEST_F(Images, ScreenFileOfMode16IsFourPlanesOf28Kb) {
    TempFolder folder;
    ega();
    // Colours 9 and 6 together put something into each of the four planes, so a plane left out or
    // swapped in the file would show.
    gfx_draw_line(0, 0, 639, 349, 9);  // planes 0 and 3
    gfx_draw_line(0, 349, 639, 0, 6);  // planes 1 and 2
    std::vector<std::vector<uint8_t>> before;
    for (int p = 0; p < 4; ++p) before.emplace_back(pc_machine().planes[p], pc_machine().planes[p] + 28 * 1024);
    char name[] = "SCREEN.PIC";
    ASSERT_EQ(gfx_state.save_screen(name, 0), 0);
    const std::string file = folder.read("SCREEN.PIC");
    ASSERT_EQ(file.size(), 4u * 28 * 1024);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(std::string(before[p].begin(), before[p].end()), file.substr(p * 28 * 1024, 28 * 1024)) << p;
    gfx_clear_screen(0);
    ASSERT_EQ(gfx_state.restore_screen(name, 0), 0);
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(std::equal(before[p].begin(), before[p].end(), pc_machine().planes[p])) << p;
    EXPECT_EQ(pc_machine().seq[2], 0x0F);
}

TEST_F(Images, ScreenFilesOfTheOtherCardsAndTheirErrors) {
    TempFolder folder;
    hercules();
    gfx_draw_line(0, 0, 719, 347, 1);
    std::vector<uint8_t> before(pc_machine().low_video, pc_machine().low_video + 0x8000);
    char name[] = "HERC.PIC";
    ASSERT_EQ(gfx_save_screen_file(name, 0), 0);
    EXPECT_EQ(folder.read("HERC.PIC"), std::string(before.begin(), before.end()));
    gfx_clear_screen(0);
    ASSERT_EQ(gfx_restore_screen_file(name, 0), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pc_machine().low_video));

    folder.write("SHORT.PIC", std::string(1000, 'x'));
    char short_name[] = "SHORT.PIC";
    EXPECT_EQ(gfx_restore_screen_file(short_name, 0), -3);
    char missing[] = "NONE.PIC";
    EXPECT_EQ(gfx_restore_screen_file(missing, 0), 2);

    // Only the mode number changes, which is enough for the file routine to treat memory as text
    // pages of 4096 bytes from 0x8000. Page 3 is written, while page 4 is refused before a file is
    // created.
    gfx_state.mode = 3;
    char text[] = "TEXT.PIC";
    EXPECT_EQ(gfx_save_screen_file(text, 4), -2);
    EXPECT_FALSE(folder.exists("TEXT.PIC"));
    pc_machine().low_video[0x8000 + 3 * 4096] = 'Q';
    EXPECT_EQ(gfx_save_screen_file(text, 3), 0);
    const std::string page = folder.read("TEXT.PIC");
    ASSERT_EQ(page.size(), 4096u);
    EXPECT_EQ(page[0], 'Q');
}
