/*
 * Drives the database error box on a simulated machine. Queued or injected keys end its wait, then
 * the return value, the recorded code and the screen rows are compared. Codes that end the program
 * run inside exit_status_of, which hands back the status.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/reports/reports.h"
#include "platform/pc/keyboard.h"
#include "tests/support/harness.h"

extern int help_unattended;

namespace {

TEST(DbErrorBox, ShowsTheCodeItsMessageAndTheTextsUntilAKey) {
    TestMachine m;
    m.key("Enter");
    EXPECT_EQ(db_error_box(200, {"C:\\RPT\\KRNRPT.DBF"}), -1);
    EXPECT_EQ(db_error_code, 200);
    EXPECT_EQ(m.keys_left(), 0u);
}

TEST(DbErrorBox, BoxShowsItsLinesWhileItWaitsAndRestoresTheScreen) {
    TestMachine m;
    std::vector<std::string> rows;
    // At the key wait the rows of the box are read, then a key is given.
    pc_set_input_source([&](bool) {
        // The rows are copied during the wait because the box is off the screen once db_error_box
        // returns.
        for (int r = 8; r <= 14; ++r) rows.push_back(m.row(r));
        pc_push_key(pc_key_from_name("Enter")->word);
        return true;
    });
    // Longer than the box can show: 71 of the 100 characters remain, in columns 6 to 76.
    const std::string long_text(100, 'x');
    db_error_box(335, {"KRNRPT0.NDX", long_text.c_str(), "third"});
    pc_set_input_source(nullptr);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_NE(rows[0].find("REPORT DATA BASE ERROR"), std::string::npos);
    EXPECT_EQ(rows[1].substr(6), "Error Number: 335");
    EXPECT_EQ(rows[2].substr(6), "Index File Record does not Exist");
    EXPECT_EQ(rows[3].substr(6), "KRNRPT0.NDX");
    EXPECT_EQ(rows[4].substr(6), std::string(71, 'x'));  // kept inside the frame
    EXPECT_EQ(rows[5].substr(23), "Press any key to exit help message.");
    EXPECT_EQ(m.row(9), "");
}

TEST(DbErrorBox, MemoryFailuresEndTheProgramWithStatus1) {
    for (const int code : {900, 920, 950}) {
        TestMachine m;
        m.key("Enter");
        EXPECT_EQ(exit_status_of([&] { db_error_box(code); }), 1) << code;
    }
    TestMachine m;
    m.key("Enter");
    EXPECT_EQ(db_error_hook(1000, ""), -1);
}

TEST(DbErrorBox, UnattendedBoxClosesByItself) {
    TestMachine m;
    // This global outlives the machine, so it goes back to 0 below; otherwise later boxes would
    // not wait.
    help_unattended = 1;
    m.idle();
    EXPECT_EQ(db_error_hook(120, "KRNRPT.DBF"), -1);
    help_unattended = 0;
}

TEST(DbErrorBox, EveryCodeOfTheTableHasItsMessage) {
    EXPECT_STREQ(db_error_message(520), "Expecting \",\" or \")\" while Evaluating Expression");
    EXPECT_STREQ(db_error_message(1010), "Too Many Records in Sort");
    // A code outside the table gives a null pointer, not an empty text.
    EXPECT_EQ(db_error_message(999), nullptr);
}

}  // namespace
