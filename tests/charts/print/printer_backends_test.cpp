/*
 * Pins down, byte for byte, what is sent to the 9-pin, 24-pin and HP printers for a chart's start,
 * panel rows, axis row and end. The printer code in the settings picks the format, so a test first
 * builds a PrinterMachine with a code, then makes the call and compares everything printed so far.
 * Expected streams are put together from small helpers for raster lines and repeated bands. The
 * splitting of titles into words, which the DeskJet output relies on, is tested by itself at the
 * end.
 */
#include "charts/print/printer_backends.h"

#include <gtest/gtest.h>

#include "charts/print/hpl_page_setup.h"
#include "charts/print/title_words.h"
#include "platform/pc/printer.h"
#include "printer_fixture.h"

namespace {

const std::string hpl_setup = esc + "&l0O" + esc + "(8U" + esc + "(s0P" + esc + "(s10H" + esc + "(s12V" + esc + "(s0S" +
                              esc + "(s0B" + esc + "(s3T" + esc + "&l8C" + esc + "&l6D" + esc + "&k12H";
// The count of 60 bytes in the transfer command must equal the data length used in raster_line:
// 480 columns at 8 dots a byte.
const std::string raster_start = esc + "&a15C" + esc + "*t75R" + esc + "*r1A" + esc + "*b60W";
const std::string raster_end = esc + "*rB";

// One PCL raster line with the given bytes at the given places and zeros elsewhere.
std::string raster_line(std::initializer_list<std::pair<int, int>> set = {}) {
    // The length is given explicitly because the data is made of zero bytes, which would end a C
    // string.
    std::string data(60, '\0');
    for (auto [at, value] : set) data[at] = static_cast<char>(value);
    return raster_start + data + raster_end;
}

std::string repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST(ChartStream, StartAndEndByPrinter) {
    // The literals are split after \x1b because a hex escape takes in every hex digit that
    // follows: "\x1b1" or "\x1bA" written in one piece would be a single, different escape. An
    // unknown code such as ABC gets the same bytes as OTH.
    const struct {
        const char* code;
        std::string start, end;
    } cases[] = {
        {"OTH",
         "\x0f\x1b"
         "1",
         "\x12\x1b"
         "2"},
        {"ABC",
         "\x0f\x1b"
         "1",
         "\x12\x1b"
         "2"},
        {"P24",
         "\x0f\x1b\x0f\r\x1b"
         "A\x06\r",
         "\x12\x1b"
         "2"},
        {"HPL", esc + "E" + esc + "&l68fl2E" + hpl_setup, esc + "E"},
        {"HPD", esc + "E" + esc + "&l68fl1E", esc + "E"},
    };
    for (const auto& c : cases) {
        PrinterMachine m(c.code);
        pchart_printer_start();
        EXPECT_EQ(m.printed(), c.start) << c.code;
        // Empties the captured output, so that the end sequence is compared without the start
        // before it.
        pc_printer_clear();
        pchart_printer_end();
        EXPECT_EQ(m.printed(), c.end) << c.code;
    }
}

TEST(ChartStream, LaserJetSetUpIsElevenCommandsIn57Bytes) {
    PrinterMachine m("OTH");
    // Called directly, the set-up is sent whatever the printer code is; here that is OTH.
    prn_hpl_page_setup();
    EXPECT_EQ(m.printed(), hpl_setup);
    EXPECT_EQ(m.printed().size(), 57u);
}

TEST(ChartStream, NinePinRowsSendTheLowByteOfEachColumn) {
    PrinterMachine m("OTH");
    PanelBitmap b;
    // Cells are wider than a byte: of 0x1AB the stream carries 0xAB.
    b.cell(0, 0) = 0x1AB;
    b.cell(479, 10) = 7;
    b.cell(5, 11) = 255;  // below the rows sent
    pchart_send_rows(b, 11, 1);
    const std::string out = m.printed();
    // Each row is a 4-byte header, 480 columns and CR LF, 486 bytes in all. The 224, 1 in the
    // header is the column count, low byte first: 224 + 256 = 480.
    ASSERT_EQ(out.size(), 11u * (4 + 480 + 2));
    std::string first = esc + "K" + bytes({224, 1, 0xAB}) + std::string(479, '\0') + "\r\n";
    std::string middle = esc + "K" + bytes({224, 1}) + std::string(480, '\0') + "\r\n";
    std::string last = esc + "K" + bytes({224, 1}) + std::string(479, '\0') + bytes({7}) + "\r\n";
    EXPECT_EQ(out, first + repeat(middle, 9) + last);
}

// The 8 dots of a cell spread over 24 pins, three to a dot from the top. Bit 32 is the third dot
// and takes pins 7 to 9, which straddle two bytes: 3, then 128. Several dots combine by OR, as 160
// does from 128 and 32: 224 + 3 = 227.
TEST(ChartStream, TwentyFourPinExpandsEachDotToThreePins) {
    const struct {
        int value;
        PinBytes pins;
    } cases[] = {{128, {{224, 0, 0}}},   {64, {{28, 0, 0}}},       {32, {{3, 128, 0}}}, {16, {{0, 112, 0}}},
                 {8, {{0, 14, 0}}},      {4, {{0, 1, 192}}},       {2, {{0, 0, 56}}},   {1, {{0, 0, 7}}},
                 {160, {{227, 128, 0}}}, {255, {{255, 255, 255}}}, {0, {{0, 0, 0}}}};
    for (const auto& c : cases) {
        const PinBytes got = pchart_p24_expand(c.value);
        EXPECT_EQ(bytes({got.b[0], got.b[1], got.b[2]}), bytes({c.pins.b[0], c.pins.b[1], c.pins.b[2]})) << c.value;
    }
}

// A cell that is exactly two neighbouring dots loses the two pins in the middle when its column is
// even: 111111 becomes 110011, so 252 turns into 204. Three dots in a row, or two dots with a gap,
// stay whole in either column, and bits above the low byte do not count.
TEST(ChartStream, TwentyFourPinThinsAdjacentPairsInEvenColumns) {
    const struct {
        int value;
        PinBytes even, odd;
    } cases[] = {
        {128 + 64, {{204, 0, 0}}, {{252, 0, 0}}},
        {64 + 32, {{25, 128, 0}}, {{31, 128, 0}}},
        {32 + 16, {{3, 48, 0}}, {{3, 240, 0}}},
        {16 + 8, {{0, 102, 0}}, {{0, 126, 0}}},
        {8 + 4, {{0, 12, 192}}, {{0, 15, 192}}},
        {4 + 2, {{0, 1, 152}}, {{0, 1, 248}}},
        {2 + 1, {{0, 0, 51}}, {{0, 0, 63}}},
        {128 + 32, {{227, 128, 0}}, {{227, 128, 0}}},
        {128 + 64 + 32, {{255, 128, 0}}, {{255, 128, 0}}},
        {0x100 + 3, {{0, 0, 51}}, {{0, 0, 63}}},
    };
    for (const auto& c : cases) {
        // Both parities are tried at the left and the right edge.
        for (int column : {0, 1, 478, 479}) {
            const PinBytes want = column % 2 == 0 ? c.even : c.odd;
            const PinBytes got = pchart_p24_column_bytes(c.value, column);
            EXPECT_EQ(bytes({got.b[0], got.b[1], got.b[2]}), bytes({want.b[0], want.b[1], want.b[2]}))
                << c.value << " in column " << column;
        }
    }
}

TEST(ChartStream, TwentyFourPinRowsFrameEachBand) {
    PrinterMachine m("P24");
    PanelBitmap b;
    b.cell(0, 0) = 192;
    b.cell(1, 0) = 192;
    b.cell(2, 1) = 1;
    pchart_send_rows(b, 2, 0);
    const std::string head = esc + "*" + bytes({32, 224, 1});
    // Column 0 is even and thinned to 204, column 1 holds the same 192 but is odd and stays 252.
    // The other 478 columns are zero, three bytes each.
    const std::string row0 = head + bytes({204, 0, 0, 252, 0, 0}) + std::string(478 * 3, '\0') + "\r\n";
    const std::string row1 = head + std::string(6, '\0') + bytes({0, 0, 7}) + std::string(477 * 3, '\0') + "\r\n";
    EXPECT_EQ(m.printed(), row0 + row1);
}

// The bitmap is turned on its side: raster line n of a byte row collects bit 128 >> n of all 480
// columns, and column c goes to byte c / 8, bit 128 >> (c % 8). Column 9 therefore lands in byte 1
// as 0x40, on the second line for its 64 and on the eighth for its 1; column 479 is the lowest bit
// of byte 59.
TEST(ChartStream, HpRowsAreEightRasterLinesPerByteRowTopBitFirst) {
    for (const char* code : {"HPL", "HPD"}) {
        PrinterMachine m(code);
        PanelBitmap b;
        b.cell(0, 0) = 128;
        b.cell(9, 0) = 64 + 1;
        b.cell(479, 1) = 255;
        pchart_send_rows(b, 2, 5);
        std::string want = raster_line({{0, 0x80}}) + raster_line({{1, 0x40}}) + repeat(raster_line(), 5) +
                           raster_line({{1, 0x40}}) + repeat(raster_line({{59, 1}}), 8);
        EXPECT_EQ(m.printed(), want) << code;
    }
}

namespace {
// Supplies titles for chart types 7 and 8, and null for the others. The trailing blanks of the
// second title must not yield a word.
const char* test_title(int chart_type) {
    switch (chart_type) {
        case 7:
            return "Money*Flow RSI~ (10*Day)";
        case 8:
            return "Volume                                     ";
        default:
            return nullptr;
    }
}
}  // namespace

// Words are sent between the bands of a byte row, each before its band: a single word before band
// 6, three words before bands 4, 6 and 8. The column follows from the length, 8 less half of it
// rounded down: Volume (6) goes to 5, Money Flow (10) to 3, RSI (3) to 7.
TEST(ChartStream, DeskJetPrintsTheTitleWordsBesideTheRaster) {
    pchart_titles.title_of = test_title;
    PanelBitmap b;
    const std::string band = repeat(raster_line(), 8);
    {
        PrinterMachine m("HPD");
        pchart_send_rows(b, 11, 8);
        EXPECT_EQ(m.printed(), repeat(band, 6) + esc + "&a5CVolume" + repeat(band, 5));
    }
    {
        PrinterMachine m("HPD");
        pchart_send_rows(b, 11, 7);
        EXPECT_EQ(m.printed(), repeat(band, 4) + esc + "&a3CMoney Flow" + repeat(band, 2) + esc + "&a7CRSI" +
                                   repeat(band, 2) + esc + "&a4C(10 Day)" + repeat(band, 3));
    }
    {
        // The same chart on the LaserJet code gets no title words in its rows.
        PrinterMachine m("HPL");
        pchart_send_rows(b, 11, 7);
        EXPECT_EQ(m.printed(), repeat(band, 11));
    }
    // The title hook is global, so it is put back to null for the tests that follow.
    pchart_titles.title_of = nullptr;
}

TEST(ChartStream, AxisRowByPrinter) {
    std::vector<uint8_t> row(480, 128);
    for (int c = 0; c < 4; ++c) row[c] = 0;
    row[4] = 240;
    row[5] = 192;
    row[6] = 255;
    {
        PrinterMachine m("OTH");
        pchart_send_axis_row(row);
        EXPECT_EQ(m.printed(), esc + "K" + bytes({224, 1}) + std::string(row.begin(), row.end()) + "\r\n");
    }
    {
        PrinterMachine m("P24");
        pchart_send_axis_row(row);
        // Twelve zero bytes stand for the four empty columns, three pin bytes each.
        std::string pins(12, '\0');
        pins += bytes({255, 240, 0, 252, 0, 0, 255, 255, 255});  // 192 in an even column stays unthinned
        for (int c = 7; c < 480; ++c) pins += bytes({224, 0, 0});
        EXPECT_EQ(m.printed(), esc + "3" + bytes({3}) + "\r\n" + "\x0f\r" + esc + "A" + bytes({6}) + "\r" + esc + "*" +
                                   bytes({32, 224, 1}) + pins + "\r\n");
    }
    for (const char* code : {"HPL", "HPD"}) {
        PrinterMachine m(code);
        pchart_send_axis_row(row);
        // Columns 0-7 make byte 0; bit 128 is set in columns 4-7, the other bits in 4 (240: 64, 32, 16), 5 (192: 64)
        // and 6 (255).
        std::string want = raster_line({{0, 0x0F}});
        // Columns 8 to 479 all hold 128, so the first line is full from byte 1 on. The offset
        // skips the commands in front of the data.
        for (int i = 1; i < 60; ++i) want[raster_start.size() + i] = static_cast<char>(0xFF);
        want += raster_line({{0, 0x0E}}) + raster_line({{0, 0x0A}}) + raster_line({{0, 0x0A}});
        want += repeat(raster_line({{0, 0x02}}), 4);
        EXPECT_EQ(m.printed(), want) << code;
    }
}

// A blank ends a word only once the word is long enough: "On" runs on into "On Balance", "Price"
// is cut off. A tilde always ends one, so two in a row leave an empty word that still counts. At
// most five words are kept, and a word is cut to 17 characters.
TEST(TitleWords, SplitAtLongWordsTildesAndBlanksButNotStars) {
    const struct {
        const char* title;
        std::vector<std::string> words;
    } cases[] = {
        {"Money*Flow RSI~ (10*Day)", {"Money Flow", "RSI", "(10 Day)"}},
        {"MACDI (12,25,9*Days)", {"MACDI", "(12,25,9 Days)"}},
        {"   Directional Movement                       ", {"Directional", "Movement"}},
        {"On Balance Volume", {"On Balance", "Volume"}},
        {"IBM~~Closing Price 12*3/8", {"IBM", "", "Closing", "Price", "12 3/8"}},
        {"Aaaaa Bbbbb Ccccc Ddddd Eeeee Fffff", {"Aaaaa", "Bbbbb", "Ccccc", "Ddddd", "Eeeee"}},
        {"Abcdefghijklmnopqrstu Z", {"Abcdefghijklmnopq", "Z"}},
        {"", {}},
        {"     ", {}},
    };
    for (const auto& c : cases) {
        TitleWords words;
        const int n = pchart_split_title_words(c.title, words);
        // Stops here on a wrong count, since the loop below indexes the expected words by it.
        ASSERT_EQ(n, static_cast<int>(c.words.size())) << c.title;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(words[i], i < n ? c.words[i] : "") << c.title << " word " << i;
    }
}
