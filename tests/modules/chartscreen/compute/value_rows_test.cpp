/*
 * Checks the value column beside the chart: how numbers are fitted into their width, and which
 * text, column and marker each row shows on its two pages. Most tests fill the shared
 * chart_series, run the calculations through load_and_show and read the cells back. The results
 * stay in the shared screen_rows and screen_indicators, and the settings in tic_params and
 * chart_compare, so a test must set or restore what it depends on. The ValueRows tests therefore
 * begin with ind_default_tic_params.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/compute/value_column.h"
#include "modules/chartscreen/compute/value_text.h"
#include "window_fixture.h"

namespace {

using Cells = std::array<ValueCell, selectable_rows>;

// What the screen does after a load: the two computation parts, the widths, then both value pages with both
// flags in force, page 1 first.
struct Shown {
    Cells page1, page2;
};
// The order matters: the pages read the indicators and widths calculated before them, and page 2
// reuses rows that page 1 has already computed.
Shown load_and_show(int k, bool index_symbol = false, bool names_group = false) {
    cscr_calc_rule_indicators(rule_indicator_part::esa, screen_bars, screen_points, 1);
    cscr_calc_rule_indicators(rule_indicator_part::rules, screen_bars, screen_points, 1);
    cscr_calc_band_widths(screen_points, first_cursor_day);
    // Fresh flags have both pages marked for computing, so earlier row values are not simply shown
    // again.
    RecomputeFlags flags;
    Shown s;
    cscr_ticker_value_page(0, k, index_symbol, names_group, flags, s.page1);
    cscr_ticker_value_page(1, k, index_symbol, names_group, flags, s.page2);
    return s;
}

// Each close is above the one before, so On Balance Volume adds the full volume every day.
void rising_window(uint32_t volume) {
    chart_series = ChartSeries{};
    for (int i = 0; i < screen_bars; ++i) {
        const float c = 10.0f + i * 0.25f;
        chart_series.open[i] = c;
        chart_series.close[i] = c;
        chart_series.high[i] = c + 1;
        chart_series.low[i] = c - 1;
        chart_series.volume[i] = volume;
    }
}

}  // namespace

TEST(ValueText, DecimalsParenthesesAndValuesTooWide) {
    const struct {
        double value;
        char display;
        int width;
        const char* text;
    } cases[] = {
        {12.5, 'D', 9, "    12.50"},       {-3.25, 'D', 9, "   (3.25)"},         {0.0, 'D', 9, "     0.00"},
        {123456.78, 'D', 9, "123456.78"},  {1234567.891, 'D', 9, "  1234567"},    // would run over: the decimals go
        {-123456.78, 'D', 9, " (123456)"}, {-4294967295.0, 'D', 9, "*********"},  // still too wide without them
        {12.375, 'F', 10, "    12 3/8"},   {-123456.375, 'F', 10, "  (123456)"}, {-0.375, 'F', 4, " (0)"},
        {99.996, 'D', 6, "100.00"},        {-99.996, 'D', 6, " (100)"},
    };
    // The value is rounded to two decimals first, and the decimals are cut afterwards if the text
    // is too wide. So -99.996 becomes (100.00), which needs eight columns, and then (100), not
    // (99); 1234567.891 is cut to 1234567.
    for (const auto& c : cases) EXPECT_EQ(cscr_value_text(c.value, c.display, c.width), c.text) << c.value;
}

TEST(ValueText, CountsAndVolumeInTens) {
    EXPECT_EQ(cscr_count_text(12345, 9), "    12345");
    // A count has no decimals to give up, so ten digits in nine columns turn into asterisks.
    EXPECT_EQ(cscr_count_text(1234567890, 9), "*********");
    EXPECT_EQ(cscr_volume_tens(14), 1u);
    EXPECT_EQ(cscr_volume_tens(15), 2u);
    EXPECT_EQ(cscr_volume_tens(4294967295u), 429496730u);  // no 32-bit overflow on the way
}

TEST(ValueColumn, PriceRowsOfAFlatWindow) {
    flat_window(10.0f);
    load_and_show(100);
    // ESA 10, high % 110 and low % 90 on every day: the envelope at 11 and 9.
    const auto p1 = cscr_price_cells(0, 100, 'D');
    const char* page1[] = {"     10.00", "     10.00", "     11.00", "      9.00",
                           "    11.00",  "    10.00",  "     9.00"};
    for (int r = 0; r < price_rows; ++r) EXPECT_EQ(p1[r].cell.text, page1[r]) << r;
    // The first four cells are ten wide from column 69, the others nine wide from column 70, so
    // both kinds end at the same right edge.
    EXPECT_EQ(p1[0].cell.column, 69);
    EXPECT_EQ(p1[4].cell.column, 70);
    const auto p2 = cscr_price_cells(1, 100, 'D');
    const char* page2[] = {" Unchanged", " Unchanged", " Unchanged", " Unchanged",
                           "   110.00",  "   100.00",  "    90.00"};
    for (int r = 0; r < price_rows; ++r) EXPECT_EQ(p2[r].cell.text, page2[r]) << r;
    EXPECT_EQ(p2[0].direction, 0);
}

TEST(ValueColumn, ChangesAreSizesWithTheirDirection) {
    flat_window(10.0f);
    // Bar 230 is screen point 50. Only this close is raised, so the change is +2.375 on day 50 and
    // -2.375 on day 51, both shown without a sign; direction tells them apart.
    chart_series.close[230] = 12.375f;
    load_and_show(50);
    EXPECT_EQ(cscr_price_cells(0, 50, 'F')[0].cell.text, "    12 3/8");
    const auto rose = cscr_price_cells(1, 50, 'F');
    EXPECT_EQ(rose[0].cell.text, "     2 3/8");
    EXPECT_EQ(rose[0].direction, 1);
    EXPECT_EQ(rose[1].cell.text, " Unchanged");  // the open stayed
    const auto fell = cscr_price_cells(1, 51, 'F');
    EXPECT_EQ(fell[0].cell.text, "     2 3/8");
    EXPECT_EQ(fell[0].direction, -1);
}

TEST(ValueRows, ASkippedDayShowsNothingAndNothingOfTheSymbolBefore) {
    ind_default_tic_params();
    chart_compare = ChartCompare{};
    // Another symbol first, with other prices everywhere.
    wandering_window(500.0f, 90000);
    load_and_show(100);
    // Then this symbol, without data on bar 250 (k = 70) and before bar 190.
    auto second = [] {
        wandering_window(20.0f);
        no_data_at(250);
        for (int i = 0; i < 190; ++i) no_data_at(i);
    };
    second();
    const Shown after = load_and_show(70);
    // Copies are needed because the second load overwrites the shared results.
    const auto after_rows = std::make_unique<ScreenRowSeries>(screen_rows);
    const auto after_indicators = std::make_unique<ScreenIndicators>(screen_indicators);
    // The same symbol charted alone.
    screen_rows = ScreenRowSeries{};
    // With both results zeroed, the reload below can hold nothing of the first symbol, which makes
    // it the reference.
    screen_indicators = ScreenIndicators{};
    second();
    load_and_show(70);
    // Comparing bytes is stricter than comparing values: it also tells 0 from -0 and does not fail
    // on equal NaNs.
    EXPECT_EQ(std::memcmp(after_rows.get(), &screen_rows, sizeof screen_rows), 0);
    EXPECT_EQ(std::memcmp(&after_indicators->esa, &screen_indicators.esa, sizeof screen_indicators.esa), 0);
    EXPECT_EQ(std::memcmp(&after_indicators->rules, &screen_indicators.rules, sizeof screen_indicators.rules), 0);
    for (int r = 0; r < selectable_rows; ++r) {
        EXPECT_FALSE(after.page1[r].shown) << r;
        EXPECT_FALSE(after.page1[r].has_marker) << r;
        EXPECT_FALSE(after.page2[r].shown) << r;
    }
    for (const PriceCell& p : cscr_price_cells(1, 70, 'D')) EXPECT_FALSE(p.cell.shown);
    // The next day shows its values again.
    RecomputeFlags none{{0, 0}};
    Cells next;
    cscr_ticker_value_page(0, 71, false, false, none, next);
    EXPECT_TRUE(next[0].shown);
    EXPECT_TRUE(next[0].has_marker);
}

TEST(ValueRows, LargeValuesDropTheirDecimals) {
    ind_default_tic_params();
    rising_window(100000000);
    // Point 100 is bar 280, with 280 rises behind it: 1000 + 280 x 100000 = 28001000. With two
    // decimals that would not fit into nine columns.
    const Shown s = load_and_show(100);
    // On Balance Volume: 1000 + 280 rising days of 100000 thousand shares.
    EXPECT_EQ(s.page2[4].text, " 28001000");
    // Volume in tens.
    EXPECT_EQ(s.page1[7].text, " 10000000");
    EXPECT_EQ(s.page1[7].column, 70);
}

TEST(ValueRows, AnIndexSkipsItsVolumeRows) {
    ind_default_tic_params();
    // Cleared so that the zeros checked at the end mean the rows were not computed, rather than
    // left over from an earlier test.
    screen_rows = ScreenRowSeries{};
    wandering_window(40.0f);
    const Shown s = load_and_show(100, true);
    const bool page1_shown[] = {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0};
    const bool page2_shown[] = {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0};
    for (int r = 0; r < selectable_rows; ++r) {
        EXPECT_EQ(s.page1[r].shown, page1_shown[r]) << r + 1;
        EXPECT_EQ(s.page2[r].shown, page2_shown[r]) << r + 1;
    }
    // Not computed either.
    EXPECT_EQ(screen_rows.money_flow[100], 0.0f);
    EXPECT_EQ(screen_rows.volume_price_trend[100], 0.0f);
    // A row that does not depend on volume is still computed, so the zeros above do not come from
    // a load that did nothing.
    EXPECT_NE(screen_rows.trading_channel[100], 0.0f);
}

TEST(ValueRows, GroupRowsWithoutAGroupShowDown) {
    ind_default_tic_params();
    wandering_window(40.0f);
    // A relative-strength line rising ever faster: its MACD keeps rising, above its signal.
    for (int i = 0; i < screen_bars; ++i) {
        chart_compare.index.close[i] = chart_compare.group.close[i] = 100.0f + i;
        // The square makes the daily gain grow. On a straight line the MACD would level off and
        // stop rising above its signal.
        chart_compare.index.rs[i] = chart_compare.group.rs[i] = 100.0f + static_cast<float>(i * i) * 0.05f;
    }
    const Shown without = load_and_show(100, false, false);
    EXPECT_EQ(without.page1[13].marker, MarkerState::down);
    EXPECT_EQ(without.page2[13].marker, MarkerState::down);
    // The row above belongs to the index and stays up, so only the missing group forces down.
    EXPECT_EQ(without.page1[12].marker, MarkerState::up);
    const Shown with = load_and_show(100, false, true);
    EXPECT_EQ(with.page1[13].marker, MarkerState::up);
    EXPECT_EQ(with.page2[13].marker, MarkerState::up);
    EXPECT_EQ(with.page1[13].text, "  4020");  // 100 + 280 x 280 x 0.05, its decimals dropped in six columns
    EXPECT_EQ(with.page1[13].column, 73);
    // Shared with other tests, so the lines must not stay behind.
    chart_compare = ChartCompare{};
}

TEST(ValueRows, SharedRowsAreComputedOnceALoad) {
    ind_default_tic_params();
    wandering_window(40.0f);
    cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
    RecomputeFlags flags;
    Cells p1, p2, again;
    cscr_ticker_value_page(0, 100, false, false, flags, p1);
    EXPECT_EQ(flags.page[0], 0);
    EXPECT_EQ(flags.page[1], 1);
    // Page 2 after page 1 computes its own rows but not the MACD that page 1 already did.
    const float histogram = screen_rows.macd_histogram[100];
    // Both periods change between the pages to tell reuse from computing: the histogram must keep
    // its old value because page 1 did it, while RSI must move because it belongs to page 2.
    tic_params.macd_fast = 5;
    tic_params.rsi_period = 3;
    const float rsi_before = screen_rows.rsi[100];
    cscr_ticker_value_page(1, 100, false, false, flags, p2);
    EXPECT_EQ(screen_rows.macd_histogram[100], histogram);
    EXPECT_NE(screen_rows.rsi[100], rsi_before);
    // A page whose flag is clear computes nothing.
    tic_params.rsi_period = 9;
    const float rsi_now = screen_rows.rsi[100];
    cscr_ticker_value_page(1, 100, false, false, flags, again);
    EXPECT_EQ(screen_rows.rsi[100], rsi_now);
    // After a constants change the row is computed again, its shared part included.
    cscr_compute_row(cscr_ticker_row(1, 1));
    EXPECT_NE(screen_rows.macd_histogram[100], histogram);
}

TEST(ValueRows, TheStocMarkerFollowsThe21DayK) {
    ind_default_tic_params();
    wandering_window(40.0f);
    const MarkerState with21 = load_and_show(100).page2[11].marker;
    const float value21 = screen_rows.stochastic[100];
    tic_params.stoch_period = 5;
    const Shown s = load_and_show(100);
    // Proves that the shorter period reached the row, so an unchanged marker means it comes from
    // the separate rule indicator and not from the value shown.
    EXPECT_NE(screen_rows.stochastic[100], value21);
    EXPECT_EQ(s.page2[11].marker, with21);
    EXPECT_EQ(s.page2[11].marker, cscr_signal_levels(100, 3, screen_indicators.rules.stochastic, 20, 80));
}

TEST(ValueColumn, LabelsOfBothPages) {
    auto p1 = cscr_value_labels(0, 1, 1, "NYA", "");
    EXPECT_EQ(p1[0], "Close    ");
    EXPECT_EQ(p1[7], "   MACDI ");
    EXPECT_EQ(p1[19], "   RS NYA");
    EXPECT_EQ(p1[20], "   RS STOCK");
    EXPECT_EQ(p1[21], "Trend:");
    p1 = cscr_value_labels(0, 15, 4, "", "SEMICOND");
    EXPECT_EQ(p1[19], "   RS SPX");
    // Page 1 cuts the group name to five letters behind its RS prefix; page 2 has no prefix and
    // shows all eight.
    EXPECT_EQ(p1[20], "   RS SEMIC");
    EXPECT_EQ(p1[21], "Candl Stk");
    const auto p2 = cscr_value_labels(1, 15, 1, "NYA", "SEMICOND");
    EXPECT_EQ(p2[4], "UTB %    ");
    EXPECT_EQ(p2[18], "   Stoc  ");
    EXPECT_EQ(p2[19], "   NYA");
    EXPECT_EQ(p2[20], "   SEMICOND");
    EXPECT_EQ(p2[21], "ZigZag");
}

TEST(ValueColumn, SecurityTypes) {
    EXPECT_EQ(cscr_security_type_code(0, 'I'), 2);
    EXPECT_EQ(cscr_security_type_code(1, 'S'), 5);
    // A letter that is not known gives code 0.
    EXPECT_EQ(cscr_security_type_code(1, 'X'), 0);
    EXPECT_STREQ(cscr_security_type_text(3).label, "WARRNT");
    EXPECT_STREQ(cscr_security_type_text(7).long_text, "PORTFOLIO GROUP");
    // A code outside the table gives a question mark padded to five columns instead of a null
    // pointer.
    EXPECT_STREQ(cscr_security_type_text(9).short_text, "?    ");
}

TEST(ValueRows, MacdiShowsThePercentMacd) {
    ind_default_tic_params();
    flat_window(10.0f);
    // Bar 201 is screen point 21, so the jump shows on day 21 and day 20 still reads zero.
    chart_series.close[201] = 20.0f;
    // Fast 10 + 2/13 x 10 = 11.5385 over slow 10 + 2/26 x 10 = 10.7692: 7.14 %.
    EXPECT_EQ(load_and_show(21).page1[0].text, "     7.14");
    EXPECT_EQ(load_and_show(20).page1[0].text, "     0.00");
    // Before the drawn days the cursor has nothing to show.
    EXPECT_FALSE(load_and_show(19).page1[0].shown);
}

TEST(ValueRows, TheBandsTakeTheStoredWidthAsThePrintedChartDoes) {
    ind_default_tic_params();
    wandering_window(40.0f);
    const ValueRow* band = nullptr;
    // Found by its label, leading blanks included, so the test does not depend on the position of
    // the row.
    for (const ValueRow& row : ticker_page2_rows)
        if (std::strcmp(row.label, "   B-Band") == 0) band = &row;
    ASSERT_NE(band, nullptr);
    tic_params.bollinger_width = 1.0f;
    cscr_compute_row(*band);
    const float one = screen_rows.bollinger_half_width[100];
    // With a half width of 0 the check for seven times the size would pass without showing
    // anything.
    ASSERT_GT(one, 0.0f);
    // 7 is more than the constants screen accepts, but the printed chart draws it as stored.
    tic_params.bollinger_width = 7.0f;
    cscr_compute_row(*band);
    EXPECT_NEAR(screen_rows.bollinger_half_width[100], 7.0f * one, 1e-4f * one);
    // Puts the width of 7 back to its default, since tic_params outlives the test.
    ind_default_tic_params();
}
