// The message compiler: plain-text pages become a help file that the viewer shows, and faulty texts stop the build
// with their file and line.
#include <gtest/gtest.h>

#include <string>

#include "common/help/help.h"
#include "common/settings/settings.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Reads the characters of a run of cells from the test machine's screen, with rows and columns
// numbered as in the @page lines.
std::string cells(const TestMachine& m, int row, int col, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += m.cell(row, col + i);
    return s;
}

}  // namespace

// The compiler runs as a program of its own and leaves TEST.MSG; the viewer then runs inside the
// test and draws on the test machine's screen, where the cells can be read.
TEST(MessageCompiler, CompiledPagesShowInTheirWindows) {
    TestMachine m;
    TempFolder folder;
    folder.write("a.txt",
                 "# two pages, one of them in the second directory page\n"
                 "@page 70 rows 4-8 columns 20-60 frame 1\n"
                 "                Seventy\n"
                 "@@ starts with an at sign\n"
                 "@end\n");
    // Each @group opens a new group, so this page has two groups of one line each.
    folder.write("b.txt",
                 "@page 2 rows 10-12 columns 0-79 frame 2\n"
                 "@group\n"
                 "first message\n"
                 "@group\n"
                 "second message\n"
                 "@end\n");
    // The first argument names the file to make, the others its sources. Page 70 is given before
    // page 2, so the pages need not come in order of number.
    const ProgramRun run = run_with_keys(folder.path(), built_program("krn-msgc"), {"TEST.MSG", "a.txt", "b.txt"}, "");
    ASSERT_EQ(run.status, 0) << run.errors;

    parm_set_defaults();
    help_name_file("TEST.MSG");
    ASSERT_EQ(help_show_page(0), 0);
    // The viewer draws the page and then waits for a key. The test supplies none, so the wait ends
    // in this exception and the window is still on the screen for the checks below.
    EXPECT_THROW(help_show_page(70), InputExhausted);
    // 0xDA is the upper left corner of a single-line box in the PC character set.
    EXPECT_EQ(cells(m, 4, 20, 1), "\xDA");
    // Text starts one row below the frame's top and two columns in from its left side: row 4 + 1,
    // column 20 + 2. The 16 leading blanks are kept and make 23 characters with the word.
    EXPECT_EQ(cells(m, 5, 22, 23), "                Seventy");
    // A doubled at sign at the start of a line stands for one in the text, so that it is not taken
    // for a directive.
    EXPECT_EQ(cells(m, 6, 22, 24), "@ starts with an at sign");
    EXPECT_EQ(cells(m, 4, 37, 7), "Seventy");  // the title, from column 16 of the first line

    HelpText text;
    HelpPage page;
    // The number is what the search goes by; the other fields checked below are filled in by the
    // call.
    page.number = 2;
    EXPECT_EQ(help_find_page(help_state.handle, text, page), 0);
    // Each entry is the index of the line at which a group starts.
    EXPECT_EQ(text.groups, (std::vector<int>{0, 1}));
    EXPECT_EQ(page.line_count, 2);
    EXPECT_EQ(page.left, 0);
    EXPECT_EQ(page.frame, 2);
    help_show_page(-1);
}

// The limits follow from the window: columns 10 to 30 are 21 wide, and two columns on each side
// leave 17 for text. Row 25 and column 80 are just off a screen that ends at 24 and 79, and rows 5
// and 6 are both taken by the frame. A page without @end is reported at its @page line.
TEST(MessageCompiler, FaultyTextsStopTheBuildWithTheirFileAndLine) {
    TempFolder folder;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"@page 1 rows 5-10 columns 10-30 frame 2\nshort\n12345678901234567890\n@end\n",
         "pages.txt:3: the line is 20 characters wide; the window's text area holds 17"},
        {"@page 1 rows 5-10 columns 10-30 frame 2\n@end\n@page 1 rows 5-10 columns 10-30 frame 2\n@end\n",
         "pages.txt:3: page 1 is already given at pages.txt:1"},
        {"@page 3 rows 20-25 columns 10-30 frame 2\n@end\n", "pages.txt:1: the window is off the screen"},
        {"@page 3 rows 2-5 columns 70-80 frame 2\n@end\n", "pages.txt:1: the window is off the screen"},
        {"@page 3 rows 5-6 columns 10-30 frame 2\n@end\n", "pages.txt:1: the window leaves no room for text"},
        {"@page 3 rows 5-9 columns 10-30\n@end\n", "pages.txt:1: a page begins as: @page NUMBER"},
        {"@page 3 rows 5-9 columns 10-30 frame 2\ntext\n", "pages.txt:1: page 3 has no @end"},
        {"stray\n", "pages.txt:1: text outside a page"},
    };
    for (const auto& c : cases) {
        // The same source name is written over for each case, so the expected messages can all
        // name pages.txt.
        folder.write("pages.txt", c.text);
        const ProgramRun run = run_with_keys(folder.path(), built_program("krn-msgc"), {"BAD.MSG", "pages.txt"}, "");
        EXPECT_EQ(run.status, 1) << c.message;
        // The message is looked for within the error output, so a case may give just its
        // beginning, as the one for a malformed @page line does.
        EXPECT_TRUE(contains(run.errors, c.message)) << run.errors;
        // A refused text must leave no output file behind.
        EXPECT_FALSE(folder.exists("BAD.MSG")) << c.message;
    }
}
