#include <gtest/gtest.h>

#include <fstream>

#include "modules/pftreports/pftreports.h"
#include "platform/dos/files.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/script.h"
#include "portfolio_fixture.h"

TEST_F(PortfolioReports, GenerationWritesAccountPositionTrancheAndSummaryRows) {
    write_accounts(small_portfolio());
    ASSERT_EQ(pft_generate_reports(849), 0);
    EXPECT_NE(machine.screen().find(" Generating Didedi Dovavor Reports "), std::string::npos) << machine.screen();
    EXPECT_NE(machine.screen().find("│ ACC2      │ IBM"), std::string::npos) << machine.screen();

    EXPECT_EQ(rows_of("RPT\\KRNPFTH.DBF", {"ACCOUNT", "NAME", "BROKER", "TOT_COST", "TOT_PFT"}),
              (std::vector<std::string>{"ACC1|SMITH|BROKER ONE|12500.00|950.00",
                                        "ACC2|JONES|BROKER TWO|15000.00|300.00", "ACC3|BROWN|NONE|0.00|0.00"}));
    const std::vector<std::string> rows =
        rows_of("RPT\\KRNPFTX.DBF", {"TRX_ACCT", "TRANS", "TICKER", "OWNER", "ISSUE", "B_S", "QTY", "CU_PRICE",
                                     "STOP_PR", "DSP_TYPE", "COST", "SELL", "ACTION", "TDATE"});
    const std::vector<std::string> expected = {
        // A position after the market date has no row; a short trend-line stop reports its second stop.
        "ACC1|0001|IBM|IBM|S|B|100|110.0000|90.0000|D|10000.00||H|01/06/92",
        "ACC1|0002|XYZ|XYZ|S|S|100|25.0000|30.0000|D|2000.00|X|CS|01/06/92",
        // The combined row takes the summary's current price and ticker as owner; its tranches own to it too.
        "ACC1|0004*|ABCCOMBO|ABC|X|P|100|7.5000|4.0000|D|500.00|X|CP|01/06/92",
        "ACC1|0004*|ABC|ABC||B|100|||D|400.00|X||01/06/92",
        "ACC1|0004*|ABCAB|ABC||S|100|||4|100.00|X||01/06/92",
        "ACC1|0004*|ABC||U|X||||D||||01/06/92",
        // The display letter: from the header text when it holds one, else the ticker's own, else D.
        "ACC2|0001|IBM|IBM|S|B|100|51.0000|0.0000|F|5000.00||H|01/06/92",
        "ACC2|0002|MSFT|MSFT|S|B|100|51.0000|0.0000|I|5000.00||H|01/06/92",
        "ACC2|0003|T|T|S|B|100|51.0000|0.0000|D|5000.00||H|01/06/92",
    };
    EXPECT_EQ(rows, expected);
    // Returns are taken as the evaluation stores them, losses with their sign.
    const std::vector<std::string> returns = rows_of("RPT\\KRNPFTX.DBF", {"TICKER", "ROI", "AROI"});
    ASSERT_GE(returns.size(), 2u);
    EXPECT_EQ(returns[0], "IBM|10|120");
    EXPECT_EQ(returns[1], "XYZ|-5|-450");
    // The newest valuation up to the market date is the report date; the late position does not move it.
    EXPECT_EQ(rows_of("RPT\\CPFT.DBF", {"RPT_DATE", "INTRADAY", "PFT_COST", "PFT_PFT"}),
              (std::vector<std::string>{"19920110|F|27500.00|1250.00"}));
    for (const char* index : {"KRNPFTH.NDX", "KRNPFTX.NDX", "KRNPFTS.NDX", "KRNPFTO.NDX", "KRNPFTT.NDX"})
        EXPECT_TRUE(folder.exists(std::string("RPT/") + index)) << index;

    std::string date;
    double cost = 0, profit = 0;
    ASSERT_EQ(pft_read_report_summary(date, cost, profit), 0);
    EXPECT_EQ(date, "01/10/92");
    EXPECT_DOUBLE_EQ(cost, 27500);
    EXPECT_DOUBLE_EQ(profit, 1250);
    int accounts = -1, transactions = -1;
    EXPECT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
}

TEST_F(PortfolioReports, EscAfterARowOnlyDropsTheSummaryAndEscAfterAnAccountEndsTheWalk) {
    // The job looks at the keyboard after each position row (three in ACC1), after each account row, and once
    // more before the next account.
    const struct {
        int look;
        int result;
        size_t accounts;
        bool summary_file;
    } cases[] = {{1, 0, 3, true}, {4, 0, 3, true}, {5, 1, 1, false}};
    for (const auto& c : cases) {
        write_accounts(small_portfolio());
        const std::string script = folder.path() + "/esc.keys";
        std::ofstream(script) << "busy " << c.look << " Esc\n";
        pc_script_start(script);
        EXPECT_EQ(pft_generate_reports(849), c.result) << c.look;
        EXPECT_EQ(rows_of("RPT\\KRNPFTH.DBF", {"ACCOUNT"}).size(), c.accounts) << c.look;
        ASSERT_EQ(folder.exists("RPT/CPFT.DBF"), c.summary_file) << c.look;
        if (!c.summary_file) continue;
        // The summary has no row: the next report finds it empty and deletes it, so the run after regenerates.
        EXPECT_TRUE(rows_of("RPT\\CPFT.DBF", {"RPT_DATE"}).empty()) << c.look;
        std::string date;
        double cost, profit;
        EXPECT_EQ(pft_read_report_summary(date, cost, profit), 1) << c.look;
        EXPECT_FALSE(folder.exists("RPT/CPFT.DBF")) << c.look;
    }
}

TEST_F(PortfolioReports, AnAccountWhosePositionsWillNotOpenIsReportedWithZeroSums) {
    write_accounts(small_portfolio());
    folder.write("PFT/PFTACC1.IDX", std::string(1024, 'x'));  // two pages, no keyed index
    machine.key("Esc");                                       // the window of the file that will not open
    ASSERT_EQ(pft_generate_reports(849), 0);
    EXPECT_EQ(machine.keys_left(), 0u);
    EXPECT_EQ(rows_of("RPT\\KRNPFTH.DBF", {"ACCOUNT", "TOT_COST", "TOT_PFT"}),
              (std::vector<std::string>{"ACC1|0.00|0.00", "ACC2|15000.00|300.00", "ACC3|0.00|0.00"}));
    EXPECT_EQ(rows_of("RPT\\KRNPFTX.DBF", {"TRX_ACCT", "TICKER"}),
              (std::vector<std::string>{"ACC2|IBM", "ACC2|MSFT", "ACC2|T"}));
    EXPECT_EQ(rows_of("RPT\\CPFT.DBF", {"RPT_DATE", "PFT_COST", "PFT_PFT"}),
              (std::vector<std::string>{"19920109|15000.00|300.00"}));
    EXPECT_EQ(folder.read("COMM.ER"), "Reports:  ACC1 01/10/92 Position file cannot be opened - totals left at 0\r\n");
}

TEST_F(PortfolioReports, AFailedWriteFailsTheGeneration) {
    write_accounts(small_portfolio());
    machine.key("Esc", 4);  // closes the write error's window
    fill_disk_after(3000);
    const int result = pft_generate_reports(849);
    dos_clear_faults();
    EXPECT_NE(result, 0);
    EXPECT_FALSE(folder.exists("RPT/CPFT.DBF"));
}

TEST_F(PortfolioReports, AnEmptyAccountListOrNoPositionsBuildsNothing) {
    // No account list at all.
    EXPECT_EQ(pft_generate_reports(849), 1);
    EXPECT_FALSE(folder.exists("RPT/CPFT.DBF"));
    // Accounts without positions: no data, logged, and the summary deleted.
    write_accounts({{"ACC1", "SMITH", "B", {}}});
    EXPECT_EQ(pft_generate_reports(849), 3);
    EXPECT_FALSE(folder.exists("RPT/CPFT.DBF"));
    EXPECT_NE(folder.read("COMM.ER").find("Reports:  01/10/92 No data for Didedi Dovavor Reports"), std::string::npos)
        << folder.read("COMM.ER");
}

TEST_F(PortfolioReports, AnEmptySummaryIsDeletedSoTheNextRunRegenerates) {
    write_accounts(small_portfolio());
    ASSERT_EQ(pft_generate_reports(849), 0);
    std::vector<DbFieldSpec> fields{{"RPT_DATE", 'D', 8, 0, 0}};
    ASSERT_GE(dbf_create("RPT\\CPFT.DBF", fields), 0);
    dbf_close_all();
    std::string date;
    double cost, profit;
    EXPECT_EQ(pft_read_report_summary(date, cost, profit), 1);
    EXPECT_FALSE(folder.exists("RPT/CPFT.DBF"));
}
