// The chart screen's small files when they cannot be written: the failure is shown and the old tag list stays.
#include <gtest/gtest.h>

#include "common/settings/settings.h"
#include "modules/chartscreen/files/chart_files.h"
#include "tests/support/harness.h"

// Runs the tag list and position file writers in a temporary folder and compares return codes,
// queued keys and the bytes left on disk. Keys and disk faults must be set up before the call,
// because the error window reads its key while the writer is still running. A return of 0 means
// written, 1 means failed and shown.
TEST(ChartFiles, ATagListThatCannotBeWrittenIsShownAndLeavesTheOldListWhole) {
    TestMachine machine;
    TempFolder folder;
    parm_set_defaults();
    folder.write("TAGLIST.LST", "OLDONE\r\n");
    TagListNode* head = nullptr;
    TagListNode* cursor = nullptr;
    for (const char* s : {"AAAA", "BBBB", "CCCC"}) tick_add_tag(s, head, cursor);
    machine.key("Enter");  // closes the file-error window
    fill_disk_after(5);
    EXPECT_EQ(cscr_write_tag_list(tag_list_mode::save, head, cursor), 1);
    EXPECT_EQ(machine.keys_left(), 0u);  // the window waited for its key
    EXPECT_EQ(folder.read("TAGLIST.LST"), "OLDONE\r\n");
    // The unfinished temporary file must not stay behind after the failure.
    EXPECT_FALSE(folder.exists("TAGLIST.$$$"));
    // The caller's list is emptied even though the save failed, so the head must not be used as a
    // list afterwards.
    EXPECT_EQ(head, nullptr);
}

TEST(ChartFiles, ATagListIsWrittenFromItsHeadOneSymbolALine) {
    TestMachine machine;
    TempFolder folder;
    parm_set_defaults();
    TagListNode* head = nullptr;
    TagListNode* cursor = nullptr;
    for (const char* s : {"AAAA", "BBBB"}) tick_add_tag(s, head, cursor);
    EXPECT_EQ(cscr_write_tag_list(tag_list_mode::save, head, cursor), 0);
    EXPECT_EQ(folder.read("TAGLIST.LST"), "AAAA\r\nBBBB\r\n");
}

TEST(ChartFiles, APositionFileThatCannotBeOpenedIsShown) {
    TestMachine machine;
    TempFolder folder;
    parm_set_defaults();
    machine.key("Enter");
    fail_file_call(1, 5);
    EXPECT_EQ(cscr_write_position_file("ARVB (O)", 1), 1);
    EXPECT_EQ(machine.keys_left(), 0u);
    // A failed open must not leave an empty file behind.
    EXPECT_FALSE(folder.exists("TICPOS.DAT"));
}

TEST(ChartFiles, AShorterSymbolLeavesTheOldTailBehindItsTerminator) {
    TestMachine machine;
    TempFolder folder;
    parm_set_defaults();
    ASSERT_EQ(cscr_write_position_file("LONGSYM", 1), 0);
    ASSERT_EQ(cscr_write_position_file("AB", 1), 0);
    // The second write covers three bytes, A, B and the zero, and does not shorten the file, so
    // GSYM and its zero remain from LONGSYM. The length 8 is needed because a plain literal would
    // end at the first zero.
    EXPECT_EQ(folder.read("TICPOS.DAT"), std::string("AB\0GSYM\0", 8));
}
