#include "modules/bundlesel/bundle_selection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "common/device/device.h"
#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace {

class BundleSelection : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    void SetUp() override {
        parm_set_defaults();
        std::strcpy(settings.report_path, "RPT\\");
        folder.write("RPT/.keep", "");
    }
    std::string cell(int item) const {
        std::string text;
        for (int c = 0; c < 3; ++c) text += machine.cell(rptsel_item_row(item), rptsel_item_col(item) + c);
        return text;
    }
};

}  // namespace

TEST_F(BundleSelection, EscAtOnceSavesTheDefaults) {
    machine.key("Esc");
    EXPECT_EQ(rptsel_screen(), 0);
    EXPECT_EQ(folder.read("RPT/REPORT.CTR"), "NNNNNNNNNNNNNNNNNNNN\r\n");
    EXPECT_EQ(folder.read("RPT/GENRPTS.IDX"), "N\r\n");
}

TEST_F(BundleSelection, SpaceTogglesInPlaceAndALetterSetsAndMovesOn) {
    folder.write("RPT/REPORT.CTR", "NNNNNNNNNNNNNNNNNNNY\r\n");
    folder.write("RPT/GENRPTS.IDX", "Y\r\n");
    machine.key("Space");  // item 0 becomes Yes and stays
    machine.key("Space");  // and No again
    machine.key("y");      // Yes, on to item 1
    machine.key("Right");  // item 1 to its weekly twin, item 13
    machine.key("y");      // item 13 Yes, on to 14
    machine.key("PgDn");   // Generate Reports
    EXPECT_THROW(rptsel_screen(), InputExhausted);
    EXPECT_EQ(cell(0), "Yes");
    EXPECT_EQ(cell(13), "Yes");
    EXPECT_EQ(cell(19), "Yes");
    EXPECT_EQ(cell(20), "Yes");
    EXPECT_EQ(cell(1), "No ");
    int row = 0, col = 0;
    machine.cursor(row, col);
    EXPECT_EQ(row, 19);
    EXPECT_EQ(col, 51);
    EXPECT_NE(machine.screen().find("Toggle between No and Yes, F1 for help, or ESCape to exit."), std::string::npos);
}

// White on blue, the text colours of the default settings page, fill the whole box: the gaps between the labels and
// the cells too. Outside the box the screen stays cleared.
TEST_F(BundleSelection, TheBoxIsFilledInTheTextColours) {
    EXPECT_THROW(rptsel_screen(), InputExhausted);
    const std::pair<int, int> gaps[] = {{2, 14}, {4, 40}, {12 + 1, 20}, {17, 60}, {20, 65}};
    for (const auto& [r, c] : gaps) EXPECT_EQ(machine.attribute(r, c), 0x1F) << r << ", " << c;
    EXPECT_EQ(machine.attribute(10, 5), 0x07);
    EXPECT_EQ(machine.attribute(10, 70), 0x07);
}

TEST_F(BundleSelection, TheChoicesAreWrittenHoweverTheScreenEnds) {
    machine.key("y");
    machine.key("Up");  // item 1 to item 0
    machine.key("Up");  // item 0: leaves
    EXPECT_EQ(rptsel_screen(), 0);
    EXPECT_EQ(folder.read("RPT/REPORT.CTR"), "YNNNNNNNNNNNNNNNNNNN\r\n");
    machine.key("PgDn");
    machine.key("y");  // a plain key on Generate Reports leaves
    EXPECT_EQ(rptsel_screen(), 0);
    EXPECT_EQ(folder.read("RPT/GENRPTS.IDX"), "Y\r\n");
}

TEST(BundleSelectionKeys, TheCursorMovesOverTheColumnsAndTheGaps) {
    const struct {
        int item, extended, key, next;
    } cases[] = {
        {0, 1, key::up, -1},       {20, 1, key::up, 11},   {12, 1, key::up, 12},    {5, 1, key::up, 4},
        {20, 1, key::down, -1},    {11, 1, key::down, 20}, {19, 1, key::down, 20},  {8, 1, key::right, 8},
        {16, 1, key::left, 4},     {4, 1, key::right, 16}, {9, 1, key::left, 9},    {7, 1, key::pgup, 0},
        {3, 1, key::ctrl_end, 20}, {3, 0, key::enter, 4},  {20, 0, key::enter, -1}, {5, 0, key::esc, -1},
        {6, 1, key::home, 6},      {20, 1, key::left, 8},  {20, 1, key::right, 20}, {12, 1, key::left, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rptsel_next_item(c.item, c.extended, c.key), c.next) << c.item << " " << c.key;
}
