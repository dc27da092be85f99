/*
 * The engine runs with the report program's own hooks in place of the test fixture's. One test
 * follows an engine error to the box on the screen, and the other follows engine memory through
 * the program's byte count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/memory/memory.h"
#include "common/reports/reports.h"
#include "layouts.h"
#include "platform/dbase/dbase.h"
#include "platform/pc/keyboard.h"
#include "tests/support/harness.h"

namespace {

const DbHooks report_hooks{.error = db_error_hook, .alloc = db_alloc, .release = db_free};

TEST(DbaseHooks, EngineFailureShowsTheReportDatabaseErrorBox) {
    TempFolder folder;
    folder.write("KRNRPT.DBF", std::string(600, 'x'));
    TestMachine m;
    std::vector<std::string> rows;
    // The rows are read while the box waits for a key, then Enter is pushed to dismiss it. Three
    // rows in the end mean that the source ran once.
    pc_set_input_source([&](bool) {
        for (int r = 9; r <= 11; ++r) rows.push_back(m.row(r));
        pc_push_key(pc_key_from_name("Enter")->word);
        return true;
    });
    ASSERT_EQ(dbf_start(DbRoom{}, report_hooks), 0);
    EXPECT_LT(dbf_open("KRNRPT.DBF"), 0);
    dbf_end();
    // The source holds references to locals of this test, so it is removed before they go.
    pc_set_input_source(nullptr);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(6), "Error Number: 200");
    EXPECT_EQ(rows[1].substr(6), "File is not a Database:");
    EXPECT_EQ(rows[2].substr(6), "KRNRPT.DBF");
    EXPECT_EQ(db_error_code, 200);
}

TEST(DbaseHooks, EngineMemoryIsCountedAndGivenBack) {
    TempFolder folder;
    folder.write("T.DBF", hand_table({{"K", 'C', 3, 0}}, {"BBB", "AAA"}));
    TestMachine m;
    const int32_t before = mem_bytes_in_use();
    ASSERT_EQ(dbf_start(DbRoom{}, report_hooks), 0);
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    ASSERT_GE(ndx_create("K", "K", 0), 0);
    ASSERT_EQ(dbf_top(), 0);
    // Without this check, the final balance would also hold if the engine's memory were not
    // counted at all.
    EXPECT_GT(mem_bytes_in_use(), before);
    EXPECT_EQ(dbf_end(), 0);
    EXPECT_EQ(mem_bytes_in_use(), before);
}

}  // namespace
