// The built KRNMOD8 driven by key scripts in a sample data folder: a chart, its keys, the files it keeps and the
// return to the menu.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/picture_text.h"
#include "tests/support/programs.h"
#include "tests/support/sample_module_folder.h"

namespace {

namespace fs = std::filesystem;

struct ChartFolder : SampleModuleFolder {
    ChartFolder() : SampleModuleFolder("KRNMOD8", {"T", "1584"}, {"KRNMOD8.MSG"}) {}
};

int32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

}  // namespace

TEST(ChartScreenProgram, ChartsATickerPagesAndReturnsToTheMenu) {
    ChartFolder f;
    const ProgramRun run = f.run(
        "type ARVB\nkey Enter\nscreen chart.txt\nkey Left 3\nkey Down 2\nkey Enter\ntype ?\nkey Esc\nkey F1\n"
        "key F1\nkey Esc\nkey Esc\nscreen prompt.txt\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.row("chart.txt", 25).find("Press F1 for description of key functions."), std::string::npos);
    EXPECT_NE(f.row("prompt.txt", 25).find("Enter ticker or group symbol or Ctrl-R to Browse Reports."),
              std::string::npos);
    EXPECT_EQ(f.read("menu-args.txt"), "T 1584 0\n");
}

TEST(ChartScreenProgram, AnUnknownSymbolIsReportedAtThePrompt) {
    ChartFolder f;
    const ProgramRun run = f.run("type ZZZZ\nkey Enter\nscreen missing.txt\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.row("missing.txt", 25).find("Symbol not on file.  Please enter again."), std::string::npos);
}

TEST(ChartScreenProgram, TheTagListAndTheOptionsAreKeptAtTheEnd) {
    ChartFolder f;
    const std::string tags_before = f.read("TICK/TAGLIST.LST");
    ASSERT_EQ(tags_before.find("ARVB"), std::string::npos);
    const ProgramRun run = f.run("type ARVB\nkey Enter\ntype T\ntype G\ntype A\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string tags = f.read("TICK/TAGLIST.LST");
    EXPECT_NE(tags.find("ARVB"), std::string::npos);
    EXPECT_EQ(tags.find(tags_before.substr(0, tags_before.find('\r'))), 0u) << tags;
    const std::string gen = f.read("MARKET/GEN.PLT");
    ASSERT_EQ(gen.size(), 512u);
    EXPECT_EQ(gen[1], 1);  // arrows
    EXPECT_EQ(gen[2], 0);  // no grid
    EXPECT_EQ(gen[3], 1);  // the envelope as it was
}

TEST(ChartScreenProgram, EraseDeletesTheTagList) {
    ChartFolder f;
    ASSERT_TRUE(f.exists("TICK/TAGLIST.LST"));
    const ProgramRun run = f.run("type ARVB\nkey Enter\ntype E\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(f.exists("TICK/TAGLIST.LST"));
}

TEST(ChartScreenProgram, ASplitHalvesTheEarlierPricesAndDoublesTheirVolume) {
    ChartFolder f;
    const std::string before = f.read("TICK/ARVB.DTA");
    ASSERT_EQ(before[44], 'I');  // whole units in int32
    // The cursor day is the newest: every earlier day is split. The first stored day is record 0 of block 3.
    const ProgramRun run =
        f.run("type ARVB\nkey Enter\ntype S\nkey Enter\ntype 2\nkey Enter\ntype Y\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string after = f.read("TICK/ARVB.DTA");
    ASSERT_EQ(after.size(), before.size());
    const size_t record = 2 * 512;
    for (int p = 0; p < 4; ++p) EXPECT_EQ(le32(after, record + 4 * p), le32(before, record + 4 * p) / 2) << p;
    EXPECT_EQ(le32(after, record + 16), le32(before, record + 16) * 2);
}

TEST(ChartScreenProgram, ASplitFactorOfZeroIsRefusedAndChangesNothing) {
    ChartFolder f;
    const std::string before = f.read("TICK/ARVB.DTA");
    const ProgramRun run =
        f.run("type ARVB\nkey Enter\ntype S\nkey Enter\ntype 0\nkey Enter\nkey Esc\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("TICK/ARVB.DTA"), before);
}

TEST(ChartScreenProgram, TheSplitFactorFieldHoldsSixCharacters) {
    ChartFolder f;
    const std::string before = f.read("TICK/ARVB.DTA");
    // The factor field takes six characters; the seventh goes nowhere. Esc at the confirmation cancels.
    const ProgramRun run = f.run(
        "type ARVB\nkey Enter\ntype S\nkey Enter\ntype 1234567\nkey Enter\nscreen split.txt\nkey Esc\nkey Esc\n"
        "key Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string line = f.row("split.txt", 25);
    EXPECT_EQ(line.substr(0, 15), "Effective Date ") << line;
    EXPECT_EQ(line.substr(38, 7), "123456 ") << line;
    EXPECT_EQ(f.read("TICK/ARVB.DTA"), before);
}

TEST(ChartScreenProgram, AChangedConstantIsWrittenForTheSymbolsKindOnly) {
    ChartFolder f;
    const std::string before = f.read("TICK/TIC.PLT");
    ASSERT_EQ(before.size(), 512u);
    ASSERT_EQ(before[10], 12);  // the MACDI fast days of the ticker set
    // Ctrl-Enter on the MACDI row: fast 10, slow and signal kept; then another chart, before which it is written.
    const ProgramRun run = f.run(
        "type ARVB\nkey Enter\nkey Ctrl-Enter\ntype 10\ntype 25\ntype 9\nkey Enter\nkey Esc\ntype FINL\n"
        "key Enter\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string after = f.read("TICK/TIC.PLT");
    ASSERT_EQ(after.size(), 512u);
    EXPECT_EQ(after[0], '1');
    EXPECT_EQ(after[10], 10);
    EXPECT_EQ(after[11], 25);
    EXPECT_EQ(after.substr(50, 32), before.substr(50, 32));  // the groups' set is untouched
}

TEST(ChartScreenProgram, AFastDaysValueOutOfRangeIsRefused) {
    ChartFolder f;
    const std::string before = f.read("TICK/TIC.PLT");
    // 99 is above the fast limit and beeps; Esc then leaves every value as it was.
    const ProgramRun run = f.run(
        "type ARVB\nkey Enter\nkey Ctrl-Enter\ntype 99\nkey Esc\nkey Esc\ntype FINL\nkey Enter\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("TICK/TIC.PLT"), before);
}

TEST(ChartScreenProgram, ATrendLineLaidWithTheKeysIsKeptWhenTheChartIsLeftForTheTagList) {
    ChartFolder f;
    const size_t line1 = 96;  // the first trend line in the ticker's header: day, price, day, price
    ASSERT_EQ(f.read("TICK/ARVB.DTA").substr(line1, 10), std::string(10, '\0'));
    const ProgramRun run = f.run(
        "type ARVB\nkey Enter\ntype M\nkey Shift-Home\nkey Shift-Left 30\nkey Shift-Up 5\nkey Shift-End\ntype V\n"
        "key Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string header = f.read("TICK/ARVB.DTA").substr(line1, 10);
    const int day1 = static_cast<uint8_t>(header[0]) | (static_cast<uint8_t>(header[1]) << 8);
    const int day2 = static_cast<uint8_t>(header[5]) | (static_cast<uint8_t>(header[6]) << 8);
    EXPECT_NE(day1, 0);
    EXPECT_NE(day2, 0);
    EXPECT_NE(day1, day2);
}

TEST(ChartScreenProgram, CtrlRBrowsesAReportWhoseLineIsChartedAndEscReturnsToIt) {
    ChartFolder f;
    const ProgramRun run = f.run(
        "key Ctrl-r\nkey Enter\nkey Enter\nscreen report.txt\nkey Enter\nscreen chart.txt\nkey Esc\n"
        "screen again.txt\nkey Esc 6\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The report's own prompt stands on the text grid; its title lines do not.
    const char report_prompt[] = "Cursor to selected ticker and press Enter or ESC to exit.";
    EXPECT_NE(f.read("report.txt").find(report_prompt), std::string::npos) << f.read("report.txt");
    EXPECT_NE(f.row("chart.txt", 25).find("Press F1 for description of key functions."), std::string::npos)
        << f.read("chart.txt");
    EXPECT_NE(f.read("again.txt").find(report_prompt), std::string::npos) << f.read("again.txt");
    EXPECT_EQ(f.read("menu-args.txt"), "T 1584 0\n");
}

namespace {

// The first column, right of the chart's day columns, that is lit from the top row to the middle of the screen.
int separator_column(const Picture& p) {
    for (int x = 470; x < p.width; ++x) {
        bool lit = true;
        for (int y = 0; y < p.height / 2 && lit; ++y) lit = p.rgb[static_cast<size_t>(y * p.width + x)] != 0;
        if (lit) return x;
    }
    return -1;
}

}  // namespace

// The line between the chart and the value column runs whole from top to bottom once a symbol has been typed in the
// field at the foot of the screen, which stands across it.
TEST(ChartScreenProgram, TheValueColumnsLineStaysWholeUnderTheSymbolField) {
    for (const auto& d : chart_displays) {
        ChartFolder f;
        f.use_display(d.type, d.colour_flag);
        const ProgramRun run = f.run("type ARVB\nkey Enter\nscreen chart.png\nkey Esc\nkey Esc\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const Picture p = read_picture(f.data + "/chart.png");
        const int x = separator_column(p);
        ASSERT_GT(x, 0) << d.name;
        for (int y = 0; y < p.height; ++y)
            EXPECT_EQ(p.rgb[static_cast<size_t>(y * p.width + x)], p.rgb[static_cast<size_t>(x)]) << d.name << " " << y;
    }
}

// With a report active the selected row stays as it was when a chart from the report is left, whether with Esc or
// because the next symbol of the report has no price file: the report's symbol charted again shows the same rows.
TEST(ChartScreenProgram, AReportKeepsTheSelectedRowThroughEscAndAFailedLoad) {
    ChartFolder f;
    std::filesystem::remove(f.data + "/TICK/ELBS.DTA");  // the report's second line
    const std::string open_first = "key Ctrl-r\nkey Enter\nkey Enter\nkey Enter\nkey Down 2\nscreen first.png\n";
    const ProgramRun escaped = f.run(open_first + "key Esc\nkey Enter\nscreen again.png\nkey Esc 8\n");
    ASSERT_EQ(escaped.status, 0) << escaped.errors;
    EXPECT_TRUE(f.read("first.png") == f.read("again.png"));
    const ProgramRun failed =
        f.run(open_first + "key Esc\nkey Down\nkey Enter\nkey Esc\nkey Up\nkey Enter\nscreen again.png\nkey Esc 8\n");
    ASSERT_EQ(failed.status, 0) << failed.errors;
    EXPECT_TRUE(f.read("first.png") == f.read("again.png"));
}

// A mouse step reaches the cross-hair before the next screen step, as a person's mouse would: with or without an
// idle step between, the picture shows the cross-hair moved, and a click then lays the first end of a line.
TEST(ChartScreenProgram, TheCrossHairFollowsAMouseStepAtOnce) {
    ChartFolder f;
    const std::string chart = "type ARVB\nkey Enter\ntype M\nscreen still.png\n";
    ASSERT_EQ(f.run(chart + "mouse 40 -20\nscreen moved.png\nkey Esc\nkey Esc\n").status, 0);
    ASSERT_EQ(f.run(chart + "mouse 40 -20\nidle\nscreen waited.png\nkey Esc\nkey Esc\n").status, 0);
    EXPECT_TRUE(f.read("still.png") != f.read("moved.png"));
    EXPECT_TRUE(f.read("moved.png") == f.read("waited.png"));
}

// One state reached two ways gives one picture, every pixel, on each display: the value page turned round, the
// cursor moved and moved back in both styles, a row selected and deselected (the candlestick zoom among them), and
// the arrow cursor moved with the zoom shown, in either order.
TEST(ChartScreenProgram, OneStateReachedTwoWaysGivesOnePicture) {
    expect_same_pictures<ChartFolder>(
        "type ARVB\nkey Enter\nscreen base.png\nkey Enter\nkey Enter\nscreen page.png\nkey Left 3\nkey Right 3\n"
        "screen cursor.png\nkey Up\nkey Down\nscreen row.png\nkey Down 3\nkey Up 3\nscreen rows.png\ntype A\n"
        "screen arrows.png\nkey Left 2\nkey Right 2\nscreen arrows-back.png\nkey Up\nkey Left\n"
        "screen zoom-then-left.png\nkey Right\nkey Down\nscreen arrows-again.png\nkey Left\nkey Up\n"
        "screen left-then-zoom.png\ntype A\nkey Esc\nkey Esc\n",
        {{"base.png", "page.png"},
         {"base.png", "cursor.png"},
         {"base.png", "row.png"},
         {"base.png", "rows.png"},
         {"arrows.png", "arrows-back.png"},
         {"arrows.png", "arrows-again.png"},
         {"zoom-then-left.png", "left-then-zoom.png"}});
}
