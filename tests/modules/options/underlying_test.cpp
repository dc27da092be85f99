// The model's use of the underlying's price file: closes, the historical volatility of the month before, and the
// check of index option prices that corrects a strike 100 off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "common/dates/calendar.h"
#include "data/options/expiry.h"
#include "data/options/option_settings.h"
#include "modules/options/files/option_day.h"
#include "modules/options/model/valuation.h"
#include "tests/support/harness.h"

namespace {

constexpr DayNumber monday = 4389;  // 1992-01-06

// A ticker price file of storage D (a word of whole units and a byte of hundredths, 16-byte records) with the
// given closes by trading day from `monday`.
std::string price_file(const std::map<int, double>& closes, int days = 400) {
    std::string f(512 * (2 + days / 32 + 1), '\0');
    std::memcpy(&f[0], "SPX", 3);
    f[43] = 'I', f[44] = 'D', f[45] = 'D';
    const auto put16 = [&](size_t at, int v) { f[at] = char(v & 0xFF), f[at + 1] = char((v >> 8) & 0xFF); };
    put16(72, monday);
    put16(74, monday + 7 * (days / 5));
    for (const auto& [t, close] : closes) {
        const size_t at = 512 * (2 + t / 32) + (t % 32) * 16;
        for (int i = 0; i < 4; ++i) {
            const int cents = static_cast<int>(std::lround(close * 100));
            put16(at + 3 * i, cents / 100);
            f[at + 3 * i + 2] = char(cents % 100);
        }
    }
    return f;
}

DayNumber trading_day(int t) {
    return DayNumber(monday + 7 * (t / 5) + t % 5);
}

class Underlying : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    void SetUp() override {
        std::strcpy(settings.ticker_path, "TICK\\");
        option_settings = OptionSettings{};
        valuation_state = ValuationState{};
        option_day = OptionDay{};
    }
};

}  // namespace

TEST_F(Underlying, ClosesComeFromThePriceFile) {
    folder.write("TICK/SPX.DTA", price_file({{0, 401.25}, {40, 420.5}}));
    double close = -1;
    EXPECT_EQ(opt_underlying_close(0, trading_day(40), "SPX", &close), 0);
    EXPECT_DOUBLE_EQ(close, 420.5);
    EXPECT_EQ(opt_underlying_close(0, trading_day(0), "SPX", &close), 0);
    EXPECT_DOUBLE_EQ(close, 401.25);
    EXPECT_EQ(opt_underlying_close(0, monday - 1, "SPX", &close), -2);
    EXPECT_EQ(opt_underlying_close(1, 0, "SPX", &close), 0);
    EXPECT_EQ(valuation_state.underlying_handle, 0);
    EXPECT_EQ(opt_underlying_close(0, monday, "NONE", &close), -1);
}

TEST_F(Underlying, HistoricalVolatilityOfThreeClosesDividesByOne) {
    // Closes 100, 110 and 99 in the month before the current day: returns ln 1.1 and ln 0.9, their mean
    // -0.0050252, squared deviations 2 x 0.0100672; sqrt(253 x 0.0201343 / 1) = 2.25700.
    folder.write("TICK/SPX.DTA", price_file({{31, 100}, {35, 110}, {40, 99}}));
    option_day.current = trading_day(40);
    valuation_state.stored_volatility = 0.25f;
    opt_historical_volatility("SPX", trading_day(20));
    EXPECT_NEAR(option_settings.volatility, 2.25700, 1e-4);
    EXPECT_EQ(valuation_state.underlying_handle, 0) << "the file is closed again";
}

TEST_F(Underlying, TooFewClosesOrTooLittleMovementGivesTheStoredVolatility) {
    valuation_state.stored_volatility = 0.25f;
    folder.write("TICK/SPX.DTA", price_file({{35, 110}, {40, 99}}));
    option_day.current = trading_day(40);
    opt_historical_volatility("SPX", trading_day(20));
    EXPECT_FLOAT_EQ(option_settings.volatility, 0.25f);
    // Steady closes: a volatility under 5 percent.
    folder.write("TICK/SPX.DTA", price_file({{31, 100}, {35, 100.01}, {40, 100}}));
    option_settings.volatility = 9;
    opt_historical_volatility("SPX", trading_day(20));
    EXPECT_FLOAT_EQ(option_settings.volatility, 0.25f);
    option_settings.volatility = 9;
    opt_historical_volatility("NONE", trading_day(20));
    EXPECT_FLOAT_EQ(option_settings.volatility, 0.25f);
}

TEST_F(Underlying, AStrikeHundredOffIsCorrectedAndTheDaySortedAgain) {
    // The current day in December 1992; January options have about six weeks left.
    const int today = 240;
    folder.write("TICK/SPX.DTA", price_file({{today, 400}}));
    option_day.current = trading_day(today);
    option_settings.rate_percent = 5;
    valuation_state.stored_volatility = 0.2f;
    DayNumber expiry;
    const double T = opt_expiry(1, option_day.current, &expiry);
    double d, g, th;
    const double at_400 = opt_value('C', 400, T, 400, 0, 0.2, 0.05, &d, &g, &th);
    const double at_450 = opt_value('P', 450, T, 400, 0, 0.2, 0.05, &d, &g, &th);
    const auto record = [](const char* name, double mid) {
        OptionRecord r;
        std::snprintf(r.symbol, sizeof r.symbol, "%.5s", name);
        std::snprintf(r.name, sizeof r.name, "%s", name);
        r.first = static_cast<float>(mid - 0.5), r.second = static_cast<float>(mid + 0.5);
        return r;
    };
    option_day.records = {
        record("AC30000", at_400),      // listed at 300 but priced as the 400 call
        record("AP45000", at_450 + 3),  // within 7.5 of its model value
        record("AC60000", 1),           // model and market both under 4.1
        record("AC10000", at_400),      // no strike below it; the one above fits better
    };
    EXPECT_EQ(opt_check_market_vs_model(4, "SPX"), -1);
    std::vector<std::string> names;
    for (const auto& r : option_day.records) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"AC20000", "AC40000", "AC60000", "AP45000"}));
    EXPECT_FLOAT_EQ(option_day.records[1].first, static_cast<float>(at_400 - 0.5)) << "the fields move together";
}

TEST_F(Underlying, NoCloseOnTheDayChangesNothing) {
    folder.write("TICK/SPX.DTA", price_file({{10, 400}}));
    option_day.current = trading_day(20);
    OptionRecord r;
    std::strcpy(r.name, "AC30000");
    r.first = r.second = 100;
    option_day.records = {r};
    EXPECT_EQ(opt_check_market_vs_model(1, "SPX"), 0);
    EXPECT_STREQ(option_day.records[0].name, "AC30000");
}
