// The built PFTRPTS driven by key scripts in a folder of hand-made accounts: the report database built on the
// first run, the report shown after KRNMOD6B starts it again, its printout, and a report bundle through KRNMOD3B.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "portfolio_fixture.h"
#include "tests/support/price_fixture.h"
#include "tests/support/programs.h"

namespace {

namespace fs = std::filesystem;

// Every test starts in a folder of its own with accounts, a settings page, empty ticker files and
// the chain's programs linked under their .EXE names. The shell script put there as KRN.EXE ends
// the chain, so menu.txt shows whether the menu was reached and with which arguments.
class ReportsProgram : public PortfolioReports {
  protected:
    void SetUp() override {
        PortfolioReports::SetUp();
        write_accounts(small_portfolio());
        // The page carries the fixture's own market date, so the programs and the fixture's
        // accounts agree on the day.
        folder.write("ZEQPARMS.IDX", chart_settings_page(settings.market_date));
        fs::copy_file(built_program("KRNMOD3.MSG"), fs::path(folder.path()) / "KRNMOD3.MSG");
        folder.write("TICK/TICLIST.DAT", "");
        folder.write("TICK/TICLIST.IDX", "");
        for (const char* program : {"PFTRPTS", "KRNMOD6B", "KRNMOD3B"})
            symlink(built_program(program).c_str(), (folder.path() + "/" + program + ".EXE").c_str());
        // The menu: records how it was started.
        folder.write("KRN.EXE", "#!/bin/sh\necho \"$@\" > menu.txt\n");
        // Writing the script does not make it executable; without this mode the chain could not
        // start it.
        chmod((folder.path() + "/KRN.EXE").c_str(), 0755);
    }
    std::vector<fs::path> printouts(const char* extension) const { return kept_printouts(folder.path(), extension); }
};

}  // namespace

// The key script saves the screen to status.txt before it presses p, so the screen checks see the
// report as shown and the .prn checks see it as printed.
TEST_F(ReportsProgram, TheFirstRunBuildsTheDatabaseThenTheReportIsShownAndPrinted) {
    const ProgramRun run =
        run_with_keys(folder.path(), folder.path() + "/PFTRPTS.EXE", {"T", "849"}, "screen status.txt\nkey p\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string screen = folder.read("status.txt");
    EXPECT_NE(screen.find(" Didedi Dovavor Portfolio for 01/10/92 "), std::string::npos) << screen;
    EXPECT_NE(screen.find("ACC1     SMITH"), std::string::npos) << screen;
    // The two arguments must pass through each program of the chain unchanged; echo joins them
    // with one space.
    EXPECT_EQ(folder.read("menu.txt"), "T 849\n");
    const auto prn = printouts(".prn");
    // A fatal check, because prn[0] below needs an element.
    ASSERT_EQ(prn.size(), 1u) << run.errors;
    const std::string bytes = file_text(prn[0]);
    EXPECT_NE(bytes.find("Didedi Dovavor Portfolio"), std::string::npos);
    EXPECT_NE(bytes.find("PORTFOLIO TOTAL"), std::string::npos);
    EXPECT_EQ(printouts(".pdf").size(), 1u) << run.errors;
    // With KEEP set to a path, the whole folder is copied there for inspection. A failed ASSERT
    // above returns first, and then nothing is copied.
    if (getenv("KEEP")) fs::copy(folder.path(), getenv("KEEP"), fs::copy_options::recursive);
}

TEST_F(ReportsProgram, ABundleRegeneratesPrintsBothReportsAndReturnsToTheMenu) {
    // Twenty flags with Y at the eleventh and twelfth: the two reports whose titles are looked for
    // below.
    folder.write("RPT/REPORT.CTR", "NNNNNNNNNNYYNNNNNNNN\r\n");
    folder.write("RPT/GENRPTS.IDX", "Y\r\n");
    const ProgramRun run = run_with_keys(folder.path(), folder.path() + "/KRNMOD3B.EXE", {"T", "864"}, "");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(folder.read("menu.txt"), "T 864\n");
    EXPECT_TRUE(folder.exists("RPT/CPFT.DBF"));
    const auto prn = printouts(".prn");
    // Both reports share one printout, so a second file would be as wrong as none.
    ASSERT_EQ(prn.size(), 1u) << run.errors;
    const std::string bytes = file_text(prn[0]);
    EXPECT_NE(bytes.find("Didedi Dovavor Portfolio"), std::string::npos);
    EXPECT_NE(bytes.find("Stop Loss Report"), std::string::npos);
}

TEST_F(ReportsProgram, ABundleWithoutADatabaseBuildsItAndPrintsInTheNextRun) {
    folder.write("RPT/REPORT.CTR", "NNNNNNNNNNYYNNNNNNNN\r\n");
    // N asks for no regeneration, yet CPFT.DBF does not exist, so it has to be built all the same.
    folder.write("RPT/GENRPTS.IDX", "N\r\n");
    // The database is built, and only the run that KRNMOD6B starts prints: no report meets closed tables.
    const ProgramRun run = run_with_keys(folder.path(), folder.path() + "/KRNMOD3B.EXE", {"X", "865"}, "");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(folder.exists("RPT/CPFT.DBF"));
    EXPECT_EQ(run.errors.find("REPORT DATA BASE ERROR"), std::string::npos) << run.errors;
    const auto prn = printouts(".prn");
    // Exactly one printout also shows that the run which built the database did not print as well.
    ASSERT_EQ(prn.size(), 1u) << run.errors;
    const std::string bytes = file_text(prn[0]);
    EXPECT_NE(bytes.find("Didedi Dovavor Portfolio"), std::string::npos);
    EXPECT_NE(bytes.find("Stop Loss Report"), std::string::npos);
}

TEST_F(ReportsProgram, RefusedArgumentsStartNothing) {
    // The cases are a refused number, a missing number, a refused letter and no arguments. The
    // first entry spells out its type so that the list's element type can be deduced.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"T", "852"}, {"T"}, {"Q", "849"}, {}}) {
        const ProgramRun run = run_with_keys(folder.path(), folder.path() + "/PFTRPTS.EXE", args, "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "Please type DUVO <CR> to Start ZEQ Varentis\n");
    }
    // The four runs share the folder, so one check after the loop covers them all.
    EXPECT_FALSE(folder.exists("menu.txt"));
    EXPECT_FALSE(folder.exists("RPT/CPFT.DBF"));
}

TEST_F(ReportsProgram, TheBundleSelectionSavesItsChoicesAndReturnsToTheMenu) {
    symlink(built_program("RPTSEL").c_str(), (folder.path() + "/RPTSEL.EXE").c_str());
    const ProgramRun run =
        run_with_keys(folder.path(), folder.path() + "/RPTSEL.EXE", {"T", "416"}, "screen choice.txt\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(folder.read("choice.txt").find(" Bundled Reports Selection "), std::string::npos);
    // Esc is the only key pressed, so leaving the screen is enough to save, here with no report
    // chosen.
    EXPECT_EQ(folder.read("RPT/REPORT.CTR"), "NNNNNNNNNNNNNNNNNNNN\r\n");
    EXPECT_EQ(folder.read("RPT/GENRPTS.IDX"), "N\r\n");
    EXPECT_EQ(folder.read("menu.txt"), "T 416\n");
}
