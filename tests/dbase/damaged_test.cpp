/*
 * Damaged tables and indexes are written to a temporary folder and opened through the engine,
 * which must refuse them with a set code. Tables are refused at opening. Many damaged indexes
 * still open, because the fault shows up when a walk reaches the bad page or record. Those cases
 * therefore go on to walk from the top and usually from the bottom too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts.h"
#include "platform/dbase/dbase.h"
#include "tests/support/harness.h"

namespace {

// Each record is a deletion flag and five characters, and the damaged tables and indexes below
// build on these five records.
Bytes good_table() {
    return hand_table({{"OWNER", 'C', 5, 0}}, {"BA", "ABD", "C", "ABC", "B"});
}

TEST(DbaseDamage, TableThatIsNoTableOrIsCutShortIsRefusedWithItsCode) {
    Bytes cut = good_table();
    cut.resize(cut.size() - 8);  // the last record is not all there
    Bytes foreign = good_table();
    foreign[0] = 0x30;
    Bytes wrong_length = good_table();
    wrong_length[10] = 9;  // the fields make 6 bytes with the flag
    const Bytes whole = good_table();
    const Bytes header_only(whole.begin(), whole.begin() + 20);
    Bytes no_fields = hand_table({{"OWNER", 'C', 5, 0}}, {});
    // The field list starts at byte 32, and 0x0D ends it, so here it ends before the first field.
    no_fields[32] = 0x0D;
    const struct {
        const char* name;
        Bytes bytes;
        int code;
    } cases[] = {{"cut", cut, dbf_error::reading},
                 {"foreign", foreign, dbf_error::not_a_database},
                 {"header only", header_only, dbf_error::not_a_database},
                 {"record length", wrong_length, dbf_error::not_a_database},
                 {"no fields", no_fields, dbf_error::not_a_database},
                 {"text", Bytes(600, 'x'), dbf_error::not_a_database}};
    // A new folder and engine for each case keep the error list to that case's single code. The
    // engine is declared last, so it is torn down while the folder still exists.
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("T.DBF", c.bytes);
        EngineFixture engine;
        EXPECT_LT(dbf_open("T.DBF"), 0) << c.name;
        EXPECT_EQ(EngineFixture::errors(), std::vector<int>{c.code}) << c.name;
        EXPECT_EQ(dbf_last_error(), c.code) << c.name;
    }
    TempFolder folder;
    EngineFixture engine;
    EXPECT_LT(dbf_open("MISSING.DBF"), 0);
    EXPECT_EQ(EngineFixture::errors(), std::vector<int>{dbf_error::opening});
}

// Each damaged index opens or walks to a refusal, never to a crash or an endless walk.
TEST(DbaseDamage, DamagedIndexGivesItsCodeAndNoHang) {
    const auto index = [](uint32_t root, const std::vector<std::pair<uint32_t, std::vector<HandEntry>>>& pages) {
        return hand_index(root, 5, 0, "OWNER", pages);
    };
    // An entry is a child page, a record number and a key. Leaves have child page 0, inner entries
    // have record 0, and an inner page closes with a pointer that has no key.
    const std::vector<HandEntry> leaf = {{0, 4, "ABC  "}, {0, 2, "ABD  "}};
    // Twenty pointers lead to one leaf. The way to the bottom passes that leaf once and looks
    // sound, but a walk from the top meets it again and must be refused.
    std::vector<HandEntry> shared_leaf(19, HandEntry{2, 0, "ABD  "});
    shared_leaf.push_back({2, 0, ""});
    Bytes bad_key_length = index(1, {{1, leaf}});
    bad_key_length[12] = 0;
    Bytes bad_count = index(1, {{1, leaf}});
    // Page 1 starts at byte 512 with its key count, and 200 entries of this size cannot fit in a
    // page.
    bad_count[512] = 200;
    Bytes cut = index(2, {{1, leaf}, {2, {{1, 0, "ABD  "}, {3, 0, ""}}}, {3, leaf}});
    cut.resize(3 * 512);
    const struct {
        const char* name;
        Bytes bytes;
        bool opens;
        int code;
        bool bottom_fails = true;  // a walk from the top fails in every case
    } cases[] = {
        {"key length", bad_key_length, false, dbf_error::not_an_index},
        {"header cut", Bytes(100, 0), false, dbf_error::not_an_index},
        {"root outside", index(9, {{1, leaf}}), true, dbf_error::not_an_index},
        {"count too large", bad_count, true, dbf_error::not_an_index},
        {"page cut off", cut, true, dbf_error::not_an_index},
        {"root points at itself", index(1, {{1, {{1, 0, "C    "}, {1, 0, ""}}}}), true, dbf_error::not_an_index},
        {"loop below the root", index(1, {{1, {{2, 0, "C    "}, {2, 0, ""}}}, {2, {{1, 0, "C    "}, {1, 0, ""}}}}),
         true, dbf_error::not_an_index},
        {"leaf under every pointer of the root", index(1, {{1, shared_leaf}, {2, leaf}}), true, dbf_error::not_an_index,
         false},
        {"record not in the table", index(1, {{1, {{0, 4, "ABC  "}, {0, 99, "ABD  "}}}}), true,
         dbf_error::index_record_missing},
        {"record zero", index(1, {{1, {{0, 0, "ABC  "}}}}), true, dbf_error::index_record_missing},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("T.DBF", good_table());
        folder.write("O.NDX", c.bytes);
        EngineFixture engine;
        ASSERT_EQ(dbf_open("T.DBF"), 0);
        const int opened = ndx_open("O");
        EXPECT_EQ(opened >= 0, c.opens) << c.name;
        if (opened >= 0) {
            int result = dbf_top();
            // Reaching the end gives a positive result, which also stops the loop but fails the
            // check below. The limit of 20 keeps a looping index from hanging the test.
            for (int i = 0; i < 20 && result == 0; ++i) result = dbf_skip(1);
            EXPECT_LT(result, 0) << c.name;
            if (c.bottom_fails) {
                EXPECT_LT(dbf_bottom(), 0) << c.name;
            }
        }
        ASSERT_FALSE(EngineFixture::errors().empty()) << c.name;
        // The first error is compared because the walk from the bottom may add another.
        EXPECT_EQ(EngineFixture::errors().front(), c.code) << c.name;
    }
}

}  // namespace
