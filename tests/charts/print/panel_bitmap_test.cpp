/*
 * Checks the dot arithmetic of the panel bitmap, its clipping at the edges, the weighted average
 * and the line feed. The drawing calls count dot rows from 1 at the top, so dot row d lies in byte
 * row (d - 1) / 8 and bit 128 is the top dot of a byte. The bitmap tests draw into a fresh, zeroed
 * bitmap and read its cells back, while the line feed is read from the bytes the machine printed.
 */
#include "charts/print/panel_bitmap.h"

#include <gtest/gtest.h>

#include "printer_fixture.h"

namespace {

// The 17 cells of one column, top first.
std::vector<int> column_cells(const PanelBitmap& b, int column) {
    std::vector<int> v;
    for (int r = 0; r < PanelBitmap::byte_rows; ++r) v.push_back(b.cell(column, r));
    return v;
}

// Rows index the vector directly, so they must lie in 0 to 16.
std::vector<int> cells_with(std::initializer_list<std::pair<int, int>> set) {
    std::vector<int> v(PanelBitmap::byte_rows, 0);
    for (auto [row, value] : set) v[row] = value;
    return v;
}

}  // namespace

// Dots 5 to 20 give 15 in byte row 0 (dots 5-8), 255 in row 1 and 240 in row 2 (dots 17-20). A run
// to 150 is cut at dot 136, the last one.
TEST(PanelBitmap, RunsFillTheirDotsAndReplaceTheCells) {
    const struct {
        int top, bottom;
        std::vector<int> cells;
    } cases[] = {
        {9, 16, cells_with({{1, 255}})},
        {3, 5, cells_with({{0, 56}})},
        {5, 20, cells_with({{0, 15}, {1, 255}, {2, 240}})},
        {8, 9, cells_with({{0, 1}, {1, 128}})},
        {1, 136, std::vector<int>(17, 255)},
        {130, 150, cells_with({{16, 127}})},
    };
    for (const auto& c : cases) {
        PanelBitmap b;
        b.cell(7, 0) = 0xAA;  // replaced where the run touches the cell, kept where it does not
        pchart_fill_run(c.top, c.bottom, 7, b);
        std::vector<int> expected = c.cells;
        if (c.top > 8) expected[0] = 0xAA;
        EXPECT_EQ(column_cells(b, 7), expected) << c.top << "-" << c.bottom;
        EXPECT_EQ(column_cells(b, 6), std::vector<int>(17, 0));
    }
}

TEST(PanelBitmap, RunsAboveTheTopStartAtDotRowOne) {
    PanelBitmap b;
    // The top is cut to dot 1, so dots 1 to 3 remain: 128 + 64 + 32 = 224.
    pchart_fill_run(0, 3, 10, b);
    EXPECT_EQ(b.cell(10, 0), 224);
    pchart_fill_run(-4, 0, 11, b);
    EXPECT_EQ(b.cell(11, 0), 0);
    // Unlike the plain fill, the line variant leaves one dot when the run lies wholly above the
    // panel.
    pchart_fill_run_line(-4, 0, 12, b);
    EXPECT_EQ(b.cell(12, 0), 128);
    pchart_fill_run_line(-9, 9, 13, b);
    EXPECT_EQ(column_cells(b, 13), cells_with({{0, 255}, {1, 128}}));
}

TEST(PanelBitmap, SetDotIsTwoColumnsWideAndAddsToTheCell) {
    PanelBitmap b;
    pchart_set_dot(1, 20, b);
    // Dot row 1 draws nothing with this call; row 2 does.
    EXPECT_EQ(column_cells(b, 20), std::vector<int>(17, 0));
    pchart_set_dot(2, 20, b);
    EXPECT_EQ(b.cell(20, 0), 64);
    EXPECT_EQ(b.cell(19, 0), 64);
    EXPECT_EQ(b.cell(21, 0), 0);
    b.cell(30, 2) = 1;
    pchart_set_dot(19, 30, b);  // byte row 2, position 3
    EXPECT_EQ(b.cell(30, 2), 33);
    EXPECT_EQ(b.cell(29, 2), 32);
}

TEST(PanelBitmap, PutDotLeavesOnlyItsDotInTheColumnBefore) {
    PanelBitmap b;
    b.cell(49, 1) = 255;
    // Dot 12 is the fourth of byte row 1, so the 255 there is replaced by 16.
    pchart_put_dot(12, 50, b);
    EXPECT_EQ(b.cell(49, 1), 16);
    EXPECT_EQ(b.cell(50, 1), 0);
    pchart_put_dot(0, 50, b);
    EXPECT_EQ(b.cell(49, 0), 128);
}

TEST(PanelBitmap, OrDotBitKeepsTheOtherBits) {
    const struct { int position, value, result; } cases[] = {{3, 1, 33}, {1, 0, 128}, {8, 254, 255}, {5, 8, 8}};
    for (const auto& c : cases) EXPECT_EQ(pchart_or_dot_bit(c.position, c.value), c.result) << c.position;
}

TEST(PanelBitmap, NothingIsDrawnOutsideTheCells) {
    PanelBitmap b;
    pchart_set_dot(137, 100, b);
    pchart_set_dot(200, 100, b);
    pchart_put_dot(140, 100, b);
    pchart_put_dot(-5, 100, b);
    pchart_fill_run(140, 160, 100, b);
    pchart_fill_run(3, 5, 480, b);
    pchart_fill_run(3, 5, -1, b);
    pchart_put_dot(3, 0, b);
    pchart_set_dot(3, 0, b);  // the column before column 0 is not there
    pchart_set_dot(3, 480, b);
    // Dot row 3 is bit 32. The two-column dot keeps the half that is inside: column 0 for a dot at
    // 0, column 479 for one at 480.
    for (int c = 0; c < PanelBitmap::columns; ++c)
        for (int r = 0; r < PanelBitmap::byte_rows; ++r)
            if (b.cell(c, r) != 0) {
                EXPECT_TRUE((c == 0 || c == 479) && r == 0 && b.cell(c, r) == 32) << c << "," << r;
            }
    EXPECT_EQ(b.cell(0, 0), 32);
    EXPECT_EQ(b.cell(479, 0), 32);
    pchart_clear_bitmap(b);
    EXPECT_EQ(b.cell(0, 0), 0);
}

TEST(PanelBitmap, LerpWeighsTheNewValueByB) {
    // 20 * 0.0725 + 10 * 0.9275 = 1.45 + 9.275 = 10.725.
    EXPECT_FLOAT_EQ(pchart_lerp(20.0f, 0.0725f, 10.0f), 10.725f);
    EXPECT_FLOAT_EQ(pchart_lerp(5.0f, 1.0f, 99.0f), 5.0f);
}

TEST(PanelBitmap, LineFeedIsHalfALineOnTheHpPrinters) {
    const struct {
        const char* code;
        std::string sent;
    } cases[] = {{"OTH", "\n"}, {"P24", "\n"}, {"XYZ", "\n"}, {"HPL", "\x1b="}, {"HPD", "\x1b="}};
    for (const auto& c : cases) {
        PrinterMachine m(c.code);
        pchart_line_feed();
        EXPECT_EQ(m.printed(), c.sent) << c.code;
    }
}
