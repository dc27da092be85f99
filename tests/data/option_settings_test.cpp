// Option expiries, the settings files of the option path, a ticker's option settings from the ticker list with the
// volatility reminder, and the option code from the price file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/dates/calendar.h"
#include "common/help/help.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/options/expiry.h"
#include "data/options/option_settings.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace {

int year_of(DayNumber day) {
    int d, m, y;
    cal_day_to_dmy(day, d, m, y);
    return y;
}

}  // namespace

// The year fraction counts both the day seen and the expiry day, over 365. Code 3 seen on 10 March
// 1992 expires on the 20th, so T is 11 / 365; code 1 seen the same day rolls over to 15 January
// 1993, 311 days on, and gives 312 / 365.
TEST(OptionExpiry, IsTheThirdFridayOfTheExpiryMonth) {
    TestMachine machine;
    TempFolder folder;
    const struct {
        int code;
        int d, m, y;     // the day seen
        int ed, em, ey;  // its expiry
    } cases[] = {
        {1, 10, 3, 1992, 15, 1, 1993},    // January seen in March: next year's
        {13, 10, 3, 1992, 15, 1, 1993},   // letters past L are the month twelve before
        {3, 10, 3, 1992, 20, 3, 1992},    // this month, before its third Friday
        {4, 1, 3, 2022, 14, 4, 2022},     // April 15, 2022 was Good Friday: the Thursday before
        {12, 2, 12, 2024, 20, 12, 2024},  // the century is kept
        {1, 20, 11, 2019, 17, 1, 2020},
    };
    for (const auto& c : cases) {
        const DayNumber day = cal_dmy_to_day(c.d, c.m, c.y);
        DayNumber expiry = 0;
        const double T = opt_expiry(c.code, day, &expiry);
        EXPECT_EQ(expiry, cal_dmy_to_day(c.ed, c.em, c.ey)) << c.code << " " << c.d << "/" << c.m << "/" << c.y;
        EXPECT_DOUBLE_EQ(T, (expiry - day + 1) / 365.0) << c.code;
    }
    DayNumber expiry = 0;
    // This day is itself the third Friday, so the expiry must not move to the next year and T must
    // be 1 / 365, not zero.
    const DayNumber friday = cal_dmy_to_day(20, 3, 1992);
    EXPECT_DOUBLE_EQ(opt_expiry(3, friday, &expiry), 1 / 365.0) << "the expiry day itself counts";
}

// The result is the first third Friday on or after the given day, with its month through the
// pointer. 21 February 1992 returns itself, the 22nd goes on to 20 March, and 21 December 1991
// crosses into January. Day 0 gives 0. Month names wrap past twelve, so 14 is "Feb", while 0 gives
// three spaces.
TEST(OptionExpiry, ThirdFridaysAndMonthNames) {
    int month = 0;
    EXPECT_EQ(opt_third_friday(cal_dmy_to_day(22, 2, 1992), &month), cal_dmy_to_day(20, 3, 1992));
    EXPECT_EQ(month, 3);
    EXPECT_EQ(opt_third_friday(cal_dmy_to_day(21, 2, 1992), &month), cal_dmy_to_day(21, 2, 1992));
    EXPECT_EQ(opt_third_friday(cal_dmy_to_day(20, 12, 1991), &month), cal_dmy_to_day(20, 12, 1991));
    EXPECT_EQ(opt_third_friday(cal_dmy_to_day(21, 12, 1991), &month), cal_dmy_to_day(17, 1, 1992));
    EXPECT_EQ(month, 1);
    EXPECT_EQ(opt_third_friday(0, &month), 0);
    EXPECT_STREQ(opt_month_name(1), "Jan");
    EXPECT_STREQ(opt_month_name(12), "Dec");
    EXPECT_STREQ(opt_month_name(14), "Feb");
    EXPECT_STREQ(opt_month_name(0), "   ");
}

namespace {

// Works on the globals settings and option_settings, which outlive a test. SetUp therefore fills
// them in anew, so that a rate or volatility read by one test cannot pass for a result in the
// next.
class OptionSettingsFiles : public ::testing::Test {
  protected:
    TestMachine machine{"1993-03-15T10:00:00"};
    TempFolder folder;
    void SetUp() override {
        std::strcpy(settings.option_path, "OPT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        std::filesystem::create_directory(folder.path() + "/TICK");
        std::filesystem::create_directory(folder.path() + "/OPT");
        option_settings = OptionSettings{};
        help_name_file("");
    }
    // A TICLIST record for the ticker: option flag, security type, code, dividend and volatility.
    void list_ticker(const char* symbol, char flag, const char* code, const char* dividend, const char* volatility) {
        char name[60] = "TICK\\TICLIST";
        ListFields f(ticker_list);
        // An ASSERT in a helper leaves just the helper: the failure is reported, but the calling
        // test runs on. 'O' must succeed both in the empty TICK folder and on a list already
        // there, since a test may add several tickers.
        ASSERT_EQ(list_execute(0, ticker_list, 'O', name, f), 0);
        std::strcpy(f[ticker_list_field::symbol], symbol);
        f[ticker_list_field::security_type][0] = 'I';
        f[ticker_list_field::option_flag][0] = flag;
        std::strcpy(f[ticker_list_field::option_code], code);
        std::strcpy(f[ticker_list_field::dividend], dividend);
        std::strcpy(f[ticker_list_field::volatility], volatility);
        char key[60];
        std::strcpy(key, symbol);
        list_execute(0, ticker_list, 'S', key, f);
        list_execute(0, ticker_list, 'C', key, f);
    }
};

}  // namespace

// A rate that is missing, zero or not a number gives 4.3. The rate travels through
// option_settings, hence the null text argument, and is written with two decimals. The strategy
// travels through the caller's text instead and is stored with its closing zero, seven bytes for
// SPREAD.
TEST_F(OptionSettingsFiles, TheRateIs4Point3UnlessTheFileSaysOtherwise) {
    EXPECT_EQ(opt_read_setting(option_setting::rate, nullptr), 0);
    EXPECT_DOUBLE_EQ(option_settings.rate_percent, 4.3);
    folder.write("OPT/interate.dat", "0");
    opt_read_setting(option_setting::rate, nullptr);
    EXPECT_DOUBLE_EQ(option_settings.rate_percent, 4.3);
    folder.write("OPT/interate.dat", "none");
    opt_read_setting(option_setting::rate, nullptr);
    EXPECT_DOUBLE_EQ(option_settings.rate_percent, 4.3);
    folder.write("OPT/interate.dat", "12.125");
    opt_read_setting(option_setting::rate, nullptr);
    EXPECT_DOUBLE_EQ(option_settings.rate_percent, 12.125);
    option_settings.rate_percent = 5.5;
    ASSERT_EQ(opt_write_setting(option_setting::rate, nullptr), 0);
    EXPECT_EQ(folder.read("OPT/interate.dat"), "5.50");

    ASSERT_EQ(opt_write_setting(option_setting::strategy, "SPREAD"), 0);
    // The length is passed because a string built from the bare literal would stop at the zero and
    // compare six bytes.
    EXPECT_EQ(folder.read("OPT/STRATEGY.DAT"), std::string("SPREAD\0", 7));
    char text[32] = {};
    ASSERT_EQ(opt_read_setting(option_setting::strategy, text), 0);
    EXPECT_STREQ(text, "SPREAD");
}

// The lookups stop at different points: IBM is listed with flag N, XYZ has flag Y but no
// OPT/DO_XYZ.DAT, ABC is not listed, and A/B holds a path character. The list keeps volatility as
// a percentage, so 18 becomes 0.18, while the dividend is taken as it stands.
TEST_F(OptionSettingsFiles, ATickersSettingsComeFromTheTickerList) {
    list_ticker("SPX", 'Y', "SPX", "2.5", "18");
    list_ticker("IBM", 'N', "IBM", "1", "20");
    list_ticker("XYZ", 'Y', "XYZ", "1", "20");
    folder.write("OPT/DO_SPX.DAT", std::string(512, '\0'));
    char code[4] = {}, type[2] = {};
    EXPECT_EQ(opt_read_ticker_settings("SPX", code, type), ticker_settings::found);
    EXPECT_STREQ(code, "SPX");
    EXPECT_STREQ(type, "I");
    EXPECT_DOUBLE_EQ(option_settings.volatility, 0.18);
    EXPECT_DOUBLE_EQ(option_settings.dividend, 2.5);
    EXPECT_EQ(opt_read_ticker_settings("IBM", code, type), ticker_settings::no_options);
    EXPECT_EQ(opt_read_ticker_settings("XYZ", code, type), ticker_settings::no_option_file);
    EXPECT_EQ(opt_read_ticker_settings("ABC", code, type), ticker_settings::no_record);
    EXPECT_EQ(opt_read_ticker_settings("A/B", code, type), ticker_settings::no_record);
    // Only a ticker found with its option file notes the day of the update.
    EXPECT_EQ(folder.read("OPT/VOLDATE.DAT"), "03/15/93");
}

// From 20 February to the machine's 15 March 1993 is 23 days, so the first call shows nothing and
// just moves the stored date on to today.
TEST_F(OptionSettingsFiles, TheVolatilityReminderComesAfterThirtyDays) {
    std::filesystem::copy_file(built_program("DADARI.VAZ"), folder.path() + "/DADARI.VAZ");
    list_ticker("SPX", 'Y', "SPX", "0", "18");
    folder.write("OPT/DO_SPX.DAT", std::string(512, '\0'));
    char code[4] = {}, type[2] = {};
    folder.write("OPT/voldate.dat", "02/20/93");
    EXPECT_EQ(opt_read_ticker_settings("SPX", code, type), 0);
    EXPECT_EQ(machine.keys_left(), 0u);
    EXPECT_EQ(folder.read("OPT/voldate.dat"), "03/15/93");
    // 35 days later: help page 4 waits for a key.
    folder.write("OPT/voldate.dat", "02/08/93");
    // The key is queued before the call because the help page waits for it inside the call; none
    // left afterwards shows that the page came up.
    machine.key("Esc");
    EXPECT_EQ(opt_read_ticker_settings("SPX", code, type), 0);
    EXPECT_EQ(machine.keys_left(), 0u);
    EXPECT_STREQ(option_settings.reminder, "02/08/93");
}

// Needs a machine date in 2003, so it sets up its own machine and folders instead of using the
// fixture. Were "03" taken for 1903, the gap would be about a hundred years and the reminder would
// come up.
TEST(OptionSettingsCentury, TheReminderKeepsTheCentury) {
    TestMachine machine("2003-01-20T10:00:00");
    TempFolder folder;
    std::strcpy(settings.option_path, "OPT\\");
    std::strcpy(settings.ticker_path, "TICK\\");
    std::filesystem::create_directory(folder.path() + "/TICK");
    char name[60] = "TICK\\TICLIST";
    ListFields f(ticker_list);
    ASSERT_EQ(list_execute(0, ticker_list, 'O', name, f), 0);
    std::strcpy(f[1], "SPX");
    f[8][0] = 'Y';
    std::strcpy(f[11], "SPX");
    char key[60] = "SPX";
    list_execute(0, ticker_list, 'S', key, f);
    list_execute(0, ticker_list, 'C', key, f);
    folder.write("OPT/DO_SPX.DAT", std::string(512, '\0'));
    // Ten days before, with a two-digit year of this century: no reminder.
    folder.write("OPT/voldate.dat", "01/10/03");
    help_name_file("");
    char code[4] = {}, type[2] = {};
    EXPECT_EQ(opt_read_ticker_settings("SPX", code, type), 0);
    EXPECT_EQ(folder.read("OPT/voldate.dat"), "01/20/03");
    EXPECT_EQ(year_of(cal_market_date()), 2003);
    // Across the turn of the year: 26 days.
    folder.write("OPT/voldate.dat", "12/25/02");
    EXPECT_EQ(opt_read_ticker_settings("SPX", code, type), 0);
}

// The option code is the three letters at byte 64 of the price file's header. The buffer starts as
// "OLD", and still holds "IBQ" when the missing ticker is looked up, so a call that left it alone
// would show.
TEST_F(OptionSettingsFiles, TheOptionCodeComesFromThePriceFile) {
    std::string header(1024, '\0');
    std::memcpy(&header[64], "IBQ", 3);
    folder.write("TICK/IBM.DTA", header);
    char code[4] = "OLD";
    EXPECT_EQ(opt_read_option_code("IBM", code), 0);
    EXPECT_STREQ(code, "IBQ");
    // A ticker without a price file has no option code: the last one is not used for it.
    machine.key("Esc");
    EXPECT_EQ(opt_read_option_code("NONE", code), 1);
    EXPECT_STREQ(code, "");
    char path[96];
    opt_data_file_name(path, sizeof path, "A\\B");
    EXPECT_STREQ(path, "");
    opt_data_file_name(path, sizeof path, "IBQ");
    EXPECT_STREQ(path, "OPT\\DO_IBQ.DAT");
}
