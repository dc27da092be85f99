// The routines around a data-service call: set-ups and logins, the status and retry windows, working space,
// market days and request ranges, and the texts of requests and responses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/settings/settings.h"
#include "commset_fixture.h"
#include "modules/commset/call/call.h"

namespace {

Record with_logins() {
    Record r = Record::defaults();
    r.put(304, "DJPASS").put(314, "USER01").put(320, "PASS02").put(326, "CC").put(328, "ACC01").put(333, "U001");
    r.put(337, "WPASS678").put(345, "IDACC1").put(351, "IDPAS1").put(357, std::string("0\0", 2));
    for (int phone : {100, 134, 168, 202}) r.put(phone, "555-" + std::to_string(phone));
    return r;
}

uint8_t* bytes_of(Record& r) {
    return reinterpret_cast<uint8_t*>(r.bytes.data());
}

struct WarnerCode {
    explicit WarnerCode(const char* code) {
        if (code)
            setenv(warner_code_variable, code, 1);
        else
            unsetenv(warner_code_variable);
    }
    ~WarnerCode() { unsetenv(warner_code_variable); }
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string cells(const TestMachine& m, int row, int col, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += m.cell(row, col + i);
    return s;
}

}  // namespace

TEST(CallSetup, EachServiceLogsInWithItsOwnItems) {
    WarnerCode code(" #1AB");
    Record r = with_logins().put(47, "8").put(240, "Y").put(236, "Y");
    const struct {
        int service;
        const char* login;
        const char* phone;
        int network;
    } cases[] = {
        {service_dial_data, "USER01 PASS02 CC", "555-100", network_sprintnet},
        {service_dow_jones, "DJPASS", "555-134", network_sprintnet},
        {service_warner, "ACC01 #1ABU001 WPASS678", "555-168", network_sprintnet},
        // International data over DunsNet goes by a network of its own.
        {service_interactive, "IDACC1IDPAS1", "555-202", network_dunsnet_international},
    };
    for (const auto& c : cases) {
        ModemSettings modem;
        CallSetup setup;
        ASSERT_EQ(cset_call_setup(c.service, modem, setup, bytes_of(r)), 0) << c.service;
        EXPECT_STREQ(setup.login, c.login);
        EXPECT_STREQ(setup.phone, c.phone);
        EXPECT_EQ(setup.network, c.network) << c.service;
        EXPECT_EQ(setup.retry_minutes, 30);
        EXPECT_EQ(modem.baud, 1200);
        EXPECT_EQ(cset_credentials_present(c.service, bytes_of(r)), 0);
    }
    ModemSettings modem;
    CallSetup setup;
    cset_call_setup(service_dial_data, modem, setup, bytes_of(r));
    EXPECT_EQ(setup.intraday, 'Y');
    EXPECT_STREQ(setup.name, "DIAL/DATA       ");
    EXPECT_EQ(comm_state.input_limit, 5);  // a limit below 1
    r.put(357, "12");
    cset_call_setup(service_dial_data, modem, setup, bytes_of(r));
    EXPECT_EQ(comm_state.input_limit, 12);
}

TEST(CallSetup, AMissingItemStopsTheCall) {
    const struct {
        int service, offset;
    } cases[] = {{service_dial_data, 326}, {service_dial_data, 100},   {service_dow_jones, 304},
                 {service_warner, 333},    {service_interactive, 351}, {service_interactive, 202}};
    WarnerCode code(" #1AB");
    for (const auto& c : cases) {
        Record r = with_logins().put(c.offset, std::string(1, '\0'));
        ModemSettings modem;
        CallSetup setup;
        EXPECT_EQ(cset_call_setup(c.service, modem, setup, bytes_of(r)), 1) << c.offset;
        EXPECT_EQ(cset_credentials_present(c.service, bytes_of(r)), 1) << c.offset;
    }
    Record r = with_logins();
    ModemSettings modem;
    CallSetup setup;
    EXPECT_EQ(cset_call_setup(4, modem, setup, bytes_of(r)), 1);
    EXPECT_EQ(cset_credentials_present(-1, bytes_of(r)), 1);
}

TEST(CallSetup, WarnerNeedsItsServiceCodeFromTheEnvironment) {
    Record r = with_logins();
    for (const char* bad : {static_cast<const char*>(nullptr), "", "#1AB", " #1ab", " #ABC", " #1AB "}) {
        WarnerCode code(bad);
        ModemSettings modem;
        CallSetup setup;
        EXPECT_EQ(cset_call_setup(service_warner, modem, setup, bytes_of(r)), 1) << (bad ? bad : "none");
    }
}

TEST(CallSetup, FromTheFileTakesTheRecordsServiceAndNoExtras) {
    CommFolder f;
    ModemSettings modem;
    CallSetup setup;
    EXPECT_EQ(cset_call_setup_from_file(-1, modem, setup), 1);  // no file: no word about it
    EXPECT_EQ(f.machine.screen().find("KRNCOMM"), std::string::npos);
    f.write(with_logins().put(5, "1").put(237, "Y"));
    EXPECT_EQ(cset_call_setup_from_file(-1, modem, setup), 0);
    EXPECT_EQ(setup.service, service_dow_jones);
    EXPECT_STREQ(setup.login, "DJPASS");
    EXPECT_EQ(setup.intraday, 'N');
    f.folder.write("KRNCOMM.IDX", std::string(511, 'x'));
    EXPECT_EQ(cset_call_setup_from_file(0, modem, setup), 1);
}

TEST(CallSetup, OnlyAPresentDialerServes) {
    CommFolder f;
    f.folder.write("link_id.exe", "");
    char name[16] = {};
    EXPECT_EQ(cset_dialer_program(service_interactive, 0, name), service_interactive);
    EXPECT_STREQ(name, "LINK_ID.EXE");
    f.machine.key("Enter");
    EXPECT_EQ(cset_dialer_program(service_warner, 0, name), -1);
    EXPECT_STREQ(name, "LINK_W.EXE");
    EXPECT_EQ(f.machine.keys_left(), 0u);  // help page 100 took the key
}

TEST(CallWindow, ShowsItsTitleLabelsAndWhatIsRetrieved) {
    TestMachine m;
    cset_show_call_window(0);
    EXPECT_NE(m.row(1).find(" Telephone Communications Interface v2.00 "), std::string::npos) << m.row(1);
    EXPECT_EQ(cells(m, 2, 2, 7), "Status:");
    EXPECT_EQ(cells(m, 4, 2, 8), "Request:");
    EXPECT_EQ(cells(m, 8, 2, 9), "Response:");
    EXPECT_EQ(static_cast<unsigned char>(m.cell(21, 0)), 195);
    cset_show_retrieving("YYNYY");
    EXPECT_EQ(cells(m, 4, 45, 31), "Retrieving:  Market Timing data");
    EXPECT_EQ(cells(m, 5, 58, 21), "Equities and options ");
    EXPECT_EQ(cells(m, 6, 58, 14), "Index options ");
    EXPECT_EQ(cells(m, 7, 58, 10), std::string(10, static_cast<char>(196)));
    scr_print_at(2, 13, 7, 0, "CONNECTED");
    scr_print_at(22, 2, 7, 0, "BOTTOM");
    cset_clear_call_lines(1);
    EXPECT_EQ(m.row(2).find("CONNECTED"), std::string::npos);
    EXPECT_NE(m.row(22).find("BOTTOM"), std::string::npos);
    cset_clear_call_lines(0);
    EXPECT_EQ(m.row(22).find("BOTTOM"), std::string::npos);
}

TEST(RetryWait, EndsWhenTheRetryMinutesHavePassed) {
    CallSetup setup;
    std::strcpy(setup.name, "Warner          ");
    setup.retry_minutes = 90;
    {
        // One second a wait: the 5400th ends it and the next is left.
        TestMachine m;
        for (int i = 0; i < 5401; ++i) m.idle();
        EXPECT_TRUE(runs_to_the_end([&] { cset_retry_wait(setup); }));
        EXPECT_EQ(m.keys_left(), 1u);
        EXPECT_EQ(m.row(10).find("Connection"), std::string::npos);
        EXPECT_NE(m.row(1).find("Telephone Communications Interface"), std::string::npos);
    }
    {
        TestMachine m;
        for (int i = 0; i < 100; ++i) m.idle();
        m.key("Esc");
        m.idle();
        EXPECT_TRUE(runs_to_the_end([&] { cset_retry_wait(setup); }));
        EXPECT_EQ(m.keys_left(), 1u);
    }
}

TEST(WorkingSpace, TooLittleAtTheStartStopsTheCall) {
    CommFolder f;
    f.folder.write("COMM.RX", "old");
    f.folder.write("ZEQDATA.DAT", "old");
    help_unattended = 1;
    fill_disk_after(1500);
    f.machine.key("Enter");  // someone is there to read the message
    EXPECT_EQ(cset_check_working_space(0), 28);
    EXPECT_EQ(help_unattended, 0);
    EXPECT_FALSE(f.folder.exists("COMM.RX"));
    EXPECT_FALSE(f.folder.exists("ZEQDATA.DAT"));
}

TEST(WorkingSpace, ALargeDiskIsNotWrappedToASmallOne) {
    CommFolder f;
    EXPECT_EQ(cset_check_working_space(0), 0);
    EXPECT_EQ(cset_check_working_space(100), 1);
    EXPECT_EQ(cset_check_disk_space(), 32767);
}

TEST(WorkingSpace, RequestsUseItUpAndThenWarnInTheLog) {
    CommFolder f;
    settings.market_date = cal_dmy_to_day(31, 12, 1992);
    date_order = DateOrder{};
    fill_disk_after(30000);  // 58 sectors of 512 bytes are free: 29696
    EXPECT_EQ(cset_check_working_space(0), 0);
    EXPECT_EQ(cset_check_working_space(2), 1);  // 29696 > 21000; 19696 left
    EXPECT_EQ(cset_check_working_space(2), 0);
    const auto lines = lines_of(f.folder.read("COMM.ER"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Communications:  WARNING 12/31/92 ");
    EXPECT_EQ(lines[1], std::string(17, ' ') + "Communications interrupted - free working space = C");
    EXPECT_EQ(lines[2], "Communications:  12/31/92 Please free working space on \\KRN drive");
    EXPECT_EQ(cset_check_working_space(1), 0);  // nothing left
}

TEST(WorkingSpace, ALowTickerDriveShowsItsMessage) {
    CommFolder f;
    fill_disk_after(900000);
    f.machine.key("Enter");
    EXPECT_EQ(cset_check_disk_space(), 0);
    EXPECT_EQ(f.machine.keys_left(), 0u);
}

TEST(MarketFiles, AllFourMustBeThere) {
    TempFolder folder;
    std::strcpy(settings.market_path, "");
    std::strcpy(settings.ticker_path, "");
    for (const char* name : {"MKTDATA.DAT", "INDU.DTA", "NYA.DTA"}) folder.write(name, "x");
    EXPECT_EQ(cset_market_files_present(), 0);
    folder.write("SPX.DTA", "x");
    EXPECT_EQ(cset_market_files_present(), 1);
    std::strcpy(settings.market_path, "\\");
    std::strcpy(settings.ticker_path, "\\");
}

TEST(MarketDay, TheTimesOfDayDecideTheMarketDay) {
    const DayNumber wed = cal_dmy_to_day(30, 12, 1992), thu = cal_dmy_to_day(31, 12, 1992);
    const DayNumber tue = cal_dmy_to_day(29, 12, 1992), mon = cal_dmy_to_day(28, 12, 1992);
    const struct {
        const char* clock;
        int type;
        DayNumber today, market_day, previous;
        int intraday;
    } cases[] = {
        {"1992-12-31T17:00:00", 0, thu, thu, wed, 0},
        {"1992-12-31T10:00:00", 0, thu, thu, wed, 1},
        {"1992-12-30T08:00:00", 0, wed, tue, mon, 0},
        // Early in the morning of the day after the market day, today is still the market day.
        {"1992-12-31T05:00:00", 1, wed, wed, tue, 0},
        {"1992-12-31T07:00:00", 1, thu, wed, tue, 0},
    };
    for (const auto& c : cases) {
        TestMachine m(c.clock);
        MarketDayState state;
        cset_market_day_state(c.type, state, "09:30", "16:00");
        EXPECT_EQ(state.today, c.today) << c.clock;
        EXPECT_EQ(state.market_day, c.market_day) << c.clock;
        EXPECT_EQ(state.previous, c.previous) << c.clock;
        EXPECT_EQ(state.intraday, c.intraday) << c.clock;
    }
}

TEST(MarketDay, TodayAndTenYearsBackKeepTheirCentury) {
    for (const char* clock : {"2005-06-15T17:00:00", "2014-06-11T17:00:00"}) {
        TestMachine m(clock);
        MarketDayState state;
        cset_market_day_state(3, state, "09:30", "16:00");
        const int year = std::atoi(clock);
        EXPECT_EQ(state.today, cal_dmy_to_day(std::atoi(clock + 8), 6, year)) << clock;
        EXPECT_EQ(state.ten_years_back, cal_dmy_to_day(std::atoi(clock + 8), 6, year - 10)) << clock;
    }
}

TEST(RequestRange, ChoosesTheDaysOfARequest) {
    MarketDayState state;
    state.market_day = 4749;  // Thursday 1992-12-31
    state.previous = 4748;
    const uint16_t words[10] = {10, 11, 20, 21, 30, 31, 40, 41, 50, 4749};
    const struct {
        const char* request;
        int first, intraday, type, from, to, state_intraday;
        int result, start, end, last, wanted;
    } cases[] = {
        {"QMDATA", 0, 0, 1, 0, 0, 0, 10, 10, 11, 0, 1},
        {"IBM", 0, 0, 1, 0, 0, 0, 30, 30, 31, 0, 1},
        {"XYZ", 0, 0, 1, 0, 0, 0, 20, 20, 21, 0, 1},
        {"ABCDE", 1, 0, 1, 0, 0, 0, 40, 40, 41, 0, 1},
        // The pair of intraday requests ends on the market day, which is not yet over.
        {"ABCDEI", 1, 0, 1, 0, 0, 0, 50, 50, 4748, 1, 1},
        {"ABCDEI", 1, 1, 1, 0, 0, 0, 4749, 4749, 4748, 1, 0},
        {"", 0, 0, 2, 4700, 4749, 0, 4700, 4700, 4748, 1, 1},
        {"", 0, 0, 0, 4744, 4745, 0, 4746, 4746, 4749, 0, 1},  // from the Monday after a Sunday
        {"", 0, 0, 0, 4749, 4749, 0, 4749, 4749, 4749, 0, 1},
        {"", 0, 1, 0, 4700, 4748, 0, 4749, 4749, 4749, 0, 1},
        {"", 0, 0, 0, 4700, 4747, 1, 4748, 4748, 4748, 1, 1},
        {"", 0, 0, 0, 4700, 4748, 1, 4748, -1, -1, 1, 0},  // nothing new before the day that runs
    };
    for (const auto& c : cases) {
        state.intraday = static_cast<int16_t>(c.state_intraday);
        int16_t start = -1, end = -1, last = -1, wanted = -1;
        const int result = cset_request_range(state, words, c.request, c.first, c.intraday, c.type, c.from, c.to,
                                              &start, &end, &last, &wanted);
        const std::string label =
            std::string(c.request) + " type " + std::to_string(c.type) + " to " + std::to_string(c.to);
        EXPECT_EQ(result, c.result) << label;
        EXPECT_EQ(start, c.start) << label;
        EXPECT_EQ(end, c.end) << label;
        EXPECT_EQ(last, c.last) << label;
        EXPECT_EQ(wanted, c.wanted) << label;
    }
}

TEST(CallTexts, TimesOfDayParseOnlyInTheirForm) {
    const struct {
        const char* text;
        int result, h, m, s;
    } cases[] = {
        {"9:05:07", 0, 9, 5, 7},    {"09:05:7", 0, 9, 5, 7},  {"23:59:", 0, 23, 59, 42},   {"09:05", -1, 0, 0, 42},
        {"24:00:00", -1, 0, 0, 42}, {"9::07", -1, 0, 0, 42},  {"09:05:070", -1, 0, 0, 42}, {"9:5:7:", -1, 0, 0, 42},
        {"9:60:00", -1, 0, 0, 42},  {"9:05:a", -1, 0, 0, 42}, {"123:05:07", -1, 0, 0, 42},
    };
    for (const auto& c : cases) {
        int16_t h = 0, m = 0, s = 42;
        EXPECT_EQ(time_parse_hms(c.text, &h, &m, &s), c.result) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
        EXPECT_EQ(m, c.m) << c.text;
        EXPECT_EQ(s, c.s) << c.text;
    }
}

TEST(CallTexts, TokensEndAtTheirSeparators) {
    const char* text = "  123,456";
    int16_t pos = 0;
    char out[32];
    EXPECT_EQ(txt_next_token(2, &pos, text, out), 0);
    EXPECT_STREQ(out, "123");
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(txt_next_token(2, &pos, text, out), 0);
    EXPECT_STREQ(out, "456");
    EXPECT_EQ(pos, 9);
    EXPECT_EQ(txt_next_token(2, &pos, text, out), 1);

    const struct {
        int type;
        const char* text;
        int result;
        const char* token;
        int pos;
    } cases[] = {
        {2, ",12", 0, "", 1},
        {1, "AB CD", 0, "AB", 3},
        {1, "A;B", 0, "A", 2},
        {3, "12.5\r\n", 0, "12.5", 5},
        {4, "12/31/92", 0, "12/31/92", 8},
        {2, "12.5", 1, "12.5", 4},
        {4, "12-31", 1, "12-31", 5},
        {5, "12", 1, "12", 2},
        {2, "   ", 1, "", 3},
    };
    for (const auto& c : cases) {
        pos = 0;
        EXPECT_EQ(txt_next_token(c.type, &pos, c.text, out), c.result) << c.text;
        EXPECT_STREQ(out, c.token) << c.text;
        EXPECT_EQ(pos, c.pos) << c.text;
    }
}

TEST(CallTexts, DatesAreYymmddInEveryDateOrder) {
    char out[16];
    for (const char* order : {"MDY/", "DMY.", "YMD/"}) {
        std::memcpy(date_order.text, order, 4);
        date_to_yymmdd(cal_dmy_to_day(5, 1, 2003), out);
        EXPECT_STREQ(out, "030105") << order;
        date_to_yymmdd(cal_dmy_to_day(31, 12, 1992), out);
        EXPECT_STREQ(out, "921231") << order;
    }
    date_order = DateOrder{};
    char text[16] = "921231";
    EXPECT_EQ(date_yymmdd_to_text(text), 0);
    EXPECT_STREQ(text, "12/31/92");
    char bad[16] = "92AB31";
    EXPECT_EQ(date_yymmdd_to_text(bad), 1);
}

TEST(CallTexts, SmallTextRoutines) {
    char out[16];
    txt_two_digits(7, out, 1, ':');
    EXPECT_STREQ(out, "07:");
    txt_two_digits(42, out, 0, ':');
    EXPECT_STREQ(out, "42");
    EXPECT_EQ(txt_char_position("ABC", 'C'), 3);
    EXPECT_EQ(txt_char_position("ABC", 'D'), 0);
    for (const auto& [text, kind] : std::vector<std::pair<const char*, int>>{
             {"LOGON", 1}, {"TIME", 1}, {"VALID", 1}, {"MORE", 1}, {"MA", 0}, {"", 0}, {"OK", 0}})
        EXPECT_EQ(cset_response_word_kind(text), kind) << text;
    char text[16] = " a b  ";
    txt_trim_right(text);
    EXPECT_STREQ(text, " a b");
    txt_remove_blanks(text);
    EXPECT_STREQ(text, "ab");
    txt_insert_char_at(text, 'X', 1);
    EXPECT_STREQ(text, "aXb");
    txt_insert_char_at(text, 'Y', 3);
    EXPECT_STREQ(text, "aXbY");
    txt_insert_char_at(text, 'Z', 9);
    EXPECT_STREQ(text, "aXbY");
    txt_delete_char_at(text, 0);
    EXPECT_STREQ(text, "XbY");
    txt_delete_char_at(text, 3);
    EXPECT_STREQ(text, "XbY");
}

TEST(DialerScreens, YesNoCellsAndFieldKeys) {
    TestMachine m;
    m.key("Space");
    m.type("n");
    int extended = -1, key_code = -1;
    EXPECT_EQ(cset_toggle_yes_no(1, 5, 10, 'N', &extended, &key_code), 'N');
    EXPECT_EQ(extended, 0);
    EXPECT_EQ(cells(m, 5, 10, 3), "No ");
    m.key("Space");
    m.key("Down");
    EXPECT_EQ(cset_toggle_yes_no(0, 5, 10, 0, &extended, &key_code), 'Y');
    EXPECT_EQ(extended, 1);
    EXPECT_EQ(key_code, key::down);
    EXPECT_EQ(cells(m, 5, 10, 3), "Yes");

    FieldDesc field{.up = 1, .right = 2, .down = 3, .left = 4};
    EXPECT_EQ(cset_next_form_field(1, field, 5, 1, key::end, 9), 9);
    EXPECT_EQ(cset_next_form_field(1, field, 5, 1, key::pgup, 9), 0);
    EXPECT_EQ(cset_next_form_field(1, field, 5, 0, key::enter, 9), 3);
    EXPECT_EQ(cset_next_form_field(0, field, 5, 0, key::enter, 9), 5);
    EXPECT_EQ(cset_next_form_field(0, field, 5, 0, key::esc, 9), -1);
    EXPECT_EQ(cset_next_form_field(1, field, 5, 1, key::left, 9), 4);
}
