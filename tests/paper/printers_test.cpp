// The printer models on small streams: where dots and characters land, in cells of the sheet's raster and inches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/paper/paper.h"

namespace {

Printout print(const std::string& s) {
    return paper_print(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

std::string esc(const std::string& s) {
    return "\x1b" + s;
}

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// The cells of a sheet's raster that hold a dot, as a rectangle; all -1 when none.
struct Box {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << b.left << "," << b.top << " - " << b.right << "," << b.bottom;
}

Box dots_box(const Sheet& s) {
    Box b;
    if (!s.has_dots) return b;
    b = {s.width, s.height, -1, -1};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.dot_at(x, y)) {
                b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

int dot_count(const Sheet& s) {
    int n = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) n += s.dot_at(x, y);
    return n;
}

}  // namespace

TEST(PaperGuess, TheCommandsTellThePrinter) {
    const struct {
        std::string stream;
        PaperPrinter printer;
    } cases[] = {
        {"hello\r\n\f", PaperPrinter::nine_pin},
        {"\x0f" + esc("1") + esc("K") + bytes({2, 0, 27, '&'}) + "l", PaperPrinter::nine_pin},  // image bytes
        {esc("*") + bytes({32, 1, 0, 1, 2, 3}), PaperPrinter::twenty_four_pin},
        {esc("*") + bytes({1, 1, 0, 9}), PaperPrinter::nine_pin},
        {esc("E") + esc("&l68fl1E"), PaperPrinter::deskjet},
        {esc("2") + esc("&l0O") + esc("(8U") + esc("(s0P"), PaperPrinter::laserjet},
        {esc("*t75R") + esc("*r1A"), PaperPrinter::deskjet},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paper_guess_printer(std::span(reinterpret_cast<const uint8_t*>(c.stream.data()), c.stream.size())),
                  c.printer)
            << c.stream;
}

TEST(NinePin, ImageColumnsAreASixtiethAndPinsASeventySecondOfAnInch) {
    // Two columns: the top pin, then the eighth. The sheet's cells are 1/240 across and 1/216 down; the first column
    // is a quarter inch from the left edge and the top pin at the top of the form 1/6 inch below the top edge.
    Printout p = print(esc("K") + bytes({2, 0, 0x80, 0x01}));
    ASSERT_EQ(p.sheet_count(), 1);
    const Sheet& s = p.sheets.at(0);
    EXPECT_EQ(dot_count(s), 2 * 4 * 3);
    EXPECT_TRUE(s.dot_at(60, 36) && s.dot_at(63, 38) && !s.dot_at(64, 36) && !s.dot_at(60, 35));
    EXPECT_TRUE(s.dot_at(64, 36 + 21) && s.dot_at(67, 36 + 23) && !s.dot_at(64, 36 + 20));
}

TEST(NinePin, LineSpacingMovesTheNextBand) {
    const struct {
        std::string spacing;
        int step;  // in 216ths of an inch, the sheet's cells; the first band's top is cell 36
    } cases[] = {
        {esc("1"), 21}, {esc("2"), 36}, {esc("0"), 27}, {esc("3") + bytes({5}), 5}, {esc("A") + bytes({6}), 18},
        {"", 36}};
    for (const auto& c : cases) {
        Printout p = print(c.spacing + "\r\n" + esc("K") + bytes({1, 0, 0x80}));
        EXPECT_EQ(dots_box(p.sheets.at(0)), (Box{60, 36 + c.step, 63, 36 + c.step + 2})) << c.step;
    }
}

TEST(NinePin, DoubleDensityAndTextShareTheLine) {
    // "AB" at 10 characters an inch, then a 120-dpi image column: it begins 0.2 inch in.
    Printout p = print("AB" + esc("L") + bytes({1, 0, 0xFF}));
    const Sheet& s = p.sheets.at(0);
    EXPECT_EQ(dots_box(s), (Box{60 + 48, 36, 60 + 49, 36 + 23}));
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(s.texts[0].text, "AB");
    EXPECT_DOUBLE_EQ(s.texts[0].x, 0.25);
}

TEST(NinePin, CondensedAndPicaPitch) {
    Printout p = print(
        "\x0f"
        "ab\x12"
        "cd" +
        esc("M") + "e");
    const auto& t = p.sheets.at(0).texts;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "ab");
    EXPECT_NEAR(t[0].style.advance, 1 / 17.16, 1e-9);
    EXPECT_EQ(t[1].text, "cd");
    EXPECT_NEAR(t[1].x, 0.25 + 2 / 17.16, 1e-9);
    EXPECT_NEAR(t[1].style.advance, 0.1, 1e-9);
    EXPECT_NEAR(t[2].style.advance, 1.0 / 12, 1e-9);
}

TEST(DotMatrix, TextIsAsTallAsTheHeadsCharacterMatrix) {
    // 9 pins of 1/72 inch are 9 points; 24 pins of 1/180 inch are 9.6 points. Text that is taller than that would
    // run into the line below at the charts' 7/72 inch spacing.
    Printout nine = print("\x0f" + esc("1") + "ZEQ\r\nClosing");
    const auto& t = nine.sheets.at(0).texts;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].style.size, 9.0);
    EXPECT_NEAR(t[1].baseline - t[0].baseline, 7.0 / 72, 1e-9);
    Printout p24 =
        print("\x0f\x1b\x0f\r" + esc("A") + bytes({6}) + "\rZEQ\r" + esc("*") + bytes({32, 1, 0, 0x80, 0, 0}));
    ASSERT_EQ(p24.sheets.at(0).texts.size(), 1u);
    EXPECT_DOUBLE_EQ(p24.sheets.at(0).texts[0].style.size, 24 * 72 / 180.0);
}

TEST(NinePin, FormFeedsAndLongFormsGoOnToTheNextSheet) {
    Printout p = print("one\r\n\ftwo\r\n\f");
    EXPECT_EQ(p.sheet_count(), 2);
    EXPECT_EQ(p.sheets.at(1).texts.at(0).text, "two");
    // 67 lines of 1/6 inch from the top of form, 1/6 inch down: the 66th crosses onto the next sheet, and the 67th
    // is the first line of the next form. A form feed then goes to the top of the form after.
    std::string lines;
    for (int i = 0; i < 67; ++i) lines += "line " + std::to_string(i) + "\r\n";
    Printout q = print(lines + "\fnext");
    ASSERT_EQ(q.sheet_count(), 3);
    EXPECT_EQ(q.sheets.at(0).texts.size(), 65u);
    EXPECT_EQ(q.sheets.at(0).texts.back().text, "line 64");
    ASSERT_EQ(q.sheets.at(1).texts.size(), 2u);
    EXPECT_EQ(q.sheets.at(1).texts[0].text, "line 65");
    EXPECT_NEAR(q.sheets.at(1).texts[0].baseline, 7.0 / 72, 1e-9);
    EXPECT_NEAR(q.sheets.at(1).texts[1].baseline, 1.0 / 6 + 7.0 / 72, 1e-9);
    EXPECT_EQ(q.sheets.at(2).texts.at(0).text, "next");
    EXPECT_NEAR(q.sheets.at(2).texts[0].baseline, 1.0 / 6 + 7.0 / 72, 1e-9);
}

TEST(TwentyFourPin, ThreeBytesAColumnAt180DotsAnInchDown) {
    // The chart start of the 24-pin printer, then one column with the top and the bottom pin. Cells are 1/360
    // across and 1/180 down; a column of mode 32 is 1/60 inch wide.
    Printout p = print("\x0f\x1b\x0f\r" + esc("A") + bytes({6}) + "\r" + esc("*") + bytes({32, 1, 0, 0x80, 0, 0x01}) +
                       "\r\n" + esc("*") + bytes({32, 1, 0, 0x80, 0, 0}));
    const Sheet& s = p.sheets.at(0);
    EXPECT_EQ(dot_count(s), 3 * 6);
    EXPECT_TRUE(s.dot_at(90, 30) && s.dot_at(95, 30) && !s.dot_at(96, 30) && !s.dot_at(90, 31));
    EXPECT_TRUE(s.dot_at(90, 30 + 23));
    EXPECT_TRUE(s.dot_at(90, 30 + 18));  // the next band, 6/60 inch lower
}

TEST(LaserJet, RasterLinesAtTheCursorAt75DotsAnInch) {
    // Column 15 at 10 characters an inch is 1.5 inch into the logical page, which begins 0.25 inch in. Row 0 of a
    // top margin of 2 lines at 6 lines an inch has its baseline 1/3 + 3/4 of 1/6 inch down.
    const std::string row = esc("&a15C") + esc("*t75R") + esc("*r1A") + esc("*b2W");
    Printout p = print(esc("E") + esc("&l68fl2E") + esc("&a0R") + row + bytes({0x80, 0x01}) + esc("*rB") + row +
                       bytes({0, 0x01}) + esc("*rB"));
    ASSERT_EQ(p.sheet_count(), 1);
    const Sheet& s = p.sheets.at(0);
    EXPECT_EQ(s.dpi_x, 300);
    EXPECT_EQ(dot_count(s), 3 * 16);
    const int top = static_cast<int>((1.0 / 3 + 0.75 / 6) * 300);  // 137.5
    EXPECT_TRUE(s.dot_at(525, top) && s.dot_at(528, top + 3) && !s.dot_at(529, top));
    EXPECT_TRUE(s.dot_at(525 + 60, top + 4) && s.dot_at(525 + 63, top + 7));
}

TEST(LaserJet, HalfLineFeedsRowsAndColumns) {
    Printout p = print(esc("E") + esc("&l6D") + "A" + esc("=") + "B\r\n" + "C" + esc("&a10R") + esc("&a20C") + "D");
    const auto& t = p.sheets.at(0).texts;
    ASSERT_EQ(t.size(), 4u);
    const double row0 = 0.5 + 0.75 / 6;
    EXPECT_NEAR(t[0].baseline, row0, 1e-9);
    EXPECT_NEAR(t[1].baseline, row0 + 1.0 / 12, 1e-9);
    EXPECT_NEAR(t[1].x, 0.25 + 0.1, 1e-9);
    EXPECT_NEAR(t[2].baseline, row0 + 1.0 / 12 + 1.0 / 6, 1e-9);
    EXPECT_NEAR(t[2].x, 0.25, 1e-9);
    EXPECT_NEAR(t[3].baseline, row0 + 10.0 / 6, 1e-9);
    EXPECT_NEAR(t[3].x, 0.25 + 2.0, 1e-9);
}

TEST(LaserJet, PitchAndMotionIndexSetTheAdvance) {
    Printout p = print(esc("(s10H") + "a" + esc("&k6H") + "b" + esc("(s16.67H") + "c");
    const auto& t = p.sheets.at(0).texts;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[0].style.advance, 0.1, 1e-9);
    EXPECT_NEAR(t[1].style.advance, 0.05, 1e-9);
    EXPECT_NEAR(t[2].style.advance, 1 / 16.67, 1e-9);
}

TEST(LaserJet, FormFeedEjectsOnlyAPageWithSomethingOnIt) {
    Printout p = print(esc("E") + esc("&l6D") + "\f\fone\f\ftwo\f" + esc("E"));
    ASSERT_EQ(p.sheet_count(), 2);
    EXPECT_EQ(p.sheets.at(0).texts.at(0).text, "one");
    EXPECT_EQ(p.sheets.at(1).texts.at(0).text, "two");
}

TEST(LaserJet, CompressedRasterRowsUnpackAlike) {
    const std::string plain = esc("*r0A") + esc("*b3W") + bytes({0xFF, 0xFF, 0xF0}) + esc("*rB");
    const std::string runs = esc("*r0A") + esc("*b1m4W") + bytes({1, 0xFF, 0, 0xF0}) + esc("*rB");
    const std::string packbits =
        esc("*r0A") + esc("*b2m4W") + bytes({0xFF, 0xFF, 0x00, 0xF0}) + esc("*rB") + esc("*b0M");
    const Box expected{75, 187, 75 + 20 * 4 - 1, 190};  // row 0 of the default top margin: 0.625 inch, cell 187.5
    for (const std::string& s : {plain, runs, packbits}) {
        Printout p = print(esc("*t75R") + s);
        EXPECT_EQ(dots_box(p.sheets.at(0)), expected);
        EXPECT_EQ(dot_count(p.sheets.at(0)), 20 * 16);
    }
}

TEST(PaperPrint, AnyBytesPrintWithoutFault) {
    // Random streams behind the commands that select each printer, with the lengths of images and data at random.
    const std::string leads[] = {"", esc("*") + bytes({32, 2, 0, 1, 2, 3, 4, 5, 6}),
                                 esc("E") + esc("&l0O") + esc("(s0P"), esc("*t75R")};
    uint32_t seed = 12345;
    for (const std::string& lead : leads) {
        for (int round = 0; round < 20; ++round) {
            std::string s = lead;
            for (int i = 0; i < 3000; ++i) {
                seed = seed * 1103515245u + 12345u;
                const int r = (seed >> 16) & 0xFF;
                // Many ESCs and digits, so that commands with wild values come often.
                s += static_cast<char>(r < 40 ? 27 : r < 80 ? '0' + r % 10 : r);
            }
            Printout p = print(s);
            EXPECT_GE(p.sheet_count(), 1);
        }
    }
}
