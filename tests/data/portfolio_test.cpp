/*
 * Checks how accounts are opened, how positions are stored, deleted and valued, and how option
 * symbols lead to their underlying. Most tests build a raw position record in memory, pass it to
 * pft_evaluate_position with the fixture's account figures, and read the stop, returns and action
 * back from the same record. Trend-line stops also need a price file, and combined positions need
 * their tranches stored in an open position file, whose handle is the last argument. Files live in
 * a temporary folder reached through the global path settings.
 */
#include "data/portfolio/portfolio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/records.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/prices/trend_lines.h"
#include "tests/support/harness.h"

namespace pr = position_record;

namespace {

constexpr DayNumber monday = 4389;  // 1992-01-06

void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// A raw position record, zero except for what the constructor sets. The highest and lowest prices
// start at the current one, so a test of a trailing stop must set them afterwards. Cost,
// commission and stop stay zero until a test fills them in.
struct Position {
    char b[pr::buffer_size] = {};
    Position(char kind, char stop_type, double entry, double cur, int quantity = 1) {
        b[pr::kind] = kind;
        b[pr::stop_type] = stop_type;
        std::strcpy(b + pr::ticker, "IBM");
        rec_put_int16(b, pr::quantity, quantity);
        rec_put_int16(b, pr::multiplier, 1);
        rec_put_int16(b, pr::opened, monday);
        // Seven days after opening: the annual return is scaled from this span, and the day is
        // again a Monday, which the trend-line test relies on.
        rec_put_int16(b, pr::valued, monday + 7);
        set_position_double(b, pr::entry_price, entry);
        set_position_double(b, pr::current, cur);
        set_position_double(b, pr::highest, cur);
        set_position_double(b, pr::lowest, cur);
    }
    double get(int offset) const { return position_double(b, offset); }
    // The bytes are joined unsigned and then narrowed to int16_t, so the stored bytes FB FF read
    // back as -5 and not 65531.
    int word(int offset) const { return int16_t(uint8_t(b[offset]) | uint8_t(b[offset + 1]) << 8); }
    std::string action() const { return b + pr::action; }
};

class Portfolio : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    AccountInfo account{};
    void SetUp() override {
        std::strcpy(settings.pftmgr_path, "PFT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.option_path, "OPT\\");
        settings.market_date = monday + 6;
        account.volatility_factor = 0.9;
        account.gain_share = 0.5;
        account.gain_threshold = 0.1;
        folder.write("PFT/.keep", "");
        folder.write("TICK/.keep", "");
        folder.write("OPT/.keep", "");
    }
    // IBM.DTA with closes by trading index and one trend line through (day1, price1) and (day2, price2).
    void ticker(const std::vector<std::pair<int, int>>& closes, int day1 = 0, float price1 = 0, int day2 = 0,
                float price2 = 0) {
        // Header block, an unused block and one block of prices, which holds trading indexes 0 to
        // 41. A record is 12 bytes with the close at offset 6, so the close of index 4 lies at
        // 1024 + 48 + 6 = 1078.
        std::string b(512 * 3, '\0');
        b[43] = 'C';
        b[44] = 'S';
        b[45] = 'D';
        b[46] = 'X';
        put16(b, 72, monday);
        for (const auto& [t, close] : closes) put16(b, 1024 + t * 12 + 6, close);
        folder.write("TICK/IBM.DTA", b);
        // A first day of 0 means no trend line. The lines are written into the header of the price
        // file, so that file has to exist first.
        if (day1) {
            TrendLines lines{};
            lines.line[0] = {int16_t(day1), price1, int16_t(day2), price2};
            ASSERT_EQ(tick_write_trend_lines(lines, "IBM"), 0);
        }
    }
};

}  // namespace

// Fields are numbered from 1, hence the blank at index 0. The factors are stored as percentages,
// "090" for 0.9 and "25" for 0.25, while field 9 is taken whole. The list is closed before
// pft_open_account looks the account up. An id that is not listed returns 0 and must not leave a
// new position file behind.
TEST_F(Portfolio, AnAccountIsReadFromTheAccountListAndOpensItsFile) {
    char name[60] = "PFT\\ACCLIST";
    ASSERT_EQ(isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, 128), 0);
    ListFields f(account_list);
    const char* values[] = {"", "ACC1", "SMITH", "IRA", "090", "050", "010", "XY", "25", "1234567", "75"};
    for (int k = 1; k <= 10; ++k) std::strcpy(f[k], values[k]);
    char key[60] = "ACC1";
    ASSERT_GT(list_execute(0, account_list, 'S', key, f), 0);
    isam_execute(0, 0, 'C', name, 0, nullptr, nullptr, nullptr, 128);

    AccountInfo info{};
    ASSERT_EQ(pft_open_account(1, "ACC1", info), 1);
    EXPECT_STREQ(info.name, "SMITH");
    EXPECT_DOUBLE_EQ(info.volatility_factor, 0.9);
    EXPECT_DOUBLE_EQ(info.gain_share, 0.5);
    EXPECT_DOUBLE_EQ(info.gain_threshold, 0.1);
    EXPECT_DOUBLE_EQ(info.field8, 0.25);
    EXPECT_DOUBLE_EQ(info.field9, 1234567);
    EXPECT_TRUE(folder.exists("PFT/PFTACC1.IDX"));
    EXPECT_EQ(pft_close_account(1), 0);
    for (const char* id : {"NONE", "..\\X", "A/B", ""}) EXPECT_EQ(pft_open_account(1, id, info), 0) << id;
    EXPECT_FALSE(folder.exists("PFT/PFTNONE.IDX"));
}

// A key is a four-digit position number and one more character. Deleting the * key removes
// whatever shares its number, and its neighbours 0006 and 0008 must survive. The walk starts from
// a blank key, gets each key found written back into it, and returns them in key order, not in the
// order stored.
TEST_F(Portfolio, DeletingACombinedPositionDeletesItsTranches) {
    char name[60] = "PFT\\PFTACC1";
    ASSERT_EQ(isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, 108), 0);
    char record[pr::buffer_size] = {};
    for (const char* k : {"0007*", "0007A", "0007B", "0007C", "0007D", "0007U", "0008 ", "0006A"}) {
        char key[60];
        std::strcpy(key, k);
        ASSERT_GT(pft_store_position(0, key, record), 0) << k;
    }
    char key[60] = "0007*";
    pft_delete_position(0, key);
    std::vector<std::string> left;
    char walk[60] = {};
    for (int r = pft_first_position(0, walk, record); r > 0; r = pft_next_position(0, walk, record))
        left.push_back(walk);
    EXPECT_EQ(left, (std::vector<std::string>{"0006A", "0008 "}));
    pft_close_account(0);
}

// The stop starts at 10 percent from the entry of 20: 20 x 0.9 = 18 for a long, 22 for a short.
// Once the best price is more than the 10 percent threshold ahead, half the gain is locked in: a
// high of 30 gives 20 + 0.5 x 10 = 25, a low of 10 gives 15. A price equal to the stop still
// holds. The second letter of the action is blank for a long and S for a short.
TEST_F(Portfolio, TheVolatilityStopTrailsAGain) {
    const struct {
        char kind;
        double high, low, cur;
        double stop;
        const char* action;
    } cases[] = {
        {'L', 21, 20, 17, 18, "S "}, {'L', 21, 20, 18, 18, "H "}, {'L', 30, 20, 26, 25, "H "},
        {'L', 30, 20, 24, 25, "S "}, {'S', 20, 19, 21, 22, "HS"}, {'S', 20, 10, 16, 15, "CS"},
    };
    for (const auto& c : cases) {
        Position p(c.kind, 'V', 20, c.cur);
        set_position_double(p.b, pr::highest, c.high);
        set_position_double(p.b, pr::lowest, c.low);
        pft_evaluate_position(p.b, account, 0);
        EXPECT_NEAR(p.get(pr::stop), c.stop, 1e-9) << c.kind << c.high << " " << c.low;
        EXPECT_EQ(p.action(), c.action) << c.kind << c.high << " " << c.cur;
    }
}

// A short gains when its value falls below the cost: 1000 - 9 x 100 - 10 commission = 90, which is
// 9 percent of 1000. The stop of 120 is above the price, so the position is held.
TEST_F(Portfolio, ProfitAndReturnsOfAShortPosition) {
    Position p('S', 'F', 100, 100, 9);
    set_position_double(p.b, pr::cost, 1000);
    set_position_double(p.b, pr::commission, 10);
    set_position_double(p.b, pr::stop, 120);
    pft_evaluate_position(p.b, account, 0);
    EXPECT_DOUBLE_EQ(p.get(pr::profit), 90);
    EXPECT_EQ(p.word(pr::return_percent), 9);
    // Seven days open: 360 / 7 x 9 = 462.86, where a whole-number division would give 459.
    EXPECT_EQ(p.word(pr::annual_return), 462);
    EXPECT_EQ(p.action(), "HS");
}

// Halves round away from zero: -4.5 percent gives -5 and 0.5 gives 1. A gain of 99,999,900 percent
// stops at 32767, the most a signed 16-bit field holds, and a cost of zero gives 0 instead of a
// division.
TEST_F(Portfolio, ReturnsAreRoundedAndKeptWithinSixteenBits) {
    const struct {
        double cost, cur;
        int returned;
    } cases[] = {{100, 95.5, -5}, {100, 94.5, -6}, {1, 1e6, 32767}, {200, 201, 1}, {0, 5, 0}};
    for (const auto& c : cases) {
        Position p('L', 'F', 100, c.cur);
        set_position_double(p.b, pr::cost, c.cost);
        pft_evaluate_position(p.b, account, 0);
        EXPECT_EQ(p.word(pr::return_percent), c.returned) << c.cost << " " << c.cur;
    }
}

// The line is flat at 20. The position sells when the previous close and the current price lie on
// opposite sides, in either direction, or when the close was on the line itself. Moving from 18 to
// 19 stays below it and holds.
TEST_F(Portfolio, TheTrendLineStopSellsWhenThePriceCrossesTheLine) {
    const struct {
        int previous_close;
        double cur;
        const char* action;
    } cases[] = {{23, 19, "S "}, {23, 24, "H "}, {17, 21, "S "}, {20, 25, "S "}, {18, 19, "H "}};
    for (const auto& c : cases) {
        // The valuation day is a Monday; the close before it is Friday's, trading index 4.
        ticker({{4, c.previous_close}}, monday, 20.0f, monday + 20, 20.0f);
        Position p('L', 'T', 15, c.cur);
        pft_evaluate_position(p.b, account, 0);
        EXPECT_NEAR(p.get(pr::stop), 20, 1e-4);
        EXPECT_EQ(p.action(), c.action) << c.previous_close << " -> " << c.cur;
    }
}

TEST_F(Portfolio, BandStopsOnASinglePositionHold) {
    for (char type : {'O', 'B'}) {
        Position p('L', type, 20, 5);
        pft_evaluate_position(p.b, account, 0);
        EXPECT_EQ(p.action(), "H ") << type;
    }
}

// The multiplier of 7 must be overwritten with 1, and the display letters come from header bytes
// 45 and 46. A ticker with no price file falls back to S and blanks the display letter left from
// the call before.
TEST_F(Portfolio, TickerLettersComeFromThePriceFile) {
    ticker({});
    Position p('L', 'F', 1, 1);
    rec_put_int16(p.b, pr::multiplier, 7);
    EXPECT_EQ(pft_ticker_letters(p.b), 'S');
    EXPECT_STREQ(p.b + pr::display, "D");
    EXPECT_STREQ(p.b + pr::text46, "X");
    EXPECT_EQ(p.word(pr::multiplier), 1);
    std::strcpy(p.b + pr::ticker, "NONE");
    EXPECT_EQ(pft_ticker_letters(p.b), 'S');
    EXPECT_STREQ(p.b + pr::display, "");
}

// The first three letters are matched and replaced in place, and anything after them is dropped on
// a match: SPXAB becomes SPZ. The return tells whether the text changed. The two directions are
// not exact inverses: XOI goes to XOZ, but XOZ comes back as XOC.
TEST(IndexOptionRoots, IndexSymbolsAndOptionRootsMapBothWays) {
    const struct {
        int to_root;
        const char* text;
        const char* mapped;
    } cases[] = {{1, "SPX", "SPZ"}, {0, "XOZ", "XOC"}, {1, "XOI", "XOZ"},
                 {0, "NYI", "NYA"}, {1, "IBM", "IBM"}, {1, "SPXAB", "SPZ"}};
    for (const auto& c : cases) {
        char text[16];
        std::strcpy(text, c.text);
        EXPECT_EQ(opt_map_index_root(c.to_root, text), std::strcmp(c.text, c.mapped) != 0 ? 1 : 0) << c.text;
        EXPECT_STREQ(text, c.mapped);
    }
}

// The last two letters are cut off and the root mapped to its index, so SPZAB leads through SPZ to
// DO_SPX.DAT. The underlying is the six characters at byte 492. A failed lookup clears the result.
TEST(OptionUnderlying, TheRootNamesTheOptionDataFile) {
    TestMachine machine;
    TempFolder folder;
    std::strcpy(settings.option_path, "OPT\\");
    std::string header(512, '\0');
    std::memcpy(&header[492], "SPXIDX", 6);
    folder.write("OPT/DO_SPX.DAT", header);
    char out[7] = "x";
    EXPECT_EQ(opt_read_underlying("SPZAB", out), 1);
    EXPECT_STREQ(out, "SPXIDX");
    EXPECT_EQ(opt_read_underlying("IBMAB", out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(opt_read_underlying("..\\AB", out), 0);
    EXPECT_EQ(opt_read_underlying("AB", out), 0);
}

// Position number 3 finds its tranches under keys starting 0003. The value of 40 replaces both the
// highest of 20 and the lowest of 45. The U record supplies the band, 30 to 50, and a price of 35;
// as that is below the middle, 40, the lower edge becomes the stop. With the same figures type O
// holds and type B gives C.
TEST_F(Portfolio, ACombinedPositionIsValuedFromItsTranchesAndBands) {
    char name[60] = "PFT\\PFTACC1";
    ASSERT_EQ(isam_execute(2, 0, 'O', name, 0, nullptr, nullptr, nullptr, 108), 0);
    Position a('L', 'F', 5, 5, 10), b('S', 'F', 5, 5, 2), summary('L', 'F', 0, 35);
    set_position_double(summary.b, pr::stop, 30);
    set_position_double(summary.b, pr::second_stop, 50);
    char key[60];
    std::strcpy(key, "0003A");
    pft_store_position(2, key, a.b);
    std::strcpy(key, "0003B");
    pft_store_position(2, key, b.b);
    std::strcpy(key, "0003U");
    pft_store_position(2, key, summary.b);
    for (const auto& [type, action] : {std::pair{'O', "HP"}, std::pair{'B', "CP"}}) {
        Position p('P', type, 0, 0);
        rec_put_int16(p.b, pr::number, 3);
        set_position_double(p.b, pr::highest, 20);
        set_position_double(p.b, pr::lowest, 45);
        pft_evaluate_position(p.b, account, 2);
        EXPECT_DOUBLE_EQ(p.get(pr::current), 10 * 5 - 2 * 5) << "short tranches count against the value";
        EXPECT_DOUBLE_EQ(p.get(pr::highest), 40);
        EXPECT_DOUBLE_EQ(p.get(pr::lowest), 40);
        EXPECT_DOUBLE_EQ(p.get(pr::stop), 30) << "the band's middle lies above the summary's price";
        EXPECT_EQ(p.action(), action) << type;
    }
    pft_close_account(2);
}

// The option symbol at byte 12 leads to DO_IBM.DAT, whose underlying names both the list IBMOPT
// and the price file. Fields are packed back to back, so "12345" is cut to four characters with no
// closing zero, and "12 3/8" becomes 12.375. Day 4384 is 1 January 1992.
TEST_F(Portfolio, AnOptionPositionIsFilledFromItsUnderlyingsList) {
    std::string header(512, '\0');
    std::memcpy(&header[492], "IBM", 3);
    folder.write("OPT/DO_IBM.DAT", header);
    ticker({});
    char name[60] = "OPT\\IBMOPT";
    ASSERT_EQ(isam_execute(0, 1, 'O', name, 0, nullptr, nullptr, nullptr, 64), 0);
    ListFields f(option_position_list);
    const char* values[] = {"", "12345", "abc", "WXYZ", "12 3/8", "250", "C", "1234567", "01/17/92", "02/21/92", "x"};
    for (int k = 1; k <= 10; ++k) std::strcpy(f[k], values[k]);
    char key[60] = "IBMAB";
    ASSERT_GT(list_execute(0, option_position_list, 'S', key, f), 0);
    isam_execute(0, 0, 'C', name, 0, nullptr, nullptr, nullptr, 64);

    char record[pr::buffer_size] = {};
    std::strcpy(record + 12, "IBMAB");
    ASSERT_EQ(opt_read_option_position(0, record), 1);
    EXPECT_STREQ(record, "IBM");
    EXPECT_EQ(std::string(record + 18, 4), "1234") << "field 3 follows at 22";
    EXPECT_STREQ(record + 22, "WXYZ");
    EXPECT_DOUBLE_EQ(position_double(record, 27), 12.375);
    EXPECT_EQ(rec_get_word(record, 35), 250);
    EXPECT_STREQ(record + 37, "C");
    EXPECT_STREQ(record + 39, "1234567");
    EXPECT_EQ(rec_get_word(record, 47), 4384 + 16);
    EXPECT_EQ(rec_get_word(record, 49), 4384 + 31 + 20);
    EXPECT_STREQ(record + pr::display, "D");

    char other[pr::buffer_size] = {};
    // With no option file the call returns 0, yet the word at 35 is still set, to 100.
    std::strcpy(other + 12, "XYZAB");
    EXPECT_EQ(opt_read_option_position(0, other), 0);
    EXPECT_EQ(rec_get_word(other, 35), 100);
}
