/*
 * Checks the lookup of a list's two files in a temporary folder, and the separator row drawn
 * across a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/reports/reports.h"
#include "tests/support/harness.h"

namespace {

TEST(ListCheck, BothFilesOfTheListMustExist) {
    TempFolder folder;
    folder.write("PFT/ACCLIST.DAT", "");
    char name[40] = "ACCLIST";
    // With only the .DAT file present the name stays as it was; success writes the folder in front
    // of it.
    EXPECT_EQ(file_check_list("PFT\\", name, sizeof name), -1);
    EXPECT_STREQ(name, "ACCLIST");
    folder.write("PFT/ACCLIST.IDX", "");
    EXPECT_EQ(file_check_list("PFT\\", name, sizeof name), 0);
    EXPECT_STREQ(name, "PFT\\ACCLIST");
}

TEST(Separator, JoinsBothSidesOfTheFrame) {
    TestMachine m;
    scr_draw_separator(3, 0, 79, 7, 0);
    EXPECT_EQ(static_cast<uint8_t>(m.cell(3, 0)), 195);
    for (int c = 1; c < 79; ++c) EXPECT_EQ(static_cast<uint8_t>(m.cell(3, c)), 196) << c;
    EXPECT_EQ(static_cast<uint8_t>(m.cell(3, 79)), 180);
}

}  // namespace
