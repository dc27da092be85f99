/*
 * Plots made-up series into the chart's lower panel and reads single pixels back, comparing each
 * with stored() of the expected colour. The PanelTest cases start from an EGA window whose lower
 * panel has been emptied, so what they find there comes from their own plot call. The other screen
 * tests start their displays themselves. Two of them take a picture, move something there and
 * back, and want the same pixels again. The row-stepping test works on numbers alone and opens no
 * screen.
 */
#include "modules/chartscreen/draw/lower_panels.h"

#include "modules/chartscreen/draw/panel_table.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "window_fixture.h"

namespace {

// Shared by the tests and not reset in SetUp, so a test that plots them fills every day first.
std::array<float, window_days> series{}, other{};

class PanelTest : public ChartWindowTest {
  protected:
    // The window comes first because it draws its own two-line panel, which would otherwise add
    // pixels of colours 230 and 231 to the counts.
    void SetUp() override {
        window(ega_display);
        cscr_clear_lower_panel();
    }
    // Pixels of a colour in the lower panel.
    static int count(int byte) {
        const ChartGeometry& g = chart_geometry;
        int n = 0;
        for (int y = g.lower_top; y <= g.lower_bottom; ++y)
            for (int x = 40; x <= 480; ++x) n += gfx_get_pixel(x, y) == stored(byte);
        return n;
    }
};

TEST_F(PanelTest, AnAllZeroHistogramDrawsOnlyItsZeroLine) {
    series.fill(0);
    cscr_plot_histogram(series);
    EXPECT_EQ(count(230), 0);
    const int z = chart_geometry.lower_zero;
    // The zero line is looked for just left of a day's column, where a bar of that day could not
    // hide it.
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(50) - 2, z), stored(229));
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(50) - 1, z), stored(229));
}

TEST_F(PanelTest, AnAllNegativeHistogramScalesOnItsSmallestValue) {
    // The values run from -1 at k % 10 == 0 to -10 at k % 10 == 9, so day 20 holds -1 and day 29
    // holds -10.
    for (int k = 0; k < window_days; ++k) series[k] = -1.0f - static_cast<float>(k % 10);
    cscr_plot_histogram(series);
    const ChartGeometry& g = chart_geometry;
    // -10 takes the whole half: 45 x -10 / 10 + 0.5 truncates to -44; -1 gives -4.5 + 0.5, that is -4.
    const int deepest = 29, shallow = 20;
    EXPECT_EQ(series[deepest], -10.0f);
    // Screen rows grow downward, so a negative bar ends at lower_zero plus its length. Each pair
    // of checks pins the last coloured row and the first row beyond it.
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(deepest), g.lower_zero + 44), stored(230));
    EXPECT_NE(gfx_get_pixel(cscr_day_x(deepest), g.lower_zero + 45), stored(230));
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(shallow), g.lower_zero + 4), stored(230));
    EXPECT_NE(gfx_get_pixel(cscr_day_x(shallow), g.lower_zero + 5), stored(230));
    // A negative bar must not reach above the zero line.
    EXPECT_NE(gfx_get_pixel(cscr_day_x(deepest), g.lower_zero - 1), stored(230));
}

TEST_F(PanelTest, TheLeadStripChangesColourWhereTheLinesCross) {
    // Line 1 above line 2 up to day 80, below it after.
    for (int k = 0; k < window_days; ++k) {
        // The lines cross between day 80 (10 against 5) and day 81 (0 against 5), so the strip
        // changes from 230 to 231 within day 81's columns.
        series[k] = k <= 80 ? 10.0f : 0.0f;
        other[k] = 5.0f;
    }
    cscr_plot_lines(165, 0, 230, 231, 2, series, other);
    const int strip = chart_geometry.strip_y;
    EXPECT_TRUE(chart_cursor.strip_in_use);
    // Days 79 and 82 lie close to the crossing but clear of the day that joins the two colours.
    for (int k : {30, 79}) EXPECT_EQ(gfx_get_pixel(cscr_day_x(k), strip + 1), stored(230)) << k;
    for (int k : {82, 150}) EXPECT_EQ(gfx_get_pixel(cscr_day_x(k), strip + 1), stored(231)) << k;
    // Day 81 joins downward: its left column still has line 1 on top, its right column has it below.
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(81) - 1, strip), stored(230));
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(81) + 1, strip), stored(231));
}

TEST_F(PanelTest, AnOscillatorInsideItsLevelsDrawsEveryPointInTheFirstColour) {
    // The sine keeps the values between 31 and 69, just inside the levels 30 and 70.
    for (int k = 0; k < window_days; ++k) series[k] = 50 + 19 * std::sin(k * 0.2f);
    cscr_plot_oscillator(1, series);
    EXPECT_GT(count(230), 0);
    EXPECT_EQ(count(231), 0);
    // Outside the 70 and 30 levels the ends of each day's step take the second colour.
    cscr_clear_lower_panel();
    for (int k = 0; k < window_days; ++k) series[k] = 95;
    cscr_plot_oscillator(1, series);
    EXPECT_GT(count(231), 0);
    // With 27 rows for 1.5 steps, a grid step is 18 rows. The row tested is halfway between two
    // grid lines, so its colour belongs to the level line.
    const int d = 27;  // 1.5 grid steps
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(60) - 1, chart_geometry.lower_top + d), stored(229));
}

TEST_F(PanelTest, CandleZoomNearTheNewestDayShowsTheLastTwentyOneDays) {
    // The zoom remembers the days it shows and moves only its marker while they stay the same.
    // Forgetting them makes the next call draw the whole panel.
    cscr_forget_candle_zoom();
    cscr_plot_candle_zoom(163, 0, chart_series.open, chart_series.high, chart_series.low, chart_series.close);
    EXPECT_TRUE(chart_cursor.zoom_shown);
    const int axis = chart_geometry.axis_y;
    // The first candle (day 145) at x = 95; the marker under day 163's candle.
    const int k = 145, i = 180 + k;
    // Index 180 of chart_series is day 0 of the window, so day 145 is index 325. An equal close
    // and open takes 200, a rise 230 and a fall 229.
    const int colour = chart_series.close[i] == chart_series.open[i]  ? 200
                       : chart_series.close[i] > chart_series.open[i] ? 230
                                                                      : 229;
    // The candle's height depends on the price scale, so its whole column is searched instead of
    // one fixed row.
    bool found = false;
    for (int y = chart_geometry.lower_top; y <= chart_geometry.lower_bottom; ++y)
        found |= gfx_get_pixel(95, y) == stored(colour);
    EXPECT_TRUE(found);
    // Candles stand 8 columns apart. Day 163 is 18 candles after day 145, at 95 + 144 = 239, and
    // its marker is tested 3 columns further right.
    EXPECT_EQ(gfx_get_pixel(95 + 8 * 18 + 3, 307), stored(222));
    // The dates of days 145 and 165 stand under the candles.
    std::vector<int> first_label, drawn;
    // A reference copy of the date is drawn on a blanked patch at the bottom of the screen, then
    // compared pixel by pixel with the label under the first candle.
    gfx_rectangle(0, 340, 100, 349, cscr_colour(201), 1, -1);
    cscr_draw_date_label(10, 342, chart_series.day[i], cscr_colour(200));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 30; ++x) {
            first_label.push_back(gfx_get_pixel(10 + x, 342 + y));
            drawn.push_back(gfx_get_pixel(60 + x, axis + 7 + y));
        }
    EXPECT_EQ(drawn, first_label);
    // Moving the cursor inside the same zoom window moves only the marker.
    const auto before = pixels();
    // The reference date is already part of the saved picture, so it does not count as a
    // difference.
    cscr_plot_candle_zoom(160, 0, chart_series.open, chart_series.high, chart_series.low, chart_series.close);
    cscr_plot_candle_zoom(163, 0, chart_series.open, chart_series.high, chart_series.low, chart_series.close);
    EXPECT_EQ(pixels(), before);
}

TEST_F(ChartWindowTest, ChangingPanelsAndBackLeavesEveryPixel) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        window(d);
        const auto before = pixels();
        cscr_change_panel(zoom, 165);
        // This guards the comparison below, which would also hold if changing the panel did
        // nothing.
        EXPECT_NE(pixels(), before) << d.name;
        cscr_change_panel(two_lines, 165);
        EXPECT_EQ(pixels(), before) << d.name;
    }
}

TEST(PanelRows, AnIndexSkipsTheRowsItHasNoVolumeFor) {
    static const Panel rows[15] = {};
    // The plain target row is looked up in pairs: going down, 3 becomes 9 and 10 becomes 11; going
    // up, 8 becomes 2 and 10 becomes 9; standing still, 7 becomes 9. So row 2 plus 1 gives 3, and
    // an index lands on 9.
    const PanelPage page1{rows, {{3, 10}, {9, 11}, {8, 10}, {2, 9}, 7, 9}};
    const PanelPage page2{rows, {{3, 8}, {7, 11}, {6, 10}, {2, 7}, 9, 7}};
    const struct {
        const PanelPage* page;
        int row, delta;
        bool index;
        int expected;
    } cases[] = {
        {&page1, 2, 1, true, 9},   {&page1, 9, 1, true, 11}, {&page1, 9, -1, true, 2}, {&page1, 11, -1, true, 9},
        {&page1, 7, 0, true, 9},   {&page2, 2, 1, true, 7},  {&page2, 7, 1, true, 11}, {&page2, 7, -1, true, 2},
        {&page2, 11, -1, true, 7}, {&page2, 9, 0, true, 7},  {&page1, 2, 1, false, 3}, {&page1, 1, -1, false, 15},
        {&page2, 15, 1, true, 1},  {&page1, 7, 0, false, 7},
    };
    // Rows also wrap round: 1 - 1 = 0 gives row 15, and 15 + 1 = 16 gives row 1.
    for (const auto& c : cases)
        EXPECT_EQ(cscr_next_row(*c.page, c.row, c.delta, c.index), c.expected)
            << (c.page == &page1 ? "page 1 " : "page 2 ") << c.row << " " << c.delta << " " << c.index;
}

TEST_F(ChartScreenTest, SignalMarkersFillOrWedgeTheirCell) {
    start(ega_display);
    // Selectable row 1 is text row 8: the cell starts one pixel under the row's top, 14 columns from x = 485.
    const int y0 = cscr_text_top(8) + 1, bottom = y0 + 11;
    cscr_draw_signal_marker(1, marker_colour::up, 0);
    EXPECT_EQ(gfx_get_pixel(485, y0), stored(232));
    // The last filled column is 485 + 13 = 498; column 499 must keep the background.
    EXPECT_EQ(gfx_get_pixel(498, bottom), stored(232));
    EXPECT_EQ(gfx_get_pixel(499, bottom), stored(201));
    // An upward wedge rises from the bottom, highest at its eighth column.
    cscr_draw_signal_marker(1, marker_colour::wedge, marker_colour::up);
    EXPECT_EQ(gfx_get_pixel(485, bottom), stored(232));
    EXPECT_EQ(gfx_get_pixel(485, bottom - 1), stored(234));
    // bottom - 12 + 1 equals y0, so the wedge takes the full 12 rows here but a single row at
    // column 485.
    EXPECT_EQ(gfx_get_pixel(493, bottom - 12 + 1), stored(232));
    EXPECT_EQ(gfx_get_pixel(485, y0), stored(234));
    // A downward wedge hangs from the top.
    cscr_draw_signal_marker(2, marker_colour::wedge, marker_colour::down);
    const int y2 = cscr_text_top(9) + 1;
    EXPECT_EQ(gfx_get_pixel(493, y2), stored(233));
    EXPECT_EQ(gfx_get_pixel(486, y2 + 11), stored(234));
}

TEST_F(ChartScreenTest, MovingTheRowBracketAndBackLeavesEveryPixel) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        start(d);
        // The bracket is placed before the picture is taken, so both pictures hold it at row 1,
        // which is text row 1 + 7 = 8.
        cscr_move_row_bracket(1, 7);
        const auto before = pixels();
        cscr_move_row_bracket(5, 7);
        EXPECT_NE(pixels(), before) << d.name;
        cscr_move_row_bracket(1, 7);
        EXPECT_EQ(pixels(), before) << d.name;
    }
}

}  // namespace
