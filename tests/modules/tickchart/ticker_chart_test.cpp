/*
 * Prints whole charts into a captured printer stream and checks their pages, panels, titles and
 * legends for several printers. Most tests write price files and a control string through
 * TickerFolder, run the print function and count marks in the text, where image data is reduced to
 * one <K> per row of dots. Others call the title, header or mask functions directly, after filling
 * the shared chart data those functions read. The settings, the title table and the chart series
 * are global, so the tests also check that one chart leaves nothing behind for the next.
 */
#include "modules/tickchart/ticker_chart.h"

#include <gtest/gtest.h>

#include "charts/plot/panel_titles.h"
#include "charts/series/chart_series.h"
#include "modules/tickchart/ticker_panels.h"
#include "ticker_fixture.h"

namespace {

const std::string form_feed = "\f";
const std::string header = "ZEQ Varentis  T I C K E R   C H A R T";

}  // namespace

TEST(TickerChart, TwoPanelsPrintOnePageWithOneFormFeed) {
    TickerFolder f;
    f.ticker("IBM");
    f.select({1, 2});
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    // Condensed print and 7/72 inch spacing are switched on first and undone by the last three
    // bytes, so that the next printout starts normally. The literals are split because a digit
    // right after \x1b would be read as part of the hex number.
    EXPECT_EQ(s.substr(0, 3),
              "\x0f\x1b"
              "1");
    EXPECT_EQ(s.substr(s.size() - 3),
              "\x12\x1b"
              "2");
    EXPECT_EQ(count_of(s, header), 1);
    // Only the month of the first date is checked; the newest date is the market date and is
    // checked in full.
    EXPECT_NE(s.find(std::string(23, ' ') + header + "   01/"), std::string::npos);
    EXPECT_NE(s.find("   to   12/31/92   page 1\r\n"), std::string::npos);
    EXPECT_EQ(count_of(s, form_feed), 1);
    EXPECT_EQ(count_of(s, "     MACDI (12,25,9 Days)\r\n"), 1);
    EXPECT_EQ(count_of(s, "     Directional Movement (14 Day)\r\n"), 1);
    // Price panel 17 bands and two indicator panels of 11, each with its date axis.
    EXPECT_EQ(count_of(s, "<K>"), 17 + 1 + 2 * (11 + 1));
}

// A page holds six indicator panels below its price panel. The seventh therefore opens a new page,
// which repeats the price panel, so the closing-price title comes twice.
TEST(TickerChart, TheSeventhPanelBeginsPageTwoWithItsOwnHeaderAndPricePanel) {
    TickerFolder f;
    f.ticker("IBM");
    f.select({1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    EXPECT_EQ(count_of(s, header), 2);
    EXPECT_NE(s.find("page 2\r\n"), std::string::npos);
    EXPECT_EQ(count_of(s, form_feed), 2);
    EXPECT_EQ(count_of(s, "Closing Price "), 2);
    const size_t page_two = s.find("page 2");
    // find gives the first occurrence, so this also shows that the panel is not on page one.
    EXPECT_GT(s.find("Money Flow RSI"), page_two);
}

// Of the seven types selected, 8 and 10 are marked as needing volume in the panel table, which
// leaves five.
TEST(TickerChart, AnIndexLeavesOutThePanelsThatNeedVolume) {
    TickerFolder f;
    f.ticker("SPX", 0, 'I');
    f.select({1, 8, 9, 10, 11, 12, 13});
    ASSERT_EQ(pchart_print_ticker_chart("SPX", 1), 0);
    const std::string s = f.text();
    EXPECT_EQ(s.find("     Volume"), std::string::npos);
    EXPECT_EQ(s.find("Split Volume Moving Average"), std::string::npos);
    EXPECT_EQ(count_of(s, header), 1) << "five panels fit on one page";
    EXPECT_EQ(count_of(s, form_feed), 1);
}

// The price panel alone gets its header, but the sheet is not ejected after it.
TEST(TickerChart, NoPanelSelectedPrintsThePricePanelWithoutAFormFeed) {
    TickerFolder f;
    f.ticker("IBM");
    f.select({});
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    EXPECT_EQ(count_of(s, header), 1);
    EXPECT_EQ(count_of(s, form_feed), 0);
}

TEST(TickerChart, AShortOrGarbledControlStringSelectsOnlyWhatItNames) {
    TickerFolder f;
    f.ticker("IBM");
    // The flag of type t is at index 1 + t: N at 2 is type 1 and Y at 3 is type 2. The carriage
    // return falls on type 3 and the line feed on type 4, and neither is a Y.
    f.folder.write("TICK/DTICKER.CTR", "1DNY\r\n");  // ends after type 2, and its line end is no flag
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    EXPECT_EQ(count_of(s, "     Directional Movement"), 1);
    EXPECT_EQ(count_of(s, "<K>"), 18 + 12) << "the price panel and one indicator panel";
    EXPECT_EQ(count_of(s, form_feed), 1);
}

TEST(TickerChart, EveryPanelKindPrintsOnFivePages) {
    TickerFolder f;
    // SPX and OILS are the index and group named in IBM's file. Their own files are written too,
    // because the relative strength panels need those histories.
    f.ticker("IBM", 0, 'C', "SPX", "OILS");
    f.ticker("SPX", 7, 'I');
    f.group("OILS", {"IBM"});
    std::vector<int> all;
    for (int t = 1; t <= 29; ++t) all.push_back(t);
    f.select(all);
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    EXPECT_EQ(count_of(s, header), 5);
    EXPECT_EQ(count_of(s, form_feed), 5);
    // 29 panels at six a page need five pages, each with its price panel of 18 rows: 90 + 348 =
    // 438.
    EXPECT_EQ(count_of(s, "<K>"), 5 * 18 + 29 * 12);
    EXPECT_NE(s.find("     Relative Strength SPX (12,25,9 Days)\r\n"), std::string::npos);
    EXPECT_NE(s.find("     Relative Strength OILS (12,25,9 Days)\r\n"), std::string::npos);
    EXPECT_NE(s.find("      SPX (21 Day)\r\n"), std::string::npos);
    EXPECT_NE(s.find("      OILS (21 Day)\r\n"), std::string::npos);
    EXPECT_NE(s.find("     Bollinger Bands (2.0 sg,20 Dy)\r\n"), std::string::npos);
}

// Prints IBM alone, then again after XYZ, and compares the bytes. Anything XYZ leaves in the
// shared series, titles or scales would show up as a difference.
TEST(TickerChart, AChartPrintedAfterAnotherIsTheChartPrintedAlone) {
    std::vector<int> all;
    for (int t = 1; t <= 29; ++t) all.push_back(t);
    std::string alone;
    {
        // This folder lives in its own block, so that it is gone and the global settings are reset
        // before the second one is made.
        TickerFolder f;
        f.ticker("IBM", 0, 'C', "SPX", "OILS");
        f.ticker("SPX", 7, 'I');
        f.group("OILS", {"IBM"});
        f.select(all);
        ASSERT_EQ(pchart_print_ticker_chart("IBM", 0), 0);
        alone = f.printed();
    }
    TickerFolder f;
    f.ticker("IBM", 0, 'C', "SPX", "OILS");
    f.ticker("SPX", 7, 'I');
    // XYZ has another history, and its index and group are the other way round, so that leftovers
    // cannot look like IBM's own values.
    f.ticker("XYZ", 40, 'C', "OILS", "SPX");
    f.group("OILS", {"IBM"});
    f.select(all);
    ASSERT_EQ(pchart_print_ticker_chart("XYZ", 0), 0);
    const size_t after_first = f.printed().size();
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 0), 0);
    // Compares the raw stream, dots included. A plain true or false keeps a failure from dumping
    // both charts into the test output.
    EXPECT_TRUE(f.printed().substr(after_first) == alone) << "the second chart differs from the chart alone";
}

// With 0 as the second argument the reason goes to the log instead of a window, and each kind of
// failure has its own result. A file of no bytes gives the same result as one without price days.
TEST(TickerChart, UnattendedFailuresAreLoggedAndPrintNothing) {
    TickerFolder f;
    TickerFileSpec late;
    late.symbol = "LATE";
    late.first_day = DayNumber(f.market + 3);
    late.last_day = DayNumber(f.market + 30);
    f.folder.write("TICK/LATE.DTA", ticker_file(late, {}));
    // Starts as a copy of LATE, so the symbol and both dates have to be replaced.
    TickerFileSpec none = late;
    none.symbol = "NONE";
    none.first_day = none.last_day = DayNumber(f.market - 30);
    f.folder.write("TICK/NONE.DTA", ticker_file(none, {}));
    f.folder.write("TICK/EMPTY.DTA", "");
    const struct {
        const char* symbol;
        int result;
        const char* reason;
    } cases[] = {{"LATE", -2, " newest date before the market date"},
                 {"NONE", -3, " has no data"},
                 {"EMPTY", -3, " has no data"},
                 {"GONE", -1, " file open error"}};
    std::string expected;
    for (const auto& c : cases) {
        EXPECT_EQ(pchart_print_ticker_chart(c.symbol, 0), c.result) << c.symbol;
        expected += std::string("Ticker Chart: ") + c.symbol + c.reason + " - Ignored\r\n";
    }
    // The four failures append to one log, in the order in which they ran.
    EXPECT_EQ(f.folder.read("COMM.ER"), expected);
    EXPECT_TRUE(f.printed().empty());
}

TEST(TickerChart, TheLaserJetGetsTheLegendsOncePerPageInTheMargin) {
    TickerFolder f("HPL");
    f.ticker("IBM");
    f.select({1, 2});
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    EXPECT_EQ(s.find("     MACDI"), std::string::npos) << "no title lines";
    EXPECT_EQ(count_of(s, "\x1b&l6D"), 2) << "the page set-up, then the one page's legends";
    // Both MACDI and the price panel are on this page, yet the legend may be there only once.
    EXPECT_EQ(count_of(s, "(12,25,9 Days)"), 1);
    EXPECT_NE(s.find("ZEQ TICKER CHART-IBM INCORPORATED 01/"), std::string::npos);
    // The title table outlives the chart. A legend left in it would turn up in the titles of the
    // next one.
    EXPECT_EQ(std::string(pchart_title_table[1]).find('('), std::string::npos) << "the titles are clean again";
}

TEST(TickerChart, HpClosingTitlesJoinTheFractionWithAStar) {
    TickerFolder f("HPD");
    SymbolFile file;
    std::strcpy(file.symbol, "IBM");
    std::strcpy(file.name, "INTL BUSINESS MACHINES");
    std::strcpy(file.display, "F");
    // The title takes its price from this element of the series. With display "F" it is written as
    // a fraction: 12.375 becomes 12 3/8.
    chart_series.close[437] = 12.375f;
    pchart_closing_price_title(file);
    EXPECT_STREQ(pchart_title_table[0], "IBM~~Closing Price 12*3/8");
    // The same file again for a dot-matrix printer: now the name is included and the fraction
    // follows a blank.
    std::strcpy(settings.printer, "OTH");
    pchart_closing_price_title(file);
    EXPECT_STREQ(pchart_title_table[0], "IBM  INTL BUSINESS MACHINES  Closing Price 12 3/8");
}

// Uncut, the title would be 8 + 2 + 35 + 2 + 14 + 7 = 68 characters, six too many, and they are
// taken from the end of the name.
TEST(TickerChart, ALongNameIsCutSoThatTheClosingPriceStaysWhole) {
    TickerFolder f("OTH");
    SymbolFile file;
    std::strcpy(file.symbol, "ABCDEFGH");
    std::strcpy(file.name, "AMALGAMATED CONSOLIDATED HOLDINGS X");  // the full 35 characters of the field
    std::strcpy(file.display, "F");
    chart_series.close[437] = 161.375f;
    pchart_closing_price_title(file);
    // 62 characters: 8 for the symbol, 2 + 2 blanks, 14 for "Closing Price " and 7 for "161 3/8" leave 29 for the name.
    EXPECT_STREQ(pchart_title_table[0], "ABCDEFGH  AMALGAMATED CONSOLIDATED HOLD  Closing Price 161 3/8");
}

TEST(TickerChart, ThePanelTableMarksThePanelsThatNeedVolume) {
    // One letter for each panel, with the price panel at index 0 and type t at index t: 30 letters
    // and the ending zero, so the buffer needs at least 31 bytes.
    char mask[40];
    pchart_volume_mask(ticker_chart_program, mask, sizeof mask);
    EXPECT_STREQ(mask, "NNNYYYYYYNYNNNNNNYYYYNYYYNNNNN");
}

TEST(TickerChart, PageHeadersByPrinter) {
    const DayNumber first = cal_dmy_to_day(24, 1, 1992), newest = cal_dmy_to_day(31, 12, 1992);
    const std::string line = "ZEQ Varentis  T I C K E R   C H A R T   01/24/92   to   12/31/92   page 2";
    // The HP header is 59 characters long and is centred on column 40: 40 - 59 / 2 = 11 in whole
    // numbers. It ends in a carriage return alone, whereas the dot-matrix headers move on to the
    // next line.
    const std::string hp = "ZEQ TICKER CHART-IBM INCORPORATED 01/24/92 to 12/31/92 pg 2";
    const struct {
        const char* printer;
        std::string bytes;
    } cases[] = {
        {"OTH", std::string(23, ' ') + line + "\r\n"},
        {"P24", std::string(33, ' ') + line + "\n\r\n"},
        {"HPL", "\x1b&a0R\x1b&a" + std::to_string(40 - int(hp.size()) / 2) + "C" + hp + "\r"},
        {"HPD", "\x1b&a0R\x1b&a" + std::to_string(40 - int(hp.size()) / 2) + "C" + hp + "\r"},
    };
    for (const auto& c : cases) {
        // A new folder for each printer, so that the stream holds this header and nothing before
        // it.
        TickerFolder f(c.printer);
        // The header function is not given the name; it reads it from this shared record.
        std::strcpy(ticker_chart_file.name, "IBM INCORPORATED");
        pchart_ticker_page_header(first, newest, 2);
        EXPECT_EQ(f.printed(), c.bytes) << c.printer;
    }
}

TEST(TickerChart, TheDeskJetPrintsEachTitleWithItsLegendBesideItsPanel) {
    TickerFolder f("HPD");
    f.ticker("IBM");
    f.select({1});
    ASSERT_EQ(pchart_print_ticker_chart("IBM", 1), 0);
    const std::string s = f.text();
    // MACDI and its legend: two words, from byte row 2 on, centred near column 8.
    EXPECT_NE(s.find("\x1b&a6CMACDI"), std::string::npos);
    // A word starts at 8 less half its length in whole numbers: the 14 characters of the legend at
    // 1, MACDI at 6, IBM at 7.
    EXPECT_NE(s.find("\x1b&a1C(12,25,9 Days)"), std::string::npos);
    EXPECT_NE(s.find("\x1b&a7CIBM"), std::string::npos) << "the closing-price title beside the price panel";
}
