/*
 * Stores and reads a record through a list layout, and checks the offsets of the layout tables.
 * Fields are numbered from 1, and field k takes the bytes from offsets[k] up to offsets[k + 1].
 * The first test gives the fields different letters, so that a byte in the data file tells which
 * field wrote it; the second looks at the tables alone.
 */
#include "data/lists/list_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/keyed/isam.h"
#include "tests/support/harness.h"

namespace {

// Fills each field to its width with a letter of its own, the way callers pad their buffers before a store.
void fill(const ListLayout& layout, ListFields& fields) {
    for (int k = 1; k <= layout.fields; ++k) {
        const int width = layout.offsets[k + 1] - layout.offsets[k];
        // Field 1 gets B, field 2 gets C and so on. The NUL set below needs one byte in the buffer
        // beyond the field's width.
        std::memset(fields[k], 'A' + k, width);
        fields[k][width] = 0;
    }
}

}  // namespace

TEST(ListRecords, TheTickerListHoldsSeventeenFieldsAtTheirOffsets) {
    TestMachine machine;
    TempFolder folder;
    char name[60] = "TICLIST";
    ASSERT_EQ(isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, 128), 0);
    ListFields stored(ticker_list);
    fill(ticker_list, stored);
    char key[60] = "IBM";
    EXPECT_EQ(list_execute(0, ticker_list, 'S', key, stored), 1);
    const std::string record = folder.read("TICLIST.DAT").substr(0, 128);
    EXPECT_EQ(record.substr(0, 8), std::string(8, 'B'));
    EXPECT_EQ(record.substr(8, 35), std::string(35, 'C'));
    // L is A + 11, so bytes 64 to 66 belong to field 11.
    EXPECT_EQ(record.substr(64, 3), std::string(3, 'L'));
    EXPECT_EQ(record.substr(91, 1), "Q");
    EXPECT_EQ(record.substr(92, 35), std::string(35, 'R'));
    EXPECT_EQ(record[127], 0) << "the byte after the last field";

    ListFields read(ticker_list);
    // Field 17 lies beyond the limit of 16 given to the read, so the z bytes show whether it was
    // touched.
    std::memset(read[17], 'z', 35);
    EXPECT_EQ(list_execute(0, ticker_list, 'G', key, read, 16), 1);
    EXPECT_STREQ(read[2], std::string(35, 'C').c_str());
    EXPECT_STREQ(read[16], "Q");
    EXPECT_EQ(std::string(read[17], 35), std::string(35, 'z')) << "field 17 is not read";
    isam_execute(0, 0, 'C', name, 0, nullptr, nullptr, nullptr, 128);
}

TEST(ListRecords, ListLayoutsEndWhereTheirRecordsEnd) {
    const struct {
        const ListLayout& layout;
        int widths_sum;
    } cases[] = {
        {ticker_list, 127}, {group_list, 511}, {account_list, 127}, {option_position_list, 63}, {portfolio_list, 108}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.layout.offsets[1], 0);
        EXPECT_EQ(c.layout.offsets[c.layout.fields + 1], c.widths_sum);
        // A record may be longer than its fields: the ticker list's end at 127 in records of 128.
        EXPECT_LE(c.widths_sum, c.layout.record_length);
    }
    EXPECT_EQ(group_list.offsets[7], 90);
    EXPECT_EQ(group_list.offsets[8] - group_list.offsets[7], 400) << "50 members of 8 characters";
    EXPECT_EQ(account_list.offsets[4], 55);
    EXPECT_EQ(option_position_list.offsets[5], 18);
    EXPECT_EQ(option_position_list.key_tree, 1);
}
