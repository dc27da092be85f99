/*
 * Checks the panel plotters by the dots they print. A PlotMachine captures the printer bytes,
 * weekdays_with lays out the dates of chart_series, a plotter prints its panel, and read_oth_panel
 * turns the bytes back into cells whose dot rows are compared with hand-worked positions. A panel
 * is eleven bands of eight dots, so values are scaled over 88 dots with the highest value at the
 * top. Indicator series are indexed from first_output_day, while dates and the high and low arrays
 * are indexed by the day itself.
 */
#include "charts/plot/panel_plotters.h"

#include <gtest/gtest.h>

#include "plot_fixture.h"

namespace {

constexpr DayNumber monday = 4389;  // 1992-01-06

// Two columns a day: day 200 falls on column 5, just right of the axis, and day 437 on 479, the
// last of the 480. The column before a day's own is also the one after the previous day's, which
// is why line markers of two days can meet there.
int column_of(int day) {
    return 2 * day - 395;
}

IndicatorSeries filled(float v) {
    IndicatorSeries s;
    s.fill(v);
    return s;
}

// Every cell right of the y axis is empty.
bool blank_right_of_axis(const OthPanel& panel) {
    // Starts at column 4 because columns 0 to 3 belong to the y axis.
    for (size_t r = 0; r < panel.rows.size(); ++r)
        for (int c = 4; c < 480; ++c)
            if (panel.cell(c, r)) return false;
    return true;
}

}  // namespace

TEST(PanelPlotters, APanelIsElevenBandsWithTheYAxisThenTheDateAxis) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    pchart_plot_histogram(monday, filled(0.0f), 2);
    const std::string bytes = m.printed();
    // Eleven panel bands and one date axis, each of 4 bytes of graphics command, 480 columns and
    // CR LF: 12 * 486 = 5832 bytes.
    EXPECT_EQ(bytes.size(), size_t(12 * (4 + 480 + 2)));
    const OthPanel panel = read_oth_panel(bytes, 11);
    ASSERT_TRUE(panel.well_formed);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(panel.cell(0, r), 128);
        EXPECT_EQ(panel.cell(2, r), 128);
        // All eight dots are set in each band, which joins column 3 into an unbroken vertical
        // line.
        EXPECT_EQ(panel.cell(3, r), 255);
    }
}

TEST(PanelPlotters, OscillatorLevelsOfEightyAndTwentySitOnAndAboveTheirDottedLines) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    IndicatorSeries v = filled(50.0f);
    // The series begins at first_output_day, so the day number has to be reduced by it before
    // indexing.
    v[300 - first_output_day] = 80.0f;
    v[350 - first_output_day] = 20.0f;
    pchart_plot_oscillator(monday, v, 7);
    const OthPanel panel = read_oth_panel(m.printed(), 11);
    ASSERT_TRUE(panel.well_formed);
    // The marker of a value stands one column right of its own; that column also carries the dotted lines.
    EXPECT_EQ(panel.dots(column_of(300) + 1), (std::vector<int>{18, 71})) << "80 on the dotted 80 line";
    EXPECT_EQ(panel.dots(column_of(350) + 1), (std::vector<int>{18, 70, 71})) << "20 one row above the 20 line";
    // 50: (100 - 50) / 1.1363636 + 0.5 = 44.5, dot row 44.
    EXPECT_EQ(panel.dots(column_of(250) + 1), (std::vector<int>{18, 44, 71}));
}

TEST(PanelPlotters, HistogramBarsRunFromTheZeroLine) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    IndicatorSeries v = filled(0.0f);
    v[300 - first_output_day] = 10.0f;  // the largest value: dot row 0, drawn from row 1
    v[301 - first_output_day] = -5.0f;  // 44 - (int)(-5 / 10 * 44 + 0.5) = 65
    v[302 - first_output_day] = 5.0f;   // 44 - 22 = 22
    pchart_plot_histogram(monday, v, 2);
    const OthPanel panel = read_oth_panel(m.printed(), 11);
    // Both ends are included, as the bars are drawn with their first and last dot.
    auto run = [](int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) r.push_back(i);
        return r;
    };
    EXPECT_EQ(panel.dots(column_of(300)), run(1, 44));
    std::vector<int> down = run(45, 65);
    down.insert(down.begin(), 44);
    // The cast truncates towards zero, so equal values are not drawn equally long: -5 gives -21.5
    // and 21 rows below the zero line, while 5 gives 22.5 and 22 rows above it.
    EXPECT_EQ(panel.dots(column_of(301)), down);
    EXPECT_EQ(panel.dots(column_of(302)), run(22, 44));
    EXPECT_EQ(panel.dots(column_of(303)), std::vector<int>{44}) << "zero: the zero line alone";
}

// A series of zeros counts as having no values, so not even a flat line is drawn; the next test
// shows that a constant other than zero is.
TEST(PanelPlotters, SeriesWithoutValuesPrintEmptyPanels) {
    const struct {
        const char* what;
        void (*plot)(const IndicatorSeries&);
    } cases[] = {
        {"line", [](const IndicatorSeries& s) { pchart_plot_line(monday, s, style_plain, 3); }},
        {"line with a top line", [](const IndicatorSeries& s) { pchart_plot_line(monday, s, style_top_line, 3); }},
        {"two lines", [](const IndicatorSeries& s) { pchart_plot_two_lines(monday, s, s, 1, style_top_line); }},
    };
    for (const auto& c : cases) {
        // A new machine for each case keeps the captured bytes to a single panel.
        PlotMachine m;
        m.weekdays_with(200, monday);
        c.plot(filled(0.0f));
        const OthPanel panel = read_oth_panel(m.printed(), 11);
        ASSERT_TRUE(panel.well_formed) << c.what;
        EXPECT_TRUE(blank_right_of_axis(panel)) << c.what;
    }
}

// With highest and lowest equal there is no span to scale by; the line is expected at row 44, half
// of the 88 dots.
TEST(PanelPlotters, AFlatSeriesIsAFlatLineAcrossTheMiddle) {
    const struct {
        const char* what;
        void (*plot)(const IndicatorSeries&);
    } cases[] = {
        {"line", [](const IndicatorSeries& s) { pchart_plot_line(monday, s, style_plain, 3); }},
        {"two lines", [](const IndicatorSeries& s) { pchart_plot_two_lines(monday, s, s, 1, style_plain); }},
    };
    for (const auto& c : cases) {
        PlotMachine m;
        m.weekdays_with(200, monday);
        c.plot(filled(7.5f));
        const OthPanel panel = read_oth_panel(m.printed(), 11);
        // Takes the first and last shown days and one between them, so the line must reach both
        // edges.
        for (int d : {200, 300, 437}) EXPECT_EQ(panel.dots(column_of(d)), std::vector<int>{44}) << c.what << d;
    }
}

TEST(PanelPlotters, TheFirstShownDayStartsTheDrawing) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    chart_series.first_shown = 300;
    IndicatorSeries v = filled(0.0f);
    // Days 250 to 299 carry lower values on purpose: if they counted towards the range, day 300
    // would stand above row 88.
    for (int d = 250; d < chart_days; ++d) v[d - first_output_day] = float(d);
    pchart_plot_line(monday, v, style_plain, 3);
    const OthPanel panel = read_oth_panel(m.printed(), 11);
    EXPECT_TRUE(panel.dots(column_of(299)).empty());
    // The range is 300 to 437: day 300 is the lowest value, dot row 88.
    EXPECT_EQ(panel.dots(column_of(300)), std::vector<int>{88});
    EXPECT_EQ(panel.dots(column_of(437)), std::vector<int>{1}) << "the highest value: dot row 0 drawn as row 1";
}

TEST(PanelPlotters, BarsWithALineTakeTheirBarsFromTheOffsetSeries) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    std::array<float, chart_days> tops{}, bottoms{};
    IndicatorSeries line = filled(0.0f);
    for (int d = 200; d < chart_days; ++d) {
        tops[d] = 20.0f;
        bottoms[d] = 11.2f;
        line[d - first_output_day] = 15.6f;
    }
    // This one taller bar fixes the scale: (28.8 - 11.2) / 88 = 0.2. Day 300's bar then starts at
    // (28.8 - 20) / 0.2 = 44 instead of at the top edge.
    tops[400] = 28.8f;  // the range: 11.2 to 28.8, unit 0.2
    pchart_plot_bars_with_line(monday, tops, bottoms, line, 11, 0);
    const OthPanel panel = read_oth_panel(m.printed(), 11);
    // Bar 44 to 88 (truncated), line dot at (28.8 - 15.6) / 0.2 + 0.5 = 66.5, row 66, two columns wide.
    std::vector<int> expected;
    for (int r = 44; r <= 88; ++r) expected.push_back(r);
    EXPECT_EQ(panel.dots(column_of(300)), expected);
    // Row 66 would be lost among rows 44 to 88 of the bar, so the line is looked for in the column
    // before it.
    EXPECT_EQ(panel.dots(column_of(300) - 1), std::vector<int>{66});
}

TEST(PanelPlotters, PriceBandsAreBarsWithThreeDotsInTheColumnBefore) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    std::array<float, chart_days> high{}, low{};
    IndicatorSeries average = filled(0.0f), half = filled(0.0f);
    // The other days stay 0 in high and low and must be left out of the range, which would
    // otherwise run from 0 instead of 10.
    high[300] = 30.0f, low[300] = 21.0f, average[300 - first_output_day] = 25.0f, half[300 - first_output_day] = 4.0f;
    // At 4.4 dots a point, the average 11 gives 19 * 4.4 + 0.5 = 84.1, 11.5 gives 81.9 and 10.5
    // gives 86.3. Rows 84, 81 and 86 fall in the same band, rows 80 to 87.
    high[301] = 12.0f, low[301] = 10.0f, average[301 - first_output_day] = 11.0f, half[301 - first_output_day] = 0.5f;
    pchart_plot_price_bands(monday, average, half, 25, high, low);
    const OthPanel panel = read_oth_panel(m.printed(), 11);
    ASSERT_TRUE(panel.well_formed);
    // Range 10 to 30, 88 dots: 4.4 dots a point. The bar of day 300 runs from (int)0 = row 0, drawn from row 1, to
    // (int)(9 * 4.4) = 39.
    std::vector<int> bar;
    for (int r = 1; r <= 39; ++r) bar.push_back(r);
    EXPECT_EQ(panel.dots(column_of(300)), bar);
    // Average 25: (int)(5 * 4.4 + 0.5) = 22; 29: (int)(4.4 + 0.5) = 4; 21: (int)(9 * 4.4 + 0.5) = 40.
    EXPECT_EQ(panel.dots(column_of(300) - 1), (std::vector<int>{4, 22, 40}));
    // Rows 84, 81 and 86 share byte row 10: each dot replaces the cell, so the last one alone is left.
    EXPECT_EQ(panel.dots(column_of(301) - 1), std::vector<int>{86});
    EXPECT_TRUE(panel.dots(column_of(302)).empty()) << "a day without a high and low has no bar";
}

TEST(PanelPlotters, PercentStyleTwoLinesTakeInTwentyFiveAndDotTheSecondSeries) {
    PlotMachine m;
    m.weekdays_with(200, monday);
    pchart_plot_two_lines(monday, filled(40.0f), filled(10.0f), 16, style_percent);
    const OthPanel panel = read_oth_panel(m.printed(), 11);
    ASSERT_TRUE(panel.well_formed);
    // Range 10 to 40: 40 on row 0 (drawn as row 1), 25 on (int)(15 * 88 / 30 + 0.5) = 44, 10 on 88. A day's column
    // holds the first line and the second series' dot; the column before it also the level dot at 25 and the
    // previous day's marker.
    const int c = column_of(300);
    EXPECT_EQ(panel.dots(c), (std::vector<int>{1, 88}));
    EXPECT_EQ(panel.dots(c - 1), (std::vector<int>{1, 44, 88}));
    // Day 200 has no day before it whose marker could reach this column, so row 1 is absent here
    // though it appears at day 300.
    EXPECT_EQ(panel.dots(column_of(200) - 1), (std::vector<int>{44, 88})) << "no marker before the first day";
}
