/*
 * Damages the indexes and tables of a finished generation, then checks that opening or printing
 * them ends in an error code. The code is a shared global, so each test clears it just before the
 * step it checks. Scripted Esc keys close the error windows.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "modules/pftreports/pftreports.h"
#include "portfolio_fixture.h"

namespace {

class DamagedDatabase : public PortfolioReports {
  protected:
    int accounts = -1, transactions = -1;
    int16_t regenerated = 0;
    void SetUp() override {
        PortfolioReports::SetUp();
        write_accounts(small_portfolio());
        // A fatal failure here makes gtest skip the test body, so no test runs on half-built
        // tables.
        ASSERT_EQ(pft_generate_reports(849), 0);
        db_error_code = 0;
    }
};

}  // namespace

TEST_F(DamagedDatabase, ATruncatedOrForeignIndexGivesTheBoxAndNoReport) {
    // One index is three bytes long, the other 1024 bytes of foreign content. The tables still
    // open with either; the report is what fails.
    for (const std::string& damage : {std::string("NDX"), std::string(1024, '\x55')}) {
        folder.write("RPT/KRNPFTX.NDX", damage);
        ASSERT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
        db_error_code = 0;
        machine.key("Esc", 2);  // the engine's box, then the file-open window
        EXPECT_EQ(pft_status_report(1, accounts, transactions, &regenerated), -1) << damage.size();
        EXPECT_EQ(db_error_code, 320) << damage.size();
        // No key left over means that both windows appeared.
        EXPECT_EQ(machine.keys_left(), 0u);
        dbf_close_all();
    }
}

TEST_F(DamagedDatabase, ATruncatedOrForeignTableGivesTheBox) {
    const std::string table = folder.read("RPT/KRNPFTX.DBF");
    for (const std::string& damage : {table.substr(0, 40), std::string(600, 'x')}) {
        folder.write("RPT/KRNPFTX.DBF", damage);
        db_error_code = 0;
        machine.key("Esc", 2);
        EXPECT_LT(pft_open_report_tables(&accounts, &transactions), 0) << damage.size();
        EXPECT_NE(db_error_code, 0) << damage.size();
        EXPECT_EQ(machine.keys_left(), 0u);
    }
}

TEST_F(DamagedDatabase, AnIndexNamingRecordsThatAreGoneEndsTheReportWithoutACrash) {
    // The indexes of the full portfolio beside the tables of a smaller one.
    const char* names[] = {"RPT/KRNPFTH.NDX", "RPT/KRNPFTX.NDX", "RPT/KRNPFTS.NDX"};
    // The indexes are kept in memory because the second generation replaces them on disk.
    std::string indexes[3];
    for (int i = 0; i < 3; ++i) indexes[i] = folder.read(names[i]);
    dbf_close_all();
    std::remove("PFT/ACCLIST.DAT");
    std::remove("PFT/ACCLIST.IDX");
    write_accounts({{"ACC9", "ONE", "B", {TestPosition("0001 ", "IBM").money(1, 1, 1, 0)}}});
    ASSERT_EQ(pft_generate_reports(849), 0);
    // This must follow the generation, which would otherwise overwrite the old indexes. Their
    // entries now name records past the end of the one-position tables.
    for (int i = 0; i < 3; ++i) folder.write(names[i], indexes[i]);
    for (auto report : {pft_status_report, pft_stop_loss_report}) {
        ASSERT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
        db_error_code = 0;
        machine.key("Esc", 20);
        EXPECT_NO_THROW(report(0, accounts, transactions, &regenerated));
        EXPECT_EQ(db_error_code, 335) << (report == pft_status_report ? "status" : "stop loss");
        dbf_close_all();
    }
}
