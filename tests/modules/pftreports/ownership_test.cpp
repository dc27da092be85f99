#include <gtest/gtest.h>

#include <algorithm>

#include "modules/pftreports/pftreports.h"
#include "portfolio_fixture.h"
#include "tests/support/screens_at_waits.h"

namespace {

// IBM stock in two accounts; a combination in a third whose tranches are owned by IBM.
std::vector<TestAccount> ownership_portfolio() {
    TestPosition combined("0001*", "IBMCOMBO", 'P');
    combined.issue('X').money(0, 0, 10, 1);
    TestPosition calls("0001A", "IBMAA", 'B');
    calls.issue(' ');
    TestPosition puts("0001B", "IBMAB", 'S');
    puts.issue(' ');
    TestPosition summary("0001U", "IBM", 'B');
    summary.issue('X');
    return {{"ACC1", "SMITH", "BROKER ONE", {TestPosition("0001 ", "IBM").money(1, 1, 1, 0)}},
            {"ACC2", "JONES", "BROKER TWO", {TestPosition("0001 ", "IBM").money(1, 1, 1, 0)}},
            {"ACC3", "BROWN", "BROKER SIX", {combined, calls, puts, summary}}};
}

class Ownership : public PortfolioReports {
  protected:
    int accounts = -1, transactions = -1;
    void SetUp() override {
        PortfolioReports::SetUp();
        write_accounts(ownership_portfolio());
        ASSERT_EQ(pft_generate_reports(849), 0);
        ASSERT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
    }
    std::string cells(int r, int from, int count) const {
        std::string row;
        for (int c = from; c < from + count; ++c) row += machine.cell(r, c);
        return trimmed(row);
    }
};

}  // namespace

TEST_F(Ownership, EachSymbolListsItsAccountsAndTheTranchesItOwns) {
    // IB is held by nobody: it must not list the holders of IBM.
    for (const char* symbol : {"IB", "IBM"}) {
        machine.type(symbol);
        machine.key("Enter");
    }
    machine.key("Enter");
    EXPECT_THROW(pft_ownership_report(accounts, transactions), InputExhausted);
    const std::vector<std::string> expected = {
        "SYMBOL - IBM",
        "",
        "   ticker         account",
        "   IBM            ACC1       SMITH                  BROKER ONE",
        "   IBM            ACC2       JONES                  BROKER TWO",
        "   IBM            ACC3       BROWN                  BROKER SIX",
        "   IBMAA",
        "   IBMAB",
        "",
    };
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(cells(4 + int(i), 3, 76), expected[i]) << "row " << 4 + i;
    EXPECT_NE(cells(1, 0, 80).find(" Ownership Report for 01/09/92 "), std::string::npos);
}

TEST_F(Ownership, EscInThePromptEndsWithoutAListAndPPrintsIt) {
    machine.key("Esc");
    EXPECT_EQ(pft_ownership_report(accounts, transactions), 0);
    EXPECT_TRUE(machine.printed().empty());

    machine.type("IBM");
    machine.key("Enter");
    machine.key("Enter");
    machine.key("p");
    EXPECT_EQ(pft_ownership_report(accounts, transactions), 0);
    std::vector<std::string> lines;
    for (const std::string& l : printed_lines(machine.printed())) lines.push_back(trimmed(l));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[1], std::string(32, ' ') + "Ownership Report");
    EXPECT_EQ(lines[5], "     SYMBOL - IBM");
    EXPECT_EQ(lines[8], "        IBM            ACC1       SMITH                  BROKER ONE");
    EXPECT_EQ(lines[11], "        IBMAA");
    EXPECT_EQ(lines.back(), "\f");
}

TEST_F(Ownership, CtrlBackspaceDeletesASymbolAndMovesTheLaterOnesForward) {
    for (const char* symbol : {"AAA", "IBM", "CCC"}) {
        machine.type(symbol);
        machine.key("Enter");
    }
    machine.key("Ctrl-Home");
    machine.key("Ctrl-Backspace");
    machine.key("Esc");
    EXPECT_EQ(pft_ownership_report(accounts, transactions), 0);
    EXPECT_EQ(machine.keys_left(), 0u);
    // Cells of the first grid row stand at columns 13, 24 and 35 of row 6.
    EXPECT_EQ(cells(6, 13, 8), "IBM");
    EXPECT_EQ(cells(6, 24, 8), "CCC");
    EXPECT_EQ(cells(6, 35, 8), "");
}

namespace {

// IBM held in sixty accounts, A000 to A059.
std::vector<TestAccount> sixty_holders() {
    std::vector<TestAccount> portfolio;
    static char ids[60][6];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(ids[i], sizeof ids[i], "A%03d", i);
        portfolio.push_back({ids[i], "OWNER", "BROKER", {TestPosition("0001 ", "IBM").money(1, 1, 1, 0)}});
    }
    return portfolio;
}

}  // namespace

TEST_F(PortfolioReports, TheOwnershipScreenPagesThroughItsLines) {
    // 63 lines: the symbol, an empty line, the heading and A000 to A059; 19 a page on rows 4 to 22.
    write_accounts(sixty_holders());
    ASSERT_EQ(pft_generate_reports(849), 0);
    int accounts = -1, transactions = -1;
    ASSERT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
    ScreensAtWaits waits(machine, {"I", "B", "M", "Enter", "Enter", "PgDn", "PgUp", "Ctrl-End", "Down", "Ctrl-Home",
                                   "Ctrl-PgUp", "Esc"});
    EXPECT_EQ(pft_ownership_report(accounts, transactions), 0);
    ASSERT_EQ(waits.screens.size(), 12u);
    const struct {
        size_t wait;
        const char *row_4, *row_22;
    } pages[] = {
        {5, "SYMBOL - IBM", "A015"},   // the first page
        {6, "A016", "A034"},           // PgDn: the line under the page at the top
        {7, "SYMBOL - IBM", "A015"},   // PgUp: the line above the page at the bottom
        {8, "A041", "A059"},           // Ctrl-End: the last line at the bottom
        {9, "A041", "A059"},           // Down at the last line beeps
        {10, "SYMBOL - IBM", "A015"},  // Ctrl-Home
        {11, "SYMBOL - IBM", "A015"},  // Ctrl-PgUp on the first page beeps
    };
    for (const auto& p : pages) {
        EXPECT_NE(waits.row(p.wait, 4).find(p.row_4), std::string::npos) << p.wait << "\n" << waits.screens[p.wait];
        EXPECT_NE(waits.row(p.wait, 22).find(p.row_22), std::string::npos) << p.wait << "\n" << waits.screens[p.wait];
    }
}

TEST_F(PortfolioReports, AnOwnershipListLongerThanAPageContinuesUnderItsSymbol) {
    write_accounts(sixty_holders());
    ASSERT_EQ(pft_generate_reports(849), 0);
    int accounts = -1, transactions = -1;
    ASSERT_EQ(pft_open_report_tables(&accounts, &transactions), 0);
    machine.type("IBM");
    machine.key("Enter");
    machine.key("Enter");
    machine.key("p");
    EXPECT_EQ(pft_ownership_report(accounts, transactions), 0);
    std::vector<std::string> lines;
    for (const std::string& l : printed_lines(machine.printed())) lines.push_back(trimmed(l));
    // Page 1: 5 heading lines, the symbol, an empty line, the column heading and holders up to line 59.
    const auto feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(feed, lines.end());
    EXPECT_EQ(feed - lines.begin(), 59);
    EXPECT_EQ(lines[58], "        IBM            A050       OWNER                  BROKER");
    EXPECT_EQ(*(feed + 1), std::string(31, ' ') + "ZEQ  Varentis" + std::string(27, ' ') + "Page 2");
    EXPECT_EQ(*(feed + 6), "     SYMBOL - IBM   (continued)");
    EXPECT_EQ(*(feed + 7), "");
    EXPECT_EQ(*(feed + 8), "        IBM            A051       OWNER                  BROKER");
    EXPECT_EQ(lines.back(), "\f");
}
