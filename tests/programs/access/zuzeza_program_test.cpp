// The built KRNMOD8B driven by key scripts in a sample data folder: the Zuzeza index chart, its keys, constants and
// help, and the update of ACCESS.DAT.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/programs.h"
#include "tests/support/sample_module_folder.h"

namespace {

namespace fs = std::filesystem;

struct ZuzezaFolder : SampleModuleFolder {
    ZuzezaFolder() : SampleModuleFolder("KRNMOD8B", {"T", "1568"}, {"KRNMOD8A.MSG", "KRNMOD8B.MSG"}) {}
};

int word_at(const std::string& bytes, size_t at) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

TEST(ZuzezaProgram, ChartsTheIndexWithOnePageOfRowsAndDailyBarsOnly) {
    ZuzezaFolder f;
    const ProgramRun run = f.run(
        "screen chart.png\nkey Enter\nkey w\nscreen same.png\nkey Down\nscreen hilo.png\nkey Down\n"
        "screen macdi.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("chart.png"), f.read("same.png")) << "Enter and W do nothing";
    EXPECT_NE(f.read("chart.png"), f.read("hilo.png"));
    EXPECT_NE(f.read("hilo.png"), f.read("macdi.png"));
    EXPECT_EQ(f.read("menu-args.txt"), "T 1568 0\n");
}

TEST(ZuzezaProgram, F1ExplainsTheSelectedRowAndTheRulePagerGivesTheHelpFileBack) {
    ZuzezaFolder f;
    const ProgramRun run = f.run(
        "key F1\nscreen keys.txt\nkey F1\nscreen index.txt\nkey PgDn\nkey PgDn\nscreen index3.txt\nkey Esc\n"
        "key Down\nkey F1\nkey F1\nscreen hilo.txt\nkey Esc\ntype ?\nscreen rule.txt\nkey Esc\nkey F1\nscreen "
        "again.txt\nkey Esc\n"
        "key Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.row("keys.txt", 3).find("Zuzeza Index Keys (1 of 4)"), std::string::npos) << f.read("keys.txt");
    EXPECT_NE(f.row("index.txt", 3).find("Index (1 of 3)"), std::string::npos) << f.read("index.txt");
    EXPECT_NE(f.row("index3.txt", 3).find("Index (3 of 3)"), std::string::npos) << f.read("index3.txt");
    EXPECT_NE(f.row("hilo.txt", 3).find("HILO21 (1 of 2)"), std::string::npos) << f.read("hilo.txt");
    EXPECT_NE(f.read("rule.txt").find("No Market Rule"), std::string::npos) << f.read("rule.txt");
    EXPECT_NE(f.row("again.txt", 3).find("Zuzeza Index Keys (1 of 4)"), std::string::npos) << f.read("again.txt");
}

// The index constants live in bytes 50 to 52 of MKT.PLT: smooth1, smooth2 and the HILO21 days.
TEST(ZuzezaProgram, TheIndexAndHiloConstantsAreKeptInMktPlt) {
    ZuzezaFolder f;
    const std::string before = f.read("MARKET/MKT.PLT");
    ASSERT_EQ(before.substr(50, 3), std::string("\x05\x0a\x27", 3));
    // smooth2 must stay above smooth1: 4 is refused, 12 taken; then 20 HILO21 days.
    const ProgramRun run = f.run(
        "screen chart.png\nkey Ctrl-Enter\nkey Backspace 3\ntype 8\nkey Enter\nkey Backspace 3\ntype 4\nkey Enter\n"
        "key Backspace 3\ntype 12\nkey Enter\nscreen changed.png\nkey Down\nkey Ctrl-Enter\nkey Backspace 3\n"
        "type 20\nkey Enter\nkey Down\nkey Ctrl-Enter\nkey Space\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.read("chart.png"), f.read("changed.png"));
    const std::string after = f.read("MARKET/MKT.PLT");
    ASSERT_EQ(after.size(), 512u);
    EXPECT_EQ(after.substr(50, 3), std::string("\x08\x0c\x14", 3));
    EXPECT_EQ(after.substr(0, 50), before.substr(0, 50));
}

TEST(ZuzezaProgram, WithoutAccessDatThePanelsAreEmptyAndNoFileIsMade) {
    ZuzezaFolder f;
    ASSERT_EQ(f.run("screen with.png\nkey Esc\n").status, 0);
    fs::remove(f.data + "/TICK/ACCESS.DAT");
    const ProgramRun run = f.run("screen without.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(fs::exists(f.data + "/TICK/ACCESS.DAT"));
    EXPECT_NE(f.read("with.png"), f.read("without.png"));
}

// Code 1569 runs the update and goes back to the menu; without dates it covers the two years before the market
// date for a new file.
TEST(ZuzezaProgram, TheUpdateCodeFillsANewFileUpToTheMarketDate) {
    ZuzezaFolder f;
    fs::remove(f.data + "/TICK/ACCESS.DAT");
    const ProgramRun run = f.run("", {"T", "1569"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("menu-args.txt"), "T 1569 0\n");
    const std::string file = f.read("TICK/ACCESS.DAT");
    ASSERT_GT(file.size(), 1024u);
    // 2026-06-12 is day 16965 (1980-01-01 is day 1); two years back is 16235, a Wednesday.
    EXPECT_EQ(word_at(file, 2), 16965);
    EXPECT_EQ(word_at(file, 0), 16235);

    const ProgramRun refused = f.run("", {"T", "1569", "20260230", "20260612"});
    EXPECT_EQ(refused.status, 0) << refused.errors;
    EXPECT_EQ(refused.output, "Zuzeza Index Update: 20260230 is not a date; type it as YYYYMMDD, 1980 to 2069\n");
}

// The Zuzeza screen's own rows, panels and frame leave nothing behind either: the cursor moved and moved back, the
// candlestick zoom reached from either end of the rows, the arrow cursor moved with the zoom shown in either order,
// and the constants entry and the help left again give the picture they started from, on each display.
TEST(ZuzezaProgram, OneStateReachedTwoWaysGivesOnePicture) {
    expect_same_pictures<ZuzezaFolder>(
        "screen base.png\nkey Right 3\nkey Left 3\nscreen cursor.png\nkey Up\nscreen zoom.png\nkey Down\n"
        "screen row.png\nkey Down 14\nscreen zoom-from-below.png\nkey Up 14\nkey Down 4\nkey Ctrl-Enter\nkey Esc\n"
        "key F1\nkey Esc\nkey Up 4\nscreen constants.png\ntype A\nkey Up\nkey Left\nscreen zoom-then-left.png\n"
        "key Right\nkey Down\nkey Left\nkey Up\nscreen left-then-zoom.png\nkey Esc\n",
        {{"base.png", "cursor.png"},
         {"base.png", "row.png"},
         {"base.png", "constants.png"},
         {"zoom.png", "zoom-from-below.png"},
         {"zoom-then-left.png", "left-then-zoom.png"}});
}
