/*
 * Checks boxes, windows, the cursor step and the saved screen area by reading single cells and
 * attributes back from the simulated screen. Tests that look for stray drawing first fill the
 * screen with X, so that a cell changed outside the expected area shows up. Frame cells are
 * compared as unsigned char, since their codes lie above 127 and would be negative where char is
 * signed.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/device/device.h"
#include "common/screen/screen.h"
#include "tests/support/harness.h"

namespace {

void fill_screen(char ch) {
    for (int r = 0; r < 25; ++r) scr_print_at(r, 0, 7, 0, std::string(80, ch).c_str());
}

}  // namespace

TEST(Box, DegenerateBoxesDrawNothing) {
    TestMachine m;
    fill_screen('X');
    // In order: two columns with none between them, a single row, bottom above top, and right
    // before left. Neither frame nor title may appear in these cases.
    const struct {
        int top, bottom, left, right;
    } cases[] = {{2, 5, 10, 11}, {4, 4, 10, 40}, {6, 3, 10, 40}, {2, 5, 20, 10}};
    for (const auto& c : cases) {
        scr_draw_box(c.top, c.bottom, c.left, c.right, frame_double, 15, 1, 14, "Title");
        for (int r = 0; r < 25; ++r) ASSERT_EQ(m.row(r), std::string(80, 'X')) << c.top << " " << c.left;
    }
}

TEST(Box, DrawsEachStyleAroundAnUntouchedInterior) {
    // The codes run horizontal, vertical, then the corners clockwise from the top left. frame_none
    // still writes its frame cells, as character 0, so it differs from drawing nothing.
    const struct {
        int style;
        unsigned char h, v, tl, tr, br, bl;
    } cases[] = {
        {frame_single, 0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0},  {frame_double, 0xCD, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8},
        {frame_mixed, 0xCD, 0xB3, 0xD5, 0xB8, 0xBE, 0xD4},   {frame_blank, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
        {frame_corners, 0x20, 0x20, 0xDA, 0xBF, 0xD9, 0xC0}, {frame_none, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TestMachine m;
        fill_screen('X');
        scr_draw_box(3, 7, 10, 20, c.style, 14, 1, 15, "");
        auto at = [&](int r, int col) { return static_cast<unsigned char>(m.cell(r, col)); };
        EXPECT_EQ(at(3, 10), c.tl) << c.style;
        EXPECT_EQ(at(3, 20), c.tr) << c.style;
        EXPECT_EQ(at(7, 20), c.br) << c.style;
        EXPECT_EQ(at(7, 10), c.bl) << c.style;
        for (int col = 11; col < 20; ++col) EXPECT_EQ(at(3, col), c.h) << c.style << " col " << col;
        for (int col = 11; col < 20; ++col) EXPECT_EQ(at(7, col), c.h) << c.style << " col " << col;
        for (int r = 4; r < 7; ++r) {
            EXPECT_EQ(at(r, 10), c.v) << c.style;
            EXPECT_EQ(at(r, 20), c.v) << c.style;
            for (int col = 11; col < 20; ++col) EXPECT_EQ(m.cell(r, col), 'X') << c.style;  // interior untouched
        }
        // Foreground 14 on background 1 packs into one byte as 1 * 16 + 14 = 0x1E.
        EXPECT_EQ(m.attribute(3, 10), 0x1E);
        EXPECT_EQ(m.attribute(5, 20), 0x1E);
        EXPECT_EQ(m.row(2), std::string(80, 'X'));
        EXPECT_EQ(m.row(8), std::string(80, 'X'));
    }
}

TEST(Box, TitleIsCentredOnTheTopEdgeInItsColour) {
    TestMachine m;
    scr_draw_box(0, 5, 0, 79, frame_single, 7, 1, 14, "Help");
    // The middle of columns 0 to 79 rounds down to 39; half of the four letters before it gives
    // column 37.
    EXPECT_EQ(std::string({m.cell(0, 37), m.cell(0, 38), m.cell(0, 39), m.cell(0, 40)}), "Help");
    EXPECT_EQ(static_cast<unsigned char>(m.cell(0, 36)), 0xC4);
    EXPECT_EQ(static_cast<unsigned char>(m.cell(0, 41)), 0xC4);
    EXPECT_EQ(m.attribute(0, 37), 0x1E);
    // The edge beside the title keeps the frame colour, 7 on 1.
    EXPECT_EQ(m.attribute(0, 36), 0x17);
}

TEST(Box, AmpersandAndEmptyTitlesDrawNoTitle) {
    // A leading ampersand suppresses the whole title, so the x of the second case must not appear
    // either.
    for (const char* title : {"&", "&x", ""}) {
        TestMachine m;
        scr_draw_box(0, 5, 0, 79, frame_single, 7, 1, 14, title);
        for (int col = 1; col < 79; ++col)
            ASSERT_EQ(static_cast<unsigned char>(m.cell(0, col)), 0xC4) << '"' << title << "\" col " << col;
    }
}

TEST(Window, OpensOverItsWholeRectangleWithTheCursorHidden) {
    TestMachine m;
    fill_screen('X');
    // The cursor gets a shape first, so that the hidden cursor below is the work of
    // scr_open_window.
    scr_cursor_shape(0, 6, 7);
    // The arguments run left, top, right, bottom here, but top, bottom, left, right in
    // scr_draw_box and top, left, bottom, right in SavedScreen.
    EXPECT_EQ(scr_open_window(5, 2, 75, 6, frame_single, 15, 1, 14, "Quotes"), 0);
    EXPECT_TRUE(m.cursor_hidden());
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(m.cell(r, 4), 'X') << r;
        EXPECT_EQ(m.cell(r, 76), 'X') << r;
        EXPECT_EQ(m.attribute(r, 4), 0x07) << r;
        for (int col = 5; col <= 75; ++col) {
            // The six letters fill columns 37 to 42: the middle of 5 and 75 is 40, less three.
            const bool title = r == 2 && col >= 37 && col <= 42;
            ASSERT_EQ(m.attribute(r, col), title ? 0x1E : 0x1F) << r << "," << col;
        }
    }
    for (int r = 3; r <= 5; ++r)
        for (int col = 6; col <= 74; ++col) ASSERT_EQ(m.cell(r, col), ' ') << r << "," << col;
    EXPECT_EQ(static_cast<unsigned char>(m.cell(2, 5)), 0xDA);
    EXPECT_EQ(static_cast<unsigned char>(m.cell(6, 75)), 0xD9);
    std::string title;
    for (int col = 37; col < 43; ++col) title += m.cell(2, col);
    EXPECT_EQ(title, "Quotes");
    EXPECT_EQ(m.attribute(2, 37), 0x1E);
    EXPECT_EQ(m.row(1), std::string(80, 'X'));
    EXPECT_EQ(m.row(7), std::string(80, 'X'));
}

TEST(CursorStep, MovesInReadingOrderAndStopsAtTheEnd) {
    TestMachine m;
    // Column 79 leads to column 0 of the next row. Only the last cell, row 24 column 79, gives -1,
    // and there the cursor stays where it was.
    const struct {
        int row, col, result, new_row, new_col;
    } cases[] = {{10, 79, 0, 11, 0}, {10, 5, 0, 10, 6}, {23, 79, 0, 24, 0}, {24, 79, -1, 24, 79}, {24, 3, 0, 24, 4}};
    for (const auto& c : cases) {
        scr_set_cursor(c.row, c.col);
        EXPECT_EQ(scr_cursor_step(), c.result) << c.row << "," << c.col;
        int r, col;
        m.cursor(r, col);
        EXPECT_EQ(r, c.new_row) << c.row << "," << c.col;
        EXPECT_EQ(col, c.new_col) << c.row << "," << c.col;
    }
}

TEST(SavedScreen, PutsTheRectangleBackOnceAndFreesItsBuffer) {
    TestMachine m;
    fill_screen('X');
    scr_print_at(8, 3, 14, 1, "under the window");
    {
        SavedScreen saved(8, 3, 14, 77);
        scr_open_window(3, 8, 77, 14, frame_double, 15, 1, 14, "Over");
        // The corner of the double frame proves that the window really covered the text before
        // restore() brings it back.
        EXPECT_EQ(static_cast<unsigned char>(m.cell(8, 3)), 0xC9);
        saved.restore();
        EXPECT_EQ(m.row(8).substr(3, 16), "under the window");
        EXPECT_EQ(m.attribute(8, 3), 0x1E);
        // Drawn between restore() and the destructor: a second restoring at the end of the block
        // would wipe this text.
        scr_print_at(8, 3, 7, 0, "drawn after");
    }
    EXPECT_EQ(m.row(8).substr(3, 11), "drawn after");  // restored only once
}
