#include "platform/dos/path.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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

// A folder that stands as given with a file in another case inside, and a missing file beside it.
TEST(DosPath, AFileInAnotherCaseIsFoundInAFolderThatStandsAsGiven) {
    TempFolder folder;
    folder.write("TICK/ibm.dta", "x");
    EXPECT_EQ(dos_host_path("TICK\\IBM.DTA"), "TICK/ibm.dta");
    EXPECT_EQ(dos_host_path("TICK\\ibm.dta"), "TICK/ibm.dta");
    EXPECT_EQ(dos_host_path("TICK\\NEWFILE.DTA"), "TICK/NEWFILE.DTA");
}

namespace {

// Gives the folder this modification time, as the clock gives a change.
void set_folder_time(const std::string& folder, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

timespec folder_time(const std::string& folder) {
    struct stat st {};
    EXPECT_EQ(stat(folder.c_str(), &st), 0);
    return st.st_mtim;
}

}  // namespace

TEST(DosPath, TheProgramsOwnDeletesAndRenamesAreSeenByTheNextLookUp) {
    TempFolder folder;
    folder.write("tick/old.dta", "x");
    folder.write("tick/from.dat", "x");
    // Look up once, so that the folder's names are known before the changes.
    ASSERT_EQ(dos_host_path("TICK\\OLD.DTA"), "tick/old.dta");
    ASSERT_EQ(dos_delete("TICK\\OLD.DTA"), 0);
    EXPECT_EQ(dos_host_path("TICK\\OLD.DTA"), "tick/OLD.DTA") << "a deleted name is gone";
    ASSERT_EQ(dos_replace_file("TICK\\FROM.DAT", "TICK\\TO.DAT"), 0);
    EXPECT_EQ(dos_host_path("TICK\\FROM.DAT"), "tick/FROM.DAT") << "a renamed name is gone";
    EXPECT_TRUE(dos_file_exists("tick\\to.dat"));
    const int handle = dos_create_file("tick\\new.dta");
    ASSERT_GE(handle, 5);
    ASSERT_EQ(dos_close(handle), 0);
    EXPECT_TRUE(folder.exists("tick/NEW.DTA"));
    EXPECT_TRUE(dos_file_exists("TICK\\new.dta"));
    // The same names once more, now with the folder long settled: the kept names agree with the folder.
    timespec long_ago = folder_time("tick");
    long_ago.tv_sec -= 60;
    set_folder_time("tick", long_ago);
    EXPECT_EQ(dos_host_path("TICK\\OLD.DTA"), "tick/OLD.DTA");
    EXPECT_EQ(dos_host_path("TICK\\to.dat"), "tick/TO.DAT");
    EXPECT_EQ(dos_host_path("tick\\New.Dta"), "tick/NEW.DTA");
}

TEST(DosPath, FilesThatAnotherProgramWritesMeanwhileAreFound) {
    TempFolder folder;
    folder.write("tick/ibm.dta", "x");
    timespec settled = folder_time("tick");
    settled.tv_sec -= 60;
    set_folder_time("tick", settled);
    ASSERT_EQ(dos_host_path("TICK\\IBM.DTA"), "tick/ibm.dta");
    ASSERT_EQ(dos_host_path("TICK\\MSFT.DTA"), "tick/MSFT.DTA");

    // Another program adds a file and removes one; the folder's time moves on.
    ASSERT_EQ(std::system("echo x > tick/msft.dta && rm tick/ibm.dta"), 0);
    timespec later = settled;
    later.tv_sec += 1;
    set_folder_time("tick", later);
    EXPECT_EQ(dos_host_path("TICK\\MSFT.DTA"), "tick/msft.dta");
    EXPECT_EQ(dos_host_path("TICK\\IBM.DTA"), "tick/IBM.DTA");

    // A change within the clock's resolution of the last one leaves the folder's time as it was: a name missing
    // from what was read is looked for again once that resolution has passed.
    const auto start = std::chrono::system_clock::now();
    timespec soon{};
    clock_gettime(CLOCK_REALTIME, &soon);
    soon.tv_nsec += 200'000'000;
    soon.tv_sec += soon.tv_nsec / 1'000'000'000;
    soon.tv_nsec %= 1'000'000'000;
    set_folder_time("tick", soon);
    ASSERT_EQ(dos_host_path("TICK\\AAPL.DTA"), "tick/AAPL.DTA");
    ASSERT_EQ(std::system("echo x > tick/aapl.dta"), 0);
    set_folder_time("tick", soon);
    std::this_thread::sleep_until(start + std::chrono::milliseconds(300));
    EXPECT_EQ(dos_host_path("TICK\\AAPL.DTA"), "tick/aapl.dta");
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

TEST(DosFiles, SeeksReadsAndWritesMeetAtTheSamePosition) {
    TempFolder folder;
    folder.write("DATA.DAT", "0123456789");
    const int h = dos_open_file("DATA.DAT", dos_open::read_write | dos_open::binary);
    ASSERT_GE(h, 5);
    char got[4] = {};
    ASSERT_EQ(dos_seek(h, 4, SEEK_SET), 4);
    ASSERT_EQ(dos_read(h, got, 3), 3);
    EXPECT_EQ(std::string(got, 3), "456");
    EXPECT_EQ(dos_seek(h, -2, SEEK_CUR), 5);
    EXPECT_EQ(dos_write(h, "X", 1), 1);
    EXPECT_EQ(dos_seek(h, -1, SEEK_END), 9);
    EXPECT_EQ(dos_read(h, got, 4), 1) << "only the last byte is left";
    EXPECT_EQ(got[0], '9');
    EXPECT_EQ(dos_read(h, got, 4), 0);
    EXPECT_EQ(dos_seek(h, 12, SEEK_SET), 12);
    EXPECT_EQ(dos_write(h, "E", 1), 1) << "a write past the end leaves a gap";
    EXPECT_EQ(dos_seek(h, -20, SEEK_CUR), -1);
    EXPECT_EQ(dos_errno, dos_error::invalid);
    EXPECT_EQ(dos_seek(h, 0, 7), -1);
    EXPECT_EQ(dos_seek(h, 0, SEEK_CUR), 13) << "a refused seek leaves the position";
    ASSERT_EQ(dos_close(h), 0);
    EXPECT_EQ(folder.read("DATA.DAT"), std::string("01234X6789\0\0E", 13));

    // A text stream that read ahead gives the unread bytes back before it writes.
    folder.write("TEXT.TXT", "one\r\ntwo\r\n");
    DosStream* s = dos_fopen("TEXT.TXT", "r+t");
    ASSERT_NE(s, nullptr);
    char line[16];
    ASSERT_NE(dos_fgets(line, sizeof line, s), nullptr);
    EXPECT_STREQ(line, "one\n");
    ASSERT_EQ(dos_fseek(s, 0, SEEK_CUR), 0);
    dos_fputs("TWO", s);
    dos_fclose(s);
    EXPECT_EQ(folder.read("TEXT.TXT"), "one\r\nTWO\r\n");
}

TEST(DosFiles, BlocksReadInAnyOrderAreTheFilesBytesAndShowTheProgramsOwnWrites) {
    TempFolder folder;
    std::string bytes(40000, 0);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
    folder.write("BIG.DAT", bytes);
    const int h = dos_open_file("BIG.DAT", dos_open::read_only | dos_open::binary);
    ASSERT_GE(h, 5);
    char got[20000];
    auto read_at = [&](int at, int count) {
        EXPECT_EQ(dos_seek(h, at, SEEK_SET), at);
        const int n = dos_read(h, got, count);
        return n < 0 ? std::string() : std::string(got, static_cast<size_t>(n));
    };
    // Newest block first, as the chart loader reads; then one across 16 KB, one larger than that, the end.
    for (int block = 78; block >= 0; --block) ASSERT_EQ(read_at(block * 512, 512), bytes.substr(block * 512, 512));
    EXPECT_EQ(read_at(16000, 512), bytes.substr(16000, 512));
    EXPECT_EQ(read_at(100, 20000), bytes.substr(100, 20000));
    EXPECT_EQ(read_at(39900, 512), bytes.substr(39900)) << "100 bytes are left";
    EXPECT_EQ(read_at(40000, 512), "");

    // A write through another handle is seen at once, also where this one has just read.
    EXPECT_EQ(read_at(0, 512), bytes.substr(0, 512));
    EXPECT_EQ(read_at(96, 8), bytes.substr(96, 8));
    const int w = dos_open_file("BIG.DAT", dos_open::read_write | dos_open::binary);
    ASSERT_GE(w, 5);
    ASSERT_EQ(dos_seek(w, 100, SEEK_SET), 100);
    ASSERT_EQ(dos_write(w, "ZZZ", 3), 3);
    EXPECT_EQ(read_at(99, 5), bytes.substr(99, 1) + "ZZZ" + bytes.substr(103, 1));
    ASSERT_EQ(dos_truncate(w, 50), 0);
    EXPECT_EQ(read_at(40, 20), bytes.substr(40, 10));
    dos_close(w);
    dos_close(h);
}
