/*
 * Checks how the indicator constants are stored and edited. The writer tests set mkt_params, write
 * MKT.PLT into a temporary market folder and compare the file byte by byte. The row tests look up
 * entries of market_constant_rows by page and row and check which typed values are accepted and
 * which parameter an entry edits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "charts/market/mkt_params.h"
#include "common/settings/settings.h"
#include "modules/mktscreen/settings/market_constants.h"
#include "tests/support/harness.h"

namespace {

// Points the global market path at a temporary folder and sets it to a bare backslash at the end,
// so later tests do not keep the path. The directory is created here because opening a file does
// not create it.
struct MarketFolder {
    TestMachine machine;
    TempFolder folder;
    MarketFolder() {
        std::strcpy(settings.market_path, "MKT\\");
        std::filesystem::create_directories(std::filesystem::path(folder.path()) / "MKT");
    }
    ~MarketFolder() { std::strcpy(settings.market_path, "\\"); }
};

// Bytes 10 to 41 the low byte of each constant in file order, 42 to 44 the width in hundredths, 50 to 52 the
// Zuzeza constants, every other byte 0.
TEST(MktPltWriter, WritesOneBlockOfTheConstants) {
    MarketFolder f;
    mkt_default_params();
    mkt_params.macd_fast = 15;
    mkt_params.ud_osc_long = 300;  // only the low byte is kept: 300 - 256
    mkt_params.bollinger_width = 2.5f;
    ASSERT_EQ(mscr_write_mkt_plt(), 0);
    const std::string bytes = f.folder.read("MKT/MKT.PLT");
    ASSERT_EQ(bytes.size(), 512u);
    // Entry i is byte 10 + i. The changed constants show up as 15 at byte 10 and 44 at byte 35.
    const std::vector<int> expected = {15, 25, 9,  14, 14, 21, 21, 21, 6,  7,  21, 25, 10, 19, 20, 21,
                                       27, 19, 39, 3,  21, 39, 10, 5,  19, 44, 12, 25, 9,  12, 25, 9};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<uint8_t>(bytes[10 + i]), expected[i]) << "byte " << 10 + i;
    // 2.5 is stored as 250, which fits the low byte and leaves 43 and 44 at 0. The cast matters
    // where char is signed, since 250 would read as -6.
    EXPECT_EQ(static_cast<uint8_t>(bytes[42]), 250);
    EXPECT_EQ(bytes[43], 0);
    EXPECT_EQ(bytes[44], 0);
    EXPECT_EQ(bytes[45], 0);
    EXPECT_EQ(bytes[50], 5);
    EXPECT_EQ(bytes[51], 10);
    EXPECT_EQ(bytes[52], 39);
    for (size_t i : {0u, 9u, 46u, 49u, 53u, 511u}) EXPECT_EQ(bytes[i], 0) << i;
}

// An existing longer file keeps its later blocks: block 1 is written in place.
TEST(MktPltWriter, RewritesBlockOneOfAnExistingFile) {
    MarketFolder f;
    f.folder.write("MKT/MKT.PLT", std::string(1024, '\x7f'));
    mkt_default_params();
    ASSERT_EQ(mscr_write_mkt_plt(), 0);
    const std::string bytes = f.folder.read("MKT/MKT.PLT");
    ASSERT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(bytes[10], 12);
    // The old filler is gone even outside the constants: the whole block is replaced. Byte 600
    // lies in the second block and survives.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[600], '\x7f');
}

// Pages count from 0 and rows from 1. The result is dereferenced, so pass only rows that have
// constants.
const ConstantRow& row(int page, int r) {
    const ConstantRow* found = cscr_constant_row(market_constant_rows, page, r);
    EXPECT_NE(found, nullptr) << page << "," << r;
    return *found;
}

// Besides the ranges, order counts: row 11 of page 0 needs the second value above the first, row 7
// of page 1 the reverse.
TEST(MarketConstantRows, LimitsAndOrderOfTheTwoValuePrompts) {
    const struct {
        int page, row;
        std::vector<int> values;
        bool accepted;
    } cases[] = {
        {0, 11, {19, 39}, true}, {0, 11, {59, 60}, true}, {0, 11, {39, 39}, false},  {0, 11, {60, 61}, false},
        {1, 8, {19, 99}, true},  {1, 8, {98, 99}, true},  {1, 8, {50, 40}, false},   {1, 8, {19, 100}, false},
        {1, 7, {25, 10}, true},  {1, 7, {10, 25}, false}, {0, 1, {12, 25, 9}, true}, {0, 1, {25, 25, 9}, false},
        {0, 6, {40}, true},      {0, 6, {41}, false},     {1, 6, {165}, true},       {1, 11, {11}, false},
        {1, 15, {15}, true},     {1, 15, {16}, false},    {0, 7, {200}, true},       {1, 13, {60}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cscr_constants_valid(row(c.page, c.row), c.values), c.accepted)
            << c.page << "," << c.row << " " << c.values[0];
    EXPECT_EQ(row(0, 11).prompt, mscr_prompt_day_pair);
    EXPECT_EQ(row(1, 8).prompt, mscr_prompt_day_pair);
}

TEST(MarketConstantRows, SharedConstantsAndRowsWithout) {
    // P-Vol and N-Vol edit one period; MD Osc (page 2 row 1) has none of its own: it follows MACDI.
    EXPECT_EQ(row(0, 5).fields[0].value, &mkt_params.volume_index_period);
    EXPECT_EQ(row(1, 5).fields[0].value, &mkt_params.volume_index_period);
    EXPECT_EQ(row(1, 11).fields[0].value, &mkt_params.sksd_period);
    EXPECT_EQ(row(1, 12).fields[0].value, &mkt_params.stoch_period);
    for (const auto& [page, r] : {std::pair{0, 10}, {0, 12}, {0, 15}, {1, 1}, {1, 3}, {1, 4}})
        EXPECT_EQ(cscr_constant_row(market_constant_rows, page, r), nullptr) << page << "," << r;
}

}  // namespace
