// The built KRNMOD8A driven by key scripts in a sample data folder: the market chart, its cursor and the return to
// the menu.
#include <gtest/gtest.h>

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

struct MarketFolder : SampleModuleFolder {
    MarketFolder() : SampleModuleFolder("KRNMOD8A", {"T", "1552"}, {"KRNMOD8A.MSG"}) {}
};

}  // namespace

TEST(MarketScreenProgram, ChartsTheDowMovesTheCursorAndReturnsToTheMenu) {
    MarketFolder f;
    const ProgramRun run =
        f.run("screen chart.txt\nscreen chart.png\nkey Left 5\ntype 3\nkey Right\nscreen moved.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.row("chart.txt", 25).find("Press F1 for description of key functions."), std::string::npos);
    EXPECT_NE(f.read("chart.png"), f.read("moved.png"));
    EXPECT_EQ(f.read("menu-args.txt"), "T 1552 0\n");
}

// Enter shows the other page of the value column, and a second Enter brings back the first as it was.
TEST(MarketScreenProgram, EnterSwitchesBetweenTheTwoValuePages) {
    MarketFolder f;
    const ProgramRun run =
        f.run("screen page1.png\nkey Enter\nscreen page2.png\nkey Enter\nscreen again.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.read("page1.png"), f.read("page2.png"));
    EXPECT_EQ(f.read("page1.png"), f.read("again.png"));
}

// A changes the cursor style, which the run keeps in GEN.PLT of the market path (byte 1, 1 for the arrows); a
// toggle made twice writes nothing.
TEST(MarketScreenProgram, AChangedOptionIsKeptAndOneSetBackIsNot) {
    MarketFolder f;
    EXPECT_EQ(f.run("key g\nkey g\nkey Esc\n").status, 0);
    EXPECT_TRUE(f.read("MARKET/GEN.PLT").empty());
    EXPECT_EQ(f.run("key a\nkey Esc\n").status, 0);
    const std::string written = f.read("MARKET/GEN.PLT");
    ASSERT_GT(written.size(), 1u);
    EXPECT_EQ(written[1], 1);
}

TEST(MarketScreenProgram, F1ShowsTheKeyPagesAndEscGivesTheChartBack) {
    MarketFolder f;
    const ProgramRun run = f.run("screen chart.png\nkey F1\nscreen help.txt\nkey Esc\nscreen back.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.row("help.txt", 3).find("Market Chart Keys (1 of 4)"), std::string::npos);
    EXPECT_NE(f.row("help.txt", 25).find("Press F1 for indicator explanation or ESCape to quit."), std::string::npos);
    EXPECT_EQ(f.read("chart.png"), f.read("back.png"));
}

// L goes 120 days back; R comes back to the loaded market date, and a further R cannot pass it.
TEST(MarketScreenProgram, LAndRWalkTheWindowNoFurtherThanTheMarketDate) {
    MarketFolder f;
    const ProgramRun run = f.run(
        "screen newest.png\nkey l\nscreen earlier.png\nkey r\nscreen again.png\nkey r\nscreen still.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.read("newest.png"), f.read("earlier.png"));
    EXPECT_EQ(f.read("newest.png"), f.read("again.png"));
    EXPECT_EQ(f.read("newest.png"), f.read("still.png"));
}

TEST(MarketScreenProgram, AnotherCodeGoesStraightBackToTheMenu) {
    MarketFolder f;
    const ProgramRun run = f.run("", {"T", "1553"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("menu-args.txt"), "T 1553 0\n");
}

// + shows NYSE, then the S&P 500, then the Dow Jones again as it was; the panels and ratings stay on the Dow.
TEST(MarketScreenProgram, PlusCyclesThroughTheThreeIndexes) {
    MarketFolder f;
    const ProgramRun run =
        f.run("screen dow.png\ntype +\nscreen nyse.png\ntype +\nscreen sp.png\ntype +\nscreen again.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.read("dow.png"), f.read("nyse.png"));
    EXPECT_NE(f.read("nyse.png"), f.read("sp.png"));
    EXPECT_EQ(f.read("dow.png"), f.read("again.png"));
}

// From the newest bar the search to the right has nowhere to go: the screen stays as it is.
TEST(MarketScreenProgram, CtrlRightFromTheNewestBarStopsAtOnce) {
    MarketFolder f;
    const ProgramRun run =
        f.run("screen newest.png\nkey Ctrl-Right\nscreen after.png\nkey Ctrl-Left\nscreen found.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("newest.png"), f.read("after.png"));
    EXPECT_NE(f.read("newest.png"), f.read("found.png"));
}

// A MACDI constant changed and then set back still has MKT.PLT written, with the values in force; a prompt left
// with Esc writes nothing.
TEST(MarketScreenProgram, AConstantSetBackStillWritesMktPlt) {
    MarketFolder f;
    fs::remove(f.data + "/MARKET/MKT.PLT");
    EXPECT_EQ(f.run("key Ctrl-Enter\nkey Esc\nkey Esc\n").status, 0);
    EXPECT_TRUE(f.read("MARKET/MKT.PLT").empty());
    const ProgramRun run = f.run(
        "key Ctrl-Enter\nkey Backspace 2\ntype 15\nkey Enter\nkey Enter\n"
        "key Ctrl-Enter\nkey Backspace 2\ntype 12\nkey Enter\nkey Enter\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string plt = f.read("MARKET/MKT.PLT");
    ASSERT_EQ(plt.size(), 512u);
    EXPECT_EQ(plt[10], 12);
    EXPECT_EQ(plt[11], 25);
    EXPECT_EQ(plt[12], 9);
    EXPECT_EQ(static_cast<uint8_t>(plt[42]), 200);
}

// The AD Osc prompt: a short value ended with Esc ends the prompt and keeps it, the intermediate value raised
// above it when it is not (here from a file holding 1 and 2); a short value above the intermediate one is taken,
// and the intermediate field then refuses a value not above it. A field that fills moves on by itself.
TEST(MarketScreenProgram, AdOscShortValueEndedWithEscRaisesTheIntermediate) {
    const struct {
        const char* keys;
        int stored_short, stored_intermediate;
        int short_days, intermediate_days;
    } cases[] = {
        {"type 4\nkey Esc\n", 19, 39, 4, 39},
        {"type 5\nkey Esc\n", 1, 2, 5, 6},
        {"type 50\nkey Enter\nkey Backspace 2\ntype 55\n", 19, 39, 50, 55},
    };
    for (const auto& c : cases) {
        MarketFolder f;
        std::string plt = f.read("MARKET/MKT.PLT");
        ASSERT_EQ(plt.size(), 512u);
        plt[27] = static_cast<char>(c.stored_short);
        plt[28] = static_cast<char>(c.stored_intermediate);
        std::ofstream(f.data + "/MARKET/MKT.PLT", std::ios::binary) << plt;
        const ProgramRun run =
            f.run(std::string("key Down 10\nkey Ctrl-Enter\nkey Backspace 2\n") + c.keys + "key Esc\n");
        EXPECT_EQ(run.status, 0) << c.keys << run.errors;
        plt = f.read("MARKET/MKT.PLT");
        ASSERT_EQ(plt.size(), 512u) << c.keys;
        EXPECT_EQ(plt[27], c.short_days) << c.keys;
        EXPECT_EQ(plt[28], c.intermediate_days) << c.keys;
    }
}

// F1 in a constants field shows the help of that prompt: the smoothing constants of MACDI, the days of the two
// oscillators of the breadth.
TEST(MarketScreenProgram, F1InAConstantsFieldShowsItsHelp) {
    const struct {
        const char* row;
        const char* title;
    } cases[] = {
        {"", "Smoothing Constants (1 of 2)"},
        {"key Down 10\n", "A/D Oscillator Days"},
        {"key Enter\nkey Down 7\n", "Up/Down Volume Oscillator Days"},
    };
    for (const auto& c : cases) {
        MarketFolder f;
        const ProgramRun run =
            f.run(std::string(c.row) + "key Ctrl-Enter\nkey F1\nscreen help.txt\nkey Esc\nkey Esc\nkey Esc\n");
        EXPECT_EQ(run.status, 0) << c.title << run.errors;
        EXPECT_NE(f.read("help.txt").find(c.title), std::string::npos) << c.title << "\n" << f.read("help.txt");
    }
}

// W shows weekly bars for the same end day and a second W the daily chart as it was.
TEST(MarketScreenProgram, WSwitchesToWeeklyBarsAndBack) {
    MarketFolder f;
    const ProgramRun run = f.run("screen daily.png\nkey w\nscreen weekly.png\nkey w\nscreen again.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(f.read("daily.png"), f.read("weekly.png"));
    EXPECT_EQ(f.read("daily.png"), f.read("again.png"));
}

// D edits the cursor day's date on the date line: Esc leaves the chart as it was, a typed date (the field ends
// when it is full) charts the window up to it, and L then R come back to that chart.
TEST(MarketScreenProgram, DChartsUpToATypedDate) {
    MarketFolder f;
    const ProgramRun run = f.run(
        "screen before.png\nkey d\nkey Esc\nscreen kept.png\nkey d\nkey Backspace 8\ntype 050126\n"
        "screen dated.png\nkey l\nkey r\nscreen back.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.read("before.png"), f.read("kept.png"));
    EXPECT_NE(f.read("before.png"), f.read("dated.png"));
    EXPECT_EQ(f.read("dated.png"), f.read("back.png"));
}

// Two lines laid with the cross-hair are kept in the index's price file (bytes 96 to 105 and 106 to 115 of its
// header); C takes away the newest, a second C the other one.
TEST(MarketScreenProgram, CTakesAwayTheNewestTrendLine) {
    MarketFolder f;
    const auto line = [&](int n) { return f.read("TICK/INDU.DTA").substr(static_cast<size_t>(96 + 10 * n), 10); };
    const std::string none(10, '\0');
    ASSERT_EQ(line(0), none);
    ASSERT_EQ(line(1), none);
    const ProgramRun drawn = f.run(
        "key m\nkey Shift-Left 20\nkey Shift-Home\nkey Shift-Right 40\nkey Shift-Up 10\nkey Shift-End\n"
        "key Shift-Left 30\nkey Shift-Home\nkey Shift-Right 20\nkey Shift-Down 5\nkey Shift-End\nkey m\nkey Esc\n");
    EXPECT_EQ(drawn.status, 0) << drawn.errors;
    const std::string first = line(0);
    EXPECT_NE(first, none);
    EXPECT_NE(line(1), none);
    EXPECT_EQ(f.run("key c\nkey Esc\n").status, 0);
    EXPECT_EQ(line(0), first);
    EXPECT_EQ(line(1), none);
    EXPECT_EQ(f.run("key c\nkey Esc\n").status, 0);
    EXPECT_EQ(line(0), none);
}

// On the NYSE chart the cross-hair reads the NYSE's own scale: a trend line laid there is kept in NYA.DTA at NYSE
// prices, which in the sample stand near 176 where the Dow Jones stands above 2000.
TEST(MarketScreenProgram, TrendLinesOnAnotherIndexTakeItsPrices) {
    MarketFolder f;
    const ProgramRun run = f.run(
        "type +\nkey m\nkey Shift-Left 40\nkey Shift-Home\nkey Shift-Right 30\nkey Shift-Up 10\nkey Shift-End\n"
        "key m\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string header = f.read("TICK/NYA.DTA").substr(96, 10);
    const auto cents = [&](int at) {
        return static_cast<uint8_t>(header[at]) | static_cast<uint8_t>(header[at + 1]) << 8 |
               static_cast<uint8_t>(header[at + 2]) << 16;
    };
    ASSERT_NE(header.substr(0, 2), std::string(2, '\0'));
    for (int at : {2, 7}) {
        EXPECT_GT(cents(at), 0) << at;
        EXPECT_LT(cents(at), 1000 * 100) << at;
    }
}

// + three times comes back to the Dow Jones as it was drawn, on each display and with a panel of each kind selected:
// one on the Dow Jones, the moving average of the charted index (row 9), its Bollinger bands (page 2, row 9) and its
// ZigZag line (page 2, row 15).
TEST(MarketScreenProgram, PlusRoundTheThreeIndexesGivesThePictureBack) {
    const char* rows[] = {"", "key Down 8\n", "key Enter\nkey Down 8\n", "key Enter\nkey Up\n"};
    for (const auto& d : chart_displays) {
        MarketFolder f;
        f.use_display(d.type, d.colour_flag);
        for (const char* row : rows) {
            const ProgramRun run = f.run(std::string(row) +
                                         "screen before.png\ntype +\nscreen nyse.png\ntype +\ntype +\n"
                                         "screen after.png\nkey Esc\n");
            ASSERT_EQ(run.status, 0) << run.errors;
            EXPECT_NE(f.read("before.png"), f.read("nyse.png")) << d.name << " " << row;
            EXPECT_TRUE(f.read("before.png") == f.read("after.png")) << d.name << " " << row;
        }
    }
}

// Without the market data file the load fails at once: its error window stands over the frame of the market page,
// not over the ticker chart's labels.
TEST(MarketScreenProgram, TheStartUpFrameIsTheMarketPage) {
    MarketFolder f;
    fs::remove(f.data + "/MARKET/MKTDATA.DAT");
    const ProgramRun run = f.run("screen error.png\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto rows = picture_text_rows(f.data + "/error.png");
    ASSERT_TRUE(picture_shows(rows, "FILE OPEN ERROR"));
    for (const char* label : {"AD Lne", "SumInd", "RS S&P"}) EXPECT_TRUE(picture_shows(rows, label)) << label;
    for (const char* label : {"TCI", "SK-SD", "RS SPX", "RS ?"}) EXPECT_FALSE(picture_shows(rows, label)) << label;
}

// The candlestick zoom follows the cursor: moved with the zoom shown, or the zoom chosen after the move, the picture
// is the same, with either cursor style.
TEST(MarketScreenProgram, TheCandlestickZoomFollowsTheCursor) {
    for (const auto& d : chart_displays) {
        MarketFolder f;
        f.use_display(d.type, d.colour_flag);
        for (const char* style : {"", "type A\n"}) {
            const std::string undo = style[0] ? "type A\nkey Esc\n" : "key Esc\n";
            ASSERT_EQ(f.run(std::string(style) + "key Up\nkey Left 12\nscreen zoom-first.png\n" + undo).status, 0);
            ASSERT_EQ(f.run(std::string(style) + "key Left 12\nkey Up\nscreen moved-first.png\n" + undo).status, 0);
            EXPECT_TRUE(f.read("zoom-first.png") == f.read("moved-first.png")) << d.name << " " << style;
        }
    }
}

// A row selected and deselected (the candlestick zoom among them), a page turned round and the cursor moved and
// moved back give the picture they started from, on each display.
TEST(MarketScreenProgram, OneStateReachedTwoWaysGivesOnePicture) {
    expect_same_pictures<MarketFolder>(
        "screen base.png\nkey Up\nkey Down\nscreen row.png\nkey Enter\nkey Enter\nscreen page.png\n"
        "key Right 4\nkey Left 4\nscreen cursor.png\nkey Esc\n",
        {{"base.png", "row.png"}, {"base.png", "page.png"}, {"base.png", "cursor.png"}});
}
