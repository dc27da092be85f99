/*
 * Checks how the 512-byte settings page in ZEQPARMS.IDX is decoded into the globals settings,
 * date_order and holiday_table, and how it is written back. The work goes through parm_sync: mode
 * 0 reads the page, mode 1 recomputes the market date, stores the program's own fields and decodes
 * the result, and mode 2 stores the market date without decoding. The globals outlive a test, so
 * defaults are set before a page is read. The last tests cover prn_wait_ready, which takes the
 * printer name from the same settings.
 */
#include "common/settings/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"
#include "tests/support/harness.h"
#include "tests/support/screens_at_waits.h"

namespace {

// Stores a 16-bit value low byte first, the order in which the page keeps its dates. The page must
// already reach offset + 1.
void put16(std::string& page, int offset, int value) {
    page[static_cast<size_t>(offset)] = static_cast<char>(value & 0xFF);
    page[static_cast<size_t>(offset) + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Overwrites in place and adds no terminator. A text shorter than its field ends at the zero bytes
// the page was filled with, and one that fills its field has no zero after it.
void put_text(std::string& page, int offset, const std::string& text) {
    page.replace(static_cast<size_t>(offset), text.size(), text);
}

const std::string path_30 = "C:\\ZEQ\\DATA\\TICKERS\\ACTIVE\\NYS";  // 30 characters, no backslash at the end

// A page as the settings screen writes it, filled in by hand.
std::string hand_made_page() {
    std::string page(512, '\0');
    put16(page, 0, 4749);  // 1992-12-31
    page[2] = 0;
    page[3] = 3;
    page[4] = 1;
    // The six paths take 30 bytes each and follow one another from offset 5 to 184; the empty
    // option path is the one at 65.
    put_text(page, 5, "C:\\ZEQ\\MARKET");
    put_text(page, 35, path_30);
    // option path left empty
    put_text(page, 95, "D:\\GROUPS\\");
    put_text(page, 125, "PFT");
    put_text(page, 155, "C:\\ZEQ\\REPORTS\\DAILY\\AND\\WEEK\\");  // 30 characters with the backslash
    put_text(page, 185, "DMY.");
    // Three fields in a row: the graphics board at 189, the printer at 192 and the printer check
    // letter at 195.
    put_text(page, 189, "VGAHPLy");
    // One byte each: the storage type at 196 and the display type at 197.
    put_text(page, 196, "F4");
    for (int i = 0; i < 35; ++i) page[static_cast<size_t>(200 + i)] = static_cast<char>(i % 16);
    for (int i = 0; i < 10; ++i) put16(page, 240 + 2 * i, 4380 + 31 * i);
    page[260] = 'R', page[261] = 'S', page[262] = 'T';
    return page;
}

}  // namespace

TEST(Settings, DecodesAHandMadePage) {
    TestMachine m;
    TempFolder folder;
    parm_set_defaults();
    // The 512 bytes of z after the page stand for further file content that decoding must leave
    // alone.
    folder.write("ZEQPARMS.IDX", hand_made_page() + std::string(512, 'z'));
    EXPECT_EQ(parm_sync(0), 0);
    EXPECT_EQ(settings.market_date, 4749);
    EXPECT_EQ(settings.screen_mode, 0);
    EXPECT_EQ(settings.chart_display, 3);
    EXPECT_EQ(settings.colour_flag, 1);
    // Decoding adds the backslash that the page lacks. A path that already ends in one, such as
    // the group path, does not get a second, and an empty path becomes a lone backslash.
    EXPECT_STREQ(settings.market_path, "C:\\ZEQ\\MARKET\\");
    EXPECT_EQ(std::string(settings.ticker_path), path_30 + "\\");
    // A full field of 30 characters plus the added backslash makes 31, so the path buffers need
    // room for 32 with the terminator.
    EXPECT_EQ(std::strlen(settings.ticker_path), 31u);
    EXPECT_STREQ(settings.option_path, "\\");
    EXPECT_STREQ(settings.group_path, "D:\\GROUPS\\");
    EXPECT_STREQ(settings.pftmgr_path, "PFT\\");
    EXPECT_STREQ(settings.report_path, "C:\\ZEQ\\REPORTS\\DAILY\\AND\\WEEK\\");
    EXPECT_STREQ(date_order.text, "DMY.");
    EXPECT_STREQ(settings.graphics_board, "VGA");
    EXPECT_STREQ(settings.printer, "HPL");
    EXPECT_EQ(settings.printer_check, 1);
    EXPECT_STREQ(settings.storage_type, "F");
    EXPECT_STREQ(settings.display_type, "4");
    // The colours are indexed by their byte offset in the page, 200 to 234, not from 0.
    for (int i = 0; i < 35; ++i) EXPECT_EQ(settings.colour[200 + i], i % 16) << 200 + i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(holiday_table.days[i], 4380 + 31 * i) << i;
    // The reserved bytes 256-261 lie over the last two holidays.
    const int h9 = 4380 + 31 * 8, h10 = 4380 + 31 * 9;
    // The ninth holiday is day 4628, or 0x1214, so the first two reserved bytes are 0x14 and 0x12;
    // the tenth, 4659 or 0x1233, gives 0x33 and 0x12.
    const uint8_t reserved[6] = {static_cast<uint8_t>(h9 & 0xFF),
                                 static_cast<uint8_t>(h9 >> 8),
                                 static_cast<uint8_t>(h10 & 0xFF),
                                 static_cast<uint8_t>(h10 >> 8),
                                 'R',
                                 'S'};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(settings.reserved[i], reserved[i]) << i;
    EXPECT_EQ(settings.reserved_byte, 'T');
    parm_set_defaults();
}

TEST(Settings, OnlyYOrYSwitchesThePrinterCheckOn) {
    // Anything but the two letters leaves the check off, including a zero byte.
    const struct {
        char byte;
        int on;
    } cases[] = {{'Y', 1}, {'y', 1}, {'N', 0}, {'n', 0}, {'X', 0}, {'\0', 0}};
    for (const auto& c : cases) {
        TestMachine m;
        TempFolder folder;
        std::string page = hand_made_page();
        page[195] = c.byte;
        folder.write("ZEQPARMS.IDX", page);
        ASSERT_EQ(parm_sync(0), 0);
        EXPECT_EQ(settings.printer_check, c.on) << c.byte;
    }
    parm_set_defaults();
}

TEST(Settings, WithoutThePageTheProgramsKeepLegibleDefaults) {
    TestMachine m;
    TempFolder folder;
    parm_set_defaults();
    ScreensAtWaits waits(m, {{"Enter"}}, 40);
    // A missing file shows one window that waits for a key; then parm_sync returns 1 and the
    // defaults stay in force.
    EXPECT_EQ(parm_sync(0), 1);
    ASSERT_EQ(waits.screens.size(), 1u);
    const std::string title = "FILE OPEN ERROR - ZEQPARMS.IDX";
    EXPECT_EQ(waits.row(0, 8), std::string(40 - title.size() / 2, ' ') + title);
    EXPECT_EQ(waits.row(0, 10), std::string(26, ' ') + "File or path name not found.");
    EXPECT_STREQ(settings.market_path, "\\");
    EXPECT_STREQ(date_order.text, "MDY/");
    EXPECT_STREQ(settings.graphics_board, "EGA");
    EXPECT_EQ(settings.chart_display, 5);
    EXPECT_EQ(settings.colour_flag, 1);
    // Every text pair that the screens use differs in foreground and background.
    const int pairs[][2] = {{200, 201}, {209, 210}, {211, 212}, {216, 217}, {218, 219}, {220, 221}, {216, 221}};
    // The mask drops the intensity bit, so two colours that differ only in brightness count as the
    // same: 15 on 1 compares as 7 against 1.
    for (const auto& p : pairs)
        EXPECT_NE(settings.colour[p[0]] & 7, settings.colour[p[1]] & 7) << p[0] << " on " << p[1];
    EXPECT_EQ(settings.colour[216], 15);  // white on blue windows
    EXPECT_EQ(settings.colour[217], 1);
    EXPECT_EQ(settings.colour[211], 0);  // black on cyan prompts
    EXPECT_EQ(settings.colour[212], 3);
    EXPECT_EQ(settings.colour[220], 14);  // yellow frames and titles
}

TEST(Settings, AnEmptyFileDecodesNothing) {
    TestMachine m;
    TempFolder folder;
    parm_set_defaults();
    folder.write("ZEQPARMS.IDX", "");
    // An empty file still counts as read and returns 0, unlike a missing one, and no key is
    // needed.
    EXPECT_EQ(parm_sync(0), 0);
    EXPECT_STREQ(settings.printer, "OTH");
    EXPECT_EQ(settings.colour[216], 15);
}

TEST(Settings, AShortPageKeepsTheDefaultsOfTheFieldsItDoesNotHold) {
    // Cut inside the paths, inside the date order and inside the colours (the hand-made colour 200 is 0, 234 is 2).
    const std::string reports = "C:\\ZEQ\\REPORTS\\DAILY\\AND\\WEEK\\";
    // A path cut short is not taken: 100 bytes hold the first five characters of the group path,
    // yet it stays a backslash. The date order is taken byte by byte: 186 bytes hold only its
    // first D, which replaces the M of "MDY/" and gives "DDY/". With 210 bytes the colours 200 to
    // 209 come from the page and the later ones keep their defaults.
    const struct {
        size_t length;
        const char *group_path, *report_path, *order, *board;
        int colour_200;
    } cases[] = {{100, "\\", "\\", "MDY/", "EGA", 15},
                 {186, "D:\\GROUPS\\", reports.c_str(), "DDY/", "EGA", 15},
                 {210, "D:\\GROUPS\\", reports.c_str(), "DMY.", "VGA", 0}};
    for (const auto& c : cases) {
        TestMachine m;
        TempFolder folder;
        parm_set_defaults();
        folder.write("ZEQPARMS.IDX", hand_made_page().substr(0, c.length));
        EXPECT_EQ(parm_sync(0), 0) << c.length;
        EXPECT_EQ(settings.market_date, 4749) << c.length;
        EXPECT_STREQ(settings.market_path, "C:\\ZEQ\\MARKET\\") << c.length;
        EXPECT_STREQ(settings.group_path, c.group_path) << c.length;
        EXPECT_STREQ(settings.report_path, c.report_path) << c.length;
        EXPECT_STREQ(date_order.text, c.order) << c.length;
        EXPECT_STREQ(settings.graphics_board, c.board) << c.length;
        EXPECT_EQ(settings.colour[200], c.colour_200) << c.length;
        EXPECT_EQ(settings.colour[216], 15) << c.length;
        EXPECT_EQ(settings.colour[234], 14) << c.length;
    }
    parm_set_defaults();
}

// Written back, a page cut short must not turn what its program ran with into zeros: the next program reads the
// same legible defaults again.
TEST(Settings, AShortPageWrittenBackKeepsTheDefaultsOfTheFieldsItDidNotHold) {
    for (const int mode : {1, 2}) {
        TestMachine m;  // 1992-12-31, day 4749
        TempFolder folder;
        parm_set_defaults();
        folder.write("ZEQPARMS.IDX", hand_made_page().substr(0, 100));
        ASSERT_EQ(parm_sync(0), 0) << mode;
        // Tells the two modes apart: mode 2 stores 5000, or 0x1388, as the bytes 88 13, while mode
        // 1 replaces it with the recomputed 4749, or 0x128D, stored as 8D 12.
        settings.market_date = 5000;
        ASSERT_EQ(parm_sync(mode), 0) << mode;
        EXPECT_EQ(folder.read("ZEQPARMS.IDX").substr(0, 2), mode == 1 ? "\x8d\x12" : "\x88\x13") << mode;

        // Setting the defaults again imitates a newly started program, so nothing decoded earlier
        // can make the checks below pass.
        parm_set_defaults();
        ASSERT_EQ(parm_sync(0), 0) << mode;
        EXPECT_STREQ(settings.market_path, "C:\\ZEQ\\MARKET\\") << mode;
        EXPECT_EQ(std::string(settings.ticker_path), path_30 + "\\") << mode;
        EXPECT_STREQ(settings.group_path, "\\") << mode;
        EXPECT_STREQ(settings.report_path, "\\") << mode;
        EXPECT_STREQ(date_order.text, "MDY/") << mode;
        EXPECT_STREQ(settings.graphics_board, "EGA") << mode;
        EXPECT_STREQ(settings.printer, "OTH") << mode;
        EXPECT_EQ(settings.printer_check, 0) << mode;
        EXPECT_STREQ(settings.storage_type, "D") << mode;
        EXPECT_STREQ(settings.display_type, "D") << mode;
        // Byte 3 lies within the 100 bytes that were kept, so this 3 is the page's value and not
        // the default 5.
        EXPECT_EQ(settings.chart_display, 3) << mode;
        EXPECT_EQ(settings.colour[200], 15) << mode;
        EXPECT_EQ(settings.colour[216], 15) << mode;
        EXPECT_EQ(settings.colour[217], 1) << mode;
        EXPECT_EQ(settings.colour[234], 14) << mode;
    }
    parm_set_defaults();
}

TEST(Settings, Mode2WritesTheMarketDateBack) {
    TestMachine m;
    TempFolder folder;
    const std::string page = hand_made_page() + std::string(512, 'z');
    folder.write("ZEQPARMS.IDX", page);
    parm_set_defaults();
    settings.market_date = 5000;
    EXPECT_EQ(parm_sync(2), 0);
    // The whole file is compared: only bytes 0 and 1 may change, and the z bytes after the page
    // have to survive the write.
    std::string expected = page;
    put16(expected, 0, 5000);
    EXPECT_EQ(folder.read("ZEQPARMS.IDX"), expected);
    EXPECT_STREQ(settings.market_path, "\\");  // mode 2 decodes nothing
    parm_set_defaults();
}

TEST(Settings, Mode1RecomputesTheMarketDateAndKeepsTheProgramsOwnFields) {
    TestMachine m;  // 1992-12-31, a Thursday and a trading day: day 4749
    TempFolder folder;
    std::string page = hand_made_page();
    // An outdated date in the page, so that the 4749 expected below can only come from recomputing
    // it.
    put16(page, 0, 4000);
    folder.write("ZEQPARMS.IDX", page);
    parm_set_defaults();
    settings.screen_mode = 0;
    settings.chart_display = 6;
    settings.colour_flag = 0;
    // Six different bytes, so that a shifted or swapped offset would show in the written page.
    const uint8_t own[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    std::memcpy(settings.reserved, own, 6);
    settings.reserved_byte = 'g';
    EXPECT_EQ(parm_sync(1), 0);
    EXPECT_EQ(settings.market_date, 4749);
    const std::string written = folder.read("ZEQPARMS.IDX");
    ASSERT_EQ(written.size(), 512u);
    EXPECT_EQ(static_cast<uint8_t>(written[0]), 4749 & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(written[1]), 4749 >> 8);
    EXPECT_EQ(written[3], 6);
    EXPECT_EQ(written[4], 0);
    EXPECT_EQ(written.substr(256, 7), "abcdefg");
    // The program's own market path is only the default backslash at this point, so finding the
    // page's path here shows that mode 1 does not store the paths.
    EXPECT_EQ(written.substr(5, 13), "C:\\ZEQ\\MARKET");
    EXPECT_EQ(settings.chart_display, 6);  // decoded from the page the program filled in
    EXPECT_EQ(settings.reserved[0], 'a');
    parm_set_defaults();
}

TEST(Settings, TheFieldTableGivesTheTextWidths) {
    // The widths count the characters of a text without its terminator; the first six equal the 30
    // bytes of the paths in the page.
    const int widths[15] = {30, 30, 30, 30, 30, 30, 2, 2, 2, 2, 4, 4, 2, 2, 2};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(settings_fields[i].width, widths[i]) << i;
    EXPECT_STREQ(settings_fields[12].valid, "YNyn");
    EXPECT_EQ(settings_fields[3].help_page, 12);
}

TEST(PrinterCheck, AReadyLaserJetGetsItsPageSetUpEachTime) {
    const struct {
        const char* printer;
        std::string bytes;
    } cases[] = {{"HPL", "\x1b&l60fl2E"}, {"OTH", ""}, {"P24", ""}, {"HPD", ""}};
    for (const auto& c : cases) {
        TestMachine m;
        parm_set_defaults();
        // Set after the defaults, which would otherwise put "OTH" back.
        std::strcpy(settings.printer, c.printer);
        EXPECT_EQ(prn_wait_ready(), 0);
        // The second call has to send the set-up again, as nothing remembers that it was sent. The
        // other printer names get no bytes but still return 0.
        EXPECT_EQ(prn_wait_ready(), 0);
        EXPECT_EQ(std::string(m.printed().begin(), m.printed().end()), c.bytes + c.bytes) << c.printer;
    }
    parm_set_defaults();
}

TEST(PrinterCheck, APrinterThatIsOffAsksUntilNOrEsc) {
    for (const char* give_up : {"N", "n", "Esc"}) {
        TestMachine m;
        parm_set_defaults();
        // Row 24 is filled beforehand so that the test can see the prompt put back both its text
        // and its attribute.
        scr_print_at(24, 0, 7, 0, "the old row 24");
        pc_printer_set_ready(false);
        // Four keys make four waits. Y tests the printer again, which is still off, x and Enter
        // only lead to another wait, and the last key gives up with 1.
        ScreensAtWaits waits(m, {{"x"}, {"Y"}, {"Enter"}, {give_up}}, 40);
        EXPECT_EQ(prn_wait_ready(), 1) << give_up;
        ASSERT_EQ(waits.screens.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(waits.row(i, 24),
                      "Your printer is turned off or out of paper. Press Y to continue or ESC to exit.");
            EXPECT_EQ(waits.row_24_attr[i], 0x30);  // black on cyan
        }
        EXPECT_EQ(m.row(24), "the old row 24");
        EXPECT_EQ(m.attribute(24, 0), 0x07);
        EXPECT_TRUE(m.printed().empty());
    }
}

TEST(PrinterCheck, YTestsAgainOnceThePrinterIsOn) {
    TestMachine m;
    parm_set_defaults();
    std::strcpy(settings.printer, "HPL");
    pc_printer_set_ready(false);
    // The printer comes on at the second wait together with the y, so the repeated test finds it
    // ready.
    ScreensAtWaits waits(m, {{"Y"}, {"y", [] { pc_printer_set_ready(true); }}}, 40);
    EXPECT_EQ(prn_wait_ready(), 0);
    EXPECT_EQ(waits.screens.size(), 2u);
    EXPECT_EQ(m.row(24), "");
    // The set-up is sent once, after the printer became ready; the failed tests before that sent
    // nothing.
    EXPECT_EQ(std::string(m.printed().begin(), m.printed().end()), "\x1b&l60fl2E");
    parm_set_defaults();
}
