/*
 * Checks how relative-strength symbols and group members are read from price files written into a
 * temporary folder. The symbol may name a ticker or a group, and a failed read returns -1.
 */
#include "charts/series/symbol_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "price_file_fixture.h"

using namespace price_fixture;

// Kind 0 reads both symbols, 1 the index and 2 the group; a symbol not asked for, or not found,
// leaves its buffer at "-". HAL has no index symbol in its header and gets SPX.
TEST(IndexGroupSymbols, ReadFromTheHeaderOfATickerOrAGroup) {
    DataFolder data;
    data.folder.write("TICK/IBM.DTA", ticker_file(5, "NYA", "TECH"));
    data.folder.write("TICK/HAL.DTA", ticker_file(5, "", "OIL"));
    const char* none[] = {nullptr};
    data.folder.write("GROUP/TECH.IDD", group_file(none, 0, "INDU", "ALL"));
    const struct {
        int kind;
        const char* symbol;
        const char *index, *group;
    } cases[] = {
        {0, "IBM", "NYA", "TECH"}, {1, "IBM", "NYA", "-"},     {2, "IBM", "-", "TECH"},
        {0, "HAL", "SPX", "OIL"},  {0, "TECH", "INDU", "ALL"}, {0, "NONE", "-", "-"},
    };
    for (const auto& c : cases) {
        char index[9] = "-", group[9] = "-";
        // The expected result hangs on the first letter, so a new case that should succeed must
        // not start with N.
        EXPECT_EQ(tick_read_index_group_symbols(c.kind, c.symbol, index, group), c.symbol[0] == 'N' ? -1 : 0)
            << c.symbol;
        EXPECT_STREQ(index, c.index) << c.symbol << " kind " << c.kind;
        EXPECT_STREQ(group, c.group) << c.symbol << " kind " << c.kind;
    }
}

TEST(GroupMembers, MembersWithoutAPriceFileAreDroppedAndBlanksRemoved) {
    DataFolder data;
    data.folder.write("TICK/IBM.DTA", ticker_file(5, "", ""));
    data.folder.write("TICK/ABCD.DTA", ticker_file(5, "", ""));
    data.folder.write("TICK/MSFT.DTA", ticker_file(5, "", ""));
    // The fourth slot is empty, so MSFT after it is never reached.
    const char* slots[] = {"IBM", "GONE", "AB CD", "", "MSFT"};
    data.folder.write("GROUP/TECH.IDD", group_file(slots, 5, "", ""));
    GroupMembers members{};
    // Starts at -1 so that the loader must be seen to set it.
    int count = -1;
    EXPECT_EQ(tick_load_group_members("TECH", members, count, 1), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(members[0], "IBM");
    EXPECT_STREQ(members[1], "ABCD");
    tick_free_group_members(members, count);

    // A missing group sets the count to 0 as well as returning -1.
    EXPECT_EQ(tick_load_group_members("NOGRP", members, count, 1), -1);
    EXPECT_EQ(count, 0);
}
