/*
 * Drives the screen, interrupt, printer, keyboard and speaker calls against a simulated PC and
 * reads the effect back from it. Each test that touches the hardware makes its own TestMachine
 * first, so screen contents, queued keys and printed bytes start afresh. Calls report bad
 * arguments by a negative result, and the tests compare both that result and the cells, registers
 * or bytes left behind.
 */
#include "common/device/device.h"

#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "tests/support/harness.h"

// The background fills the bits from 4 up, and a foreground above 15 loses 16 and sets the top
// bit: 20 on 1 gives 4 + 0x10 + 0x80 = 0x94. A background of 9 keeps its low three bits, so 3 on 9
// is 0x13.
TEST(Attribute, ForegroundsAbove15Blink) {
    const struct {
        int fg, bg;
        uint8_t attr;
    } cases[] = {{7, 0, 0x07}, {15, 1, 0x1F}, {20, 1, 0x94}, {16, 0, 0x80}, {3, 9, 0x13}};
    for (const auto& c : cases) EXPECT_EQ(scr_attribute(c.fg, c.bg), c.attr) << c.fg << " on " << c.bg;
}

TEST(Interrupt, DosDeleteOfMissingFileReturnsItsErrorCode) {
    TestMachine m;
    TempFolder folder;
    const char path[] = "NOFILE.DAT";
    IntRegs r{};
    r.ah = 0x41;
    // DOS takes the path as a segment and offset; the offset register stays at the zero it was
    // initialised with, so the segment alone has to lead to the text.
    r.ds = static_cast<int16_t>(sys_far_segment(path));
    EXPECT_EQ(sys_interrupt(0x21, r, r), 2);
    EXPECT_EQ(sys_interrupt(0, r, r), 0);
}

TEST(Interrupt, AnUnservedCallFailsWith99) {
    TestMachine m;
    IntRegs r{};
    r.ah = 0x77;
    EXPECT_EQ(sys_interrupt(0x10, r, r), 99);
}

TEST(ScreenMode, TheTwoColourModeGetsNoBackgroundOrPalette) {
    TestMachine m;
    scr_set_video_mode(6);
    // The register is noted after the mode is set, because the loop has to show that later calls
    // leave it as it was.
    const uint8_t as_set = pc_machine().cga_colour_reg;
    for (int screen_mode : {2, 6}) {
        EXPECT_EQ(scr_set_screen_mode(screen_mode, 1, 4), 0) << screen_mode;
        EXPECT_EQ(pc_machine().cga_colour_reg, as_set) << screen_mode;
    }
    scr_set_screen_mode(0, 0, 4);
    EXPECT_EQ(pc_machine().cga_colour_reg & 0x0F, 4);  // the background of the other modes
}

TEST(Cursor, ShapeMapsTheUnderlineAndHides) {
    TestMachine m;
    EXPECT_EQ(scr_cursor_shape(0, 12, 13), 0);
    IntRegs r{};
    r.ah = 3;
    sys_interrupt(0x10, r, r);
    EXPECT_EQ(r.ch, 6);
    EXPECT_EQ(r.cl, 7);
    scr_cursor_shape(1, 6, 7);
    EXPECT_TRUE(m.cursor_hidden());
    EXPECT_EQ(scr_cursor_shape(0, 14, 2), -1);
}

TEST(Scroll, RefusesBadWindowsAndClearsWithZeroLines) {
    TestMachine m;
    // Scrolling by one line is refused in a window one row high. The next call is refused for its
    // bottom row, 30, on a screen whose last row is 24.
    EXPECT_EQ(scr_scroll_window(1, 7, 0, 5, 0, 5, 79, 0), -1);
    EXPECT_EQ(scr_scroll_window(0, 7, 0, 5, 0, 30, 79, 0), -1);
    scr_print_at(5, 0, 7, 0, "HELLO");
    // Zero lines clears the whole window in the given colours, so the blank cells take 7 on 1,
    // which is 0x17.
    EXPECT_EQ(scr_scroll_window(0, 7, 1, 5, 0, 5, 79, 0), 0);
    EXPECT_EQ(m.row(5), "");
    EXPECT_EQ(m.attribute(5, 0), 0x17);
}

TEST(Scroll, MovesLinesUpAndDown) {
    TestMachine m;
    scr_print_at(2, 0, 7, 0, "A");
    scr_print_at(3, 0, 7, 0, "B");
    // The last argument is the direction: 0 moves the text up, 1 down. B goes from row 3 to row 2,
    // then two rows down to row 4, and the rows left behind are blank.
    scr_scroll_window(1, 7, 0, 2, 0, 4, 79, 0);
    EXPECT_EQ(m.row(2), "B");
    scr_scroll_window(2, 7, 0, 2, 0, 4, 79, 1);
    EXPECT_EQ(m.row(4), "B");
    EXPECT_EQ(m.row(2), "");
}

TEST(BlankCells, StopsAtTheEndOfTheScreen) {
    TestMachine m;
    scr_print_at(24, 70, 7, 0, "XXXXXXXXXX");
    // The result is the number of cells blanked: from column 75 only five are left on the last
    // row. A bad row gives -1 and a bad column -2.
    EXPECT_EQ(scr_blank_cells(24, 75, 10), 5);
    EXPECT_EQ(m.row(24).substr(70), "XXXXX");
    EXPECT_EQ(scr_blank_cells(25, 0, 1), -1);
    EXPECT_EQ(scr_blank_cells(0, 80, 1), -2);
    scr_print_at(1, 0, 7, 0, "AB");
    EXPECT_EQ(scr_blank_cells(1, 1, -3), 3);  // back over row 1 into row 0
    EXPECT_EQ(m.row(1), "");
}

// Blanking takes the characters only, wraps at the row's edge and leaves the cursor behind the last cell.
TEST(BlankCells, WrapAcrossRowsKeepingTheColours) {
    const struct {
        int row, col, count;
        int done, cursor_row, cursor_col;
        int first_row, first_col, last_row, last_col;  // the blanked cells, in screen order
    } cases[] = {
        {3, 76, 6, 6, 4, 2, 3, 76, 4, 1},        // over the edge into the next row
        {3, 76, 4, 4, 4, 0, 3, 76, 3, 79},       // up to the edge: the cursor wraps
        {4, 1, -4, 4, 3, 77, 3, 78, 4, 1},       // back over the start of row 4
        {24, 78, 3, 2, 24, 80, 24, 78, 24, 79},  // the end of the screen
        {0, 1, -3, 2, 0, 255, 0, 0, 0, 1},       // the start of the screen
        {10, 5, 0, 0, 10, 5, 10, 5, 10, 4},      // nothing
    };
    for (const auto& c : cases) {
        TestMachine m;
        for (int r = 0; r < 25; ++r) scr_print_at(r, 0, 14, 1, std::string(80, 'x').c_str());
        EXPECT_EQ(scr_blank_cells(c.row, c.col, c.count), c.done) << c.row << "," << c.col << " " << c.count;
        for (int r = 0; r < 25; ++r)
            for (int col = 0; col < 80; ++col) {
                const int at = r * 80 + col;
                // In the case that blanks nothing the last cell lies before the first (804 against
                // 805), so no cell matches.
                const bool blank = at >= c.first_row * 80 + c.first_col && at <= c.last_row * 80 + c.last_col;
                ASSERT_EQ(m.cell(r, col), blank ? ' ' : 'x')
                    << c.row << "," << c.col << " " << c.count << " at " << r << "," << col;
                ASSERT_EQ(m.attribute(r, col), 0x1E) << r << "," << col;
            }
        int row, col;
        m.cursor(row, col);
        EXPECT_EQ(row, c.cursor_row) << c.row << "," << c.col << " " << c.count;
        EXPECT_EQ(col, c.cursor_col) << c.row << "," << c.col << " " << c.count;
    }
}

TEST(PutText, WritesEachCellWithItsColoursAndEndsBehindTheText) {
    TestMachine m;
    scr_print_at(5, 10, 20, 2, "Plotting");
    EXPECT_EQ(m.row(5), std::string(10, ' ') + "Plotting");
    // Foreground 20 on background 2 is 4 + 0x20 + 0x80 = 0xA4. The cell behind the text keeps its
    // old colours.
    for (int col = 10; col < 18; ++col) EXPECT_EQ(m.attribute(5, col), 0xA4) << col;
    EXPECT_EQ(m.attribute(5, 18), 0x07);
    int row, col;
    m.cursor(row, col);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(col, 18);
    scr_put_text("", 7, 0);  // no text leaves the cursor
    m.cursor(row, col);
    EXPECT_EQ(col, 18);
}

TEST(Printer, RefusesPortsOutsideZeroToTwoAndSendsLineFeedsAsCrLf) {
    TestMachine m;
    // Ports count from 0, so 3 is refused before a byte goes out.
    EXPECT_EQ(prn_send_byte(3, 'A'), -1);
    EXPECT_TRUE(m.printed().empty());
    prn_send_text("A\nB");
    const std::vector<uint8_t> expected{'A', 13, 10, 'B'};
    EXPECT_EQ(m.printed(), expected);
    EXPECT_EQ(prn_status(0) & 0x28, 0);
}

TEST(Keyboard, CtrlBreakAndCtrlCAreExtendedCode3) {
    TestMachine m;
    m.key("Ctrl-Break");
    m.key("Ctrl-c");
    m.key("F1");
    m.key("a");
    int code = 0;
    // The result tells extended keys (1) from plain characters (0), and the code has meaning only
    // together with it: extended 3 is a break, whereas the letter a comes as its plain character.
    EXPECT_EQ(kbd_read_key(code), 1);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(kbd_read_key(code), 1);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(kbd_read_key(code), 1);
    EXPECT_EQ(code, key::f1);
    EXPECT_EQ(kbd_read_key(code), 0);
    EXPECT_EQ(code, 'a');
}

TEST(Tone, SilentToneLeavesTheSpeakerOff) {
    TestMachine m;
    EXPECT_EQ(sys_tone(0, 4), 0);
    EXPECT_EQ(sys_beep(), 0);
}
