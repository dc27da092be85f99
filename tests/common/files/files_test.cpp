/*
 * Tests the file helpers that wrap the DOS calls: open and close checks, block reads and writes,
 * text output, the error log, deletion and the error windows. Most failures are forced by making a
 * chosen file call fail or the disk fill up; the helper then shows a window, waits for a key and
 * returns a code. ScreensAtWaits keeps the screen at each wait, because the window is gone once
 * the helper returns. Checks that read dos_errno must follow the failing call directly, and many
 * tests confirm that it is cleared again. The last test covers holding windows back until a job is
 * done.
 */
#include "common/files/files.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/device/device.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "tests/support/harness.h"
#include "tests/support/screens_at_waits.h"

extern int help_unattended;

namespace {

// Builds the text of a screen row with the title centred on column 40. Half the length is rounded
// down: the 26 characters of FILE OPEN ERROR - NONE.DAT start at column 27. The subtraction is
// unsigned, so a title must not exceed 81 characters.
std::string centred_title_row(const std::string& title) {
    return std::string(40 - title.size() / 2, ' ') + title;
}

// Bytes repeat every 251, which does not divide the block size, so neighbouring 512-byte blocks
// differ: they start with 0, 10 and 20. A read from the wrong block therefore shows.
std::string pattern(int size) {
    std::string s(static_cast<size_t>(size), '\0');
    for (int i = 0; i < size; ++i) s[static_cast<size_t>(i)] = static_cast<char>(i % 251);
    return s;
}

}  // namespace

// The message depends on the error number the open left behind, with a general text for numbers
// that have none of their own, such as 5. The last two rows ask for a missing file to be forgiven,
// and other errors are still reported.
TEST(OpenCheck, ChoosesTheMessageByTheErrorOfTheOpen) {
    const struct {
        int error;
        int tolerate;
        int result;
        const char* line;
        int col;
    } cases[] = {
        {0, 0, 1, "File or path name not found.", 26},  // a real missing file
        {24, 0, 1, "Too many files are open. Refer to your DOS manual on how to increase", 6},
        {13, 0, 1, "Attempted to open a read-only file for writing.", 17},
        {17, 0, 1, "Tried to create a file that already existed.", 19},
        {5, 0, 1, "A file open error has occurred. Please contact ZEQ Technical Support", 6},
        {24, 1, 1, "Too many files are open. Refer to your DOS manual on how to increase", 6},
        {13, 1, 1, "Attempted to open a read-only file for writing.", 17},
    };
    for (const auto& c : cases) {
        TestMachine m;
        TempFolder folder;
        ScreensAtWaits waits(m, {"Enter"});
        // Error 0 forces nothing: the folder is empty, so the open fails for real.
        if (c.error) fail_file_call(1, c.error);
        const int handle = dos_open_file("TICK\\MISSING.DTA", dos_open::read_only);
        ASSERT_EQ(handle, -1);
        EXPECT_EQ(file_check_open(handle, "TICK\\MISSING.DTA", c.tolerate), c.result) << c.error;
        ASSERT_EQ(waits.screens.size(), 1u) << c.error;
        EXPECT_EQ(waits.row(0, 8), centred_title_row("FILE OPEN ERROR - TICK\\MISSING.DTA")) << c.error;
        EXPECT_EQ(waits.row(0, 10), std::string(static_cast<size_t>(c.col), ' ') + c.line) << c.error;
        EXPECT_EQ(waits.row(0, 12), std::string(23, ' ') + "Press any key to exit help message.") << c.error;
        EXPECT_EQ(m.row(8), "") << c.error;  // the screen is restored
        EXPECT_EQ(m.row(10), "") << c.error;
        // The error is used up by the check; left standing, it could be taken for the error of a
        // later call.
        EXPECT_EQ(dos_errno, 0);
    }
}

TEST(OpenCheck, ForgivesAMissingFileWhenAskedAndPassesGoodHandles) {
    TestMachine m;
    TempFolder folder;
    ScreensAtWaits waits(m, {});
    // A forgiven missing file gives -1 without a window, which keeps it apart from 0 for a good
    // handle and 1 for a reported error.
    EXPECT_EQ(file_check_open(dos_open_file("NONE.DAT", dos_open::read_only), "NONE.DAT", 1), -1);
    EXPECT_EQ(dos_errno, 0);
    EXPECT_EQ(file_check_fopen(dos_fopen("NONE.DAT", "r"), "NONE.DAT", 1), -1);
    folder.write("HERE.DAT", "x");
    const int handle = dos_open_file("HERE.DAT", dos_open::read_only);
    EXPECT_EQ(file_check_open(handle, "HERE.DAT", 0), 0);
    EXPECT_EQ(file_close(handle), 0);
    DosStream* stream = dos_fopen("HERE.DAT", "r");
    EXPECT_EQ(file_check_fopen(stream, "HERE.DAT", 0), 0);
    dos_fclose(stream);
    EXPECT_TRUE(waits.screens.empty());
}

TEST(OpenCheck, AStandardDeviceHandleIsAnOpenError) {
    TestMachine m;
    ScreensAtWaits waits(m, {"Enter"});
    // Handle 2 belongs to a standard device, so it cannot come from opening a file. Forgiveness
    // does not apply, as it covers missing files only.
    EXPECT_EQ(file_check_open(2, "PRN", 1), 1);
    EXPECT_EQ(waits.row(0, 10), "      A file open error has occurred. Please contact ZEQ Technical Support");
}

TEST(OpenCheck, TheTitleShowsTheFirst60CharactersOfThePath) {
    TestMachine m;
    TempFolder folder;
    ScreensAtWaits waits(m, {"Enter"});
    const std::string path = "C:\\A234567\\B234567\\C234567\\D234567\\E234567\\F234567\\G234567\\H234567\\MISSING.DAT";
    ASSERT_GT(path.size(), 60u);
    EXPECT_EQ(file_check_open(-1, path.c_str(), 0), 1);
    // The 18 characters in front and 60 of the path make 78, which still fits the 80 columns.
    const std::string title = "FILE OPEN ERROR - " + path.substr(0, 60);
    EXPECT_EQ(waits.row(0, 8), centred_title_row(title));
}

TEST(StreamCheck, ForgivesOnlyAMissingFile) {
    TestMachine m;
    TempFolder folder;
    ScreensAtWaits waits(m, {"Enter", "Enter"});
    // Running out of handles is reported although the last argument asks for forgiveness.
    fail_file_call(1, 24);
    EXPECT_EQ(file_check_fopen(dos_fopen("COMM.ER", "a"), "COMM.ER", 1), 1);
    EXPECT_EQ(waits.row(0, 10), "      Too many files are open. Refer to your DOS manual on how to increase");
    EXPECT_EQ(file_check_fopen(dos_fopen("NONE.DAT", "r"), "NONE.DAT", 0), 1);
    EXPECT_EQ(waits.row(1, 8), centred_title_row("FILE OPEN ERROR - NONE.DAT"));
    EXPECT_EQ(waits.row(1, 10), std::string(26, ' ') + "File or path name not found.");
}

TEST(Close, AStandardHandleIsReportedAndNotClosed) {
    TestMachine m;
    ScreensAtWaits waits(m, {"Enter"});
    // Handles of the standard devices are turned down, and the title names the number since there
    // is no path to show.
    EXPECT_EQ(file_close(3), 1);
    EXPECT_EQ(waits.row(0, 8), centred_title_row("File close error - File handle = 3"));
    EXPECT_EQ(waits.row(0, 10), "      A file close error has occurred. Please contact ZEQ Technical Support");
    EXPECT_EQ(waits.row(0, 11), "      at (555) 555-0100 to relate the circumstances which caused this error.");
}

TEST(Close, AFailedCloseIsReported) {
    TestMachine m;
    TempFolder folder;
    folder.write("A.DAT", "x");
    ScreensAtWaits waits(m, {"Enter"});
    const int handle = dos_open_file("A.DAT", dos_open::read_only);
    // The failure is set up after the open, so that the close is the call it hits.
    fail_file_call(1, 9);
    EXPECT_EQ(file_close(handle), 1);
    ASSERT_EQ(waits.screens.size(), 1u);
    EXPECT_EQ(waits.row(0, 10), "      A file close error has occurred. Please contact ZEQ Technical Support");
    // The forced failure left the file open, so it is closed here directly.
    dos_close(handle);
}

TEST(Blocks, ReadTheBlockAtItsPosition) {
    TestMachine m;
    TempFolder folder;
    const std::string bytes = pattern(1300);
    folder.write("PAGES.IDX", bytes);
    ScreensAtWaits waits(m, {});
    const int handle = dos_open_file("PAGES.IDX", dos_open::read_only);
    char buffer[512];
    // Blocks count from 1, so block 3 starts at 2 * 512 = 1024, and 1300 - 1024 = 276 bytes are
    // left. A short read is no error: the result is the number of bytes obtained.
    EXPECT_EQ(blk_read(handle, 3, buffer), 276);  // bytes 1024 to 1299: the end of the file
    EXPECT_EQ(std::string(buffer, 276), bytes.substr(1024, 276));
    // Going back to an earlier block works because each read seeks to its own position first.
    EXPECT_EQ(blk_read(handle, 2, buffer), 512);
    EXPECT_EQ(std::string(buffer, 512), bytes.substr(512, 512));
    // With a block size of 100, block 4 starts at 3 * 100 = 300.
    EXPECT_EQ(blk_read_at(handle, 4, 100, buffer), 100);
    EXPECT_EQ(std::string(buffer, 100), bytes.substr(300, 100));
    EXPECT_EQ(blk_read(handle, 5, buffer), 0);  // past the end: no window
    EXPECT_TRUE(waits.screens.empty());
    file_close(handle);
}

// A block that lies wholly within the file comes back with all its 512 bytes.
TEST(Blocks, Block3IsBytes1024To1535) {
    TestMachine m;
    TempFolder folder;
    const std::string bytes = pattern(2048);
    folder.write("PAGES.IDX", bytes);
    const int handle = dos_open_file("PAGES.IDX", dos_open::read_only);
    char buffer[512];
    ASSERT_EQ(blk_read(handle, 3, buffer), 512);
    EXPECT_EQ(std::string(buffer, 512), bytes.substr(1024, 512));
    file_close(handle);
}

// A block read makes two file calls, the seek and then the read, so nth picks which of them fails.
// The window names the step and not the error number. The result is -1, since 0 already means the
// end of the file.
TEST(Blocks, AFailedSeekOrReadIsMinusOneAfterTheWindow) {
    const struct {
        int nth, error;
        const char* line;
    } cases[] = {
        {1, 22, "      A file seek error has occurred. Please contact ZEQ Technical Support"},
        {1, 9, "      A file seek error has occurred. Please contact ZEQ Technical Support"},
        {2, 9, "      A file read error has occurred. Please contact ZEQ Technical Support"},
        {2, 5, "      A file read error has occurred. Please contact ZEQ Technical Support"},
    };
    for (const auto& c : cases) {
        TestMachine m;
        TempFolder folder;
        folder.write("PAGES.IDX", pattern(2048));
        const int handle = dos_open_file("PAGES.IDX", dos_open::read_only);
        ScreensAtWaits waits(m, {"Enter"});
        char buffer[512];
        // Calls are counted from here, so this has to come after the open.
        fail_file_call(c.nth, c.error);
        EXPECT_EQ(blk_read(handle, 2, buffer), -1) << c.nth << " " << c.error;
        ASSERT_EQ(waits.screens.size(), 1u);
        EXPECT_EQ(waits.row(0, 8), centred_title_row("FILE ACCESS ERROR"));
        EXPECT_EQ(waits.row(0, 10), c.line);
        EXPECT_EQ(dos_errno, 0);
        dos_close(handle);
    }
}

TEST(Blocks, WriteAtTheBlockPosition) {
    TestMachine m;
    TempFolder folder;
    const int handle = dos_create_file("NEW.IDX");
    const std::string one(512, 'a'), two(512, 'b');
    // The second block is written before the first; each write finds its own place, so the order
    // does not matter.
    EXPECT_EQ(blk_write(handle, 2, two.data()), 0);
    EXPECT_EQ(blk_write(handle, 1, one.data()), 0);
    EXPECT_EQ(blk_write_at(handle, 3, 10, "0123456789"), 0);
    EXPECT_EQ(file_close(handle), 0);
    std::string expected = one + two;
    expected.replace(20, 10, "0123456789");  // block 3 of 10-byte blocks
    EXPECT_EQ(folder.read("NEW.IDX"), expected);
}

TEST(Blocks, AFullDiskDuringAWriteShowsTheOutOfSpaceWindowAndReturns28) {
    TestMachine m;
    TempFolder folder;
    const int handle = dos_create_file("NEW.IDX");
    ScreensAtWaits waits(m, {"Enter"});
    // The disk takes 100 more bytes, too few for the page of 512.
    fill_disk_after(100);
    const std::string page(512, 'p');
    // A full disk has its own title and text, and 28 lets the caller tell it from other failures.
    EXPECT_EQ(blk_write_at(handle, 1, 512, page.data()), 28);
    ASSERT_EQ(waits.screens.size(), 1u);
    EXPECT_EQ(waits.row(0, 8), centred_title_row("FILE ACCESS ERROR - OUT OF DISK SPACE"));
    EXPECT_EQ(waits.row(0, 10), "      You have run out of disk space on the current drive.  Please exit");
    EXPECT_EQ(waits.row(0, 11), "      the program and create needed disk space by deleting unwanted files.");
    EXPECT_EQ(dos_errno, 0);
    dos_close(handle);
}

// Unlike a read, which gives -1, a failed write returns the error number itself, with 0 for
// success. The first call is the seek and the second the write.
TEST(Blocks, AFailedWriteOrSeekReturnsItsErrorNumber) {
    const struct {
        int nth, error;
        const char* line;
    } cases[] = {
        {1, 22, "      A file seek error has occurred. Please contact ZEQ Technical Support"},
        {2, 9, "      A file write error has occurred. Please contact ZEQ Technical Support"},
        {2, 13, "      A file write error has occurred. Please contact ZEQ Technical Support"},
    };
    for (const auto& c : cases) {
        TestMachine m;
        TempFolder folder;
        const int handle = dos_create_file("NEW.IDX");
        ScreensAtWaits waits(m, {"Enter"});
        fail_file_call(c.nth, c.error);
        EXPECT_EQ(blk_write(handle, 1, std::string(512, 'p').data()), c.error);
        ASSERT_EQ(waits.screens.size(), 1u);
        EXPECT_EQ(waits.row(0, 10), c.line);
        dos_close(handle);
    }
}

TEST(TextWriter, WritesLongTextsWholeWithTheLineEnd) {
    TestMachine m;
    TempFolder folder;
    DosStream* stream = dos_fopen("OUT.TXT", "w");
    // 600 characters are more than a 512-byte block holds, so a text cut at that size would show.
    const std::string text(600, 'x');
    // The first argument decides about the line end: 1 adds it, 0 leaves the text bare. In the
    // file it is a carriage return and a line feed.
    EXPECT_EQ(file_write_text(1, stream, text.c_str()), 0);
    EXPECT_EQ(file_write_text(0, stream, "tail"), 0);
    dos_fclose(stream);
    EXPECT_EQ(folder.read("OUT.TXT"), text + "\r\ntail");
}

TEST(TextWriter, AFullDiskShowsTheOutOfSpaceWindow) {
    TestMachine m;
    TempFolder folder;
    DosStream* stream = dos_fopen("OUT.TXT", "w");
    ScreensAtWaits waits(m, {"Enter"});
    fill_disk_after(5);
    EXPECT_EQ(file_write_text(1, stream, "a line that does not fit"), 28);
    ASSERT_EQ(waits.screens.size(), 1u);
    EXPECT_EQ(waits.row(0, 8), centred_title_row("FILE WRITE ERROR - OUT OF DISK SPACE"));
    // The stream's error mark is cleared along with dos_errno; otherwise later checks on the same
    // stream would still see this failure.
    EXPECT_EQ(dos_ferror(stream), 0);
    EXPECT_EQ(dos_errno, 0);
    dos_fclose(stream);
}

TEST(TextWriter, OtherErrorsNameTheirNumber) {
    TestMachine m;
    TempFolder folder;
    DosStream* stream = dos_fopen("OUT.TXT", "w");
    ScreensAtWaits waits(m, {"Enter"});
    fail_file_call(1, 13);
    EXPECT_EQ(file_write_text(0, stream, "text"), 13);
    // An error other than a full disk puts its number in the title, while the text stays general.
    EXPECT_EQ(waits.row(0, 8), centred_title_row("FILE WRITE ERROR = 13"));
    EXPECT_EQ(waits.row(0, 10), "      A file write error has occurred. Please contact ZEQ Technical Support");
    dos_fclose(stream);
}

// The second call adds to what the first wrote, and both lines are in the file without the test
// closing anything.
TEST(ErrorLog, AppendsOneLineACall) {
    TestMachine m;
    TempFolder folder;
    EXPECT_EQ(log_append_line("Ticker Chart: IBM has no data - Ignored"), 0);
    EXPECT_EQ(log_append_line("second"), 0);
    EXPECT_EQ(folder.read("COMM.ER"), "Ticker Chart: IBM has no data - Ignored\r\nsecond\r\n");
}

TEST(ErrorLog, AnUnopenableLogIsReported) {
    TestMachine m;
    TempFolder folder;
    ScreensAtWaits waits(m, {"Enter"});
    // The failing call is the open of the log, so the line is lost, the open error window appears
    // and no file is created.
    fail_file_call(1, 24);
    EXPECT_EQ(log_append_line("lost"), 1);
    EXPECT_EQ(waits.row(0, 8), centred_title_row("FILE OPEN ERROR - COMM.ER"));
    EXPECT_FALSE(folder.exists("COMM.ER"));
}

TEST(Delete, ReturnsTheDosErrorCode) {
    TestMachine m;
    TempFolder folder;
    folder.write("OLD.DAT", "x");
    EXPECT_EQ(file_delete("OLD.DAT"), 0);
    EXPECT_FALSE(folder.exists("OLD.DAT"));
    // DOS codes come back unchanged: 2 for a missing file, 3 for a missing folder. No window is
    // shown for them.
    EXPECT_EQ(file_delete("OLD.DAT"), 2);
    EXPECT_EQ(file_delete("NODIR\\OLD.DAT"), 3);
}

TEST(ErrorBox, UnattendedItClosesAfterAMinuteOrLeavesAWaitingKey) {
    TestMachine m;
    // This is a global that outlives the test, so it is set back at the end; later tests expect
    // windows that wait for a key.
    help_unattended = 1;
    scr_print_at(10, 0, 7, 0, "beneath");
    m.idle();
    const int64_t start = pc_clock_ms();
    // No key is queued, so the box can only end by its time running out, after at least 60 and
    // less than 61 seconds. It must also put back the text it covered.
    EXPECT_EQ(file_error_box(4, "FILE ACCESS ERROR"), 0);
    EXPECT_GE(pc_clock_ms() - start, 60000);  // the wait ran its minute
    EXPECT_LT(pc_clock_ms() - start, 61000);
    EXPECT_EQ(kbd_key_waiting(), 0);
    EXPECT_EQ(m.row(10), "beneath");
    m.key("a");
    // A key already waiting ends the box, but is not taken out of the buffer.
    EXPECT_EQ(file_error_box(4, "FILE ACCESS ERROR"), 0);
    EXPECT_EQ(kbd_key_waiting(), 1);  // the key stays for whoever reads next
    help_unattended = 0;
}

// A code without a text still gives a usable window: the title and the line about the key, with
// empty rows between.
TEST(ErrorBox, AnUnknownCodeShowsOnlyItsTitle) {
    TestMachine m;
    ScreensAtWaits waits(m, {"Enter"});
    EXPECT_EQ(file_error_box(42, "ODD"), 0);
    EXPECT_EQ(waits.row(0, 8), centred_title_row("ODD"));
    EXPECT_EQ(waits.row(0, 10), "");
    EXPECT_EQ(waits.row(0, 11), "");
    EXPECT_EQ(waits.row(0, 12), std::string(23, ' ') + "Press any key to exit help message.");
}

// A job holds its windows while it puts its files right: they come afterwards, in their order, once each, under the
// job's title when it gives one; an inner holder leaves them to the outer one.
TEST(HeldWindows, ComeWhenTheJobShowsThemInTheirOrder) {
    TestMachine m;
    // One key for each of the four windows the test brings up.
    ScreensAtWaits waits(m, {"Enter", "Enter", "Enter", "Enter"});
    {
        FileErrorsHeld outer;
        file_error_box(file_error::disk_full, "FIRST");
        {
            FileErrorsHeld inner;
            file_error_box(file_error::write, "SECOND");
            // The inner holder is not the outermost, so this shows nothing and its window joins
            // the outer one's list.
            inner.show();
        }
        EXPECT_TRUE(waits.screens.empty()) << "nothing is shown while the job holds its windows";
        // The given title replaces FIRST. Both windows come, the inner holder's second, although
        // that holder is already gone.
        outer.show("\\TICK\\BRNK.DTA");
        ASSERT_EQ(waits.screens.size(), 2u);
        EXPECT_EQ(waits.row(0, 8), centred_title_row("\\TICK\\BRNK.DTA"));
        EXPECT_EQ(waits.row(0, 10), "      You have run out of disk space on the current drive.  Please exit");
        EXPECT_EQ(waits.row(1, 10), "      A file write error has occurred. Please contact ZEQ Technical Support");
        // Showing does not end the holding, so this window waits until outer goes out of scope,
        // and it then keeps its own title.
        file_error_box(file_error::read, "THIRD");
    }
    ASSERT_EQ(waits.screens.size(), 3u) << "what came after the show comes when the job ends";
    EXPECT_EQ(waits.row(2, 8), centred_title_row("THIRD"));
    // With both holders gone, windows are no longer held back.
    file_error_box(file_error::read, "AFTER");
    EXPECT_EQ(waits.screens.size(), 4u) << "with no job holding, a window comes at once";
}
