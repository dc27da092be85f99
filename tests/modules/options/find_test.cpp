// Find Option Data on the screen: the day list with closed markets, the pager over 45 lines, a ticker without an
// option file, the check mode, and one option record as a screen line. Then the check from the day list to the
// compacted file, as CHK and ALLCHK run it: a full year of days whose oldest slots newer days have taken over, and
// days whose chains break after their first block.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/help/help.h"
#include "data/lists/list_records.h"
#include "data/options/option_settings.h"
#include "modules/options/files/option_day.h"
#include "modules/options/find/find_option_data.h"
#include "modules/options/find/option_list.h"
#include "modules/options/model/valuation.h"
#include "option_file_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"

using namespace option_fixture;

namespace {

class FindOptionData : public ::testing::Test {
  protected:
    TestMachine machine{"1992-03-06T17:00:00"};
    TempFolder folder;
    void SetUp() override {
        std::strcpy(settings.option_path, "OPT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(date_order.text, "MDY/");
        settings.market_date = monday + 7 * 8 + 4;  // 1992-03-06
        option_day = OptionDay{};
        option_check = OptionCheck{};
        find_state = FindState{};
        std::filesystem::copy_file(built_program("KRNMOD9B.MSG"), folder.path() + "/KRNMOD9B.MSG");
        help_name_file("KRNMOD9B.MSG");
        help_show_page(0);
        std::string header(1024, '\0');
        std::memcpy(&header[64], "IBM", 3);
        folder.write("TICK/IBM.DTA", header);
        // One record on every weekday from Monday January 6 to Friday March 6.
        std::string f = option_file(2 + 45, 'H', monday, settings.market_date);
        int block = 2;
        for (int d = monday; d <= settings.market_date; ++d)
            if (d % 7 < 5) put_day(f, DayNumber(d), {block++}, quotes(1));
        put16(f, 505, block - 1);
        folder.write("OPT/DO_IBM.DAT", f);
    }
    void TearDown() override { help_show_page(-1); }
    // Runs Find Option Data until the keys run out.
    void run() {
        try {
            opt_find_option_data(1, "");
        } catch (const InputExhausted&) {
        }
    }
    void enter_range(const char* ticker, const char* begin, const char* end) {
        machine.type(ticker);
        machine.key("Enter");
        // A date field ends when its last cell is typed.
        machine.type(begin);
        machine.type(end);
    }
};

}  // namespace

TEST_F(FindOptionData, AWeekendListsAsMarketClosed) {
    enter_range("IBM", "011192", "011292");
    run();
    EXPECT_EQ(machine.row(3), "│ 01/11/92    │ Market closed                                                  │");
    EXPECT_EQ(machine.row(4), "│ 01/12/92    │ Market closed                                                  │");
    EXPECT_EQ(machine.row(24), "                  Send report to (P)rinter or ESCape to exit.");
}

// White on blue, the list colours of the default settings page, stand in every cell of the window's heading row,
// not only under its two headings.
TEST_F(FindOptionData, TheListWindowStandsInTheListColours) {
    enter_range("IBM", "011192", "011292");
    run();
    for (const int col : {1, 13, 15, 40, 78}) EXPECT_EQ(machine.attribute(1, col), 0x1F) << col;
}

TEST_F(FindOptionData, FortyFiveLinesMakeThreePages) {
    enter_range("IBM", "012092", "030492");
    machine.key("s");
    machine.key("PgDn", 2);
    run();
    EXPECT_EQ(find_state.lines.size(), 45u);
    // The last page: lines 41 to 45.
    EXPECT_NE(machine.row(3).find("02/29/92    │ Market closed"), std::string::npos) << machine.screen();
    EXPECT_NE(machine.row(7).find("03/04/92    │ Data for 1 option exists"), std::string::npos) << machine.screen();
    EXPECT_EQ(machine.row(8), "│             │                                                                │");
    EXPECT_NE(machine.row(24).find("Send report to (P)rinter, PgUp to view previous page, or ESCape to exit."),
              std::string::npos)
        << machine.row(24);
}

TEST_F(FindOptionData, ATickerWithoutAnOptionFileIsAskedAgain) {
    machine.type("XYZ");
    machine.key("Enter");
    machine.key("Esc");  // the price file's open error
    run();
    EXPECT_NE(machine.screen().find("No Option Data"), std::string::npos) << machine.screen();
}

TEST_F(FindOptionData, TheCheckModeRebuildsTheFileAfterTheList) {
    machine.type("CHK");
    machine.key("Enter");
    enter_range("IBM", "030292", "030692");
    try {
        EXPECT_EQ(opt_find_option_data(1, ""), 0);
    } catch (const InputExhausted&) {
        FAIL() << machine.screen();
    }
    EXPECT_TRUE(option_check.on);
    const std::string f = folder.read("OPT/DO_IBM.DAT");
    EXPECT_EQ(f.size(), 512u * 6) << "the five days of the range, one block each";
    EXPECT_EQ(get16(f, 501), monday + 7 * 8);
    EXPECT_EQ(get16(f, 503), settings.market_date);
}

TEST_F(FindOptionData, ARecordAsAScreenLine) {
    OptionRecord r;
    std::strcpy(r.symbol, "IBMAI");
    std::strcpy(r.name, "AC4500");
    r.first = 2.5f, r.second = 3.0f, r.volume = 120, r.open_interest = 3400;
    option_day.records = {r};
    option_day.current = settings.market_date;
    std::strcpy(valuation_state.ticker, "IBM");
    opt_show_option_row(0, 5, 0);
    // Without a close of the underlying the model's columns stay empty.
    EXPECT_EQ(machine.row(5).substr(0, 49), " IBMAI Jan  45.00 Call   2.50   3.00    120  3400");
    EXPECT_EQ(machine.row(5).size(), 49u);
}

namespace {

DayNumber trading_day(int t) {
    return DayNumber(monday + 7 * (t / 5) + t % 5);
}

std::string day_stem(int t) {
    return std::to_string(t) + "-";
}

// A date as typed into a date field: its digits.
std::string typed(DayNumber day) {
    std::string digits;
    for (const char* c = date_to_text(day); *c; ++c)
        if (*c >= '0' && *c <= '9') digits += *c;
    return digits;
}

class CheckPath : public FindOptionData {
  protected:
    const char* path = "OPT\\DO_SPX.DAT";
    void SetUp() override {
        FindOptionData::SetUp();
        std::string header(1024, '\0');
        header.replace(64, 3, "SPX");
        folder.write("TICK/SPX.DTA", header);
    }

    bool holiday(int t) const { return cal_weekday(trading_day(t)) == 7; }

    // A year of 244 trading days, t = 0 to 243, one record each in block 2 + t, as the last check left it; then
    // five more days written the way the data service adds them: their blocks at the end, each in the slot of the
    // day 244 trading days before it, the newest date moved on and the oldest left alone. A new day holds three
    // records.
    void write_full_year_and_five_more() {
        std::string f = option_file(1 + 249, 'H', trading_day(0), trading_day(248));
        for (int t = 0; t < 249; ++t)
            if (!holiday(t)) put_day(f, trading_day(t), {2 + t}, quotes(t < 244 ? 1 : 3, day_stem(t).c_str()));
        folder.write("OPT/DO_SPX.DAT", f);
        settings.market_date = trading_day(248);
    }

    // Every day of the compacted file holds its own records, whole.
    void expect_days_kept(int from, int to) {
        for (int t = from; t <= to; ++t) {
            if (holiday(t)) continue;
            option_day.current = trading_day(t);
            const int count = opt_read_day(path, 0);
            ASSERT_EQ(count, t < 244 ? 1 : 3) << t;
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(option_day.records[i].symbol, day_stem(t) + std::to_string(i)) << t;
        }
    }

    void run(int interactive) {
        try {
            opt_find_option_data(interactive, "SPX");
        } catch (const InputExhausted&) {
        }
    }
};

}  // namespace

TEST_F(CheckPath, AllchkKeepsTheNewDaysOfAFullFile) {
    write_full_year_and_five_more();
    {
        char name[60] = "TICK\\TICLIST";
        ListFields fields(ticker_list);
        ASSERT_EQ(list_execute(0, ticker_list, 'O', name, fields), 0);
        std::strcpy(fields[ticker_list_field::symbol], "SPX");
        fields[ticker_list_field::option_flag][0] = 'Y';
        std::strcpy(fields[ticker_list_field::option_code], "SPX");
        char key[60] = "SPX";
        list_execute(0, ticker_list, 'S', key, fields);
        list_execute(0, ticker_list, 'C', name, fields);
    }
    folder.write("OPT/SPXOPT.DAT", std::string(64, '\0'));
    char ticker[6] = {};
    opt_allchk(ticker);

    const std::string g = folder.read("OPT/DO_SPX.DAT");
    EXPECT_EQ(get16(g, 503), trading_day(248)) << "the newest date stays";
    EXPECT_EQ(get16(g, 501), trading_day(holiday(5) ? 6 : 5));
    int kept = 0;
    for (int t = 5; t <= 248; ++t) kept += holiday(t) ? 0 : 1;
    EXPECT_EQ(get16(g, 505), 1 + kept) << "one block a day, and none for the days that left the file";
    expect_days_kept(5, 248);
}

TEST_F(CheckPath, ChkKeepsTheNewDaysOfAFullFile) {
    write_full_year_and_five_more();
    machine.type("CHK");
    machine.key("Enter");
    machine.type("SPX");
    machine.key("Enter");
    machine.type(typed(trading_day(0)));
    machine.type(typed(trading_day(248)));
    run(1);
    // No day was eliminated, so the check ends without its report menu.
    EXPECT_EQ(machine.row(24).find("Send report"), std::string::npos) << machine.screen();
    const std::string g = folder.read("OPT/DO_SPX.DAT");
    EXPECT_EQ(get16(g, 503), trading_day(248));
    expect_days_kept(5, 248);
}

TEST_F(CheckPath, TheListShowsNoDataForADayWhoseSlotANewerDayHolds) {
    write_full_year_and_five_more();
    const std::string before = folder.read("OPT/DO_SPX.DAT");
    machine.type("SPX");
    machine.key("Enter");
    machine.type(typed(trading_day(3)));
    machine.type(typed(trading_day(5)));
    run(1);
    // Days 3 and 4 went out of the file when days 247 and 248 took their slots; day 5 is still in it.
    EXPECT_NE(machine.row(3).find(std::string(date_to_text(trading_day(3))) + "    │ No data exists"),
              std::string::npos)
        << machine.screen();
    EXPECT_NE(machine.row(4).find("│ No data exists"), std::string::npos) << machine.screen();
    EXPECT_NE(machine.row(7).find("│ Data for 1 option exists"), std::string::npos) << machine.screen();
    EXPECT_EQ(folder.read("OPT/DO_SPX.DAT"), before);
    option_day.current = trading_day(4);
    EXPECT_EQ(opt_read_day(path, 0), day_read::no_data);
}

TEST_F(CheckPath, ADayWhoseChainBreaksKeepsTheRecordsBeforeTheBreak) {
    // Three days of 20 priced records whose first block says the day goes on: with no next block, with one past
    // the block count, and with the block itself.
    std::string f = option_file(1 + 4, 'H', monday, monday + 3);
    for (int d = 0; d < 3; ++d) {
        put_day(f, DayNumber(monday + d), {2 + d}, quotes(20, day_stem(d).c_str()));
        f[512 * size_t(1 + d) + 500] = 0;
    }
    put16(f, 512 * 2 + 505, 9);
    put16(f, 512 * 3 + 505, 4);
    put_day(f, monday + 3, {5}, quotes(2, day_stem(3).c_str()));
    folder.write("OPT/DO_SPX.DAT", f);
    settings.market_date = monday + 3;

    machine.type("SPX");
    machine.key("Enter");
    machine.type(typed(monday));
    machine.type(typed(monday + 3));
    run(1);
    for (int row = 3; row < 6; ++row)
        EXPECT_NE(machine.row(row).find("│ Data for 20 options exists"), std::string::npos) << machine.screen();

    option_check = OptionCheck{};
    option_check.on = true;
    opt_check_begin();
    opt_find_option_data(0, "SPX");
    const std::string g = folder.read("OPT/DO_SPX.DAT");
    EXPECT_EQ(get16(g, 501), monday);
    for (int d = 0; d < 3; ++d) {
        option_day.current = DayNumber(monday + d);
        ASSERT_EQ(opt_read_day(path, 0), 20) << d;
        EXPECT_STREQ(option_day.records[19].symbol, (day_stem(d) + "19").c_str()) << d;
        EXPECT_EQ(chain_of(g, DayNumber(monday + d)).size(), 1u) << d;
        EXPECT_EQ(g[512 * size_t(chain_of(g, DayNumber(monday + d))[0] - 1) + 500], 26) << "the day now ends";
    }
}
