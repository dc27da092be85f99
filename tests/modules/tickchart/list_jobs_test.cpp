// The jobs that walk the lists: the active tickers of TICLIST, the positions of an account, the tag list.
#include <gtest/gtest.h>

#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "modules/tickchart/selections.h"
#include "ticker_fixture.h"

namespace {

// Walks back from each "Closing Price " title to the line end before it and takes the text up to
// the first blank, so a line "IBM  IBM INCORPORATED  Closing Price 12 3/8" gives IBM. There must
// be a line end somewhere before the title. The title is printed once a page, so a chart of two
// pages would give its symbol twice; the tests here select no panels, which keeps each chart to
// one page.
std::vector<std::string> charted(const std::string& text) {
    std::vector<std::string> symbols;
    for (size_t at = text.find("Closing Price "); at != std::string::npos; at = text.find("Closing Price ", at + 1)) {
        const size_t line = text.rfind("\r\n", at) + 2;
        symbols.push_back(text.substr(line, text.find(' ', line) - line));
    }
    return symbols;
}

// The path must fit the 60-byte buffer with its ending zero. A failed ASSERT leaves only this
// helper, not the test that called it.
void open_list(int slot, const char* path, int record_length) {
    char name[60];
    std::strcpy(name, path);
    ASSERT_EQ(isam_execute(slot, 0, 'O', name, 0, nullptr, nullptr, nullptr, record_length), 0);
}
void close_list(int slot) {
    char none[60] = {};
    isam_execute(slot, 0, 'C', none, 0, nullptr, nullptr, nullptr, 0);
}

// The first pair does double duty: its text is stored as a field and also becomes the record's
// key. So the key field must come first, and the list of values must not be empty.
void store(int slot, const ListLayout& layout, const std::vector<std::pair<int, std::string>>& values) {
    ListFields fields(layout);
    for (const auto& [field, text] : values) std::strcpy(fields[field], text.c_str());
    char key[60];
    std::strcpy(key, values.front().second.c_str());
    ASSERT_GT(list_execute(slot, layout, 'S', key, fields), 0);
}

}  // namespace

// Stored as IBM, T, F but charted as F, IBM: the job follows the key order of the list, not the
// order of storing. GONE is active but has no price file, so it costs one log line and the others
// are still charted.
TEST(ListJobs, AllActiveTickersAreChartedInListOrder) {
    TickerFolder f;
    for (const char* s : {"IBM", "T", "F"}) f.ticker(s);
    f.select({});
    open_list(0, "TICK\\TICLIST", ticker_list.record_length);
    // Field 9 decides who is charted: "A" is taken, while T with its "I" is left out although its
    // price file exists.
    store(0, ticker_list, {{1, "IBM"}, {9, "A"}});
    store(0, ticker_list, {{1, "T"}, {9, "I"}});
    store(0, ticker_list, {{1, "F"}, {9, "A"}});
    store(0, ticker_list, {{1, "GONE"}, {9, "A"}});
    close_list(0);
    pchart_job_all_active();
    EXPECT_EQ(charted(f.text()), (std::vector<std::string>{"F", "IBM"}));
    EXPECT_EQ(f.folder.read("COMM.ER"), "Ticker Chart: GONE file open error - Ignored\r\n");
}

// Issues S and X are charted and O is not, which leaves out F. IBM is held in positions 0001 and
// 0003 but gives one chart, at its first place.
TEST(ListJobs, AnAccountChartsEachStockOnceAndSkipsOtherIssues) {
    TickerFolder f;
    for (const char* s : {"IBM", "T", "F"}) f.ticker(s);
    f.select({});
    open_list(0, "PFT\\ACCLIST", account_list.record_length);
    store(0, account_list, {{1, "ACC1"}, {2, "FIRST ACCOUNT"}});
    close_list(0);
    AccountInfo info;
    ASSERT_TRUE(pft_open_account(1, "ACC1", info));
    const struct {
        const char* key;
        char issue;
        const char* ticker;
    } positions[] = {{"0001 ", 'S', "IBM"}, {"0002 ", 'X', "T"}, {"0003 ", 'S', "IBM"}, {"0004 ", 'O', "F"}};
    for (const auto& p : positions) {
        // Only the record is zeroed by the initializer, afresh for each position, so no ticker
        // text is left over from the one before. The key gets its content from the copy below.
        char key[60], record[position_record::buffer_size] = {};
        std::strcpy(key, p.key);
        record[position_record::issue] = p.issue;
        std::strcpy(record + position_record::ticker, p.ticker);
        ASSERT_GT(pft_store_position(1, key, record), 0);
    }
    pft_close_account(1);
    int failed = 0;
    EXPECT_EQ(pchart_job_account("ACC1", 0, failed), 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(charted(f.text()), (std::vector<std::string>{"IBM", "T"}));

    // An account that cannot be opened still returns 0; the caller learns of it through the failed
    // count and the log.
    EXPECT_EQ(pchart_job_account("NOACC", 0, failed), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(f.folder.read("COMM.ER"), "Ticker Chart: cannot open account NOACC - Ignored\r\n");
}

TEST(ListJobs, TheTagListIsChartedOnceRound) {
    TickerFolder f;
    for (const char* s : {"IBM", "T"}) f.ticker(s);
    f.select({});
    // The second IBM adds no chart, and T after the first one is still reached.
    f.folder.write("TICK/TAGLIST.LST", "IBM\nT\nIBM\n");
    f.machine.key("Enter");  // Chart Tag List? with its Y
    pchart_job_tag_list();
    EXPECT_EQ(f.machine.keys_left(), 0u);
    EXPECT_EQ(charted(f.text()), (std::vector<std::string>{"IBM", "T"}));
}

// No TAGLIST.LST is written, so a missing file counts as an empty list. The Esc is used up only if
// the message really opens.
TEST(ListJobs, AnEmptyTagListOnlyTellsSo) {
    TickerFolder f;
    f.with_messages();
    f.machine.key("Esc");  // closes the message
    pchart_job_tag_list();
    EXPECT_EQ(f.machine.keys_left(), 0u);
    EXPECT_TRUE(f.printed().empty());
}

TEST(SingleTicker, ALoadFailureIsShownAndTheScreenAsksAgain) {
    TickerFolder f;
    f.with_messages();
    TickerFileSpec late;
    late.symbol = "LATE";
    // The first day lies three days after the market date of 12/31/92, so the file opens but
    // cannot be charted.
    late.first_day = DayNumber(f.market + 3);
    late.last_day = DayNumber(f.market + 30);
    f.folder.write("TICK/LATE.DTA", ticker_file(late, {}));
    // Keys are queued before the job starts and taken in this order; none left over means that
    // each window and prompt came up as expected.
    f.machine.type("LATE");
    f.machine.key("Enter");
    f.machine.key("Esc");  // closes message 2
    f.machine.key("Esc");  // leaves the screen
    pchart_job_single_ticker();
    EXPECT_EQ(f.machine.keys_left(), 0u);
    EXPECT_TRUE(f.printed().empty());
    EXPECT_FALSE(f.folder.exists("COMM.ER")) << "an interactive chart logs nothing";
    EXPECT_NE(f.machine.screen().find("Ticker Timing Chart - Single Ticker"), std::string::npos);
    EXPECT_NE(f.machine.row(7).find("Ticker to chart:"), std::string::npos);
}
