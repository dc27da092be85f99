/*
 * Builds small message files of 512-byte pages, then checks how texts are stored, found through
 * the directory and shown in windows on a test screen. create_file lays out the directory,
 * help_write_text stores a text and returns its first page, and add_entry ties that page to a
 * message number. Tests that show a text close the file first and reopen it by name through
 * open_help. A text page links to the next one in its first word, a directory page in the word at
 * 510, and 0 ends either chain.
 */
#include "common/help/help.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/device/device.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "common/settings/settings.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"

namespace {

using Page = std::vector<unsigned char>;

// A message file of `directories` chained directory pages and no texts yet.
int create_file(const char* name, int directories) {
    const int handle = dos_create_file(name);
    for (int d = 1; d <= directories; ++d) {
        Page page(512);
        if (d < directories) rec_put_int16(page.data(), 510, d + 1);
        // The word at 506 of page 1 names the next page never used. With two directory pages it is
        // 3, so the first text written goes to page 3. The word at 508 stays 0, an empty free
        // list.
        if (d == 1) rec_put_int16(page.data(), 506, directories + 1);
        blk_write(handle, d, page.data());
    }
    return handle;
}

Page read_page(int handle, int number) {
    Page page(512);
    blk_read(handle, number, page.data());
    return page;
}

void write_page(int handle, int number, const Page& page) {
    blk_write(handle, number, page.data());
}

int word(const Page& page, int offset) {
    // The cast keeps a word with its top bit set positive, so it can be compared as a page number
    // or an offset.
    return static_cast<uint16_t>(rec_get_int16(page.data(), offset));
}

// Stores a text under a number: the entry names its window and line count.
void add_entry(int handle, int number, int first, int lines, int top, int bottom, int left, int right, int frame = 2) {
    int dir = 1;
    // A directory page has 63 entries of 8 bytes, 504 in all, which leaves room for the words at
    // 506, 508 and 510. Number 64 takes one step along the chain and lands in slot 0. The file
    // must have been created with enough directory pages for the number.
    for (int i = 0; i < (number - 1) / 63; ++i) dir = word(read_page(handle, dir), 510);
    Page page = read_page(handle, dir);
    unsigned char* e = page.data() + (number - 1) % 63 * 8;
    rec_put_int16(e, 0, first);
    e[2] = static_cast<unsigned char>(lines), e[3] = static_cast<unsigned char>(top);
    e[4] = static_cast<unsigned char>(bottom), e[5] = static_cast<unsigned char>(left);
    e[6] = static_cast<unsigned char>(right), e[7] = static_cast<unsigned char>(frame);
    write_page(handle, dir, page);
}

HelpText one_group(const std::vector<std::string>& lines) {
    std::vector<const char*> texts;
    // The pointers borrow the strings in lines, which outlive the call below.
    for (const auto& l : lines) texts.push_back(l.c_str());
    HelpText text;
    help_add_group(text, texts);
    return text;
}

HelpText single_lines(const std::vector<std::string>& lines) {
    HelpText text;
    for (const auto& l : lines) {
        const char* t = l.c_str();
        // Each line becomes a group of its own, so the stored records start with '|' instead of
        // '^' or a backslash.
        help_add_group(text, {&t, 1});
    }
    return text;
}

std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
    return lines;
}

// Characters of the screen as the cells hold them.
std::string cells(const TestMachine& m, int row, int col, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += m.cell(row, col + i);
    return s;
}

// Opens the file as the program's help file.
void open_help(const char* name) {
    help_name_file(name);
    // Request 0 opens the named file without showing a text and returns 0, or -1 when the file is
    // missing. A failed ASSERT leaves just this helper; the calling test runs on.
    ASSERT_EQ(help_show_page(0), 0);
}

struct HelpFixture : testing::Test {
    TestMachine m;
    TempFolder folder;
    void SetUp() override {
        parm_set_defaults();
        help_unattended = 0;
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the folder and the machine still
        // exist during this call. The help state is global and would otherwise reach the next
        // test.
        help_show_page(-1);
        help_unattended = 0;
    }
    // Shows the page with the queued keys; the window stays on the screen when the keys run out.
    void show_until_keys_run_out(int number) { EXPECT_THROW(help_show_page(number), InputExhausted); }
};

}  // namespace

TEST_F(HelpFixture, TextsReadBackWithTheirGroups) {
    const int h = create_file("T.MSG", 1);
    HelpText text = one_group({"first", "second", "third"});
    const char* single = "alone";
    help_add_group(text, {&single, 1});
    const int first = help_write_text(h, {}, text);
    EXPECT_EQ(first, 2);
    const Page page = read_page(h, 2);
    const std::string bytes(page.begin() + 2, page.begin() + 2 + 30);
    // A record is a marker, a length byte and the text: '^' when more lines of the group follow, a
    // backslash for the last line of a longer group, '|' for a group of one line. '~' ends the
    // text, so 7 + 8 + 7 + 7 + 1 gives the 30 bytes compared. The literals are split because the
    // 'f' of "first" and the 'a' of "alone" would otherwise be read as more hex digits.
    EXPECT_EQ(bytes, std::string("^\x05") + "first^\x06second\\\x05third|\x05" + "alone~");
    HelpText back;
    help_read_text(h, first, back);
    ASSERT_EQ(back.lines.size(), 4u);
    EXPECT_STREQ(back.lines[1].text, "second");
    EXPECT_EQ(back.lines[0].kind, HelpLineKind::first);
    EXPECT_EQ(back.lines[1].kind, HelpLineKind::middle);
    EXPECT_EQ(back.lines[2].kind, HelpLineKind::last);
    EXPECT_EQ(back.lines[3].kind, HelpLineKind::last);
    EXPECT_EQ(back.groups, (std::vector<int>{0, 3}));
    EXPECT_EQ(back.pages, (std::vector<int>{2}));
    dos_close(h);
}

TEST_F(HelpFixture, AMarkerInByte511HasItsLengthOnTheNextPage) {
    const int h = create_file("T.MSG", 1);
    // Five records of 85 bytes and one of 84 fill bytes 2 to 510.
    std::vector<std::string> lines(5, std::string(83, 'a'));
    lines.push_back(std::string(82, 'b'));
    lines.push_back("last line");
    const int first = help_write_text(h, {}, single_lines(lines));
    const Page one = read_page(h, first);
    // Just the marker of the seventh record fits on this page. Its length, 9, opens the data of
    // page 3 at byte 2, behind the link word, so a reader has to change pages in the middle of a
    // record.
    EXPECT_EQ(one[511], '|');
    EXPECT_EQ(word(one, 0), 3);
    const Page two = read_page(h, 3);
    EXPECT_EQ(two[2], 9);
    EXPECT_EQ(std::string(two.begin() + 3, two.begin() + 13), "last line~");
    EXPECT_EQ(word(two, 0), 0);
    HelpText back;
    help_read_text(h, first, back);
    ASSERT_EQ(back.lines.size(), 7u);
    EXPECT_STREQ(back.lines[6].text, "last line");
    EXPECT_EQ(back.pages, (std::vector<int>{2, 3}));
    dos_close(h);
}

TEST_F(HelpFixture, ARewriteReusesOldPagesThenFreePagesThenNewOnes) {
    const int h = create_file("T.MSG", 1);
    const std::vector<std::string> long_text(15, std::string(80, 'x'));  // 1230 bytes: three pages
    HelpText old;
    // Each line takes 82 bytes with marker and length, and a page holds 510 bytes behind its link.
    // The 1230 bytes and the end marker fill two pages and 211 bytes of a third.
    help_read_text(h, help_write_text(h, {}, one_group(long_text)), old);
    ASSERT_EQ(old.pages, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(word(read_page(h, 1), 506), 5);

    // The short text needs one page and stays on page 2, so an entry that names page 2 remains
    // valid. Pages 3 and 4 are given back.
    EXPECT_EQ(help_write_text(h, old.pages, one_group({"short"})), 2);
    Page directory = read_page(h, 1);
    EXPECT_EQ(word(directory, 508), 3);  // the unused pages head the free list in their order
    EXPECT_EQ(word(read_page(h, 3), 0), 4);
    EXPECT_EQ(word(read_page(h, 4), 0), 0);
    EXPECT_EQ(word(directory, 506), 5);

    HelpText two_pages;
    // Eight lines make 657 bytes with the end marker, which is two pages. Both come from the free
    // list and empty it, so the next text has to take page 5 and move the word at 506 on to 6.
    help_read_text(h, help_write_text(h, {}, one_group(std::vector<std::string>(8, std::string(80, 'y')))), two_pages);
    EXPECT_EQ(two_pages.pages, (std::vector<int>{3, 4}));
    EXPECT_EQ(word(read_page(h, 1), 508), 0);
    EXPECT_EQ(help_write_text(h, {}, one_group({"new"})), 5);
    EXPECT_EQ(word(read_page(h, 1), 506), 6);
    dos_close(h);
}

TEST_F(HelpFixture, Page64IsTheFirstSlotOfTheSecondDirectoryPage) {
    int h = create_file("ONE.MSG", 1);
    add_entry(h, 1, help_write_text(h, {}, one_group({"text"})), 1, 5, 10, 10, 70);
    HelpText text;
    HelpPage page;
    page.number = 64;
    // With one directory page there is no slot for number 64: the result is 1 and the line count
    // stays 0.
    EXPECT_EQ(help_find_page(h, text, page), 1);
    EXPECT_EQ(page.line_count, 0);
    dos_close(h);

    h = create_file("TWO.MSG", 2);
    add_entry(h, 64, help_write_text(h, {}, one_group({"                Sixty-Four Title", "body"})), 2, 5, 10, 10, 70,
              3);
    EXPECT_EQ(read_page(h, 2)[0], 3);  // slot 0 of directory page 2 names the text on page 3
    page = HelpPage{};
    page.number = 64;
    EXPECT_EQ(help_find_page(h, text, page), 0);
    EXPECT_EQ(page.first_page, 3);
    EXPECT_EQ(page.line_count, 2);
    EXPECT_EQ(page.top, 5);
    EXPECT_EQ(page.right, 70);
    EXPECT_EQ(page.frame, 3);
    // The title is the first line of the text without its sixteen leading blanks.
    EXPECT_STREQ(page.title, "Sixty-Four Title");
    dos_close(h);
}

TEST_F(HelpFixture, ALongTextPagesWithPgDnAndPgUp) {
    const int h = create_file("LONG.MSG", 1);
    // The frame takes rows 2 and 12, which leaves rows 3 to 11, nine lines to a screen page. The
    // 30 lines show as 1-9, 10-18, 19-27 and 28-30.
    add_entry(h, 20, help_write_text(h, {}, one_group(numbered(30))), 30, 2, 12, 10, 70);
    dos_close(h);
    open_help("LONG.MSG");

    m.key("PgDn");
    show_until_keys_run_out(20);
    EXPECT_EQ(cells(m, 3, 12, 8), "Line 10 ");
    EXPECT_EQ(m.row(24), std::string(7, ' ') + "Press PgDn key to go to next page or PgUp to go to previous page.");

    m.key("PgDn", 3);
    show_until_keys_run_out(20);
    EXPECT_EQ(cells(m, 3, 12, 7), "Line 28");
    EXPECT_EQ(cells(m, 5, 12, 7), "Line 30");
    // The last screen page has three lines; the rows below must be blanked, or lines of the page
    // before would remain.
    EXPECT_EQ(cells(m, 6, 11, 10), std::string(10, ' '));
    EXPECT_EQ(m.row(24), std::string(8, ' ') + "Press PgUp key to go to previous page or any other key to exit.");

    m.key("PgDn", 4);  // the fourth does nothing
    m.key("PgUp", 3);
    show_until_keys_run_out(20);
    EXPECT_EQ(cells(m, 3, 12, 7), "Line 1 ");
    EXPECT_EQ(m.row(24), std::string(10, ' ') + "Press PgDn key to go to next page or any other key to exit.");

    // The earlier calls ended with their window still on the screen. Without clearing, the last
    // call would save that window and put it back.
    scr_clear();
    m.key("PgDn", 3);
    m.key("Esc");
    EXPECT_EQ(help_show_page(20), 0);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(m.row(r), "") << r;  // the screen under the window is back
}

TEST_F(HelpFixture, AOnePageTextWaitsForAnyKey) {
    const int h = create_file("ONE.MSG", 1);
    add_entry(h, 5, help_write_text(h, {}, one_group({"                Title", "one", "two"})), 3, 5, 10, 10, 70);
    dos_close(h);
    open_help("ONE.MSG");
    show_until_keys_run_out(5);
    EXPECT_EQ(cells(m, 6, 12, 21), "                Title");
    EXPECT_EQ(cells(m, 8, 12, 3), "two");
    EXPECT_EQ(m.row(24), std::string(22, ' ') + "Press any key to exit help message.");
    // One cell is sampled from each coloured part: the text, the corner of the frame and the
    // prompt on the bottom row.
    EXPECT_EQ(m.attribute(6, 12), scr_attribute(settings.colour[216], settings.colour[217]));
    EXPECT_EQ(m.attribute(5, 10), scr_attribute(settings.colour[220], settings.colour[221]));
    EXPECT_EQ(m.attribute(24, 0), scr_attribute(settings.colour[218], settings.colour[219]));
}

TEST_F(HelpFixture, AWindowThreeColumnsWideWritesFromItsMiddleColumn) {
    const int h = create_file("NARROW.MSG", 1);
    add_entry(h, 1, help_write_text(h, {}, one_group({"XYZ"})), 1, 5, 7, 10, 12, 1);
    dos_close(h);
    open_help("NARROW.MSG");
    show_until_keys_run_out(1);
    // In the wider windows text starts two columns right of the frame's edge, as column 12 for a
    // left edge of 10. Here column 12 is the right edge, so the text moves to column 11 and is cut
    // to one character.
    EXPECT_EQ(m.cell(6, 11), 'X');
    EXPECT_EQ(m.cell(6, 12), '\xB3');  // the frame stands: nothing is written past the text area
}

TEST_F(HelpFixture, UnattendedAMessageClosesByItselfAfterAMinute) {
    const int h = create_file("U.MSG", 1);
    add_entry(h, 3, help_write_text(h, {}, one_group({"No data for this ticker."})), 1, 5, 7, 10, 70);
    dos_close(h);
    open_help("U.MSG");
    help_unattended = 1;
    m.idle();
    // No key is queued, so an ordinary wait would throw InputExhausted. A plain return with row 6
    // empty shows that the window closed without a key.
    EXPECT_EQ(help_show_page(3), 0);
    EXPECT_EQ(m.row(6), "");
}

TEST_F(HelpFixture, WithoutAHelpFileRequestsDoNothing) {
    help_name_file("MISSING.MSG");
    EXPECT_EQ(help_show_page(0), -1);
    // With no file open, a text request hands back its own number, while -1 still gives 0.
    EXPECT_EQ(help_show_page(7), 7);
    EXPECT_EQ(help_show_page(-1), 0);
    EXPECT_EQ(m.row(24), "");
}

TEST_F(HelpFixture, ADamagedFileShowsWhatIsSoundAndNeverHangs) {
    const int h = create_file("BAD.MSG", 1);
    // Page 2 links to itself and has no end marker; page 3 holds a record longer than any line.
    Page looping(512);
    rec_put_int16(looping.data(), 0, 2);
    // The records are 7 bytes long and 72 of them fit, up to byte 505. The rest of the page stays
    // zero, so the reader meets neither an end marker nor a valid record there.
    for (int at = 2; at + 7 <= 512; at += 7) std::memcpy(looping.data() + at, "|\x05loops", 7);
    write_page(h, 2, looping);
    Page wide(512);
    wide[2] = '|', wide[3] = 200;
    std::memset(wide.data() + 4, 'W', 200);
    wide[204] = '~';
    write_page(h, 3, wide);
    add_entry(h, 1, 2, 200, 2, 12, 10, 70);
    add_entry(h, 2, 3, 1, 5, 7, 10, 30);
    add_entry(h, 3, 3, 1, 20, 30, 10, 30);  // below the screen
    add_entry(h, 4, 3, 1, 5, 5, 10, 30);    // no row for text
    dos_close(h);
    open_help("BAD.MSG");

    // Thirty steps of nine lines go past the 200 lines the entry claims, so paging has to stop by
    // itself.
    m.key("PgDn", 30);
    show_until_keys_run_out(1);
    EXPECT_EQ(cells(m, 3, 12, 5), "loops");

    show_until_keys_run_out(2);
    // Between the edges at 10 and 30 the text runs from column 12 to 28, 17 characters. The 200
    // stored ones must be cut there, with column 29 blank and the frame intact.
    EXPECT_EQ(cells(m, 6, 12, 17), std::string(17, 'W'));
    EXPECT_EQ(m.cell(6, 29), ' ');
    EXPECT_EQ(m.cell(6, 30), '\xBA');

    scr_clear();
    EXPECT_EQ(help_show_page(3), 0);  // shows nothing and waits for nothing
    EXPECT_EQ(help_show_page(4), 0);
    // Number 99 would need a second directory page, which this file does not have. No key is
    // queued for these three calls, so one that waited would throw.
    EXPECT_EQ(help_show_page(99), 0);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(m.row(r), "") << r;
}
