// Find Option Data on the screen: the day list with closed markets, the pager over 45 lines, a ticker without an
// option file, the check mode, and one option record as a screen line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/help/help.h"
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
