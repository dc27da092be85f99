// The built KRNMOD9D driven by key scripts in a folder of hand-made price files: the chart it prints, and the
// PDF that krn-paper makes of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/harness.h"
#include "tests/support/price_fixture.h"
#include "tests/support/programs.h"

namespace {

namespace fs = std::filesystem;

struct ChartFolder {
    TestMachine machine;  // the calendar of the fixture's days
    TempFolder folder;
    DayNumber market = cal_dmy_to_day(31, 12, 1992);
    explicit ChartFolder(const char* printer = "OTH") {
        folder.write("ZEQPARMS.IDX", chart_settings_page(market, printer));
        fs::copy_file(built_program("KRNMOD9D.MSG"), fs::path(folder.path()) / "KRNMOD9D.MSG");
        fs::create_directories(fs::path(folder.path()) / "TICK");
        const DayNumber first = cal_dmy_to_day(2, 1, 1990);
        TickerFileSpec spec;
        spec.first_day = first;
        spec.last_day = market;
        folder.write("TICK/IBM.DTA", ticker_file(spec, made_up_history(first, market)));
    }
    std::vector<fs::path> printouts(const char* extension) const { return kept_printouts(folder.path(), extension); }
};

}  // namespace

TEST(TickerChartProgram, ASingleTickerIsPrintedAndKeptAsAPdf) {
    ChartFolder f;
    const ProgramRun run = run_with_keys(f.folder.path(), built_program("KRNMOD9D"), {"T", "1617"},
                                         "type IBM\nkey Enter\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto prn = f.printouts(".prn");
    ASSERT_EQ(prn.size(), 1u) << run.errors;
    const std::string bytes = file_text(prn[0]);
    EXPECT_NE(bytes.find("ZEQ Varentis  T I C K E R   C H A R T"), std::string::npos);
    EXPECT_NE(bytes.find("IBM  INTL BUSINESS MACHINES  Closing Price "), std::string::npos);
    EXPECT_NE(bytes.find("     MACDI (12,25,9 Days)\r\n"), std::string::npos);
    EXPECT_EQ(f.printouts(".pdf").size(), 1u) << run.errors;
}

TEST(TickerChartProgram, AWeeklyChartOnTheLaserJetBecomesAPdfPage) {
    ChartFolder f("HPL");
    std::string control = "1W" + std::string(30, 'N');
    for (int type : {1, 2, 25}) control[1 + type] = 'Y';
    f.folder.write("TICK/WTICKER.CTR", control + "\r\n");
    const ProgramRun run = run_with_keys(f.folder.path(), built_program("KRNMOD9D"), {"T", "1617"},
                                         "type IBM\nkey Enter\nkey Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto prn = f.printouts(".prn");
    ASSERT_EQ(prn.size(), 1u);
    const std::string bytes = file_text(prn[0]);
    EXPECT_NE(bytes.find("ZEQ TICKER CHART-INTL BUSINESS MACHINES"), std::string::npos);
    EXPECT_NE(bytes.find("(2.0 sg,20 Dy)"), std::string::npos) << "the page legends in the margin";
    EXPECT_EQ(f.printouts(".pdf").size(), 1u) << run.errors;
    if (const char* keep = std::getenv("KRN_KEEP_CHART")) fs::copy(f.folder.path(), keep, fs::copy_options::recursive);
}

TEST(TickerChartProgram, EscDuringAListStopsItAfterTheChartInHand) {
    ChartFolder f;
    f.folder.write("TICK/CHARTSEL.CTR", std::string("IBM,IBM2,IBM3,") + std::string(498, '\0'));
    fs::copy_file(fs::path(f.folder.path()) / "TICK/IBM.DTA", fs::path(f.folder.path()) / "TICK/IBM2.DTA");
    fs::copy_file(fs::path(f.folder.path()) / "TICK/IBM.DTA", fs::path(f.folder.path()) / "TICK/IBM3.DTA");
    // The editor ends on Esc; Enter takes the Y filled in; Esc arrives while the first chart prints.
    const ProgramRun run = run_with_keys(f.folder.path(), built_program("KRNMOD9D"), {"T", "1618"},
                                         "key Esc\nkey Enter\nbusy 3 Esc\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto prn = f.printouts(".prn");
    ASSERT_EQ(prn.size(), 1u) << run.errors;
    const std::string bytes = file_text(prn[0]);
    EXPECT_NE(bytes.find("IBM  INTL"), std::string::npos);
    EXPECT_EQ(bytes.find("IBM2  INTL"), std::string::npos) << "the list stopped";
    // The third look at the keyboard follows the third panel: the price panel's 17 bands and three panels of 11,
    // each with its date axis, and no form feed for the page in hand.
    int bands = 0;
    for (size_t at = bytes.find("\x1bK\xe0\x01"); at != std::string::npos; at = bytes.find("\x1bK\xe0\x01", at + 484))
        ++bands;
    EXPECT_EQ(bands, 18 + 3 * 12);
    EXPECT_EQ(bytes.substr(bytes.size() - 5),
              "\r\n\x12\x1b"
              "2")
        << "the third date axis, then the chart's end";
}
