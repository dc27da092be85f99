// Files found by the directory search: plain files of any attribute, never folders, and their sizes.
#include "common/files/find.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/device/device.h"
#include "common/device/transfer_area.h"
#include "common/records/uint24.h"
#include "tests/support/harness.h"

TEST(FindFile, FindsPlainFilesButNotFolders) {
    TestMachine machine;
    TempFolder folder;
    folder.write("DATA/LOCKED.DAT", std::string(1234, 'x'));
    // Takes away write permission, so the lookups below also cover a file that is read-only.
    chmod((folder.path() + "/DATA/LOCKED.DAT").c_str(), 0444);
    std::filesystem::create_directory(folder.path() + "/DATA/SUB");
    EXPECT_EQ(file_exists("DATA\\LOCKED.DAT"), 1);
    // The stored name is in capitals, so a lower-case path must still match on a host that tells
    // case apart.
    EXPECT_EQ(file_exists("data\\locked.dat"), 1);
    EXPECT_EQ(file_exists("DATA\\SUB"), 0);
    EXPECT_EQ(file_exists("DATA\\NONE.DAT"), 0);
    int32_t size = -5;
    EXPECT_EQ(file_size("DATA\\LOCKED.DAT", &size), 0);
    EXPECT_EQ(size, 1234);
    // The odd start value shows whether the output was written: a failed lookup must leave -5
    // standing.
    size = -5;
    EXPECT_NE(file_size("DATA\\NONE.DAT", &size), 0);
    EXPECT_EQ(size, -5);
}

TEST(FindFile, TheTransferAreaIsPutBack) {
    TestMachine machine;
    TempFolder folder;
    uint8_t area[64] = {};
    const int segment = sys_far_segment(area);
    ASSERT_EQ(sys_set_dta(segment, 4), 0);
    file_exists("NONE.DAT");
    folder.write("A.DAT", "abc");
    file_exists("A.DAT");
    int s = 0, o = 0;
    ASSERT_EQ(sys_get_dta(&s, &o), 0);
    EXPECT_EQ(s, segment);
    EXPECT_EQ(o, 4);
    // A.DAT holds three bytes, and a DOS find record keeps the file size from offset 26. A search
    // through this area, which starts at offset 4, would therefore have left a 3 in this byte.
    EXPECT_EQ(area[4 + 26], 0) << "the searches filled their own records";
}

TEST(FindFile, APrinterPortOutsideTheThreeIsNotTouched) {
    TestMachine machine;
    EXPECT_EQ(prn_init_status(3), -1);
    EXPECT_EQ(prn_init_status(-1), -1);
    EXPECT_GE(prn_init_status(0), 0);
}

TEST(ThreeByteCounts, AreLittleEndian) {
    uint8_t b[4] = {};
    rec_put_uint24(b, 1, 0x123456);
    EXPECT_EQ(b[1], 0x56);
    EXPECT_EQ(b[2], 0x34);
    EXPECT_EQ(b[3], 0x12);
    EXPECT_EQ(rec_get_uint24(b, 1), 0x123456);
    const uint8_t top[3] = {0xFF, 0xFF, 0xFF};
    // Three bytes of 0xFF must give 2^24 - 1, so the value is read without a sign.
    EXPECT_EQ(rec_get_uint24(top, 0), 16777215);
}
