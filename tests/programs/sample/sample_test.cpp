/*
 * Runs krn-sample to write a data folder, then reads the result back through the list, price,
 * market, portfolio and option routines, and in places byte by byte. Each test makes its own
 * temporary folder, runs the program and then enters the written folder with InSample, which loads
 * the settings page into the shared settings. The order matters: the paths and the market date
 * used afterwards come from those settings. InSample is declared after the TempFolder, so the old
 * current folder is restored before the temporary one goes out of scope. Most checks compare two
 * independent sources, such as a list entry against the price file it names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "charts/series/tag_list.h"
#include "common/dates/calendar.h"
#include "common/records/records.h"
#include "common/settings/settings.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/market/market_data.h"
#include "data/options/option_settings.h"
#include "data/portfolio/portfolio.h"
#include "data/prices/price_files.h"
#include "modules/options/files/option_day.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace fs = std::filesystem;

namespace {

// Runs krn-sample in the temporary folder with the clock on a Tuesday.
ProgramRun sample(const TempFolder& folder, const std::vector<std::string>& args,
                  const char* clock = "2026-06-16T18:00:00") {
    return run_with_keys(folder.path(), built_program("krn-sample"), args, "", {}, clock);
}

// Makes the written folder the current one, as the programs find it, and reads its settings page.
struct InSample {
    // Initialised before the constructor's body changes the folder, so it holds the place to
    // return to.
    fs::path previous = fs::current_path();
    explicit InSample(const std::string& path) {
        fs::current_path(path);
        // The page is looked up in the current folder, so this must follow the change of folder.
        // It is EXPECT because a fatal assertion cannot be used in a constructor.
        EXPECT_EQ(parm_sync(0), 0);
    }
    ~InSample() { fs::current_path(previous); }
};

// One record of a list. fields[0] is an empty filler, so the field constants, which count from 1,
// index the vector directly.
struct ListEntry {
    std::string key;
    std::vector<std::string> fields;  // from 1
};

// Every record of a keyed list, walked first to last.
std::vector<ListEntry> walk(const char* folder, const char* name, const ListLayout& layout, int count = 0) {
    // The list is opened with 'O', read with 'F' for the first record and 'N' for each next one,
    // and closed with 'C', all on slot 0. A count of 0 takes all the layout's fields; a count of
    // 16 reads sixteen and gives a vector of seventeen. Callers must ask for at least the highest
    // field they look at.
    std::vector<ListEntry> entries;
    char path[60];
    std::snprintf(path, sizeof path, "%s%s", folder, name);
    EXPECT_EQ(isam_execute(0, 0, 'O', path, 0, nullptr, nullptr, nullptr, layout.record_length), 0);
    ListFields fields(layout);
    char key[60] = "";
    // Zero or a negative result ends the walk. The same key buffer goes into each call, so its
    // text is copied into the entry before the next step.
    for (int r = list_execute(0, layout, 'F', key, fields, count); r > 0;
         r = list_execute(0, layout, 'N', key, fields, count)) {
        ListEntry e{key, {""}};
        for (int k = 1; k <= (count ? count : layout.fields); ++k) e.fields.emplace_back(fields[k]);
        entries.push_back(e);
    }
    isam_execute(0, 0, 'C', key, 0, nullptr, nullptr, nullptr, layout.record_length);
    return entries;
}

struct Day {
    // In the order open, high, low, close: the checks below hold prices[2] under and prices[1]
    // over the other two, and take prices[3] as the close.
    double prices[4];
    int32_t volume;
};

// The day's prices as the price-file routines read them.
Day day_of(const SymbolFile& file, int handle, DayNumber day) {
    // The leading 1 marks a first read on this handle. The loop over a whole file further down
    // passes it for its first day only.
    Day d{};
    int32_t extra = 0;
    EXPECT_EQ(tick_read_price_day(1, handle, file.security_type, file.storage, file.first_day, day, d.prices, d.volume,
                                  extra),
              0);
    return d;
}

// Only the symbol is filled in here; the open call supplies the kind, storage form, date range and
// handle. The caller must close the handle with tick_close_symbol. A failed open is recorded but
// does not stop the test.
SymbolFile open_symbol(const std::string& symbol, int& handle) {
    SymbolFile file;
    std::snprintf(file.symbol, sizeof file.symbol, "%s", symbol.c_str());
    EXPECT_EQ(tick_open_symbol(file, handle, 1), 0) << symbol;
    return file;
}

// Maps each file's path below root to its bytes. Since the paths are relative, two folders with
// different names compare equal when their contents do; directories themselves are not entered.
std::map<std::string, std::string> files_of(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[fs::relative(e.path(), root).string()] = bytes.str();
        }
    return files;
}

}  // namespace

TEST(Sample, TheFolderHoldsTickersInEveryStorageFormWithAYoungAndAnInactiveOne) {
    TestMachine machine;
    TempFolder folder;
    const auto run = sample(folder, {"data", "--date", "2026-06-12"});
    ASSERT_EQ(run.status, 0) << run.errors;
    InSample in(folder.path() + "/data");
    const DayNumber market = cal_dmy_to_day(12, 6, 2026);
    EXPECT_EQ(settings.market_date, market);
    EXPECT_STREQ(settings.ticker_path, "\\TICK\\");
    EXPECT_STREQ(settings.market_path, "\\MARKET\\");
    EXPECT_STREQ(settings.pftmgr_path, "\\PORT\\");
    EXPECT_STREQ(settings.graphics_board, "EGA");
    EXPECT_EQ(settings.colour[211], 0) << "the colours are the legible defaults";
    EXPECT_EQ(settings.colour[212], 3);

    const auto tickers = walk(settings.ticker_path, "TICLIST", ticker_list, 16);
    ASSERT_EQ(tickers.size(), 43u) << "forty tickers and the three indexes";
    std::set<char> storage, types;
    std::vector<std::string> inactive;
    for (const auto& t : tickers) {
        storage.insert(t.fields[ticker_list_field::storage][0]);
        types.insert(t.fields[ticker_list_field::security_type][0]);
        if (t.fields[ticker_list_field::status] != "A") inactive.push_back(t.key);
    }
    // Comparing whole sets demands that each storage form occurs and that no other letter does.
    EXPECT_EQ(storage, (std::set<char>{'4', 'D', 'F', 'I'}));
    EXPECT_EQ(types, (std::set<char>{'I', 'S', 'W'}));
    // Fatal, because inactive[0] is used for every ticker in the loop below.
    ASSERT_EQ(inactive.size(), 1u);

    int young = 0;
    for (const auto& t : tickers) {
        int handle;
        SymbolFile file = open_symbol(t.key, handle);
        EXPECT_EQ(file.kind, symbol_kind::ticker);
        EXPECT_EQ(file.storage[0], t.fields[ticker_list_field::storage][0]) << t.key;
        const bool active = t.key != inactive[0];
        // Works both ways: an active ticker must end on the market date, and the inactive one must
        // not.
        EXPECT_EQ(file.last_day == market, active) << t.key;
        int d, m, y;
        cal_day_to_dmy(file.first_day, d, m, y);
        // A file that starts less than 365 days before the market date counts as young. All others
        // must start in 2017, nine years before 2026, and the count after the loop allows exactly
        // one young ticker.
        if (market - file.first_day < 365)
            ++young;
        else
            EXPECT_EQ(y, 2017) << t.key << ": nine years of history";
        // The newest day reads back as a sound bar: low <= open, close <= high, and shares traded but for an index.
        const Day last = day_of(file, handle, file.last_day);
        EXPECT_GT(last.prices[2], 0) << t.key;
        EXPECT_LE(last.prices[2], std::min(last.prices[0], last.prices[3])) << t.key;
        EXPECT_GE(last.prices[1], std::max(last.prices[0], last.prices[3])) << t.key;
        // An equality of two conditions: stocks and the other types must have volume, and an
        // index, type 'I', must have none.
        EXPECT_EQ(last.volume > 0, file.security_type[0] != 'I') << t.key;
        tick_close_symbol(file, handle, market, 0);
    }
    EXPECT_EQ(young, 1);
}

TEST(Sample, EveryTradingDayOfAPriceFileHasABarAndHolidaysHaveNone) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    InSample in(folder.path() + "/data");
    // emplace keeps the first ticker met for a storage letter and ignores later ones, so each form
    // is tested once.
    std::map<char, std::string> one_of_each;
    for (const auto& t : walk(settings.ticker_path, "TICLIST", ticker_list, 9))
        one_of_each.emplace(t.fields[ticker_list_field::storage][0], t.key);
    // The ticker list supplies four of the forms; this symbol is added by hand to bring in a
    // fifth, stored as 'G'.
    one_of_each['G'] = "TECH";
    ASSERT_EQ(one_of_each.size(), 5u);
    for (const auto& [form, symbol] : one_of_each) {
        int handle;
        SymbolFile file = open_symbol(symbol, handle);
        int trading = 0, holidays = 0;
        double previous = 0;
        for (DayNumber d = file.first_day; d <= file.last_day; ++d) {
            const int weekday = cal_weekday(d);
            // cal_weekday gives 0 to 4 for trading days, 5 and 6 for the weekend and 7 for a
            // holiday. Weekends are not read at all, while a holiday is read and must come back
            // empty.
            if (weekday == 5 || weekday == 6) continue;
            int32_t volume, extra;
            double p[4];
            ASSERT_EQ(tick_read_price_day(d == file.first_day, handle, file.security_type, file.storage, file.first_day,
                                          d, p, volume, extra),
                      0);
            if (weekday == 7) {
                ++holidays;
                // A close of zero is how a day without a bar reads. The continue leaves previous
                // alone, so the next bar is compared with the last real close before the holiday.
                EXPECT_EQ(p[3], 0) << symbol << " " << d;
                continue;
            }
            ++trading;
            ASSERT_GT(p[3], 0) << symbol << " " << d;
            // Days follow on: no close is more than half or twice the one before.
            if (previous > 0) {
                // The logarithm makes the limit the same in both directions: after a close of 100,
                // both 199 and 51 pass, while 201 and 49 fail.
                EXPECT_LT(std::fabs(std::log(p[3] / previous)), std::log(2.0)) << symbol << " " << d;
            }
            previous = p[3];
        }
        // Nine years at about 250 trading days each come to some 2250, so a file cut short, or one
        // of the young ticker, would fall below this.
        EXPECT_GT(trading, 2200) << symbol;
        EXPECT_GT(holidays, 70) << symbol;
        tick_close_symbol(file, handle, settings.market_date, 0);
    }
}

TEST(Sample, GroupsSectorsAndPortfolioGroupsNameMembersThatHavePriceFiles) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    InSample in(folder.path() + "/data");
    const auto groups = walk(settings.group_path, "GRPLIST", group_list);
    // Group names by type letter, in the order of the walk; the comparison of the 'P' names at the
    // end depends on that order.
    std::map<char, std::vector<std::string>> by_type;
    for (const auto& g : groups) {
        const char type = g.fields[group_list_field::type][0];
        by_type[type].push_back(g.key);
        const std::string members = g.fields[group_list_field::members];
        // An empty member field would skip the loop below and let the group pass unchecked.
        ASSERT_FALSE(members.empty()) << g.key;
        int handle;
        SymbolFile file = open_symbol(g.key, handle);
        EXPECT_EQ(file.kind, symbol_kind::group) << g.key;
        // A group has a price file of its own, opened like a ticker's, and it must be as current
        // as the market.
        EXPECT_EQ(file.last_day, settings.market_date) << g.key;
        EXPECT_EQ(file.security_type[0], type);
        tick_close_symbol(file, handle, settings.market_date, 0);
        // Each member slot of eight characters names a ticker or, for a sector, a group on file.
        for (size_t at = 0; at < members.size(); at += group_list_field::member_width) {
            const std::string field = members.substr(at, group_list_field::member_width);
            // A short name is padded with zero bytes and is cut at the first one. A name that
            // fills all eight characters has none, and find then returns npos, which keeps the
            // whole slot.
            const std::string member = field.substr(0, field.find('\0'));
            int h;
            SymbolFile m = open_symbol(member, h);
            // Sectors are made of groups, while the other two types hold tickers directly, so the
            // kind expected depends on the type of the list entry.
            EXPECT_EQ(m.kind, type == 'S' ? symbol_kind::group : symbol_kind::ticker) << g.key << " " << member;
            tick_close_symbol(m, h, settings.market_date, 0);
        }
    }
    EXPECT_EQ(by_type['G'].size(), 6u);
    EXPECT_EQ(by_type['S'].size(), 2u);
    EXPECT_EQ(by_type['P'], (std::vector<std::string>{"$GROW", "$OPTN", "$SAFE"}));
}

TEST(Sample, TheBreadthFileHoldsEveryTradingDayUpToTheMarketDate) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    // The file must consist of whole 512-byte blocks.
    EXPECT_EQ(folder.read("data/MARKET/MKTDATA.DAT").size() % 512, 0u);
    InSample in(folder.path() + "/data");
    MarketDataHeader header;
    int handle;
    ASSERT_EQ(mkt_open_data_file(header, handle, 0), 0);
    EXPECT_EQ(header.last_day, settings.market_date);
    EXPECT_LT(header.last_day_before_update, header.last_day);
    int days = 0;
    // Reading starts on the day after the header's first day, and that first read carries the
    // flag. Weekends are read too and must succeed, though their figures are not checked.
    for (DayNumber d = header.first_day + 1; d <= header.last_day; ++d) {
        MarketBreadthDay b;
        ASSERT_EQ(mkt_read_day(header, handle, d, d == header.first_day + 1, b), 0);
        const int weekday = cal_weekday(d);
        if (weekday == 7) {
            EXPECT_EQ(b.advances + b.declines, 0) << "a holiday keeps its slot empty";
        }
        // Drops weekends and holidays together, since 5, 6 and 7 all lie above the last trading
        // weekday, 4.
        if (weekday > 4) continue;
        ++days;
        EXPECT_GT(b.advances, 0) << d;
        EXPECT_GT(b.declines, 0) << d;
        // The total must be the exact sum of its three parts, with no rounding allowed.
        EXPECT_EQ(b.total_volume, b.up_volume + b.down_volume + b.unchanged_volume) << d;
    }
    file_close(handle);
    EXPECT_GT(days, 2200);

    // The market chart's constants as its defaults: MACD 12, 25 and 9, a width of 2.00, the Zuzeza 5, 10 and 39.
    const std::string plt = folder.read("data/MARKET/MKT.PLT");
    ASSERT_EQ(plt.size(), 512u);
    EXPECT_EQ(plt.substr(10, 3), std::string("\x0c\x19\x09", 3));
    // 0xc8 is 200, stored low byte first. The explicit length is needed because a string made from
    // the literal alone would stop at its first zero byte.
    EXPECT_EQ(plt.substr(42, 4), std::string("\xc8\0\0\0", 4));
    EXPECT_EQ(plt.substr(50, 3), std::string("\x05\x0a\x27", 3));
}

TEST(Sample, TheSameArgumentsGiveTheSameFolderAndTheDateMovesTheLastBar) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"a", "--date", "2026-03-02"}).status, 0);
    ASSERT_EQ(sample(folder, {"b", "--date", "2026-03-02"}).status, 0);
    // A Saturday steps back to the Friday before.
    ASSERT_EQ(sample(folder, {"c", "--date", "2026-03-07"}).status, 0);
    // No date: the clock's day, here a Sunday, steps back to Friday too.
    ASSERT_EQ(sample(folder, {"d"}, "2026-03-08T12:00:00").status, 0);
    const auto a = files_of(folder.path() + "/a"), b = files_of(folder.path() + "/b");
    // Keeps the comparison below from succeeding on two empty or nearly empty folders.
    EXPECT_GT(a.size(), 60u);
    // EXPECT_TRUE rather than EXPECT_EQ, so a difference does not print the bytes of every file.
    EXPECT_TRUE(a == b) << "two runs with the same arguments";

    const struct {
        const char* folder;
        DayNumber last;
    } cases[] = {
        {"a", cal_dmy_to_day(2, 3, 2026)}, {"c", cal_dmy_to_day(6, 3, 2026)}, {"d", cal_dmy_to_day(6, 3, 2026)}};
    for (const auto& c : cases) {
        // Created anew for each case, so the settings are read from that folder and the market
        // date is its own, not the one left by the case before.
        InSample in(folder.path() + "/" + c.folder);
        EXPECT_EQ(settings.market_date, c.last) << c.folder;
        int handle;
        SymbolFile file = open_symbol("INDU", handle);
        EXPECT_EQ(file.last_day, c.last) << c.folder;
        EXPECT_GT(day_of(file, handle, c.last).prices[3], 0) << c.folder;
        tick_close_symbol(file, handle, c.last, 0);
    }
}

TEST(Sample, MoreTickersCanBeAsked) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--tickers", "75", "--date", "2026-06-12"}).status, 0);
    InSample in(folder.path() + "/data");
    const auto tickers = walk(settings.ticker_path, "TICLIST", ticker_list, 2);
    // The three indexes come on top of the number asked for: 75 + 3 = 78.
    EXPECT_EQ(tickers.size(), 78u);
}

TEST(Sample, AFolderWithASettingsPageOrBadArgumentsIsRefused) {
    TestMachine machine;
    TempFolder folder;
    // The page lies under a lower-case name, and the run must notice it all the same.
    folder.write("data/zeqparms.idx", std::string(512, '\0'));
    const auto run = sample(folder, {"data"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("settings page"), std::string::npos) << run.errors;
    EXPECT_FALSE(folder.exists("data/TICK")) << "nothing is written";
    // In order: no folder, two ticker counts out of range, a month and a day that do not exist, an
    // unknown option, and a second folder name.
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"x", "--tickers", "0"},
                                                                  {"x", "--tickers", "5001"},
                                                                  {"x", "--date", "2026-13-01"},
                                                                  {"x", "--date", "2026-02-30"},
                                                                  {"x", "--bogus"},
                                                                  {"x", "y"}}) {
        const auto bad = sample(folder, args);
        EXPECT_EQ(bad.status, 1) << args.size();
        EXPECT_NE(bad.errors.find("usage"), std::string::npos);
    }
    // Checked once after all the refused runs: none of them may have created its folder before
    // giving up.
    EXPECT_FALSE(folder.exists("x"));
}

TEST(Sample, AccountsHoldLongShortCombinedAndOptionPositionsValuedOnTheMarketDate) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    InSample in(folder.path() + "/data");
    const auto accounts = walk(settings.pftmgr_path, "ACCLIST", account_list, 10);
    ASSERT_EQ(accounts.size(), 3u);
    std::set<char> kinds, issues;
    std::set<std::string> actions;
    int tranches = 0;
    for (const auto& a : accounts) {
        AccountInfo info{};
        // pft_open_account reports success with 1, unlike the open calls for lists and prices,
        // which return 0.
        ASSERT_EQ(pft_open_account(1, a.key.c_str(), info), 1) << a.key;
        EXPECT_GT(info.volatility_factor, 0.5);
        EXPECT_LT(info.volatility_factor, 1);
        char key[60] = "";
        char r[position_record::buffer_size];
        for (int n = pft_first_position(1, key, r); n > 0; n = pft_next_position(1, key, r)) {
            using namespace position_record;
            const std::string k = key;
            ASSERT_EQ(k.size(), 5u);
            // The fifth character of the key tells what the record is. A blank or '*' marks a
            // position to value here; any other marks a part of a combined position, which is
            // counted and then skipped. 'U' is the summary, so two combinations of two tranches
            // each count as 2 x (2 + 1) = 6.
            if (k[4] != ' ' && k[4] != '*') {
                ++tranches;
                // The reports know a combination's summary by its issue letter X.
                if (k[4] == 'U') {
                    EXPECT_EQ(r[issue], 'X') << a.key << k;
                }
                continue;
            }
            kinds.insert(r[kind]);
            issues.insert(r[issue]);
            actions.insert(r + action);
            EXPECT_EQ(rec_get_word(r, valued), settings.market_date) << a.key << k;
            const double q = rec_get_word(r, quantity) * rec_get_word(r, multiplier);
            const double cur = position_double(r, current), stop_at = position_double(r, stop);
            const double cost_of = position_double(r, cost), paid = position_double(r, commission);
            // For example, a long that cost 4000, is worth 5000 and paid 25 in commission gains
            // 5000 - 25 - 4000 = 975. A short opened for 6000 and now worth 5000 gains 6000 - 5000
            // - 25 = 975. Kind 'P' is reckoned like a long.
            const double expected = r[kind] == 'S' ? cost_of - q * cur - paid : q * cur - paid - cost_of;
            EXPECT_NEAR(position_double(r, profit), expected, 0.005) << a.key << k;
            // The percentage is kept as a whole number, so half a point of rounding is allowed:
            // 975 on a cost of 4000 is 24.375, and 24 passes.
            EXPECT_NEAR(rec_get_word(r, return_percent), expected / std::fabs(cost_of) * 100, 0.5) << a.key << k;
            // Volatility and fixed stops: a long holds at or above its stop, a short at or below it.
            if (r[stop_type] == 'V' || r[stop_type] == 'F') {
                // A price exactly on the stop still holds on either side: with a stop of 50, a
                // long at 50 is "H " and a short at 50 is "HS". Only a price beyond the stop
                // changes the action.
                const char* expected_action = r[kind] == 'S'   ? (cur > stop_at ? "CS" : "HS")
                                              : cur >= stop_at ? "H "
                                                               : "S ";
                EXPECT_STREQ(r + action, expected_action) << a.key << k;
            }
        }
        pft_close_account(1);
    }
    EXPECT_EQ(kinds, (std::set<char>{'L', 'S', 'P'}));
    EXPECT_TRUE(issues.count('E') && issues.count('I')) << "equity and index options";
    EXPECT_EQ(tranches, 6) << "two combined positions of two tranches and a summary each";
    // "HP" and "CP" cannot come from the stop check above, which expects just the other four, so
    // they need positions with another stop type.
    for (const char* a : {"H ", "S ", "HS", "CS", "HP", "CP"}) EXPECT_TRUE(actions.count(a)) << "action " << a;
}

TEST(Sample, TheChartParametersAreTheDefaultsAndTheTagListNamesActiveTickers) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    const std::string plt = folder.read("data/TICK/TIC.PLT");
    ASSERT_EQ(plt.size(), 512u);
    EXPECT_EQ(plt.substr(0, 2), "11") << "both sets are marked";
    // The chart's defaults: MACD 12, 25 and 9 first, then the other periods; a width of 2.00 as 200 hundredths.
    for (int set : {10, 50}) {
        EXPECT_EQ(plt.substr(set, 3), std::string("\x0c\x19\x09", 3)) << set;
        EXPECT_EQ(static_cast<uint8_t>(plt[set + 30]), 5) << "zigzag percent";
        EXPECT_EQ(plt.substr(set + 31, 3), std::string("\xc8\0\0", 3)) << set;
    }
    InSample in(folder.path() + "/data");
    TagListNode *head = nullptr, *cursor = nullptr;
    tick_load_tag_list(head, cursor);
    // Fatal, because the loop below follows the head without testing it.
    ASSERT_NE(head, nullptr);
    int count = 0;
    const TagListNode* node = head;
    // The list is a ring whose last node points back to the head. The test comes after the body,
    // since node equals head at the start and a plain while would end at once.
    do {
        ++count;
        int handle;
        SymbolFile file = open_symbol(node->symbol, handle);
        EXPECT_EQ(file.last_day, settings.market_date) << node->symbol;
        tick_close_symbol(file, handle, settings.market_date, 0);
        node = node->next;
    } while (node != head);
    EXPECT_EQ(count, 6);
    tick_free_tag_list(head, cursor);
}

TEST(Sample, OptionableTickersHaveQuotesAndOptionPositionsFindTheirUnderlying) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    InSample in(folder.path() + "/data");
    int optionable = 0;
    for (const auto& t : walk(settings.ticker_path, "TICLIST", ticker_list, 16)) {
        if (t.fields[ticker_list_field::option_flag] != "Y") continue;
        ++optionable;
        char code[4] = "", path[96] = "";
        // The ticker's option code, not its symbol, gives the name of its quote file, so the code
        // has to be read first.
        opt_read_option_code(t.key.c_str(), code);
        opt_data_file_name(path, sizeof path, code);
        DayNumber begin = 0, end = 0;
        ASSERT_EQ(opt_default_date_range(path, &begin, &end), 0) << t.key;
        EXPECT_EQ(end, settings.market_date) << t.key;
        EXPECT_GT(end - begin, 60) << t.key << ": about three months of quotes";
        // option_day is shared by the option routines: the day wanted is set in it first, and
        // opt_read_day then fills its records and returns their number, here 3 x 5 x 2 = 30.
        option_day.current = settings.market_date;
        ASSERT_EQ(opt_read_day(path, 0), 30) << t.key << ": three months of five strikes, calls and puts";
        for (const auto& r : option_day.records) {
            EXPECT_LE(r.first, r.second) << r.symbol << ": the bid under the ask";
            EXPECT_TRUE(r.name[1] == 'C' || r.name[1] == 'P') << r.name;
            char underlying[8];
            ASSERT_EQ(opt_read_underlying(r.symbol, underlying), 1) << r.symbol;
            EXPECT_EQ(underlying, t.key) << r.symbol;
        }
    }
    EXPECT_EQ(optionable, 5) << "four tickers and the S&P index";

    AccountInfo info{};
    ASSERT_EQ(pft_open_account(1, "OPTN", info), 1);
    char key[60] = "";
    char r[position_record::buffer_size];
    int options = 0;
    std::set<std::string> underlyings;
    for (int n = pft_first_position(1, key, r); n > 0; n = pft_next_position(1, key, r)) {
        // 'E' is an option on a stock and 'I' one on an index; anything else in the account is
        // passed over.
        if (r[position_record::issue] != 'E' && r[position_record::issue] != 'I') continue;
        ++options;
        EXPECT_EQ(rec_get_word(r, position_record::multiplier), 100) << key;
        char underlying[8];
        EXPECT_EQ(opt_read_underlying(r + position_record::ticker, underlying), 1) << key;
        underlyings.insert(underlying);
    }
    pft_close_account(1);
    EXPECT_EQ(options, 3) << "a call, an index put and the calls of a covered write";
    EXPECT_EQ(underlyings, (std::set<std::string>{"CLDW", "QVTR", "SPX"}));
}

TEST(Sample, EachOptionPositionHasARecordInItsUnderlyingsPositionList) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    InSample in(folder.path() + "/data");
    // Holds a copy of each record, because the walk below reads every position into the same
    // buffer.
    struct Held {
        std::string key;
        char r[position_record::buffer_size];
    };
    std::vector<Held> held;  // the option positions, single ones and tranches
    AccountInfo info{};
    ASSERT_EQ(pft_open_account(1, "OPTN", info), 1);
    Held h{};
    char key[60] = "";
    // The comma joins two steps under the one if, so the key is set and the copy stored only for
    // an option position.
    for (int n = pft_first_position(1, key, h.r); n > 0; n = pft_next_position(1, key, h.r))
        if (h.r[position_record::issue] == 'E' || h.r[position_record::issue] == 'I') h.key = key, held.push_back(h);
    pft_close_account(1);
    ASSERT_EQ(held.size(), 3u);

    // The options expire on the third Friday of the three months after the market date's.
    const std::map<int, DayNumber> expiries = {
        {7, cal_dmy_to_day(17, 7, 2026)}, {8, cal_dmy_to_day(21, 8, 2026)}, {9, cal_dmy_to_day(18, 9, 2026)}};
    std::set<std::string> underlyings;
    for (const auto& [position, p] : held) {
        using namespace position_record;
        const std::string symbol = p + ticker;
        char underlying[8];
        ASSERT_EQ(opt_read_underlying(symbol.c_str(), underlying), 1) << symbol;
        underlyings.insert(underlying);

        // The series as the option file quotes it on the market date: its name is the month letter, C or P and
        // the strike in hundredths.
        char code[4] = "", path[96] = "";
        opt_read_option_code(underlying, code);
        opt_data_file_name(path, sizeof path, code);
        option_day.current = settings.market_date;
        ASSERT_GT(opt_read_day(path, 0), 0) << symbol;
        const OptionRecord* quoted = nullptr;
        for (const auto& q : option_day.records)
            if (symbol == q.symbol) quoted = &q;
        ASSERT_NE(quoted, nullptr) << symbol;
        // The month letter counts from A for January: 'G' gives 7, the July expiry. A letter
        // outside the three months is absent from the map and stops the test before at() is called
        // with it.
        ASSERT_EQ(expiries.count(quoted->name[0] - 'A' + 1), 1u) << quoted->name;

        char o[buffer_size] = {};
        // The symbol at offset 12 is what the read looks up; the rest of the buffer is zero until
        // the call fills in the record.
        std::strcpy(o + 12, symbol.c_str());
        ASSERT_EQ(opt_read_option_position(2, o), 1) << symbol;
        EXPECT_STREQ(o, underlying) << symbol;
        // Four characters only, because the underlying's name starts at offset 22, where a fifth
        // would stand.
        EXPECT_EQ(std::string(o + 18, 4), symbol.substr(0, 4)) << "the symbol, its last letter under what follows";
        EXPECT_STREQ(o + 22, underlying) << symbol;
        // The digits after the two letters are hundredths: a name such as GC12500 means a strike
        // of 125.00.
        EXPECT_DOUBLE_EQ(position_double(o, 27), std::atol(quoted->name + 2) / 100.0) << symbol << ": the strike";
        EXPECT_EQ(rec_get_word(o, 35), 100) << symbol;
        EXPECT_EQ(std::string(o + 37), std::string(1, quoted->name[1])) << symbol << ": call or put";
        // The position keeps its quantity without a sign and marks a short by its kind; the option
        // list keeps the sign in the text, so 5 contracts written are "-5".
        const int contracts = rec_get_word(p, quantity) * (p[kind] == 'S' ? -1 : 1);
        EXPECT_EQ(std::string(o + 39), std::to_string(contracts)) << symbol << ": a written call counts negative";
        EXPECT_EQ(rec_get_word(o, 47), expiries.at(quoted->name[0] - 'A' + 1)) << symbol;
        EXPECT_EQ(rec_get_word(o, 49), rec_get_word(p, opened)) << symbol;
    }
    EXPECT_EQ(underlyings, (std::set<std::string>{"CLDW", "QVTR", "SPX"}));
    // A list, its index beside its records, for each underlying held and for no other.
    std::set<std::string> lists;
    for (const auto& e : fs::directory_iterator(folder.path() + "/data/OPTION")) {
        const std::string name = e.path().filename().string();
        const size_t at = name.rfind("OPT.DAT");
        // Accepts only names that end in the seven characters OPT.DAT: SPXOPT.DAT has them at 3,
        // and 3 + 7 is its length, 10. What stands before them is the underlying.
        if (at == std::string::npos || at + 7 != name.size()) continue;
        lists.insert(name.substr(0, at));
        EXPECT_TRUE(folder.exists("data/OPTION/" + name.substr(0, at) + "OPT.IDX")) << name;
    }
    EXPECT_EQ(lists, underlyings);
}

TEST(Sample, TheZuzezaIndexHasEveryTradingDayWithTheStocksTradedOnIt) {
    TestMachine machine;
    TempFolder folder;
    ASSERT_EQ(sample(folder, {"data", "--date", "2026-06-12"}).status, 0);
    const std::string bytes = folder.read("data/TICK/ACCESS.DAT");
    ASSERT_GT(bytes.size(), 1024u);
    ASSERT_EQ(bytes.size() % 512, 0u);
    // Reads a signed 16-bit word, low byte first. The casts to uint8_t keep a byte of 0x80 or more
    // from being extended with its sign and spoiling the other half.
    auto word = [&](size_t at) {
        return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    InSample in(folder.path() + "/data");
    // The first day of each active stock: on and after it the stock has a bar every trading day.
    std::vector<DayNumber> stock_starts;
    for (const auto& t : walk(settings.ticker_path, "TICLIST", ticker_list, 16)) {
        if (t.fields[ticker_list_field::status] != "A" || t.fields[ticker_list_field::security_type] != "S") continue;
        int handle;
        SymbolFile file = open_symbol(t.key, handle);
        stock_starts.push_back(file.first_day);
        tick_close_symbol(file, handle, settings.market_date, 0);
    }
    ASSERT_GT(stock_starts.size(), 30u);
    int handle;
    // Only the first day is needed from this index, so it is closed again at once.
    SymbolFile dow = open_symbol("INDU", handle);
    tick_close_symbol(dow, handle, settings.market_date, 0);
    EXPECT_EQ(word(0), dow.first_day) << "the header's first day";
    EXPECT_EQ(word(2), settings.market_date) << "the header's last day";
    EXPECT_EQ(word(4), settings.market_date) << "every active stock is current: the run marks its end";

    int days = 0;
    for (DayNumber d = dow.first_day; d <= settings.market_date; ++d) {
        const int weekday = cal_weekday(d);
        if (weekday == 5 || weekday == 6) continue;
        const int k = cal_trading_index(d) - cal_trading_index(0);
        // Block 0 is the header; each later block of 512 bytes holds 20 records of 25 bytes and
        // leaves 12 unused. Day 45 from the start of the calendar lies in block 45 / 20 + 1 = 3,
        // at 1536 + 5 x 25 = 1661.
        const size_t at = static_cast<size_t>(k / 20 + 1) * 512 + static_cast<size_t>(k % 20) * 25;
        ASSERT_LT(at + 25, bytes.size()) << d;
        if (weekday == 7) {
            EXPECT_EQ(word(at), 0) << "a holiday of the market year has no stocks: " << d;
            continue;
        }
        int traded = 0;
        // Adds 1 for each stock whose history has begun by this day, so the expected number grows
        // when the young one joins.
        for (DayNumber start : stock_starts) traded += start <= d;
        const int stocks = word(at);
        // Holidays of earlier years are trading days to the calendar but have no bars.
        if (stocks == 0) continue;
        ++days;
        EXPECT_EQ(stocks, traded) << d;
        int percent[20] = {};
        for (int i = 1; i <= 19; ++i) {
            // The record is a two-byte stock count, nineteen one-byte percentages and four zero
            // bytes. Counter 1 is therefore byte 2 and counter 19 is byte 20; percent[0] is not
            // used.
            percent[i] = static_cast<uint8_t>(bytes[at + 1 + static_cast<size_t>(i)]);
            EXPECT_LE(percent[i], 100) << d << " counter " << i;
        }
        // Up and down trends, and up and down closes, exclude each other (each percentage rounds up by under 1).
        EXPECT_LE(percent[4] + percent[5], 101) << d;
        // For example, 50.5 and 49.5 percent are stored as 51 and 50, which makes 101.
        EXPECT_LE(percent[18] + percent[19], 101) << d;
        EXPECT_LE(percent[15] + percent[16], 101) << d;
        for (size_t r = at + 21; r < at + 25; ++r) EXPECT_EQ(bytes[r], 0) << d;
    }
    // Empty days were passed over above, so this makes sure that enough days really held counts to
    // be checked.
    EXPECT_GT(days, 2200) << "nine years of trading days";
}
