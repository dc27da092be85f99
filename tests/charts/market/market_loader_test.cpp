#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "charts/market/market_loader.h"
#include "market_files.h"

using namespace market_files;

namespace {

// Trading days t = 0 to 24 (1992-01-06 to 1992-02-07), the market date the last of them.
constexpr int last_t = 24;

std::map<int, Prices> index_days(int base, int missing) {
    std::map<int, Prices> days;
    for (int t = 0; t <= last_t; ++t)
        if (t != missing) days[t] = {base + t, base + 10 + t, base - 10 + t, base + 5 + t};
    return days;
}

class MarketLoader : public ::testing::Test {
  protected:
    MarketFolder market;
    void SetUp() override {
        settings.market_date = trading_day(last_t);
        market_read_state = MarketReadState{};
        chart_series = ChartSeries{};
        market_series = MarketSeries{};
        // The Dow Jones lacks t = 12, the NYSE t = 20; the S&P 500 file starts at t = 5.
        write("TICK/INDU.DTA", index_file(monday, trading_day(last_t), index_days(100, 12)));
        write("TICK/NYA.DTA", index_file(monday, trading_day(last_t), index_days(200, 20)));
        std::map<int, Prices> sp;
        for (int t = 5; t <= last_t; ++t) sp[t - 5] = {300 + t, 310 + t, 290 + t, 305 + t};
        write("TICK/SPX.DTA", index_file(trading_day(5), trading_day(last_t), sp));
        // MKTDATA.DAT starts a week earlier: day t has trading offset t + 5. Odd days give a total volume.
        std::map<int, Breadth> breadth;
        for (int t = 0; t <= last_t; ++t) breadth[t + 5] = {1000 + t, 400, 30, 5, 5, 3, 2, t % 2 ? 12u : 0u};
        write("MKT/MKTDATA.DAT", data_file(DayNumber(monday - 7), trading_day(last_t), breadth));
    }
    void write(const char* name, const std::string& bytes) { market.folder.write(name, bytes); }
    // The bar of trading day t in the daily load: one bar a day with a Dow Jones close.
    static int daily_bar(int t) { return 437 - (last_t - t) + (t < 12 ? 1 : 0); }
};

}  // namespace

TEST_F(MarketLoader, DailyBarsAreTheDowJonesDaysWithEmptyBarsBeforeTheFile) {
    ASSERT_EQ(mkt_load_history(438, 0), 0);
    const ChartSeries& dow = chart_series;
    for (int t : {0, 11, 13, 24}) {
        const int i = daily_bar(t);
        EXPECT_EQ(dow.day[i], trading_day(t)) << t;
        EXPECT_EQ(dow.open[i], 100 + t) << t;
        EXPECT_EQ(dow.high[i], 110 + t) << t;
        EXPECT_EQ(dow.low[i], 90 + t) << t;
        EXPECT_EQ(dow.close[i], 105 + t) << t;
    }
    EXPECT_EQ(daily_bar(0), 414);
    // Before the INDU file every calendar day is an empty bar, the weekend included.
    for (int i : {413, 412, 0}) {
        EXPECT_EQ(dow.day[i], monday - (414 - i)) << i;
        EXPECT_EQ(dow.close[i], 0) << i;
        EXPECT_EQ(dow.volume[i], 0u) << i;
    }
    EXPECT_EQ(dow.range_low, 90);
    EXPECT_EQ(dow.range_high, 134);

    // The NYSE bar of its missing day is all zeros; its low of 0 does not become the range low.
    const MarketIndexSeries& nyse = market_series.nyse;
    EXPECT_EQ(nyse.close[daily_bar(19)], 224);
    EXPECT_EQ(nyse.close[daily_bar(20)], 0);
    EXPECT_EQ(nyse.low[daily_bar(20)], 0);
    EXPECT_EQ(nyse.range_low, 190);
    EXPECT_EQ(nyse.range_high, 234);
    // The S&P 500 has nothing before its file's first date.
    const MarketIndexSeries& sp = market_series.sp500;
    EXPECT_EQ(sp.close[daily_bar(4)], 0);
    EXPECT_EQ(sp.open[daily_bar(5)], 305);
    EXPECT_EQ(sp.close[daily_bar(24)], 329);
    EXPECT_EQ(sp.range_low, 295);

    // Breadth: a total volume of 0 is the sum of up, down and unchanged volume.
    const BreadthSeries& b = market_series.breadth;
    EXPECT_EQ(b.advances[daily_bar(13)], 1013);
    EXPECT_EQ(b.declines[daily_bar(13)], 400);
    EXPECT_EQ(b.new_highs[daily_bar(13)], 30);
    EXPECT_EQ(b.new_lows[daily_bar(13)], 5);
    EXPECT_EQ(b.up_volume[daily_bar(13)], 5u);
    EXPECT_EQ(b.down_volume[daily_bar(13)], 3u);
    EXPECT_EQ(dow.volume[daily_bar(13)], 12u);
    EXPECT_EQ(dow.volume[daily_bar(14)], 10u);
    EXPECT_EQ(dow.largest_volume, 12u);
    EXPECT_EQ(b.advances[413], 0);
}

TEST_F(MarketLoader, TheChartsLayoutSetsThePriceScaleOfEachIndex) {
    ASSERT_EQ(mkt_load_history(438, 0, 18.0f), 0);
    // Dow Jones 90 to 134: a margin of 4.4 + 0.5.
    EXPECT_FLOAT_EQ(chart_series.range_high, 138.9f);
    EXPECT_FLOAT_EQ(chart_series.price_per_dot, 48.9f / 18);
    // S&P 500 295 to 334: 3.9 + 0.5; NYSE 190 to 234 as the Dow Jones.
    EXPECT_FLOAT_EQ(market_series.sp500.range_high, 338.4f);
    EXPECT_FLOAT_EQ(market_series.sp500.price_per_dot, 43.4f / 18);
    EXPECT_FLOAT_EQ(market_series.nyse.price_per_dot, 48.9f / 18);
}

TEST_F(MarketLoader, WeeklyBarsAreCalendarWeeks) {
    ASSERT_EQ(mkt_load_history(438, 1), 0);
    const ChartSeries& dow = chart_series;
    // Bar 437 is the week of t = 20 to 24, bar 433 that of t = 0 to 4; then a bar a calendar day.
    EXPECT_EQ(dow.day[437], trading_day(24));
    EXPECT_EQ(dow.open[437], 120);
    EXPECT_EQ(dow.high[437], 134);
    EXPECT_EQ(dow.low[437], 110);
    EXPECT_EQ(dow.close[437], 129);
    EXPECT_EQ(dow.day[435], trading_day(14));
    EXPECT_EQ(dow.open[435], 110);
    EXPECT_EQ(dow.close[435], 119);
    EXPECT_EQ(dow.day[433], trading_day(4));
    EXPECT_EQ(dow.day[432], monday - 1);
    EXPECT_EQ(dow.close[432], 0);

    // The NYSE week without its Monday opens on Tuesday.
    EXPECT_EQ(market_series.nyse.open[437], 221);
    EXPECT_EQ(market_series.nyse.close[437], 229);
    EXPECT_EQ(market_series.nyse.low[437], 211);
    EXPECT_EQ(market_series.sp500.open[434], 305);
    EXPECT_EQ(market_series.sp500.close[434], 314);
    EXPECT_EQ(market_series.sp500.high[434], 319);
    EXPECT_EQ(market_series.sp500.close[433], 0);

    // Breadth sums the week; the total is always up + down + unchanged volume.
    const BreadthSeries& b = market_series.breadth;
    EXPECT_EQ(b.advances[437], 5110);
    EXPECT_EQ(b.declines[437], 2000);
    EXPECT_EQ(b.up_volume[437], 25u);
    EXPECT_EQ(dow.volume[437], 50u);
    EXPECT_EQ(b.advances[435], 5060) << "the Dow Jones day missing from the week does not drop its breadth";
    EXPECT_EQ(b.advances[433], 5010);
}

TEST_F(MarketLoader, TwoThinWeeksStayTwoBarsAndTheirSumsSaturate) {
    // Monday and Tuesday of one week, Wednesday of the next: Wednesday's weekday is later than Tuesday's.
    std::map<int, Prices> dow;
    for (int t : {0, 1, 7}) dow[t] = {100 + t, 110 + t, 90 + t, 105 + t};
    write("TICK/INDU.DTA", index_file(monday, trading_day(9), dow));
    std::map<int, Breadth> breadth;
    for (int t = 5; t <= 9; ++t) breadth[t + 5] = {30000, 20000, 1, 1, 3000000000u, 1, 0, 0};
    write("MKT/MKTDATA.DAT", data_file(DayNumber(monday - 7), trading_day(9), breadth));
    settings.market_date = trading_day(9);
    ASSERT_EQ(mkt_load_history(438, 1), 0);
    const ChartSeries& s = chart_series;
    EXPECT_EQ(s.day[437], trading_day(7));
    EXPECT_EQ(s.close[437], 112);
    EXPECT_EQ(s.day[436], trading_day(1));
    EXPECT_EQ(s.open[436], 100);
    EXPECT_EQ(s.close[436], 106);
    EXPECT_EQ(s.day[435], monday - 1);
    const BreadthSeries& b = market_series.breadth;
    EXPECT_EQ(b.advances[437], INT16_MAX);
    EXPECT_EQ(b.declines[437], INT16_MAX);
    EXPECT_EQ(b.new_highs[437], 5);
    EXPECT_EQ(b.up_volume[437], UINT32_MAX);
    EXPECT_EQ(s.volume[437], UINT32_MAX);
}

TEST_F(MarketLoader, FilesThatCannotChartLeaveTheSeriesAlone) {
    const struct {
        const char* name;
        DayNumber first, last, market_date;
        int result;
    } cases[] = {
        {"market date the day before the first date", DayNumber(monday - 7), trading_day(last_t), DayNumber(monday - 8),
         market_load::starts_later},
        {"first date equal to the last", trading_day(3), trading_day(3), trading_day(last_t), market_load::no_data},
        {"first date after the last", trading_day(3), trading_day(1), trading_day(last_t), market_load::no_data},
    };
    for (const auto& c : cases) {
        write("MKT/MKTDATA.DAT", data_file(c.first, c.last, {}));
        settings.market_date = c.market_date;
        chart_series.close[437] = 7.0f;
        EXPECT_EQ(mkt_load_history(438, 0), c.result) << c.name;
        EXPECT_EQ(chart_series.close[437], 7.0f) << c.name;
    }
}

TEST_F(MarketLoader, AMissingOrDamagedFileIsShownAndLoadsNothing) {
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"missing index file", "TICK/NYA.DTA", ""},
        {"market data without a whole header block", "MKT/MKTDATA.DAT", std::string(40, '\x7f')},
    };
    for (const auto& c : cases) {
        if (c.bytes.empty())
            std::remove((market.folder.path() + "/" + c.file).c_str());
        else
            write(c.file, c.bytes);
        chart_series.close[437] = 7.0f;
        market.machine.key("Esc");
        EXPECT_EQ(mkt_load_history(438, 0), market_load::no_file) << c.name;
        EXPECT_EQ(market.machine.keys_left(), 0u) << c.name << ": the file-error window";
        EXPECT_EQ(chart_series.close[437], 7.0f) << c.name;
        SetUp();
    }
}

TEST_F(MarketLoader, GarbledHeadersEndTheLoad) {
    // Header words as stored: 00h 81h reads as the earliest day, -32768; FFh 7Fh as the latest.
    constexpr int earliest = 0x8100, latest = 0x7FFF;
    const struct {
        const char* name;
        int data_first, data_last, dow_first;
        int result;
    } cases[] = {
        {"market data over the whole range", earliest, latest, monday, 0},
        {"a Dow Jones file from the earliest day", monday - 7, trading_day(last_t), earliest, 0},
        {"everything from the earliest day", earliest, trading_day(last_t), earliest, 0},
        {"market data from the latest day", latest, earliest, monday, market_load::starts_later},
    };
    for (const auto& c : cases) {
        SetUp();
        std::string data = data_file(0, 0, {}), dow = index_file(0, trading_day(last_t), {});
        put16(data, 0, c.data_first);
        put16(data, 2, c.data_last);
        put16(dow, 72, c.dow_first);
        write("MKT/MKTDATA.DAT", data);
        write("TICK/INDU.DTA", dow);
        for (int weekly : {0, 1}) {
            EXPECT_EQ(mkt_load_history(438, weekly), c.result) << c.name << weekly;
            EXPECT_EQ(chart_series.close[437], 0) << c.name << weekly;
        }
    }
}
