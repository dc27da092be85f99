/*
 * Index files are checked from both sides. Indexes made by the engine are walked by it and then,
 * once closed, listed by a separate reader. Indexes laid out by hand are walked and searched by
 * the engine. Both directions of the walk and the record number after each seek are compared with
 * orders worked out from the data. A seek gives 0 for a match, 1 when the key found begins with
 * the text, 2 when it stops at the next higher key, 3 past the end, and a negative number on
 * failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "layouts.h"
#include "platform/dbase/dbase.h"
#include "platform/dos/files.h"
#include "reader.h"
#include "tests/support/harness.h"

namespace {

// The specification is cleared first, and decimals may be left out for fields that have none.
DbFieldSpec field(const char* name, char type, int width, int decimals = 0) {
    DbFieldSpec f{};
    std::strncpy(f.name, name, sizeof f.name);
    f.type = type;
    f.width = static_cast<int16_t>(width);
    f.decimals = static_cast<int16_t>(decimals);
    return f;
}

// The record numbers in the current order, from the top.
std::vector<int> order_from_top() {
    std::vector<int> records;
    // A nonzero result ends the list as well as the end of the file does, so a failure halfway
    // shows up as a list that is too short.
    for (int r = dbf_top(); r == 0 && !dbf_eof(); r = dbf_skip(1)) records.push_back(dbf_recno());
    return records;
}

// It mirrors the walk from the top and stops once a step back passes the first record.
std::vector<int> order_from_bottom() {
    std::vector<int> records;
    for (int r = dbf_bottom(); r == 0 && !dbf_bof(); r = dbf_skip(-1)) records.push_back(dbf_recno());
    return records;
}

// A transaction table of n rows whose account and key texts come in a scrambled order.
std::vector<std::string> fill_transactions(int n) {
    DbFieldSpec fields[] = {field("TRX_ACCT", 'C', 5), field("TRANS", 'C', 5), field("QTY", 'N', 5),
                            field("SELL", 'C', 1)};
    EXPECT_EQ(dbf_create("KRNPFTX.DBF", fields), 0);
    const DbFieldRef account = dbf_field_ref("TRX_ACCT"), trans = dbf_field_ref("TRANS"), qty = dbf_field_ref("QTY"),
                     sell = dbf_field_ref("SELL");
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) {
        // 37 shares no factor with the 700 rows used here, so each number from 0 to 699 comes up
        // once and the joined keys are unique. Row 1 gives 37: account AC002, since 37 % 7 is 2,
        // text 0037 and quantity 481 % 50 - 20 = 11.
        const int scrambled = (i * 37) % n;
        char a[8], t[8];
        std::snprintf(a, sizeof a, "AC%03d", scrambled % 7);
        // The trailing blank fills the field to its five characters, so the returned key equals
        // the stored one byte for byte.
        std::snprintf(t, sizeof t, "%04d ", scrambled);
        dbf_append_blank();
        dbf_replace_text(account, a);
        dbf_replace_text(trans, t);
        dbf_replace_int(qty, (scrambled * 13) % 50 - 20);
        dbf_replace_char(sell, scrambled % 3 ? ' ' : 'X');
        dbf_write();
        keys.push_back(std::string(a) + t);
    }
    return keys;
}

TEST(DbaseIndex, JoinedFieldIndexOfSeveralLevelsIsReadByTheIndependentReader) {
    TempFolder folder;
    EngineFixture engine;
    const int n = 700;  // 25 keys a page: 28 leaves under two inner levels
    const std::vector<std::string> keys = fill_transactions(n);
    ASSERT_GE(ndx_create("KRNPFTX", "TRX_ACCT+TRANS", 0), 0);

    std::vector<std::pair<std::string, int>> expected;
    // Rows are counted from 0 but records from 1. Sorting the pairs by key then gives the record
    // order that the index must produce.
    for (int i = 0; i < n; ++i) expected.emplace_back(keys[static_cast<size_t>(i)], i + 1);
    std::sort(expected.begin(), expected.end());
    std::string listing;
    std::vector<int> records;
    for (const auto& [key, record] : expected) {
        listing += key + "=" + std::to_string(record) + "\n";
        records.push_back(record);
    }
    EXPECT_EQ(order_from_top(), records);
    std::vector<int> backwards(records.rbegin(), records.rend());
    EXPECT_EQ(order_from_bottom(), backwards);

    // A seek reads one page a level (a seek and a read each), then the record.
    const long calls = dos_file_calls();
    // The key sits in the middle of the order, so the seek has to go down through the levels. The
    // limit is three levels of two calls, plus two for the record: eight in all.
    EXPECT_EQ(dbf_seek(expected[400].first), 0);
    EXPECT_EQ(dbf_recno(), expected[400].second);
    EXPECT_LE(dos_file_calls() - calls, 3 * 2 + 2);
    // The index is closed before its file is read directly, so that what is compared is the
    // finished file.
    EXPECT_EQ(dbf_close_all(), 0);

    const std::string header = folder.read("KRNPFTX.NDX").substr(0, 512);
    EXPECT_EQ(header[12], 10);  // key length
    EXPECT_EQ(header[14], 25);  // keys a page: 508 / 20
    EXPECT_EQ(header[18], 20);  // entry: 4 + 4 + 10, to a multiple of 4
    // The length is given because the text includes its closing zero byte, which a plain string
    // literal would drop.
    EXPECT_EQ(header.substr(24, 15), std::string("TRX_ACCT+TRANS\0", 15));
    EXPECT_EQ(perl_index("KRNPFTX.NDX"), listing);
}

TEST(DbaseIndex, NumericAndDateKeysAreDoublesThatTheIndependentReaderReads) {
    TempFolder folder;
    EngineFixture engine;
    DbFieldSpec fields[] = {field("QTY", 'N', 6, 1), field("TDATE", 'D', 8)};
    ASSERT_EQ(dbf_create("T.DBF", fields), 0);
    const DbFieldRef qty = dbf_field_ref("QTY"), date = dbf_field_ref("TDATE");
    const struct {
        double qty;
        const char* date;
    } rows[] = {{12.5, "19921231"}, {-3, "19800101"}, {100, "20000229"}, {0.5, "19930104"}};
    for (const auto& r : rows) {
        dbf_append_blank();
        dbf_replace_double(qty, r.qty);
        dbf_replace_text(date, r.date);
    }
    ASSERT_GE(ndx_create("QTY.NDX", "QTY", 0), 0);
    ASSERT_GE(ndx_create("TDATE.NDX", "TDATE", 0), 0);
    // The index created last is the one in force. By date the order is 2, 1, 4, 3, while by
    // quantity it would be 2, 4, 1, 3.
    EXPECT_EQ(order_from_top(), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_EQ(dbf_seek("19930104"), 0);
    EXPECT_EQ(dbf_recno(), 4);
    // No row has this date. It falls between 2448988 and 2448992, so the seek stops at the later
    // one, record 4.
    EXPECT_EQ(dbf_seek("01/01/93"), 2);
    EXPECT_EQ(dbf_recno(), 4);
    dbf_close_all();
    // Julian day numbers: 1980-01-01 is 2444240, 1992-12-31 2448988, 1993-01-04 2448992, 2000-02-29 2451604.
    EXPECT_EQ(perl_index("QTY.NDX"), "-3=2\n0.5=4\n12.5=1\n100=3\n");
    EXPECT_EQ(perl_index("TDATE.NDX"), "2444240=2\n2448988=1\n2448992=4\n2451604=3\n");
}

TEST(DbaseIndex, UniqueIndexKeepsTheFirstRecordOfEachKey) {
    TempFolder folder;
    folder.write("T.DBF",
                 hand_table({{"OWNER", 'C', 4, 0}, {"N", 'C', 1, 0}}, {"IBM a", "DEC b", "IBM c", "AAPLd", "DEC e"}));
    EngineFixture engine;
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    // The last argument asks for unique keys, and the field name is accepted in lower case.
    // Records 3 and 5 repeat IBM and DEC, so they are left out of the index but stay in the table.
    ASSERT_GE(ndx_create("U.NDX", "owner", 1), 0);
    EXPECT_EQ(order_from_top(), (std::vector<int>{4, 2, 1}));
    dbf_close_all();
    EXPECT_EQ(perl_index("U.NDX"), "AAPL=4\nDEC =2\nIBM =1\n");
}

TEST(DbaseIndex, EmptyTableGivesAnEmptyIndex) {
    TempFolder folder;
    folder.write("T.DBF", hand_table({{"K", 'C', 3, 0}}, {}));
    EngineFixture engine;
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    ASSERT_GE(ndx_create("K.NDX", "K", 0), 0);
    // An empty index counts as being at the end, not as a failure, so no error is reported.
    EXPECT_EQ(dbf_top(), 3);
    EXPECT_EQ(dbf_seek("A"), 3);
    dbf_close_all();
    EXPECT_EQ(perl_index("K.NDX"), "");
    EXPECT_TRUE(EngineFixture::errors().empty());
}

TEST(DbaseIndex, OpenIndexFollowsAppendsAndReplacements) {
    TempFolder folder;
    folder.write("T.DBF", hand_table({{"K", 'C', 3, 0}}, {"BBB", "DDD"}));
    EngineFixture engine;
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    ASSERT_GE(ndx_create("K.NDX", "K", 0), 0);
    const DbFieldRef k = dbf_field_ref("K");
    dbf_append_blank();
    dbf_replace_text(k, "AAA");
    dbf_write();
    EXPECT_EQ(order_from_top(), (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(dbf_go(2), 0);
    // No dbf_write follows: the seek has to see the change all the same. The old key DDD must
    // leave the index, or record 2 would turn up twice.
    dbf_replace_text(k, "000");
    EXPECT_EQ(dbf_seek("BBB"), 0);
    EXPECT_EQ(dbf_recno(), 1);
    EXPECT_EQ(order_from_top(), (std::vector<int>{2, 3, 1}));
    dbf_close_all();
    EXPECT_EQ(perl_index("K.NDX"), "000=2\nAAA=3\nBBB=1\n");
}

// Two leaves under a root, keys of five characters, the records in another order than the keys.
Bytes two_level_index() {
    // The key beside a pointer is the highest key in the page below it. B therefore leads to the
    // first leaf, while anything higher, such as BA, follows the closing pointer to the second.
    return hand_index(3, 5, 0, "OWNER",
                      {{1, {{0, 4, "ABC  "}, {0, 2, "ABD  "}, {0, 5, "B    "}}},
                       {2, {{0, 1, "BA   "}, {0, 3, "C    "}}},
                       {3, {{1, 0, "B    "}, {2, 0, ""}}}});
}

Bytes five_owner_table() {
    return hand_table({{"OWNER", 'C', 5, 0}}, {"BA", "ABD", "C", "ABC", "B"});
}

TEST(DbaseIndex, HandLaidIndexIsWalkedAndSearchedAsItLiesOnDisk) {
    TempFolder folder;
    folder.write("T.DBF", five_owner_table());
    folder.write("O.NDX", two_level_index());
    EngineFixture engine;
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    ASSERT_GE(ndx_open("O"), 0);
    EXPECT_EQ(ndx_expression(0), "OWNER");
    EXPECT_EQ(order_from_top(), (std::vector<int>{4, 2, 5, 1, 3}));
    EXPECT_EQ(order_from_bottom(), (std::vector<int>{3, 1, 5, 2, 4}));

    // Short keys are filled with blanks, so ABC matches in full, while AB only begins the entry
    // found. ABE lies after the last AB key and stops at B, record 5. D is beyond them all and
    // leaves the record number at 6, one past the five records. It has to stay last, because the
    // end-of-file check after the loop relies on it.
    const struct {
        const char* key;
        int result, record;
    } cases[] = {{"ABC  ", 0, 4}, {"ABC", 0, 4}, {"AB", 1, 4}, {"AA", 2, 4}, {"ABE", 2, 5},
                 {"B", 0, 5},     {"BA", 0, 1},  {"BB", 2, 3}, {"C", 0, 3},  {"D", 3, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(dbf_seek(c.key), c.result) << c.key;
        EXPECT_EQ(dbf_recno(), c.record) << c.key;
    }
    EXPECT_TRUE(dbf_eof());
    EXPECT_EQ(dbf_seek("ABD"), 0);
    EXPECT_EQ(dbf_skip(1), 0);
    EXPECT_EQ(dbf_recno(), 5);
    EXPECT_EQ(dbf_skip(1), 0);
    EXPECT_EQ(dbf_recno(), 1);  // across into the second leaf
    EXPECT_EQ(dbf_skip(-1), 0);
    EXPECT_EQ(dbf_recno(), 5);

    // After a jump by record number the order goes on from that record.
    ASSERT_EQ(dbf_go(2), 0);
    EXPECT_EQ(dbf_skip(1), 0);
    EXPECT_EQ(dbf_recno(), 5);
    // Selecting -1 sets the index aside, and the walk follows the record numbers.
    ASSERT_EQ(ndx_select(-1), 0);
    EXPECT_EQ(order_from_top(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(EngineFixture::errors().empty());
}

TEST(DbaseIndex, HandLaidNumericIndexOfThreeLevels) {
    TempFolder folder;
    std::vector<std::string> rows;
    for (int i = 1; i <= 8; ++i) rows.push_back(std::to_string(10 * (9 - i)));  // 80, 70, ... 10
    folder.write("T.DBF", hand_table({{"V", 'N', 2, 0}}, rows));
    // Record i holds 10 * (9 - i), so a value v belongs to record 9 - v / 10: 20 is in record 7.
    const auto leaf = [](int a, int b) {
        return std::vector<HandEntry>{{0, static_cast<uint32_t>(9 - a / 10), double_key(a)},
                                      {0, static_cast<uint32_t>(9 - b / 10), double_key(b)}};
    };
    // Leaves 1-4, inner pages 5 and 6, root 7.
    // An expression this engine does not evaluate: the index is read as it lies.
    folder.write("V.NDX", hand_index(7, 8, 1, "ROUND(V,0)",
                                     {{1, leaf(10, 20)},
                                      {2, leaf(30, 40)},
                                      {3, leaf(50, 60)},
                                      {4, leaf(70, 80)},
                                      {5, {{1, 0, double_key(20)}, {2, 0, ""}}},
                                      {6, {{3, 0, double_key(60)}, {4, 0, ""}}},
                                      {7, {{5, 0, double_key(40)}, {6, 0, ""}}}}));
    EngineFixture engine;
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    ASSERT_GE(ndx_open("V.NDX"), 0);
    EXPECT_EQ(order_from_top(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(order_from_bottom(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(dbf_seek("50"), 0);
    EXPECT_EQ(dbf_recno(), 4);
    // 41 is above 40, the highest key under page 5, so the search goes through page 6 and stops at
    // 50, record 4.
    EXPECT_EQ(dbf_seek("41"), 2);
    EXPECT_EQ(dbf_recno(), 4);
    EXPECT_EQ(dbf_seek("81"), 3);
    // 40 is the last key under the first inner page, so the next step has to climb to the root and
    // come down through page 6. The two steps back then cross the same border to 30, record 6.
    ASSERT_EQ(dbf_go(5), 0);  // the value 40
    EXPECT_EQ(dbf_skip(1), 0);
    EXPECT_EQ(dbf_recno(), 4);
    EXPECT_EQ(dbf_skip(-2), 0);
    EXPECT_EQ(dbf_recno(), 6);
    EXPECT_TRUE(EngineFixture::errors().empty());
}

TEST(DbaseIndex, SeekWithoutAnIndexIsRefused) {
    TempFolder folder;
    folder.write("T.DBF", five_owner_table());
    EngineFixture engine;
    ASSERT_EQ(dbf_open("T.DBF"), 0);
    // The result is negative here, unlike a key that is not found, which gives a positive one and
    // no error.
    EXPECT_LT(dbf_seek("B"), 0);
    EXPECT_EQ(EngineFixture::errors(), std::vector<int>{dbf_error::no_index});
}

}  // namespace
