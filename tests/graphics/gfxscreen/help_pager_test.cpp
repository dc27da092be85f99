/*
 * Runs cscr_show_help_pages over a chart with scripted keys and checks what is on the screen at a
 * key wait, what the call returns and what becomes of the chart underneath. The callback given to
 * keys() runs before the key of that wait is delivered, so it sees the page the preceding key
 * brought up. Modes 0, 1 and 3 put the chart back on Esc, while mode 2 leaves that to a copy the
 * caller took earlier.
 */
#include "graphics/gfxscreen/help_pager.h"

#include <string>
#include <vector>

#include "gfxscreen_fixture.h"

namespace {

constexpr char several_prompt[] = "Press PgDn or PgUp for next screen, or ESCape to quit.";

// Pages 12 and 15 in a window of rows 5 to 9 and columns 10 to 50: their lines start on row 6, whose glyphs begin
// at pixel row 70, at column 10.
const std::vector<TestHelpPage> help_pages = {
    {12, 5, 9, 10, 50, {"Page twelve", "about the MACD"}},
    {15, 5, 9, 10, 50, {"Page fifteen"}},
};

class HelpPagerTest : public GfxScreenTest {
  protected:
    // The screen mode has to be set before draw_chart, which takes its width and height from
    // gfx_state.
    HelpPagerTest() {
        folder.write("KRNMOD8.MSG", help_file_bytes(help_pages));
        ega_chart_screen();
        draw_chart();
    }

    // Twelve cells hold all of "Page fifteen"; "Page twelve" is one shorter and comes back with a
    // trailing blank.
    static std::string first_line() { return text_at(70, 10, 12); }
    static std::string second_line() { return text_at(84, 10, 14); }
};

}  // namespace

TEST_F(HelpPagerTest, PgDnAndPgUpGoRoundTheListPassingOverEmptyEntries) {
    std::vector<std::string> seen;
    // Four waits give four entries: the second PgDn wraps from page 15 to 12, and PgUp wraps back
    // to 15. The 0 and -1 in the list never cost a key press.
    keys({"PgDn", "PgDn", "PgUp", "Esc"}, [&] { seen.push_back(first_line()); });
    const int list[] = {0, 12, -1, 15};
    EXPECT_EQ(cscr_show_help_pages(list, 1, several_prompt), 0);
    const std::vector<std::string> expected = {"Page twelve ", "Page fifteen", "Page twelve ", "Page fifteen"};
    EXPECT_EQ(seen, expected);
}

TEST_F(HelpPagerTest, PageShowsItsLinesInTheHelpColour) {
    std::string second;
    int ink = -1, paper = -1;
    keys({"Esc"}, [&] {
        second = second_line();
        ink = gfx_get_pixel(8 * 10 + 1, 70 + 3);  // the stem of the P
        paper = gfx_get_pixel(8 * 9, 70);         // the window's margin column
    });
    const int list[] = {12};
    cscr_show_help_pages(list, 1, several_prompt);
    EXPECT_EQ(second, "about the MACD");
    EXPECT_EQ(ink, ink_223);
    EXPECT_EQ(paper, paper_201);
}

TEST_F(HelpPagerTest, PromptLineStandsWhereTheModePutsIt) {
    // The prompt's glyphs start at pixel row 336 on the bottom row, and at 323 as the mode 3 field on row 24.
    const struct {
        int mode;
        std::vector<int> list;
        int y0, col;
        std::string text;
    } cases[] = {
        {0, {12, 15}, 336, 3, several_prompt},       {1, {12, 15}, 336, 5, several_prompt},
        {2, {12, 15}, 336, 5, several_prompt},       {1, {15}, 336, 20, "Press ESCape to quit."},
        {0, {12}, 336, 20, "Press ESCape to quit."}, {3, {12, 15}, 323, (80 - 54) / 2, several_prompt},
        {3, {12}, 323, 29, "Press ESCape to quit."},
    };
    for (const auto& c : cases) {
        std::string shown;
        keys({"Esc"}, [&] { shown = text_at(c.y0, c.col, static_cast<int>(c.text.size())); });
        cscr_show_help_pages(c.list, c.mode, several_prompt);
        EXPECT_EQ(shown, c.text) << c.mode << " " << c.list.size();
    }
}

TEST_F(HelpPagerTest, EscRestoresTheChartInEveryModeThatSavedIt) {
    const auto chart = planes();
    for (int mode : {0, 1, 3}) {
        bool covered = false;
        // Set anew at each wait, so it tells about page 15, the last one shown before Esc.
        keys({"PgDn", "Esc"}, [&] { covered = planes() != chart; });
        const int list[] = {12, 15};
        EXPECT_EQ(cscr_show_help_pages(list, mode, several_prompt), 0) << mode;
        EXPECT_TRUE(covered) << mode;
        EXPECT_TRUE(planes() == chart) << mode;
        EXPECT_EQ(gfx_screen_restore(), 0) << mode;  // nothing left over
    }
}

TEST_F(HelpPagerTest, ModeTwoKeepsNoCopyAndLeavesTheCallersOneAlone) {
    const auto chart = planes();
    // Saved before the pager runs. If mode 2 took or used up a copy of its own, the restore at the
    // end could not bring this chart back.
    ASSERT_EQ(gfx_screen_save(), 1);  // the chart screen's own copy
    keys({"Esc"});
    const int list[] = {12};
    EXPECT_EQ(cscr_show_help_pages(list, 2, several_prompt), 0);
    EXPECT_EQ(gfx_get_pixel(8 * 20, 14 * 6), paper_201);  // the box is cleared, not restored
    EXPECT_FALSE(planes() == chart);
    EXPECT_EQ(gfx_screen_restore(), 1);
    EXPECT_TRUE(planes() == chart);
}

// The return value 1 tells F1 from Esc, which returns 0. The caller then has to restore the screen
// itself, since box and copy are both still there.
TEST_F(HelpPagerTest, F1EndsModeOneAndLeavesTheBoxStanding) {
    keys({"F1"});
    const int list[] = {12, 15};
    EXPECT_EQ(cscr_show_help_pages(list, 1, several_prompt), 1);
    EXPECT_EQ(first_line(), "Page twelve ");
    // The copy of the chart is still kept for the caller.
    const auto with_box = planes();
    EXPECT_EQ(gfx_screen_restore(), 1);
    EXPECT_FALSE(planes() == with_box);
}

// In mode 0 F1 is a key like x or Enter: it neither ends the pager nor turns the page.
TEST_F(HelpPagerTest, OtherKeysShowTheSamePageAgain) {
    std::vector<std::string> seen;
    keys({"F1", "x", "Enter", "Esc"}, [&] { seen.push_back(first_line()); });
    const int list[] = {12, 15};
    EXPECT_EQ(cscr_show_help_pages(list, 0, several_prompt), 0);
    EXPECT_EQ(seen, std::vector<std::string>(4, "Page twelve "));
}

TEST_F(HelpPagerTest, EndsAtOnceWhenNoPageOfTheListExists) {
    const auto chart = planes();
    // Number 3 has no entry in the directory, 70 lies beyond its 63 numbers, and 0 and -2 are no
    // page numbers. An empty list and a missing file end the same way: nothing drawn, no copy left
    // behind.
    const struct {
        const char* file;
        std::vector<int> list;
    } cases[] = {{"KRNMOD8.MSG", {3, 0, 70}}, {"KRNMOD8.MSG", {0, -2}}, {"KRNMOD8.MSG", {}}, {"NOFILE.MSG", {12}}};
    for (const auto& c : cases) {
        help_name_file(c.file);
        keys({});  // a wait for a key would end the test
        EXPECT_EQ(cscr_show_help_pages(c.list, 1, several_prompt), 0) << c.file << " " << c.list.size();
        EXPECT_EQ(keys_taken(), 0u);
        EXPECT_TRUE(planes() == chart);
        EXPECT_EQ(gfx_screen_restore(), 0);
    }
}
