// The demo program on the shared main routine: fields of every type, help pages from its message file, and a chain
// to a second run of itself that finds the screen as the first run left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/programs.h"
#include "tests/support/settings_page.h"

namespace {

// Splits a saved screen so that an index is a screen row counted from 0; row 24 is the last of 25.
// A newline at the end adds no extra line, and at() throws on a row that the file does not have.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The link bears the .EXE name under which the tests start the demo. The folder holds no other
// program, which the end of the long test relies on.
struct DemoFolder {
    TempFolder folder;
    DemoFolder() {
        folder.write("ZEQPARMS.IDX", plain_settings_page());
        std::filesystem::copy_file(built_program("KRNDEMO.MSG"), folder.path() + "/KRNDEMO.MSG");
        std::filesystem::create_symlink(built_program("krn-demo"), folder.path() + "/KRNDEMO.EXE");
    }
};

}  // namespace

TEST(DemoProgram, WithoutTheModeLetterItAsksForTheMenu) {
    DemoFolder f;
    const ProgramRun run = run_with_keys(f.folder.path(), f.folder.path() + "/KRNDEMO.EXE", {}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Please type DUVO <CR> to Start ZEQ Varentis\n");
}

// A field that is filled moves on by itself: six digits fill the date and five the field after it,
// so no Down stands between them, while 42 leaves its field unfilled and needs one. Five Downs
// lead from the upper case field on row 4 to the date on row 9, passing the untouched KEEP on row
// 5.
TEST(DemoProgram, EditsEveryFieldTypeWithHelpAndChainsToItsSecondRun) {
    DemoFolder f;
    const std::string keys =
        "type hello world\n"
        "key F1\n"
        "screen help64.txt\n"
        "key Esc\n"
        "key Down\n"
        "key F1\n"
        "key PgDn 3\n"
        "screen help20.txt\n"
        "key Esc\n"
        "type abc\n"
        "# from the upper case field down to the date\n"
        "key Down 5\n"
        "type 123192\n"
        "type 99999\n"
        "type 42\n"
        "key Down\n"
        "type 1234567\n"
        "key Down\n"
        "type 12.5\n"
        "key Down\n"
        "type brk-a\n"
        "key Down\n"
        "type 5551234567\n"
        "screen fields.txt\n"
        "key PgDn\n"
        "screen summary.txt\n"
        "key Enter\n"
        "screen second.txt\n"
        "key Enter\n"
        "screen error.txt\n"
        "key Enter\n";
    const ProgramRun run = run_with_keys(f.folder.path(), f.folder.path() + "/KRNDEMO.EXE", {"T", "1"}, keys);
    EXPECT_EQ(run.status, 0) << run.errors;

    const std::string help64 = f.folder.read("help64.txt");
    EXPECT_TRUE(contains(help64, "Any printable character is taken.")) << help64;
    EXPECT_TRUE(contains(lines_of(help64).at(24), "Press any key to exit help message.")) << help64;
    // Taken after three PgDn on the second field's help. The prompt in the last row offers PgUp
    // but no further page, so this is the end of the text.
    const auto help20 = lines_of(f.folder.read("help20.txt"));
    EXPECT_TRUE(contains(help20.at(3), "Line 28 of the upper case help.")) << help20.at(3);
    EXPECT_TRUE(contains(help20.at(24), "Press PgUp key to go to previous page or any other key to exit."));

    // What is shown differs from what was typed: 99999 comes back as 50000, 42 is set to the
    // right, 1234567 gains its commas, brk-a turns to upper case, and the ten digits become a
    // telephone number.
    const auto fields = lines_of(f.folder.read("fields.txt"));
    const struct {
        int row;
        const char* shown;
    } expected[] = {
        {3, "hello world"}, {4, "ABC"},          {5, "KEEP"},        {9, "12/31/92"}, {10, "50000"},
        {11, "     42"},    {12, "  1,234,567"}, {13, "      12.5"}, {14, "BRK-A"},   {15, "(555)123-4567"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(contains(fields.at(e.row), e.shown)) << e.row << ": " << fields.at(e.row);

    const auto summary = lines_of(f.folder.read("summary.txt"));
    // The date is held as a day count in which 1 January 1980 is day 1: the 13 years to 31
    // December 1992 have 13 * 365 + 4 leap days = 4749. The number loses its commas and the money
    // gets two decimals.
    EXPECT_TRUE(contains(summary.at(20), "Date: day 4749   Number: 1234567   Money: 12.50")) << summary.at(20);

    // The second run draws on the screen that the first one left: the same window.
    const auto second = lines_of(f.folder.read("second.txt"));
    // Rows 0 to 18 must match exactly. Row 20 is left out because the second run writes its own
    // text there.
    for (int r = 0; r < 19; ++r) EXPECT_EQ(second.at(r), summary.at(r)) << r;
    EXPECT_TRUE(contains(second.at(20), "Started by the first run")) << second.at(20);

    const auto error = lines_of(f.folder.read("error.txt"));
    // Whole rows are compared, so trailing blanks would fail too. Both texts are centred on 80
    // columns: 15 characters leave (80 - 15) / 2 = 32 blanks before the heading, and 23 leave 28
    // before the message.
    EXPECT_EQ(error.at(2), std::string(32, ' ') + " FUNCTION ERROR");
    EXPECT_EQ(error.at(4), std::string(28, ' ') + "Function not installed.");
}
