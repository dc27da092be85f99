#include "platform/dos/path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/dos/files.h"
#include "platform/pc/program.h"
#include "tests/support/harness.h"

TEST(DosPath, DrivesAndLeadingBackslashesNameTheRoot) {
    TempFolder folder;
    setenv("KRN_ROOT", folder.path().c_str(), 1);
    folder.write("TICK/IBM.DTA", "x");
    EXPECT_EQ(dos_host_path("C:\\TICK\\IBM.DTA"), folder.path() + "/TICK/IBM.DTA");
    EXPECT_EQ(dos_host_path("\\TICK\\IBM.DTA"), folder.path() + "/TICK/IBM.DTA");
    EXPECT_EQ(dos_host_path("TICK\\IBM.DTA"), "TICK/IBM.DTA");
    unsetenv("KRN_ROOT");
}

TEST(DosPath, NamesAreFoundWhateverTheirCaseAndCutTo83) {
    TempFolder folder;
    folder.write("tick/ibm.dta", "x");
    EXPECT_EQ(dos_host_path("TICK\\IBM.DTA"), "tick/ibm.dta");
    EXPECT_EQ(dos_host_path("TICK\\NEWFILE.DTA"), "tick/NEWFILE.DTA");
    EXPECT_EQ(dos_host_path("LONGERNAME.TEXT"), "LONGERNA.TEX");
    EXPECT_EQ(dos_host_path("new.dat"), "NEW.DAT");
}

TEST(DosPath, SymbolsWithPathCharactersAreUnsafe) {
    for (const char* s : {"A/B", "..\\X", "C:", "AB\x01"}) EXPECT_TRUE(dos_name_unsafe(s)) << s;
    for (const char* s : {"IBM", "BRK-A", "$ACC1", "#TAG"}) EXPECT_FALSE(dos_name_unsafe(s)) << s;
}

TEST(DosFiles, TextStreamsWriteCrLfAndReadEitherLineEnd) {
    TempFolder folder;
    DosStream* out = dos_fopen("LOG.TXT", "w");
    ASSERT_NE(out, nullptr);
    dos_fputs("one\ntwo\n", out);
    dos_fclose(out);
    EXPECT_EQ(folder.read("LOG.TXT"), "one\r\ntwo\r\n");
    folder.write("MIXED.TXT", "a\nb\r\nc");
    DosStream* in = dos_fopen("mixed.txt", "r");
    char line[16];
    std::string all;
    while (dos_fgets(line, sizeof line, in)) all += line;
    dos_fclose(in);
    EXPECT_EQ(all, "a\nb\nc");
}

TEST(DosFiles, RewritingAFileReplacesItOnlyWhenClosed) {
    TempFolder folder;
    folder.write("LIST.LST", "old");
    DosStream* out = dos_fopen("LIST.LST", "wb");
    dos_fputs("new", out);
    EXPECT_EQ(folder.read("LIST.LST"), "old");
    dos_fclose(out);
    EXPECT_EQ(folder.read("LIST.LST"), "new");
}

TEST(DosFiles, AFailedWriteKeepsTheOldFileOfARewriteAndAnExistingFileOfAnUpdate) {
    TempFolder folder;
    folder.write("LIST.LST", "old");
    folder.write("DATA.DAT", "0123456789");
    DosStream* out = dos_fopen("LIST.LST", "wb");
    dos_fputs("ne", out);
    dos_fill_disk_after(1);
    dos_fputs("w list", out);
    dos_clear_faults();
    EXPECT_EQ(dos_fclose(out), 0) << "the failed write was the report";
    EXPECT_EQ(folder.read("LIST.LST"), "old");
    const int h = dos_open_file("DATA.DAT", dos_open::read_write | dos_open::create);
    dos_fail_call(1, dos_error::no_space);
    EXPECT_EQ(dos_write(h, "abc", 3), -1);
    EXPECT_EQ(dos_close(h), 0);
    EXPECT_EQ(folder.read("DATA.DAT"), "0123456789");
}

// A program that ends with files still open: a rewrite never finished leaves the old file and no copy, a file made
// by its open goes when a write to it failed and stays when none did.
TEST(DosFiles, AnEndWithFilesOpenLeavesTheOldFilesAndNoCopies) {
    TempFolder folder;
    folder.write("LIST.LST", "old");
    DosStream* rewrite = dos_fopen("LIST.LST", "wb");
    ASSERT_NE(rewrite, nullptr);
    dos_fputs("new", rewrite);
    const int spoilt = dos_open_file("SPOILT.DAT", dos_open::read_write | dos_open::create);
    ASSERT_GE(spoilt, 5);
    dos_fail_call(1, dos_error::no_space);
    EXPECT_EQ(dos_write(spoilt, "abc", 3), -1);
    const int made = dos_open_file("MADE.DAT", dos_open::read_write | dos_open::create);
    ASSERT_GE(made, 5);
    EXPECT_EQ(dos_write(made, "abc", 3), 3);
    pc_before_exit();
    EXPECT_EQ(folder.read("LIST.LST"), "old");
    EXPECT_FALSE(folder.exists(".LIST.LST.new"));
    EXPECT_FALSE(folder.exists("SPOILT.DAT"));
    EXPECT_EQ(folder.read("MADE.DAT"), "abc");
    // The end forgot them: closing them now changes nothing more.
    dos_fclose(rewrite);
    dos_close(spoilt);
    dos_close(made);
    EXPECT_EQ(folder.read("LIST.LST"), "old");
}

TEST(DosFiles, FaultsFailTheNthCallAndFillTheDisk) {
    TempFolder folder;
    dos_fail_call(1, dos_error::too_many_files);
    EXPECT_EQ(dos_open_file("A.DAT", dos_open::read_write | dos_open::create), -1);
    EXPECT_EQ(dos_errno, dos_error::too_many_files);
    const int h = dos_open_file("A.DAT", dos_open::read_write | dos_open::create);
    ASSERT_GE(h, 5);
    dos_fill_disk_after(3);
    EXPECT_EQ(dos_write(h, "abcdef", 6), 3);
    EXPECT_EQ(dos_errno, dos_error::no_space);
    dos_clear_faults();
    // The file was made by this open and a write to it failed: it is not left behind half written, and the close,
    // which went well, is no second report of the one failure.
    EXPECT_EQ(dos_close(h), 0);
    EXPECT_FALSE(folder.exists("A.DAT"));
    EXPECT_EQ(dos_delete("A.DAT"), dos_error::not_found);
    EXPECT_EQ(dos_delete("NODIR\\A.DAT"), dos_error::path_not_found);
}

TEST(DosFiles, AFullDiskStillTakesWritesOverBytesTheFileHas) {
    TempFolder folder;
    folder.write("DATA.DAT", "0123456789");
    const int h = dos_open_file("DATA.DAT", dos_open::read_write);
    ASSERT_GE(h, 5);
    dos_fill_disk_after(2);
    ASSERT_EQ(dos_seek(h, 4, 0), 4);
    EXPECT_EQ(dos_write(h, "abcd", 4), 4);  // bytes 4-7: no room needed
    ASSERT_EQ(dos_seek(h, 8, 0), 8);
    EXPECT_EQ(dos_write(h, "WXYZ", 4), 4);  // two over bytes 8-9, two of new room
    EXPECT_EQ(dos_write(h, "!", 1), 0);     // the disk is full
    EXPECT_EQ(dos_errno, dos_error::no_space);
    dos_clear_faults();
    dos_close(h);
    EXPECT_EQ(folder.read("DATA.DAT"), "0123abcdWXYZ");
}
