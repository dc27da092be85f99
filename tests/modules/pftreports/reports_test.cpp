/*
 * Checks the status and stop loss reports by running them on a small portfolio on disk and
 * comparing screen rows and printed lines with the expected text. Reports::build has to come
 * first: it stores the accounts, generates the report tables and leaves the two table handles that
 * the reports take. A report's first argument chooses the screen (1) or the printer (0). Screen
 * tests queue their keys, let the report run until it ends or finds no more keys, and then read
 * the machine's cells; printout tests split the collected printer bytes into lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "modules/pftreports/pftreports.h"
#include "modules/pftreports/report_rows.h"
#include "platform/pc/printer.h"
#include "portfolio_fixture.h"

namespace {

// A screen or print line: texts at their columns over blanks, from column `from` to `to`.
std::string line_of(std::initializer_list<std::pair<int, std::string>> texts, int from, int to) {
    std::string line(80, ' ');
    // Replaces as many blanks as the text is long, so later columns do not shift; a text running
    // past column 79 would lengthen the line.
    for (const auto& [col, text] : texts) line.replace(size_t(col), text.size(), text);
    return line.substr(size_t(from), size_t(to - from + 1));
}
// Takes screen columns but returns only columns 1 to 78, the part inside the frame, to be compared
// with cells(r).substr(1, 78).
std::string screen_line(std::initializer_list<std::pair<int, std::string>> texts) {
    return line_of(texts, 1, 78);
}
// Keeps column 0 and drops trailing blanks, as printout() does with the lines it is compared with.
std::string paper_line(std::initializer_list<std::pair<int, std::string>> texts) {
    return trimmed(line_of(texts, 0, 79));
}

class Reports : public PortfolioReports {
  protected:
    int accounts = -1, transactions = -1;
    int16_t regenerated = 0;
    void build(const std::vector<TestAccount>& portfolio) {
        write_accounts(portfolio);
        ASSERT_EQ(pft_generate_reports(849), 0);
        ASSERT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
    }
    // Runs a screen until it waits for a key that the test did not give.
    template <typename F>
    void until_keys_run_out(F&& screen) {
        // The exception leaves the report in the middle of its wait, so the machine still holds
        // the screen last drawn and the test can read it.
        EXPECT_THROW(screen(), InputExhausted);
    }
    // A screen row as its 80 characters; the frame's characters are those of the code page.
    std::string cells(int r) const {
        std::string row;
        for (int c = 0; c < 80; ++c) row += machine.cell(r, c);
        return row;
    }
    std::vector<std::string> printout() const {
        std::vector<std::string> lines;
        for (const std::string& l : printed_lines(machine.printed())) lines.push_back(trimmed(l));
        return lines;
    }
};

const std::string ibm_status_row = screen_line({{3, "01/06/92"},
                                                {13, "B"},
                                                {16, "IBM"},
                                                {23, "  100"},
                                                {31, "100.00"},
                                                {40, "    10000.00"},
                                                {52, "     1000.00"},
                                                {64, "    10"},
                                                {71, "   120"}});

}  // namespace

TEST_F(Reports, StatusScreenShowsOneAccountAPageWithItsTotals) {
    build(small_portfolio());
    until_keys_run_out([&] { pft_status_report(1, accounts, transactions, &regenerated); });
    // The title is 39 characters long with its outer blanks, and centred in 80 columns it starts
    // at (80 - 39) / 2 = 20. Its date is the market date, not the day of the positions.
    EXPECT_EQ(cells(1).find(" Didedi Dovavor Portfolio for 01/10/92 "), size_t(20)) << cells(1);
    EXPECT_EQ(cells(3).substr(1, 78), screen_line({{3, "ACC1"}, {12, "SMITH"}, {38, "BROKER ONE"}}));
    EXPECT_EQ(cells(7).substr(1, 78), ibm_status_row);
    // A combined position: no kind letter or quantity, its price in decimals; its tranches: no date, no money.
    EXPECT_EQ(cells(9).substr(1, 78), screen_line({{3, "01/06/92"},
                                                   {16, "ABCCOMBO"},
                                                   {31, "0.00"},
                                                   {40, "      500.00"},
                                                   {52, "       50.00"},
                                                   {64, "     0"},
                                                   {71, "     0"}}));
    // The rows of the combination follow their keys, '*', 'A', 'B' and 'U', on rows 9 to 12. The
    // tranche's price has four decimals, the summary's two.
    EXPECT_EQ(cells(11).substr(1, 78), screen_line({{13, "S"}, {16, "ABCAB"}, {23, "  100"}, {31, "2.0000"}}));
    EXPECT_EQ(cells(12).substr(1, 78), screen_line({{3, "01/06/92"}, {16, "ABC"}, {31, "5.50"}}));
    // 10000 + 2000 + 500 and 1000 - 100 + 50: the combined position counts once, its tranches not
    // at all.
    EXPECT_EQ(cells(20).substr(42, 22), "  12500.00      950.00");
    EXPECT_EQ(cells(22).substr(3, 15), "PORTFOLIO TOTAL");
    // ACC2 adds three positions of 5000 with a profit of 100 each: 12500 + 15000 and 950 + 300.
    EXPECT_EQ(cells(22).substr(42, 22), "  27500.00     1250.00");
    EXPECT_NE(cells(24).find("P to print, G to generate report."), std::string::npos);
}

TEST_F(Reports, StatusPagesMoveBetweenAccountsAndBeepAtTheEnds) {
    build(small_portfolio());
    machine.key("PgUp");  // the first page stays
    until_keys_run_out([&] { pft_status_report(1, accounts, transactions, &regenerated); });
    EXPECT_EQ(cells(3).substr(3, 4), "ACC1");
    machine.key("PgDn");      // ACC2
    machine.key("Ctrl-End");  // ACC3
    machine.key("PgDn");      // the last page stays
    until_keys_run_out([&] { pft_status_report(1, accounts, transactions, &regenerated); });
    EXPECT_EQ(cells(3).substr(3, 4), "ACC3");
    EXPECT_EQ(cells(20).substr(42, 22), "      0.00        0.00");
    machine.key("Ctrl-Home");
    machine.key("Esc");
    // Esc returns 1 and leaves regenerated at 0; the g key, tested further down, returns 0 and
    // sets it to 1.
    EXPECT_EQ(pft_status_report(1, accounts, transactions, &regenerated), 1);
    EXPECT_EQ(regenerated, 0);
}

TEST_F(Reports, StatusScrollsAnAccountOfMoreThanTwelveRows) {
    std::vector<TestPosition> many;
    // Fourteen positions on the twelve rows 7 to 18 leave room for two steps down. After them T03
    // stands at the top and T14 at the bottom, and the third Down changes nothing.
    for (int i = 1; i <= 14; ++i) {
        char key[6], ticker[9];
        std::snprintf(key, sizeof key, "%04d ", i);
        std::snprintf(ticker, sizeof ticker, "T%02d", i);
        many.push_back(TestPosition(key, ticker).money(1, 1, 1, 0));
    }
    build({{"ACC1", "SMITH", "B", many}});
    machine.key("Up");       // at the first row: no move
    machine.key("Down", 3);  // two moves, then the last row is shown
    until_keys_run_out([&] { pft_status_report(1, accounts, transactions, &regenerated); });
    EXPECT_EQ(cells(7).substr(16, 3), "T03");
    EXPECT_EQ(cells(18).substr(16, 3), "T14");
}

TEST_F(Reports, GInTheStatusScreenRegenerates) {
    build(small_portfolio());
    machine.key("g");
    EXPECT_EQ(pft_status_report(1, accounts, transactions, &regenerated), 0);
    EXPECT_EQ(regenerated, 1);
    EXPECT_TRUE(folder.exists("RPT/CPFT.DBF"));
}

TEST_F(Reports, StatusPrintoutPrintsEveryAccountWithItsHeadingRowsAndTotals) {
    // The first account has no rows, the last neither: both print their heading and zero totals.
    std::vector<TestAccount> portfolio = small_portfolio();
    // "AAA" sorts before "ACC1", so the empty account is the first one printed, whether the report
    // goes by key or by the order of writing.
    portfolio.insert(portfolio.begin(), TestAccount{"AAA", "EMPTY", "NONE", {}});
    build(portfolio);
    EXPECT_EQ(pft_status_report(0, accounts, transactions, &regenerated), 0);
    const std::vector<std::string> lines = printout();
    ASSERT_GT(lines.size(), 20u);
    // The printer's opening escape sequence has no line end and so stands at the front of the
    // first line. The literal is split because "\x1b2" would be read as one hexadecimal escape.
    EXPECT_EQ(lines[0],
              "\x1b"
              "2" +
                  paper_line({{31, "ZEQ  Varentis"}, {71, "Page 1"}}));
    EXPECT_EQ(lines[1], paper_line({{27, "Didedi Dovavor Portfolio"}}));
    EXPECT_EQ(lines[2], paper_line({{35, "01/10/92"}}));
    EXPECT_EQ(lines[6], paper_line({{5, "AAA"}, {14, "EMPTY"}, {40, "NONE"}}));
    EXPECT_EQ(lines[8],
              paper_line({{5, "date     b/s symbol   qty   price           total      profit   roi   aroi"}}));
    EXPECT_EQ(lines[9], paper_line({{44, "==========  =========="}}));
    EXPECT_EQ(lines[10], paper_line({{5, "Account Total"}, {44, "      0.00"}, {56, "      0.00"}}));
    EXPECT_EQ(lines[14], paper_line({{5, "ACC1"}, {14, "SMITH"}, {40, "BROKER ONE"}}));
    // Column 3 of the screen is index 2 of the row text, which starts at column 1; three blanks in
    // front bring it to column 5.
    EXPECT_EQ(lines[17], trimmed(std::string(3, ' ') + ibm_status_row));  // the screen's row, two columns on
    EXPECT_EQ(lines[24], paper_line({{5, "Account Total"}, {44, "  12500.00"}, {56, "    950.00"}}));
    const auto totals =
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Account Total") == 5; });
    EXPECT_EQ(totals, 4);
    const auto acc3 = std::find(lines.begin(), lines.end(), paper_line({{5, "ACC3"}, {14, "BROWN"}, {40, "NONE"}}));
    ASSERT_NE(acc3, lines.end());
    EXPECT_EQ(*(acc3 + 4), paper_line({{5, "Account Total"}, {44, "      0.00"}, {56, "      0.00"}}));
    EXPECT_EQ(lines[lines.size() - 2], paper_line({{5, "PORTFOLIO TOTAL"}, {44, "  27500.00"}, {56, "   1250.00"}}));
    EXPECT_EQ(lines.back(), "\f");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
}

TEST_F(Reports, WithAPageBreakEachAccountAndThePortfolioTotalsStartAPage) {
    build(small_portfolio());
    // The report finds this file in the report folder, so it has to be written before the report
    // runs.
    folder.write("RPT/PMPAGEBK.IDX", "Y\r\n");
    EXPECT_EQ(pft_status_report(0, accounts, transactions, &regenerated), 0);
    const std::vector<std::string> lines = printout();
    // Three accounts and the portfolio totals make four pages, each ended by one form feed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 4);
    const auto last_page = std::find(lines.begin(), lines.end(), paper_line({{31, "ZEQ  Varentis"}, {71, "Page 4"}}));
    ASSERT_NE(last_page, lines.end());
    EXPECT_EQ(*(last_page + 6), paper_line({{5, "PORTFOLIO TOTAL"}, {44, "  27500.00"}, {56, "   1250.00"}}));
}

TEST_F(Reports, StopLossListsTheSellRowsOfEachAccount) {
    build(small_portfolio());
    until_keys_run_out([&] { pft_stop_loss_report(1, accounts, transactions, &regenerated); });
    EXPECT_NE(cells(1).find(" Stop Loss Report for 01/10/92 "), std::string::npos);
    EXPECT_EQ(cells(4).substr(1, 78), screen_line({{3, "ACC1"}, {12, "SMITH"}, {38, "BROKER ONE"}}));
    EXPECT_EQ(cells(6).substr(3, 20), "date     b/s symbol ");
    // Listed for its action "CS"; IBM keeps the default "H " and is missing. The prices are the
    // current one, 25, and the second stop, 30.
    EXPECT_EQ(cells(7).substr(1, 78), screen_line({{3, "01/06/92"},
                                                   {13, "S"},
                                                   {16, "XYZ"},
                                                   {25, "trendline-XYZ"},
                                                   {46, "25.00"},
                                                   {59, "30.00"},
                                                   {75, "CS"}}));
    // The 7.50 comes from the summary, whose current price it is, although the summary gets no row
    // of its own: the list ends with the two tranches on rows 9 and 10.
    EXPECT_EQ(cells(8).substr(1, 78),
              screen_line(
                  {{3, "01/06/92"}, {16, "ABCCOMBO"}, {25, "underlying-ABC"}, {46, "7.50"}, {59, "4.00"}, {75, "CP"}}));
    EXPECT_EQ(cells(9).substr(1, 78), screen_line({{13, "B"}, {16, "ABC"}}));
    EXPECT_EQ(cells(10).substr(1, 78), screen_line({{13, "S"}, {16, "ABCAB"}}));
    // The second account sells nothing and is not listed.
    EXPECT_EQ(cells(11).substr(1, 78), std::string(78, ' '));
    EXPECT_EQ(machine.screen().find("ACC2"), std::string::npos);
}

// The report screens stand in one colour: white on blue, the report colours of the default settings page, also
// in the cells that no text or frame covers (the row under the title, the column inside the frame, the gaps between
// the totals).
TEST_F(Reports, ReportScreensHaveNoCellsLeftInTheColoursOfTheScreenBefore) {
    build(small_portfolio());
    // In a text-mode attribute the high digit is the background, 1 for blue, and the low digit the
    // text colour, F for bright white.
    constexpr uint8_t white_on_blue = 0x1F;
    const std::pair<int, int> blanks[] = {{0, 5}, {2, 40}, {7, 1}, {20, 30}, {22, 70}};
    until_keys_run_out([&] { pft_status_report(1, accounts, transactions, &regenerated); });
    for (const auto& [r, c] : blanks) EXPECT_EQ(machine.attribute(r, c), white_on_blue) << "status " << r << ", " << c;
    until_keys_run_out([&] { pft_stop_loss_report(1, accounts, transactions, &regenerated); });
    for (const auto& [r, c] : blanks)
        EXPECT_EQ(machine.attribute(r, c), white_on_blue) << "stop loss " << r << ", " << c;
}

TEST_F(Reports, StopLossPrintoutAndAPortfolioWithoutSells) {
    build(small_portfolio());
    EXPECT_EQ(pft_stop_loss_report(0, accounts, transactions, &regenerated), 0);
    std::vector<std::string> lines = printout();
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0],
              "\x1b"
              "2" +
                  paper_line({{33, "ZEQ Varentis"}, {71, "Page 1"}}));
    EXPECT_EQ(lines[1], paper_line({{31, "Stop Loss Report"}}));
    EXPECT_EQ(lines[6], paper_line({{5, "ACC1"}, {14, "SMITH"}, {40, "BROKER ONE"}}));
    EXPECT_EQ(lines[9], paper_line({{5, "01/06/92"},
                                    {15, "S"},
                                    {18, "XYZ"},
                                    {27, "trendline-XYZ"},
                                    {48, "25.00"},
                                    {61, "30.00"},
                                    {77, "CS"}}));
    EXPECT_EQ(lines.size(), 14u);  // heading 3, account heading 6, four rows, the form feed
    EXPECT_EQ(lines.back(), "\f");
}

TEST_F(Reports, APortfolioWithoutSellsHasNoStopLossScreenAndAnEmptyPrintout) {
    build({{"ACC1", "SMITH", "B", {TestPosition("0001 ", "IBM").money(1, 1, 1, 0)}}});
    machine.key("Esc");
    EXPECT_EQ(pft_stop_loss_report(1, accounts, transactions, &regenerated), 0);  // no screen: nothing to show
    // The Esc is still queued, which shows that the report returned without waiting for a key.
    EXPECT_EQ(machine.keys_left(), 1u);
    EXPECT_EQ(pft_stop_loss_report(0, accounts, transactions, &regenerated), 0);
    // Even without rows the printer gets its opening sequence and the closing form feed, but no
    // page heading.
    EXPECT_EQ(machine.printed(), (std::vector<uint8_t>{0x1b, '2', '\f'}));
}

TEST_F(Reports, ALaserJetGetsItsPageSetUpAndAResetAndAPrinterGivenUpPrintsNothing) {
    build(small_portfolio());
    std::strcpy(settings.printer, "HPL");
    EXPECT_EQ(pft_stop_loss_report(0, accounts, transactions, &regenerated), 0);
    const std::string bytes(machine.printed().begin(), machine.printed().end());
    EXPECT_EQ(bytes.substr(0, 9),
              "\x1b"
              "2\x1b&l0O\x1b(");
    // Two bytes of opening sequence and 57 of set-up come first; the next byte is a blank because
    // the heading line begins with blanks.
    EXPECT_EQ(bytes.substr(2 + 57, 1), " ");  // the first line follows the 57 bytes of the set-up
    // ESC E is the reset of HP's printer language. The literal is split because E is a hexadecimal
    // digit and would join the escape before it.
    EXPECT_EQ(bytes.substr(bytes.size() - 3),
              "\f\x1b"
              "E");

    // Drops the bytes of the first report, so that the check for an empty printout sees only the
    // second one.
    pc_printer_clear();
    settings.printer_check = 1;
    pc_printer_set_ready(false);
    machine.key("Esc");  // gives up at the printer message
    EXPECT_EQ(pft_status_report(0, accounts, transactions, &regenerated), 0);
    EXPECT_TRUE(machine.printed().empty());
    EXPECT_EQ(machine.keys_left(), 0u);
}

TEST_F(Reports, AnAccountsRowsStepForwardAndBackWithinTheAccount) {
    build(small_portfolio());
    dbf_select(transactions);
    // The search by account below goes through this index, which belongs to the table selected
    // just before.
    ASSERT_GE(ndx_open(pft_report_file_name(report_file::transaction_index)), 0);
    ASSERT_EQ(dbf_seek("ACC1"), 1);
    const int32_t first = dbf_recno();
    // Moves the table to the record it reads, so it is called only after the walk forward has
    // collected its record numbers.
    auto ticker_of = [](int32_t record) {
        dbf_go(record);
        return field_trimmed(report_fields.trx.ticker);
    };
    // ACC1's rows in the order of account and key: two positions, then the combined one with its tranches.
    const std::vector<std::string> tickers = {"IBM", "XYZ", "ABCCOMBO", "ABC", "ABCAB", "ABC"};
    std::vector<int32_t> records{first};
    // The walk ends at a negative result, which comes after ACC1's sixth row although ACC2's rows
    // follow in the table.
    for (int32_t r = pft_next_account_row(first); r >= 0; r = pft_next_account_row(r)) records.push_back(r);
    std::vector<std::string> forward;
    for (const int32_t r : records) forward.push_back(ticker_of(r));
    EXPECT_EQ(forward, tickers);
    // Back from the last row to the first; nothing before the first, nor from ACC2's first row into ACC1.
    std::vector<int32_t> back{records.back()};
    for (int32_t r = pft_prev_account_row(records.back()); r >= 0; r = pft_prev_account_row(r)) back.push_back(r);
    EXPECT_EQ(std::vector<int32_t>(back.rbegin(), back.rend()), records);
    ASSERT_EQ(dbf_seek("ACC2"), 1);
    // ACC2's first row has ACC1's rows before it, so -1 here shows that the step back stops at the
    // account's edge and not only at the start of the table.
    EXPECT_EQ(pft_prev_account_row(dbf_recno()), -1);
}
