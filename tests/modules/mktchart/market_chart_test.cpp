/*
 * Prints market timing charts into a captured printer stream and compares the text, the page
 * breaks and the graphics bytes with values worked out by hand or with panels plotted a second
 * time. A test fills a MarketChartFolder with index prices and daily breadth, picks panel types,
 * index letter and period with select, and then calls pchart_print_market_chart, which works from
 * what is in place by then. text() shows a graphics band as a mark such as <K>, while
 * bands_of(printed()) gives its bytes. On the OTH printer a price panel takes 17 bands and a date
 * axis, an indicator panel 11 and an axis, with up to six panels a page; hence the offsets 18 and
 * 12 below. Series, constants and titles are globals that outlast a chart, so some tests read them
 * afterwards or put them back.
 */
#include "modules/mktchart/market_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "charts/market/market_chart_types.h"
#include "charts/market/market_series.h"
#include "charts/plot/panel_plotters.h"
#include "charts/plot/panel_titles.h"
#include "market_fixture.h"
#include "modules/mktchart/market_panels.h"

namespace {

const std::string header = "ZEQ Varentis  M A R K E T   C H A R T";
// The literal is split because a hex escape takes in the hex digits that follow it: written as one
// piece, the 2 would become part of the escape.
const std::string printer_end =
    "\x12\x1b"
    "2";

// Dow Jones 1000 to 1136 around 1068, a range of 136 points: one point a dot row of the price panel.
constexpr FlatPrices flat_dow{1000, 1068, 1136};
// The range is 136 here too, so a point is again one dot row, but the close lies 30 above the low
// instead of 68.
constexpr FlatPrices flat_nyse{300, 330, 436};

// Supplies all three indexes and the breadth data, whichever index a test charts. Its days are all
// alike, which keeps the dot rows simple enough to work out by hand.
void flat_market(MarketChartFolder& f) {
    f.index("INDU", f.flat(flat_dow));
    f.index("NYA", f.flat(flat_nyse));
    f.index("SPX", f.flat({400, 410, 420}));
    f.breadth([](int) { return market_files::Breadth{1000, 400, 30, 5, 5000, 3000, 2000, 0}; });
}

// The day of bar 200 when every trading day is a bar: 237 trading days before the market date.
std::string bar_200_date(const MarketChartFolder& f) {
    // A chart shows bars 200 to 437, which is 238 bars, so the first lies 237 before the last. The
    // fixture's range must contain at least that many weekdays, as the unsigned index would
    // otherwise wrap round.
    std::vector<DayNumber> days;
    for (int d = f.first; d <= f.market; ++d)
        if (cal_weekday(DayNumber(d)) < 5) days.push_back(DayNumber(d));
    return date_to_text(days[days.size() - 1 - 237]);
}

std::vector<int> all_types() {
    std::vector<int> all;
    for (int t = 1; t <= 29; ++t) all.push_back(t);
    return all;
}

}  // namespace

TEST(MarketChart, TheDefaultControlStringPrintsTheDowJonesAndSixPanelsOnOnePage) {
    MarketChartFolder f;
    flat_market(f);
    pchart_print_market_chart();
    const std::string s = f.text();
    const std::string expected_start =
        "\x0f\x1b"
        "1" +
        std::string(23, ' ') + header + "   " + bar_200_date(f) +
        "   to   12/31/92   page 1\r\n"
        "INDU  Dow Jones Industrials  Closing Price 1068.00\r\n<K>\r\n";
    EXPECT_EQ(s.substr(0, expected_start.size()), expected_start);
    EXPECT_EQ(s.substr(s.size() - 5), "\r\f" + printer_end);
    EXPECT_EQ(count_of(s, header), 1);
    EXPECT_EQ(count_of(s, "\f"), 1);
    // Six panels fill one page: 18 bands for the price panel and 6 * 12 for the others make 90.
    EXPECT_EQ(count_of(s, "<K>"), 18 + 6 * 12);
    // The search starts from the previous find, so the titles must appear in this order and not
    // merely somewhere in the output.
    size_t at = 0;
    for (const char* title :
         {"MACDI (12,25,9 Days)", "Directional Movement (14 Day)", "Volume Accumulation Percent (21 Day)",
          "On Balance Volume Percent (21 Day)", "Positive Volume Index (21 Day)", "Money Flow RSI  (6 Day)"}) {
        const size_t found = s.find("     " + std::string(title) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << title;
        at = found;
    }
    EXPECT_FALSE(f.folder.exists("COMM.ER"));
}

TEST(MarketChart, EveryTypePrintsItsTitleAndLegendOnFivePages) {
    MarketChartFolder f;
    f.wavy_market();
    f.select(all_types());
    pchart_print_market_chart();
    const std::string s = f.text();
    // Types 10, 12, 17 and 18 have no legend; Up/Down Volume has no room for one.
    const char* titles[] = {"MACDI (12,25,9 Days)",
                            "Directional Movement (14 Day)",
                            "Volume Accumulation Percent (21 Day)",
                            "On Balance Volume Percent (21 Day)",
                            "Positive Volume Index (21 Day)",
                            "Money Flow RSI  (6 Day)",
                            "Volume (21 Day)",
                            "Split Volume Moving Average (19 Day)",
                            "Moving Average (21 Day)",
                            "Advance Decline Line",
                            "Advance Decline Osc.  (19,39 Days)",
                            "Summation Index",
                            "High/Low Indicator (39 Day)",
                            "Relative Strength S&P  (12,25,9 Days)",
                            "MACDI Oscillator (12,25,9 Days)",
                            "Average Directional Movement (14 Day)",
                            "Accumulation Distribution",
                            "On Balance Volume",
                            "Negative Volume Index (21 Day)",
                            "Relative Strength (7 Day)",
                            "Volume Oscillator (25 C1,10 C2)",
                            "Up/Down Volume",
                            "Bollinger Bands (2.0 sg,20 Dy)",
                            "Advance Decline Indicator (27 Day)",
                            "SK-SD (3 Day)",
                            "Stochastic (21 Day)",
                            "Trader's Index (10 Day)",
                            "Relative Strength NYSE  (12,25,9 Days)",
                            "ZigZag (5 Const)"};
    size_t at = 0;
    for (int t = 1; t <= 29; ++t) {
        const size_t found = s.find("     " + std::string(titles[t - 1]) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << t << " " << titles[t - 1];
        at = found;
        // Types 1, 7, 13, 19 and 25 open a page. For 13, 13 / 6 + 1 gives page 3, whose label must
        // come before the title. A missing label fails as well, because rfind then returns npos,
        // which is larger than any position.
        if (t % 6 == 1) {
            EXPECT_LT(s.rfind("page " + std::to_string(t / 6 + 1) + "\r\n", found), found) << t;
        }
    }
    EXPECT_EQ(count_of(s, header), 5);
    EXPECT_EQ(count_of(s, "\f"), 5);
    EXPECT_EQ(count_of(s, "INDU  Dow Jones Industrials  Closing Price "), 5);
    // The price panel is printed again on each of the five pages, the indicator panels once: 90 +
    // 348 = 438 bands.
    EXPECT_EQ(count_of(s, "<K>"), 5 * 18 + 29 * 12);
}

TEST(MarketChart, TheSeventhPanelBeginsPageTwoWithTheHeaderAndPricePanelAgain) {
    MarketChartFolder f;
    flat_market(f);
    f.select({1, 2, 3, 4, 5, 6, 7});
    pchart_print_market_chart();
    const std::string s = f.text();
    const size_t page_two = s.find(header + "   " + bar_200_date(f) + "   to   12/31/92   page 2\r\n");
    ASSERT_NE(page_two, std::string::npos);
    EXPECT_EQ(count_of(s, "\f"), 2);
    EXPECT_GT(s.find("     Volume (21 Day)\r\n"), page_two);
    EXPECT_EQ(count_of(s, "<K>"), 2 * 18 + 7 * 12);
    // Page 2 prints the price panel as built for page 1.
    const std::vector<std::string> bands = bands_of(f.printed());
    // Page 1 takes 18 + 72 = 90 bands, so the price panel of page 2 starts at index 90.
    const size_t second_price = 18 + 6 * 12;
    for (size_t b = 0; b < 18; ++b) EXPECT_EQ(bands[second_price + b], bands[b]) << b;
}

TEST(MarketChart, WeeklyBarsLabelTheYearsAndStartWithTheFirstWeekOfTheDowJones) {
    MarketChartFolder f;
    flat_market(f);
    f.select({1, 2, 3, 4, 5, 6}, 'D', 'W');
    pchart_print_market_chart();
    // chart_series keeps the state of the last chart, so the weekly switch can be read after
    // printing.
    EXPECT_EQ(chart_series.weekly, 1);
    const std::string s = f.text();
    // 238 weeks reach back before the first day of INDU: the first week with a close is shown first, by its Friday.
    EXPECT_NE(s.find(header + "   01/05/90   to   12/31/92   page 1\r\n"), std::string::npos);
    // Finds the first band mark followed by a line that begins with a blank, which is the line of
    // date labels. The 5 steps over the mark's three characters and the line end, so that the cut
    // starts at the blank.
    const size_t labels = s.find("<K>\r\n ", s.find("Closing Price")) + 5;
    const std::string line = s.substr(labels, s.find('\r', labels) - labels);
    EXPECT_NE(line.find("90"), std::string::npos) << line;
    EXPECT_NE(line.find("91"), std::string::npos) << line;
    // As the month of a daily chart, the year still running at its end gets no label.
    EXPECT_EQ(line.find("92"), std::string::npos) << line;
    // These are the first letters of the twelve months: a weekly chart must not label months as a
    // daily one does.
    EXPECT_EQ(line.find_first_of("JFMASOND"), std::string::npos) << line;
    EXPECT_EQ(count_of(s, "\f"), 1);
}

TEST(MarketChart, ThePricePanelHasTheSmoothedCloseInsideFixedEnvelopes) {
    // A flat index of range 136 puts the close at dot row 136 - (close - low): the close and its smoothed value on
    // one row, the envelopes at 1.035 and 0.965 times the close, each rounded to its row.
    const struct {
        char letter;
        const char* title;
        // For the Dow Jones, 136 - (1068 - 1000) = 68. The upper envelope is 1105.38, which gives
        // 30.62 and row 31; the lower is 1030.62, which gives 105.38 and row 105. For the NYSE,
        // 341.55 gives 94.45 and row 94, and 318.45 gives 117.55 and row 118.
        int close_row, upper_row, lower_row;
    } cases[] = {{'D', "INDU  Dow Jones Industrials  Closing Price 1068.00", 68, 31, 105},
                 {'N', "NYA  NYSE  Closing Price 330.00", 106, 94, 118}};
    for (const auto& c : cases) {
        MarketChartFolder f;
        flat_market(f);
        f.select({1}, c.letter);
        pchart_print_market_chart();
        EXPECT_NE(f.text().find(std::string(c.title) + "\r\n"), std::string::npos) << c.letter;
        EXPECT_EQ(chart_series.first_shown, 200);
        const std::vector<std::string> bands = bands_of(f.printed());
        ASSERT_GE(bands.size(), 17u);
        // Turns a dot row counted from 1 into a byte row and a bit, with the highest bit at the
        // top. Row 68 becomes byte row 8 and bit 128 >> 3, which is 16.
        auto cell_of = [](int dot_row) { return std::pair{(dot_row - 1) / 8, 128 >> ((dot_row - 1) % 8)}; };
        for (int i = 200; i < 438; ++i) {
            // A bar takes two columns: bar 200 has its range in column 5 and bar 437 in column
            // 479.
            const int x = 2 * i - 395;  // the day's range fills column x; the dots lie in the column before
            std::vector<int> expected(17, 0);
            for (int row : {c.close_row, c.upper_row, c.lower_row}) expected[cell_of(row).first] |= cell_of(row).second;
            for (int r = 0; r < 17; ++r) {
                // The day's range is the whole scale of 136 points, so its column is solid through
                // all 17 byte rows.
                EXPECT_EQ(uint8_t(bands[r][x]), 255) << c.letter << " bar " << i << " byte row " << r;
                EXPECT_EQ(uint8_t(bands[r][x - 1]), expected[r]) << c.letter << " bar " << i << " byte row " << r;
            }
        }
    }
}

TEST(MarketChart, OnlyTheMovingAverageBollingerAndZigZagFollowTheChartedIndex) {
    // Each panel of the NYSE chart against the same panel of the Dow Jones chart.
    auto panel_bands = [](char letter, int type) {
        MarketChartFolder f;
        // The indexes must move differently for this comparison. With flat prices, a panel that
        // follows the charted index could look the same for both letters.
        f.wavy_market();
        f.select({type}, letter);
        pchart_print_market_chart();
        const std::vector<std::string> bands = bands_of(f.printed());
        // Leaves out the price panel, which differs between the two charts anyway, and the date
        // axis at the panel's end.
        return std::vector<std::string>(bands.begin() + 18, bands.begin() + 29);
    };
    for (int type : {1, 2, 7, 13, 14, 9, 23, 29}) {
        const bool follows = type == 9 || type == 23 || type == 29;
        // Compares two yes-or-no answers: whether the panels differ, and whether they should. A
        // panel that wrongly follows the index fails just as one that wrongly ignores it.
        EXPECT_EQ(panel_bands('N', type) != panel_bands('D', type), follows) << type;
    }
}

TEST(MarketChart, EachTypeDrawsItsSeriesWithThePlotterOfItsKind) {
    namespace mt = market_chart_type;
    // References to the program's globals. The table is built before any chart is made, but a
    // lambda reads the arrays when it is called, after the indicator has been calculated. Type 7,
    // Volume, is not in the table; the next test looks at its bars.
    MarketOutputs& o = market_outputs;
    const MarketIndexSeries& nyse = market_series.nyse;
    // The series and plotter of each type, for the NYSE chart.
    const struct {
        int type;
        // Takes the first shown day and sends one panel to the printer. The numbers in the calls
        // are the panel types, the same ones that index the title table.
        std::function<void(DayNumber)> plot;
    } kinds[] = {
        {mt::macdi, [&](DayNumber d) { pchart_plot_two_lines(d, o.macd, o.macd_signal, 1, style_top_line); }},
        {mt::directional_movement, [&](DayNumber d) { pchart_plot_histogram(d, o.directional_movement, 2); }},
        {mt::volume_accum_pct, [&](DayNumber d) { pchart_plot_histogram(d, o.volume_accum_pct, 3); }},
        {mt::obv_pct, [&](DayNumber d) { pchart_plot_histogram(d, o.obv_pct, 4); }},
        {mt::positive_volume_index, [&](DayNumber d) { pchart_plot_two_lines(d, o.pvi, o.pvi_average, 5, 0); }},
        {mt::money_flow_rsi, [&](DayNumber d) { pchart_plot_oscillator(d, o.money_flow_rsi, 6); }},
        {mt::split_volume, [&](DayNumber d) { pchart_plot_line(d, o.split_volume_average, style_plain, 8); }},
        {mt::moving_average,
         [&](DayNumber d) { pchart_plot_bars_with_line(d, nyse.high, nyse.low, o.moving_average, 9, 0); }},
        {mt::ad_line, [&](DayNumber d) { pchart_plot_line(d, o.ad_line, style_plain, 10); }},
        {mt::ad_oscillator, [&](DayNumber d) { pchart_plot_histogram(d, o.ad_oscillator, 11); }},
        {mt::summation_index, [&](DayNumber d) { pchart_plot_line(d, o.summation_index, style_plain, 12); }},
        {mt::high_low, [&](DayNumber d) { pchart_plot_line(d, o.high_low, style_plain, 13); }},
        {mt::rs_sp, [&](DayNumber d) { pchart_plot_two_lines(d, o.rs_sp_macd, o.rs_sp_signal, 14, 0); }},
        {mt::macdi_oscillator, [&](DayNumber d) { pchart_plot_histogram(d, o.macd_histogram, 15); }},
        {mt::adx, [&](DayNumber d) { pchart_plot_two_lines(d, o.adx, o.adxr, 16, style_percent); }},
        {mt::accum_distribution, [&](DayNumber d) { pchart_plot_line(d, o.accum_distribution, style_plain, 17); }},
        {mt::obv, [&](DayNumber d) { pchart_plot_line(d, o.obv, style_plain, 18); }},
        {mt::negative_volume_index, [&](DayNumber d) { pchart_plot_two_lines(d, o.nvi, o.nvi_average, 19, 0); }},
        {mt::rsi, [&](DayNumber d) { pchart_plot_line(d, o.rsi, style_percent, 20); }},
        {mt::volume_oscillator, [&](DayNumber d) { pchart_plot_histogram(d, o.volume_oscillator, 21); }},
        {mt::updown_volume_osc, [&](DayNumber d) { pchart_plot_histogram(d, o.updown_volume_osc, 22); }},
        {mt::bollinger,
         [&](DayNumber d) {
             pchart_plot_price_bands(d, o.bollinger_average, o.bollinger_half_width, 23, nyse.high, nyse.low);
         }},
        {mt::ad_indicator, [&](DayNumber d) { pchart_plot_line(d, o.ad_indicator, style_plain, 24); }},
        {mt::sk_sd, [&](DayNumber d) { pchart_plot_two_lines(d, o.sk, o.sd, 25, style_top_line); }},
        {mt::stochastic, [&](DayNumber d) { pchart_plot_oscillator(d, o.stochastic, 26); }},
        {mt::traders_index, [&](DayNumber d) { pchart_plot_line(d, o.traders_index, style_top_line, 27); }},
        {mt::rs_nyse, [&](DayNumber d) { pchart_plot_two_lines(d, o.rs_nyse_macd, o.rs_nyse_signal, 28, 0); }},
        {mt::zigzag, [&](DayNumber d) { pchart_plot_line(d, o.zigzag, style_plain, 29); }},
    };
    for (const auto& k : kinds) {
        MarketChartFolder f;
        f.wavy_market();
        f.select({k.type}, 'N');
        pchart_print_market_chart();
        const std::string chart = f.printed();
        // Read after printing, because the chart run is what fills chart_series and sets its first
        // shown bar.
        const DayNumber first = chart_series.day[chart_series.first_shown];
        // Calculates the indicator again for the same letter and first bar as the chart, so that
        // the second plot draws from the same values.
        mkt_calc_indicator(k.type, 'N', chart_series.first_shown, mkt_params, o);
        // The second plot goes to the same printer stream. Its length beforehand marks where the
        // panel begins, so the cut holds that panel alone.
        const size_t before = f.machine.printed().size();
        k.plot(first);
        const std::string panel = f.printed().substr(before);
        // An empty panel would be found in any chart and prove nothing, so that case is ruled out
        // first.
        ASSERT_FALSE(panel.empty());
        // The line end in front pins the panel to the start of a line; a match in the middle of
        // other graphics bytes does not count.
        EXPECT_NE(chart.find("\r\n" + panel), std::string::npos) << "type " << k.type;
    }
}

TEST(MarketChart, TheVolumeBarsRunFromBar200AndAnAverageOnTheTopRowIsDrawnThere) {
    {
        // The same total volume every day: each bar fills the panel and the average lies on dot row 0, drawn as
        // dot row 1, the only dot left in the bar's top cell.
        MarketChartFolder f;
        flat_market(f);
        f.select({7});
        pchart_print_market_chart();
        const std::vector<std::string> bands = bands_of(f.printed());
        ASSERT_EQ(bands.size(), 18u + 12u);
        for (int i = 200; i < 438; ++i) {
            const int x = 2 * i - 395;
            // Dot row 1 is the highest bit of byte row 0, hence 0x80 there. The ten byte rows
            // below are solid.
            EXPECT_EQ(uint8_t(bands[18][x]), 0x80) << i;
            for (int r = 1; r < 11; ++r) EXPECT_EQ(uint8_t(bands[18 + r][x]), 0xFF) << i << " " << r;
            if (x - 1 > 3) {
                EXPECT_EQ(uint8_t(bands[18 + 5][x - 1]), 0) << i;
            }
        }
    }
    // The Dow Jones starts 100 trading days before the newest bar, the market data years earlier: the volume of
    // the bars before the first shown bar is drawn all the same.
    MarketChartFolder f;
    std::vector<DayNumber> days;
    for (int d = f.first; d <= f.market; ++d)
        if (cal_weekday(DayNumber(d)) < 5) days.push_back(DayNumber(d));
    // Counted from the end with the newest day included: size - 100 leaves exactly 100 trading
    // days of prices.
    const DayNumber dow_first = days[days.size() - 100];
    f.index("INDU", f.flat(flat_dow, dow_first), dow_first);
    f.index("NYA", f.flat(flat_nyse));
    f.index("SPX", f.flat(flat_nyse));
    f.breadth([](int) { return market_files::Breadth{1000, 400, 30, 5, 5000, 3000, 2000, 0}; });
    f.select({7});
    pchart_print_market_chart();
    // The newest bar is 437, so 100 bars begin at 437 - 99 = 338.
    ASSERT_EQ(chart_series.first_shown, 338);
    const std::vector<std::string> bands = bands_of(f.printed());
    int drawn = 0;
    for (int i = 200; i < 338; ++i) {
        // Bars from before the first Dow Jones price can fall on a weekend, for which the market
        // data have no volume to draw.
        if (cal_weekday(chart_series.day[i]) >= 5) continue;
        bool any = false;
        for (int r = 0; r < 11; ++r) any = any || bands[18 + r][2 * i - 395] != 0;
        drawn += any;
    }
    // 138 bars lie before the first shown one. If their days run on without gaps, about five in
    // seven, some 98, are weekdays, so 90 leaves a margin for where the weekends fall.
    EXPECT_GT(drawn, 90) << "weekday bars before the first shown bar with their volume";
}

TEST(MarketChart, AFlatSeriesPrintsAFlatLineAndAnAllZeroSeriesAnEmptyPanel) {
    MarketChartFolder f;
    flat_market(f);
    // Advances equal to declines: the line and the oscillator are 0 throughout; new highs less new lows is 25 on
    // every day.
    f.breadth([](int) { return market_files::Breadth{700, 700, 30, 5, 5000, 3000, 2000, 0}; });
    f.select({10, 11, 13});
    pchart_print_market_chart();
    const std::vector<std::string> bands = bands_of(f.printed());
    ASSERT_EQ(bands.size(), 18u + 3 * 12u);
    // Addresses one byte by panel, byte row and column: past the 18 bands of the price panel, then
    // 12 for each panel before it.
    const auto panel = [&](int n, int r, int c) { return uint8_t(bands[18 + 12 * n + r][c]); };
    for (int r = 0; r < 11; ++r)
        for (int c = 4; c < 480; ++c) {
            // ASSERT ends the test at the first wrong byte, where EXPECT could report thousands of
            // them.
            ASSERT_EQ(panel(0, r, c), 0) << "line byte row " << r << " column " << c;
            // The histogram keeps only its zero line, dot row 44, in the columns of the shown bars.
            const bool zero_line = r == 5 && c % 2 == 1 && c >= 5;
            // Dot row 44 is byte row (44 - 1) / 8 = 5 with bit 128 >> 3 = 0x10. The odd columns
            // from 5 on are those of the bars, 2 * i - 395.
            ASSERT_EQ(panel(1, r, c), zero_line ? 0x10 : 0) << "histogram byte row " << r << " column " << c;
        }
    // The row of the constant 25 is left open. What is checked is that the dots stay in a single
    // byte row and run across nearly the whole panel.
    int rows_with_dots = 0;
    for (int r = 0; r < 11; ++r) {
        int dots = 0;
        for (int c = 5; c < 480; ++c) dots += panel(2, r, c) != 0;
        if (dots > 0) {
            ++rows_with_dots;
            EXPECT_GT(dots, 400) << "a line across the panel in byte row " << r;
        }
    }
    EXPECT_EQ(rows_with_dots, 1);
}

TEST(MarketChart, EscStopsAtTheNextTypeLookedAtSelectedOrNot) {
    // With only type 29 selected, the run ends at an earlier type that has nothing to print, so no
    // panel appears. With 1 and 2 selected, the panel of type 1 is finished and that of type 2 is
    // not begun.
    const struct {
        std::vector<int> types;
        int panels;
    } cases[] = {{{29}, 0}, {{1, 2}, 1}};
    for (const auto& c : cases) {
        MarketChartFolder f;
        flat_market(f);
        f.select(c.types);
        // The key waits in the buffer before printing starts, yet the price panel is still printed
        // in full.
        pc_push_key(pc_key_from_name("Esc")->word);
        pchart_print_market_chart();
        const std::string s = f.text();
        EXPECT_EQ(count_of(s, "<K>"), 18 + 12 * c.panels) << c.types.size();
        // A stopped chart does not eject its page, but the closing printer codes are still sent.
        EXPECT_EQ(count_of(s, "\f"), 0) << c.types.size();
        EXPECT_EQ(s.substr(s.size() - 3), printer_end) << c.types.size();
    }
}

TEST(MarketChart, FailuresShowTheirWindowAndPrintNothing) {
    const struct {
        const char* what;
        char letter;
        int data_first_offset;  // MKTDATA.DAT's first date from the market date; 0: the fixture's
        int data_last_offset;
        bool drop_nyse;
        const char* shown;
        const char* told = nullptr;  // the market chart's own words in the shared message page
    } cases[] = {
        {"another index letter", 'X', 0, 0, false, nullptr},
        {"market data after the market date", 'D', 3, 20, false, "Charts Not Printed",
         "Market chart: the market data begin after the market date"},
        {"market data without days", 'D', -10, -10, false, "No Price Data",
         "Market chart: the market data file holds no days"},
        {"no NYSE file", 'D', 0, 0, true, "FILE OPEN ERROR"},
    };
    for (const auto& c : cases) {
        MarketChartFolder f;
        f.with_messages();
        flat_market(f);
        // Written after flat_market, so that this file takes the place of the fixture's market
        // data.
        if (c.data_first_offset)
            f.folder.write("MKT/MKTDATA.DAT", market_files::data_file(DayNumber(f.market + c.data_first_offset),
                                                                      DayNumber(f.market + c.data_last_offset), {}));
        // The chart is for the Dow Jones, and it still cannot be made without the NYSE prices.
        if (c.drop_nyse) std::filesystem::remove(std::filesystem::path(f.folder.path()) / "TICK/NYA.DTA");
        f.select({1}, c.letter);
        // Keeps a picture of the screen at each wait for a key and answers with Esc. The windows
        // are gone once the call returns, so their text has to be caught here.
        ScreensAtWaits waits(f.machine, {"Esc"});
        pchart_print_market_chart();
        if (c.shown) {
            ASSERT_EQ(waits.screens.size(), 1u) << c.what;
            EXPECT_NE(waits.screens[0].find(c.shown), std::string::npos) << c.what << "\n" << waits.screens[0];
            if (c.told) {
                EXPECT_NE(waits.screens[0].find(c.told), std::string::npos) << c.what << "\n" << waits.screens[0];
            }
        } else {
            // An index letter that is not known ends the run without a window and without a wait.
            EXPECT_TRUE(waits.screens.empty()) << c.what;
        }
        EXPECT_NE(f.machine.row(5).find(" Market Timing Chart "), std::string::npos) << c.what;
        EXPECT_TRUE(f.printed().empty()) << c.what;
        EXPECT_FALSE(f.folder.exists("COMM.ER")) << c.what;
    }
}

TEST(MarketChart, APrinterThatIsOffAndGivenUpPrintsNothing) {
    MarketChartFolder f;
    flat_market(f);
    // The printer is asked whether it is ready only with this setting on. It is a global, so it
    // goes back to 0 before the first ASSERT, which could leave the test early and pass it on to
    // the next.
    settings.printer_check = 1;
    pc_printer_set_ready(false);
    // N declines to try again, and the chart is then dropped before a byte is sent.
    ScreensAtWaits waits(f.machine, {"N"});
    pchart_print_market_chart();
    settings.printer_check = 0;
    ASSERT_EQ(waits.screens.size(), 1u);
    EXPECT_NE(waits.screens[0].find("Your printer is turned off"), std::string::npos);
    EXPECT_TRUE(f.printed().empty());
}

TEST(MarketChart, EachPrinterGetsItsHeaderTitlesAndBands) {
    const struct {
        const char* printer;
        bool hp;
        const char* band;
        // The HP printers get one raster line for each dot row instead of a band of eight: 17 * 8
        // + 8 = 144 for the price panel and 11 * 8 + 8 = 96 for an indicator panel, each with
        // eight lines of date axis.
        int price_bands, panel_bands;  // with the date axis
    } cases[] = {{"OTH", false, "<K>", 18, 12},
                 {"P24", false, "<*>", 18, 12},
                 {"HPL", true, "<b>", 17 * 8 + 8, 11 * 8 + 8},
                 {"HPD", true, "<b>", 17 * 8 + 8, 11 * 8 + 8}};
    for (const auto& c : cases) {
        MarketChartFolder f(c.printer);
        flat_market(f);
        f.select({1});
        pchart_print_market_chart();
        const std::string s = f.text();
        const std::string p = c.printer;
        const std::string first = bar_200_date(f);
        if (!c.hp) {
            // The P24 header is indented by ten more blanks and has an extra line feed after the
            // page number.
            const std::string line = std::string(p == "P24" ? 33 : 23, ' ') + header + "   " + first +
                                     "   to   12/31/92   page 1" + (p == "P24" ? "\n" : "") + "\r\n";
            EXPECT_NE(s.find(line + "INDU  Dow Jones Industrials  Closing Price 1068.00\r\n"), std::string::npos) << p;
            EXPECT_EQ(count_of(s, "     MACDI (12,25,9 Days)\r\n"), 1) << p;
        } else {
            // 69 characters, centred from column 40 - 34.
            EXPECT_NE(
                s.find("\x1b&a0R\x1b&a6CVarentis MARKET CHART-Dow Jones Industrials " + first + " to 12/31/92 pg 1\r"),
                std::string::npos)
                << p;
            EXPECT_EQ(s.find("Closing Price 1068"), std::string::npos) << p << ": the price is a word of its own";
            EXPECT_EQ(s.find("     MACDI"), std::string::npos) << p;
            // The output no longer holds this title as one piece, so it is read from the title
            // table, where ~~ separates the symbol from the price.
            EXPECT_STREQ(pchart_title_table[0], "INDU~~Closing Price 1068.00") << p;
            // The legend goes beside the panel: in the page's margin on the LaserJet, by the panel on the DeskJet.
            EXPECT_EQ(count_of(s, "(12,25,9 Days)"), 1) << p;
            const size_t legend = s.find("(12,25,9 Days)");
            EXPECT_EQ(count_of(s, "\x1b&l6D"), p == "HPL" ? 2 : 0) << p << ": the page set-up, then the page's legends";
            if (p == "HPL") {
                // There is a single page, so the last raster mark in the output is also the last
                // of the page.
                EXPECT_GT(legend, s.rfind(c.band)) << "after the page's last raster line";
            }
            if (p == "HPD") {
                EXPECT_LT(legend, s.rfind(c.band)) << "among the panel's raster lines";
            }
        }
        EXPECT_EQ(count_of(s, c.band), c.price_bands + c.panel_bands) << p;
        EXPECT_EQ(count_of(s, "\f"), 1) << p;
    }
}

TEST(MarketChart, ThePanelTableHoldsEachTypesTitleAndStatusText) {
    const struct {
        const char* title;
        // Padded titles are filled with blanks to 43 characters, the room that the legend is
        // written into. The five without padding, 10, 12, 17, 18 and 22, are the ones printed
        // without a legend.
        bool padded;
        const char* status;
        int column;
    } rows[] = {
        {"MACDI", true, "Plotting MACDI", 32},
        {"Directional Movement", true, "Plotting Directional Movement", 25},
        {"Volume Accumulation Percent", true, "Plotting Volume Accumulation Pct.", 23},
        {"On Balance Volume Percent", true, "Plotting On Balance Volume Pct.", 24},
        {"Positive Volume Index", true, "Plotting Positive Volume Index", 24},
        {"Money*Flow RSI~", true, "Plotting Money Flow RSI", 28},
        {"Volume", true, "Plotting Volume", 32},
        {"Split Volume Moving Average", true, "Plotting Split Vol. Mov. Avg.", 25},
        {"Moving Average", true, "Plotting Moving Average", 28},
        {"Advance Decline Line", false, "Plotting Advance/Decline Line", 25},
        {"Advance Decline Osc.~", true, "Plotting Advance/Decline Osc.", 25},
        {"Summation Index", false, "Plotting Summation Index", 28},
        {"High/Low Indicator", true, "Plotting High/Low Indicator", 26},
        {"Relative Strength~S&P~", true, "Plotting Relative Strength S&P", 25},
        {"MACDI Oscillator", true, "Plotting MACDI Oscillator", 27},
        {"Average Directional Movement", true, "Plotting Average Dir. Movement", 25},
        {"Accumulation Distribution", false, "Plotting Accumulation Distribution", 23},
        {"On Balance Volume", false, "Plotting On Balance Volume", 27},
        {"Negative Volume Index", true, "Plotting Negative Volume Index", 25},
        {"Relative Strength", true, "Plotting Relative Strength", 27},
        {"Volume Oscillator", true, "Plotting Volume Oscillator", 27},
        {"Up/Down Volume", false, "Plotting Up/Down Volume Oscillator", 23},
        {"Bollinger Bands", true, "Plotting Bollinger Bands", 27},
        {"Advance Decline Indicator", true, "Plotting Advance Decline Indicator", 23},
        {"SK-SD", true, "Plotting SK-SD", 33},
        {"Stochastic", true, "Plotting Stochastic", 30},
        {"Trader's Index", true, "Plotting Trader's Index", 28},
        {"Relative Strength~NYSE~", true, "Plotting Relative Strength NYSE", 24},
        {"ZigZag", true, "Plotting ZigZag", 32},
    };
    TestMachine machine;
    // Charts write their legends into the title table, so it is reset before the bare titles are
    // compared.
    pchart_reset_titles(market_chart_program);
    EXPECT_STREQ(pchart_title_table[0], "Closing Price  (keep this string this length)");
    ASSERT_EQ(market_chart_program.panels.size(), 29u);
    for (int t = 1; t <= 29; ++t) {
        const auto& row = rows[t - 1];
        std::string title = row.title;
        if (row.padded) title.resize(43, ' ');
        EXPECT_EQ(pchart_title_table[t], title) << t;
        // The title table counts from 1, with entry 0 for the price panel, while panels counts
        // from 0. Type t is therefore entry t in one and t - 1 in the other.
        const ChartPanel& panel = market_chart_program.panels[t - 1];
        EXPECT_STREQ(panel.status, row.status) << t;
        EXPECT_EQ(panel.status_column, row.column) << t;
    }
    // One past the last type: legends run from 1 up to but not including 30.
    EXPECT_EQ(market_chart_program.legend_end_type, 30);
    // This switch goes with the Esc test above, where the key takes effect at a type that is not
    // selected.
    EXPECT_TRUE(market_chart_program.esc_on_every_type);
}

TEST(MarketChart, LegendsTakeTheConstantsOfMktPltAndStayInsideTheirTitles) {
    MarketChartFolder f;
    f.wavy_market();
    std::string plt(512, '\0');
    // A legend then tells which bytes it was made from: MACDI (10,11,12 Days) comes from bytes 10,
    // 11 and 12.
    for (int b = 10; b <= 41; ++b) plt[b] = char(b);  // each constant its own byte number
    // Low byte first: 0x2C + 0x01 * 256 = 44 + 256 = 300, shown in the Bollinger legend as 3.0.
    plt[42] = char(0x2C), plt[43] = char(0x01);       // 300 hundredths
    f.folder.write("MKT/MKT.PLT", plt);
    f.select({1, 11, 14, 21, 23, 28});
    pchart_print_market_chart();
    const std::string s = f.text();
    for (const char* line :
         {"     MACDI (10,11,12 Days)\r\n", "     Advance Decline Osc.  (27,28 Days)\r\n",
          "     Relative Strength S&P  (36,37,38 Days)\r\n", "     Volume Oscillator (21 C1,22 C2)\r\n",
          "     Bollinger Bands (3.0 sg,24 Dy)\r\n", "     Relative Strength NYSE  (39,40,41 Days)\r\n"})
        EXPECT_EQ(count_of(s, line), 1) << line;

    // The widest constants still leave every title within its 62 characters.
    std::fill(plt.begin() + 10, plt.begin() + 45, char(0xFF));
    // Sets the global constants directly, without a chart, and must come before the legends are
    // made. Bytes 42 to 44 are now 0xFF, so the Bollinger factor is 0xFFFFFF, or 16777215
    // hundredths, printed as 167772.1.
    mkt_params = mkt_decode_mkt_plt(reinterpret_cast<const uint8_t*>(plt.data()), 512);
    pchart_reset_titles(market_chart_program);
    for (int t = 1; t <= 29; ++t) {
        char legend[title_size];
        // Returns the legend in the buffer and also writes it into the type's entry of the title
        // table, which the checks below compare with each other.
        pchart_market_legend(t, legend, sizeof legend, "INDU");
        std::string shown = legend;
        // A star in a legend stands for a blank, which the title already shows, so it is replaced
        // before the search.
        std::replace(shown.begin(), shown.end(), '*', ' ');
        EXPECT_LE(std::strlen(pchart_title_table[t]), 62u) << t;
        // Up/Down Volume has no room for its legend.
        EXPECT_EQ(std::string(pchart_title_table[t]).find(shown) != std::string::npos, t != 22) << t << " " << shown;
    }
    EXPECT_STREQ(pchart_title_table[22], "Up/Down Volume");
    EXPECT_STREQ(pchart_title_table[28], "Relative Strength NYSE  (255,255,255 Days)");
    // 255 days would reach before the first bar: the bands and the legend take 181.
    EXPECT_STREQ(pchart_title_table[23], "Bollinger Bands (167772.1 sg,181 Dy)");
    // The constants are global, so the defaults are put back for the tests that follow.
    mkt_default_params();
}

TEST(MarketChart, TheIndexLetterNamesTheIndex) {
    const struct {
        const char* control;
        const char* symbol;
        const char* name;
    } cases[] = {{"DYYN", "INDU", "Dow Jones Industrials"},
                 {"NYYN", "NYA", "NYSE"},
                 {"SYYN", "SPX", "S&P 500"},
                 {"IYYN", "", ""},
                 {"", "", ""}};
    for (const auto& c : cases) {
        // Both buffers start with a text, so the empty results show that an unknown letter or an
        // empty control string clears them.
        char symbol[8] = "x", name[24] = "x";
        // The first letter of the control string decides. The name buffer must hold the longest
        // name, 21 characters and the closing zero.
        mkt_index_names(c.control, symbol, name);
        EXPECT_STREQ(symbol, c.symbol) << c.control;
        EXPECT_STREQ(name, c.name) << c.control;
    }
}

TEST(MarketChart, ADowJonesWithoutPricesPrintsEmptyPanels) {
    MarketChartFolder f;
    flat_market(f);
    // An index file with no prices in it; the NYSE, the S&P and the breadth data remain as they
    // were.
    f.index("INDU", {});
    f.select({1, 7, 10, 27});
    pchart_print_market_chart();
    const std::vector<std::string> bands = bands_of(f.printed());
    // The chart keeps its full layout without prices: one price panel and four indicator panels,
    // 66 bands in all.
    ASSERT_EQ(bands.size(), 18u + 4 * 12u);
    for (size_t b = 0; b < bands.size(); ++b) {
        // The axes are bands 17, 29, 41, 53 and 65. They are passed over because they may carry
        // marks even when there is nothing to plot.
        if (b == 17 || (b > 17 && (b - 17) % 12 == 0)) continue;  // the date axes
        for (int c = 4; c < 480; ++c) ASSERT_EQ(bands[b][c], 0) << "band " << b << " column " << c;
    }
    EXPECT_EQ(count_of(f.text(), "\f"), 1);
}
