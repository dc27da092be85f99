/*
 * Writes made-up ticker files into a temporary folder, loads them through tick_load_chart_history
 * and checks the bars that land in the global chart_series. Bars are aligned to the right: the
 * newest is at index 437, and older ones run down from there. The market date in the global
 * settings decides where the bars end, so each test sets it before it loads. Daily and weekly
 * loads, refused files, the price range and a failing read are covered, and a last test checks the
 * layout values apart from the history.
 */
#include "charts/history/chart_history.h"

#include <gtest/gtest.h>

#include "charts/series/chart_series.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"
#include "tests/support/price_fixture.h"

namespace {

class ChartHistory : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    // The paths are relative and TICK matches the folder that write() uses, so a load finds the
    // file just written. The settings and the chart are global, hence the fresh start before each
    // test.
    void SetUp() override {
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.group_path, "GROUP\\");
        chart_begin_symbol();
        chart_history_forget_weekdays();
    }
    void TearDown() override { std::strcpy(settings.ticker_path, "\\"); }
    void write(const TickerFileSpec& spec, const std::vector<PriceRow>& rows) {
        folder.write("TICK/" + spec.symbol + ".DTA", ticker_file(spec, rows));
    }
    // Starts from an empty SymbolFile, so nothing of an earlier load remains in it. The result is
    // 0 on success and negative when the file is refused; weekly is 0 for daily bars and 1 for
    // weekly ones.
    int load(int weekly, const char* symbol = "IBM") {
        file = SymbolFile{};
        std::strcpy(file.symbol, symbol);
        return tick_load_chart_history(file, chart_days, weekly, 1);
    }
    SymbolFile file;
};

// Trading days back from a day: the weekdays the calendar keeps open.
std::vector<DayNumber> trading_days_back(DayNumber from, int n) {
    // Newest first, with the starting day itself included if it is open. Holidays drop out with
    // the weekends because cal_weekday gives them 7, which is not below 5.
    std::vector<DayNumber> days;
    for (DayNumber d = from; int(days.size()) < n; --d)
        if (cal_weekday(d) < 5) days.push_back(d);
    return days;
}

// A price as the file holds it: whole units and hundredths.
float stored(double price) {
    // Goes through whole cents, as 12.34 becomes 1234, then 12 and 34 hundredths, so that the
    // expected value carries the same rounding as the loaded one.
    const long cents = std::lround(price * 100), whole = cents / 100;
    return float(whole + (cents % 100) * 0.01);
}

}  // namespace

TEST_F(ChartHistory, BarsEndAtTheMarketDateAndEmptyBarsFillTheTimeBeforeTheFile) {
    const DayNumber market = cal_dmy_to_day(31, 12, 1992);
    const std::vector<DayNumber> back = trading_days_back(market, 100);
    TickerFileSpec spec;
    spec.first_day = back.back();
    spec.last_day = market;
    write(spec, made_up_history(spec.first_day, market));
    settings.market_date = market;
    ASSERT_EQ(load(0), 0);
    EXPECT_EQ(chart_series.day[437], market);
    // 100 trading days end at index 437, so the oldest is at 437 - 99 = 338.
    EXPECT_EQ(chart_series.day[338], spec.first_day);
    EXPECT_GT(chart_series.close[338], 0.0f);
    EXPECT_EQ(chart_series.close[337], 0.0f) << "before the file: an empty bar";
    // An empty bar still gets the calendar's trading day, here the last open one before the file
    // starts.
    EXPECT_EQ(chart_series.day[337], trading_days_back(spec.first_day - 1, 1)[0]);
    EXPECT_NE(chart_series.day[0], 0) << "every bar has its day";
}

TEST_F(ChartHistory, AWeekendMarketDateStartsWithTheFridayAndHolidaysTakeNoBar) {
    const DayNumber saturday = cal_dmy_to_day(4, 7, 1992);  // Friday July 3 is the holiday of the 4th
    TickerFileSpec spec;
    spec.first_day = cal_dmy_to_day(2, 1, 1990);
    spec.last_day = saturday;
    std::vector<PriceRow> rows = made_up_history(spec.first_day, saturday);
    write(spec, rows);
    settings.market_date = saturday;
    ASSERT_EQ(load(0), 0);
    ASSERT_EQ(cal_weekday(cal_dmy_to_day(3, 7, 1992)), 7);
    // Saturday and the holiday Friday are both passed over, so the newest bar is Thursday's and
    // Wednesday's comes right before it.
    EXPECT_EQ(chart_series.day[437], cal_dmy_to_day(2, 7, 1992));
    EXPECT_EQ(chart_series.day[436], cal_dmy_to_day(1, 7, 1992));
}

TEST_F(ChartHistory, FilesThatStartLateOrHoldNothingAreRefused) {
    const DayNumber market = cal_dmy_to_day(31, 12, 1992);
    settings.market_date = market;
    const struct {
        // The first file begins after the market date (-2); the second has the same first and last
        // day (-3). A symbol without a file gives -1 below.
        DayNumber first, last;
        int result;
    } cases[] = {{DayNumber(market + 1), DayNumber(market + 5), -2},
                 {DayNumber(market - 50), DayNumber(market - 50), -3}};
    for (const auto& c : cases) {
        TickerFileSpec spec;
        spec.first_day = c.first;
        spec.last_day = c.last;
        write(spec, {});
        EXPECT_EQ(load(0), c.result) << c.first;
    }
    EXPECT_EQ(load(0, "NONE"), -1);
}

TEST_F(ChartHistory, TheRangeOfTheNewestBarsGetsAMargin) {
    const DayNumber market = cal_dmy_to_day(31, 12, 1992);
    settings.market_date = market;
    TickerFileSpec spec;
    spec.first_day = cal_dmy_to_day(2, 1, 1990);
    spec.last_day = market;
    std::vector<PriceRow> rows;
    for (DayNumber d = spec.first_day; d <= market; ++d)
        if (cal_weekday(d) < 5) rows.push_back({d, 15, 16, 14, 15, 100});
    // The last row is bar 437, so this one is bar 428 and the next bar 418. The newest 238 bars
    // begin at index 200; the row 300 from the end is bar 138, which is loaded but must not raise
    // the range.
    rows[rows.size() - 10].high = 20;  // within the newest 238 bars
    rows[rows.size() - 20].low = 10;
    rows[rows.size() - 300].high = 40;  // before them: left out
    write(spec, rows);
    ASSERT_EQ(load(0), 0);
    // The margin is added above only: the low stays at 10, while the high becomes 20 + 1.5.
    EXPECT_FLOAT_EQ(chart_series.range_low, 10.0f);
    EXPECT_FLOAT_EQ(chart_series.range_high, 21.5f) << "margin (20 - 10) x 0.1 + 0.5";
    // The range of 21.5 - 10 = 11.5 is spread over 18 dots.
    EXPECT_FLOAT_EQ(chart_series.price_per_dot, 11.5f / 18);
    // Daily volumes are kept as stored, unlike the weekly ones, which are divided by 10.
    EXPECT_EQ(chart_series.largest_volume, 100u);
}

TEST_F(ChartHistory, AnOptionTickerIsMarkedInItsName) {
    const DayNumber market = cal_dmy_to_day(31, 12, 1992);
    settings.market_date = market;
    TickerFileSpec spec;
    spec.name = std::string(34, 'N');
    spec.option_flag = 'Y';
    spec.first_day = cal_dmy_to_day(2, 1, 1992);
    spec.last_day = market;
    write(spec, made_up_history(spec.first_day, market));
    ASSERT_EQ(load(0), 0);
    // The mark takes four characters, so the name of 34 is cut to 31 to make room for it.
    EXPECT_EQ(std::string(file.name), std::string(31, 'N') + " (O)");
}

TEST_F(ChartHistory, AWeekIsOneBarWhateverDaysTheMarketWasOpen) {
    // The market closed from a Tuesday to the next Monday: those are two weeks, not one.
    const DayNumber monday = cal_dmy_to_day(16, 11, 1992);
    const DayNumber market = DayNumber(monday + 4);
    settings.market_date = market;
    TickerFileSpec spec;
    spec.first_day = cal_dmy_to_day(2, 1, 1990);
    spec.last_day = market;
    std::vector<PriceRow> rows;
    for (PriceRow r : made_up_history(spec.first_day, market)) {
        const bool closed = r.day > monday - 6 && r.day < monday;  // Wednesday to Friday of the week before
        if (!closed) rows.push_back(r);
    }
    for (PriceRow& r : rows) r.volume = 15;
    write(spec, rows);
    ASSERT_EQ(load(1), 0);
    EXPECT_EQ(chart_series.day[437], market);
    EXPECT_EQ(chart_series.day[436], DayNumber(monday - 6)) << "the Tuesday closes the week before";
    // The division comes before the sum: 15 / 10 = 1 on each day, 5 for the week. Summing first
    // would give 75 / 10 = 7. The short week has two days and so 2.
    EXPECT_EQ(chart_series.volume[437], 5u) << "five days of 15, each divided by 10";
    EXPECT_EQ(chart_series.volume[436], 2u);
    EXPECT_EQ(chart_series.weekly, 1);
}

TEST_F(ChartHistory, AWeekWithAHolidayFridayClosesOnThursday) {
    const DayNumber market = cal_dmy_to_day(10, 7, 1992);  // Friday July 3 was a holiday
    settings.market_date = market;
    TickerFileSpec spec;
    spec.first_day = cal_dmy_to_day(2, 1, 1990);
    spec.last_day = market;
    const std::vector<PriceRow> rows = made_up_history(spec.first_day, market);
    write(spec, rows);
    ASSERT_EQ(load(1), 0);
    const DayNumber thursday = cal_dmy_to_day(2, 7, 1992);
    EXPECT_EQ(chart_series.day[436], thursday);
    // The expected bar is folded from the daily rows of Monday to Thursday: the last day's close,
    // the highest high and the lowest low. The start values lie outside the prices, so the first
    // row replaces them.
    float close = 0, high = 0, low = 1e9;
    for (const PriceRow& r : rows)
        if (r.day >= thursday - 3 && r.day <= thursday) {
            if (r.day == thursday) close = stored(r.close);
            high = std::max(high, stored(r.high));
            low = std::min(low, stored(r.low));
        }
    EXPECT_FLOAT_EQ(chart_series.close[436], close);
    EXPECT_FLOAT_EQ(chart_series.high[436], high);
    EXPECT_FLOAT_EQ(chart_series.low[436], low);
}

TEST_F(ChartHistory, WeeklyVolumeSaturates) {
    const DayNumber market = cal_dmy_to_day(31, 12, 1992);
    settings.market_date = market;
    TickerFileSpec spec;
    spec.first_day = cal_dmy_to_day(2, 1, 1990);
    spec.last_day = market;
    std::vector<PriceRow> rows = made_up_history(spec.first_day, market);
    for (PriceRow& r : rows) r.volume = 0xFFFFFFF0u;
    write(spec, rows);
    ASSERT_EQ(load(1), 0);
    // 4294967280 / 10 = 429496728, and five of those make 2147483640, which fits in 32 bits; the
    // undivided sum would not. The newest week ends on a Thursday, so a full week further back is
    // checked.
    EXPECT_EQ(chart_series.volume[430], 5 * (0xFFFFFFF0u / 10)) << "five days, each divided by 10, do not wrap";
}

TEST_F(ChartHistory, ADayThatCannotBeReadHasNoData) {
    const DayNumber market = cal_dmy_to_day(31, 12, 1992);
    settings.market_date = market;
    TickerFileSpec spec;
    spec.first_day = cal_dmy_to_day(2, 1, 1990);
    spec.last_day = market;
    write(spec, made_up_history(spec.first_day, market));
    ASSERT_EQ(load(0), 0);
    // A copy, because the second load overwrites the global series that it is compared with.
    const ChartSeries whole = chart_series;
    ASSERT_EQ(whole.day[437], market);

    // The file calls of the open, so that the read of the newest day's block can be made to fail.
    SymbolFile probe;
    std::strcpy(probe.symbol, "IBM");
    int handle = 0;
    // Opening once with a probe counts the file calls, so the failure below can be aimed beyond
    // the open without a fixed number. The probe is closed again before the real load.
    const long before = dos_file_calls();
    ASSERT_EQ(tick_open_symbol(probe, handle, 1), 0);
    const long open_calls = dos_file_calls() - before;
    tick_close_symbol(probe, handle, market, 0);

    chart_begin_symbol();
    // The key must wait in the queue before the load, since the error window takes it while the
    // load runs. An empty queue afterwards shows that the window did appear.
    machine.key("Enter");  // the read error's window
    fail_file_call(int(open_calls) + 2, 5);
    ASSERT_EQ(load(0), 0);
    EXPECT_EQ(machine.keys_left(), 0u) << "the read failed in its window";
    // The remaining bars move up by one: index 437 now holds what was at 436, and 436 what was at
    // 435.
    EXPECT_EQ(chart_series.day[437], whole.day[436]) << "the day that failed takes no bar";
    EXPECT_EQ(chart_series.close[437], whole.close[436]) << "and lends none of its prices";
    EXPECT_EQ(chart_series.close[436], whole.close[435]);
}

TEST(LayoutValues, FourSetsAndNoMore) {
    const struct {
        int mode;
        int result;
        float first, fourth;
    } cases[] = {{0, 0, 18, 13.6f}, {1, 0, 10, 8}, {3, 0, 24, 20}, {5, 2, -1, -1}};
    for (const auto& c : cases) {
        pchart_layout_mode = int16_t(c.mode);
        // The -1 marks show whether a value was written: mode 5 returns 2 and leaves them as they
        // were.
        float v[5] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(pchart_layout_values(v[0], v[1], v[2], v[3], v[4]), c.result) << c.mode;
        EXPECT_FLOAT_EQ(v[0], c.first) << c.mode;
        EXPECT_FLOAT_EQ(v[3], c.fourth) << c.mode;
    }
    // The mode is global, so it goes back to 0 for the tests that follow.
    pchart_layout_mode = 0;
}
