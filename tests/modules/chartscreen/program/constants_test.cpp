// The limits and order rules of the constants screen's rows.
#include <gtest/gtest.h>

#include <vector>

#include "modules/chartscreen/settings/constants.h"

// Looks rows up by page and row in the ticker's constant table, then checks which numbers they
// accept, which parameter they point to and which prompt edits them. A lookup yields a pointer
// into the row data or null, so the tests assert on it before reading through it. The values of a
// case stand in the order of the row's fields. Several cases sit on both sides of a limit, such as
// 99 and 100 for the slow average or 15 and 16 on page 1, row 15.
TEST(ConstantRows, LimitsAndOrderRulesDecideWhatIsAccepted) {
    const struct {
        int page, row;
        std::vector<int> values;
        bool accepted;
    } cases[] = {
        {0, 1, {12, 25, 9}, true}, {0, 1, {12, 12, 9}, false},  // slow must be above fast
        {0, 1, {12, 99, 9}, true}, {0, 1, {12, 100, 9}, false}, {0, 1, {0, 25, 9}, false}, {1, 8, {25, 10}, true},
        {1, 8, {25, 25}, false},                             // C2 must be below C1
        {0, 9, {0, 21}, true},     {0, 9, {10, 51}, false},  // channel days may be 0
        {1, 11, {500, 180}, true}, {1, 11, {501, 20}, false},   {1, 11, {99, 20}, false},  {1, 15, {15}, true},
        {1, 15, {16}, false},      {0, 2, {55}, true},          {0, 2, {56}, false},
    };
    for (const auto& c : cases) {
        const ConstantRow* row = cscr_constant_row(ticker_constant_rows, c.page, c.row);
        ASSERT_NE(row, nullptr) << c.page << "," << c.row;
        // The message shows just the first value, so {12, 25, 9} and {12, 12, 9} would both be
        // reported as 0,1 12.
        EXPECT_EQ(cscr_constants_valid(*row, c.values), c.accepted) << c.page << "," << c.row << " " << c.values[0];
    }
}

TEST(ConstantRows, RowsWithoutConstantsHaveNoEntry) {
    // Null is the normal answer for a row with nothing to edit, so callers have to test for it.
    for (auto [page, row] : {std::pair{0, 3}, {0, 15}, {1, 1}, {1, 4}, {1, 5}, {1, 10}})
        EXPECT_EQ(cscr_constant_row(ticker_constant_rows, page, row), nullptr) << page << "," << row;
}

TEST(ConstantRows, BothVolumeIndexRowsEditTheSameParameter) {
    const ConstantRow* p1 = cscr_constant_row(ticker_constant_rows, 0, 6);
    const ConstantRow* p2 = cscr_constant_row(ticker_constant_rows, 1, 6);
    ASSERT_TRUE(p1 && p2);
    // The fields hold addresses, so equality here means shared storage: a period edited on one
    // page is also the period of the other.
    EXPECT_EQ(p1->fields[0].value, p2->fields[0].value);
    EXPECT_EQ(p1->fields[0].value, &tic_params.volume_index_period);
}

TEST(ConstantRows, TheOneNumberPromptPadsAOneDigitDefault) {
    // The default takes two columns, so 7 gets a leading blank and the text after it stays in the
    // same column as with 21.
    EXPECT_STREQ(cscr_days_prompt(7), "Number of days [ 7/");
    EXPECT_STREQ(cscr_days_prompt(21), "Number of days [21/");
}

TEST(ConstantRows, EachRowIsEditedByThePromptOfItsKind) {
    const struct {
        int page, row;
        ConstantPrompt prompt;
    } cases[] = {
        {0, 1, cscr_prompt_smoothing},  {0, 2, cscr_prompt_days},         {0, 9, cscr_prompt_channel},
        {0, 13, cscr_prompt_smoothing}, {1, 7, cscr_prompt_days},         {1, 8, cscr_prompt_volume_osc},
        {1, 11, cscr_prompt_bollinger}, {1, 13, cscr_prompt_symbol_days}, {1, 14, cscr_prompt_symbol_days},
        {1, 15, cscr_prompt_zigzag},
    };
    for (const auto& c : cases) {
        const ConstantRow* row = cscr_constant_row(ticker_constant_rows, c.page, c.row);
        ASSERT_NE(row, nullptr) << c.page << "," << c.row;
        EXPECT_EQ(row->prompt, c.prompt) << c.page << "," << c.row;
    }
    // The one-number prompt is as wide as its maximum's digits: 55 days two, 200 days three.
    EXPECT_EQ(cscr_constant_row(ticker_constant_rows, 0, 2)->fields[0].width, 2);
    EXPECT_EQ(cscr_constant_row(ticker_constant_rows, 0, 11)->fields[0].width, 3);
}
