/*
 * Draws the parts of the chart's frame on an emulated display and reads single pixels back to
 * check where they landed. The tests call start() first, since it resets the chart state and sets
 * the layout. Where prices are needed, fill_window() follows, because it divides the price range
 * by the layout's grid step. Tests that run on several displays compare colours through stored(),
 * as a two-colour card returns only 0 or 1.
 */
#include <span>

#include "chart_fixture.h"

namespace {

const DisplayCase displays[] = {hercules_display, cga_display, ega_display};

// The rows follow from the grid step, 18 on EGA and Hercules and 10 on CGA: the price panel is ten
// steps high (18 to 198, 10 to 110) and the lower panel five (216 to 306, 120 to 170).
TEST_F(ChartScreenTest, PanelsAndDayAxisLieWhereTheDisplayKindPutsThem) {
    const struct {
        DisplayCase display;
        int price_top, price_bottom, lower_top, lower_bottom, axis;
    } cases[] = {{ega_display, 18, 198, 216, 306, 316},
                 {cga_display, 10, 110, 120, 170, 178},
                 {hercules_display, 18, 198, 216, 306, 316}};
    for (const auto& c : cases) {
        start(c.display);
        const ChartGeometry& g = chart_geometry;
        EXPECT_EQ(g.price_top, c.price_top) << c.display.name;
        EXPECT_EQ(g.price_bottom, c.price_bottom) << c.display.name;
        EXPECT_EQ(g.lower_top, c.lower_top) << c.display.name;
        EXPECT_EQ(g.lower_bottom, c.lower_bottom) << c.display.name;
        EXPECT_EQ(g.axis_y, c.axis) << c.display.name;
        cscr_draw_price_axis();
        cscr_draw_lower_axis();
        const int axis = stored(200);
        for (int y = c.price_top; y <= c.price_bottom; ++y) ASSERT_EQ(gfx_get_pixel(39, y), axis) << y;
        for (int y = c.lower_top; y <= c.lower_bottom; ++y) ASSERT_EQ(gfx_get_pixel(39, y), axis) << y;
        // The pixels just beyond the ends must differ, so an axis that runs one row too far fails
        // as well.
        EXPECT_NE(gfx_get_pixel(39, c.price_top - 1), axis) << c.display.name;
        EXPECT_NE(gfx_get_pixel(39, c.lower_bottom + 1), axis) << c.display.name;
        // Long ticks at the top, the middle and the bottom; short ones at the other grid rows.
        const int middle = (c.price_top + c.price_bottom) / 2, step = c.price_top;
        for (int y : {c.price_top, middle, c.price_bottom, c.lower_top, c.lower_bottom})
            EXPECT_EQ(gfx_get_pixel(35, y), axis) << c.display.name << " long tick at " << y;
        // In both layouts price_top equals the grid step, so this is the second grid row: 36 on
        // EGA, 20 on CGA. A short tick covers column 37 but stops before column 35.
        EXPECT_NE(gfx_get_pixel(35, c.price_top + step), axis) << c.display.name;
        EXPECT_EQ(gfx_get_pixel(37, c.price_top + step), axis) << c.display.name;
    }
}

// Day k is bar 180 + k of the series, so days 20 to 165 are bars 200 to 345. The 146 days at three
// columns each fill columns 42 to 479, with the bar in the middle column of its three.
TEST_F(ChartScreenTest, EachDayIsABarInItsOwnThreeColumns) {
    for (const auto& d : displays) {
        start(d);
        fill_window(1992, 12, 31, 20);
        std::array<float, window_days> esa{};
        cscr_draw_price_bars(window_days, esa);
        for (int k = 20; k <= 165; ++k) {
            const int x = 43 + 3 * (k - 20);
            ASSERT_EQ(chart_frame.day_x[k], x) << d.name;
            const int i = 180 + k;
            const int high = cscr_price_y(chart_series.high[i]), low = cscr_price_y(chart_series.low[i]);
            EXPECT_EQ(chart_frame.day_high_y[k], high);
            EXPECT_EQ(gfx_get_pixel(x, (high + low) / 2), stored(224)) << d.name << " day " << k;
            EXPECT_NE(gfx_get_pixel(x + 1, (high + low) / 2), stored(224)) << d.name << " day " << k;
        }
        EXPECT_EQ(chart_frame.day_x[20] - 1, 42);
        EXPECT_EQ(chart_frame.day_x[165] + 1, 479);
    }
}

// The whole range fills 180 rows yet equals 18 times price_per_dot, so one price_per_dot covers
// ten rows.
TEST_F(ChartScreenTest, PriceScaleSpansTenGridSteps) {
    start(ega_display);
    fill_window(2026, 12, 29, 100);
    const ChartSeries& s = chart_series;
    EXPECT_EQ(cscr_price_y(s.range_low), 198);
    EXPECT_EQ(cscr_price_y(s.range_low + s.price_per_dot * 18), 18);
}

TEST_F(ChartScreenTest, TogglingTheGridTwiceLeavesEveryPixel) {
    start(ega_display);
    fill_window(1992, 12, 31, 20);
    chart_frame.grid_option = 1;
    cscr_draw_price_axis();
    cscr_draw_lower_axis();
    std::array<float, window_days> esa{};
    cscr_draw_price_bars(window_days, esa);
    const auto before = pixels();
    // A bar crosses grid rows: its pixels there keep their colour.
    chart_frame.grid_option = 0;
    // The option has to be set before the call; the test changes it by hand each time.
    cscr_toggle_grid();
    EXPECT_NE(pixels(), before);
    // Row 36 is the first grid row below the top. Column 40 lies between the axis at 39 and the
    // first day's columns from 42, so no bar can hide the grid there.
    EXPECT_EQ(gfx_get_pixel(40, 36), cscr_colour(201));
    chart_frame.grid_option = 1;
    cscr_toggle_grid();
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(gfx_get_pixel(40, 36), cscr_colour(228));
}

TEST_F(ChartScreenTest, SignedNumbersEndAtTheirXAndScaleNumbersRound) {
    start(ega_display);
    // 10.4 to 20.6: 21 at the top, 15 in the middle, 10 at the bottom, each ending at x = 32.
    cscr_draw_price_scale(10.4f, 20.6f);
    // Scans the five rows of a number. The axis in column 39 must not be drawn in this test, or it
    // would be taken for the number's end.
    auto rightmost = [](int y) {
        int r = -1;
        for (int x = 0; x < 40; ++x)
            for (int dy = 0; dy < 5; ++dy)
                if (gfx_get_pixel(x, y + dy) == cscr_colour(200)) r = std::max(r, x);
        return r;
    };
    auto leftmost = [](int y) {
        for (int x = 0; x < 40; ++x)
            for (int dy = 0; dy < 5; ++dy)
                if (gfx_get_pixel(x, y + dy) == cscr_colour(200)) return x;
        return -1;
    };
    for (int y : {17, 107, 197}) EXPECT_EQ(rightmost(y), 32) << y;
    // "21" is a 2 (6 columns on) and a narrow 1; "15" and "10" start with the narrow 1.
    EXPECT_EQ(leftmost(17), 32 - 7);
    // A wide digit lights four columns and steps six, a 1 lights two and steps three. So "15"
    // takes 3 + 4 = 7 columns, 26 to 32, and "21" takes 6 + 2 = 8, 25 to 32.
    EXPECT_EQ(leftmost(107), 32 - 6);
    EXPECT_EQ(leftmost(197), 32 - 6);
    // A negative number carries a minus one pixel left of its first digit.
    gfx_clear_screen(cscr_colour(201));
    // The result is the left column of the first digit: the 7 covers 97 to 100, column 96 stays
    // clear and the minus covers 92 to 95.
    EXPECT_EQ(cscr_draw_signed_number(100, 50, cscr_colour(200), -7), 97);
    EXPECT_EQ(gfx_get_pixel(95, 52), cscr_colour(200));
    EXPECT_EQ(gfx_get_pixel(96, 52), cscr_colour(201));
    EXPECT_EQ(gfx_get_pixel(92, 52), cscr_colour(200));
}

TEST_F(ChartScreenTest, DateLabelsShowTwoDigitYearsWithTheirZero) {
    start(ega_display);
    // 1-1-91 and 1-1-05: a 1, a dash, a 1, a dash and two year digits; 2005 keeps the zero.
    const struct {
        int year;
        int width;
    } cases[] = {{1991, 3 + 5 + 3 + 5 + 8}, {2005, 3 + 5 + 3 + 5 + 10}, {2011, 3 + 5 + 3 + 5 + 5}};
    for (const auto& c : cases) {
        // Without clearing, the 2005 label, which ends at column 35, would still show behind the
        // 2011 one, which ends at 30.
        gfx_clear_screen(cscr_colour(201));
        const DayNumber day = cal_dmy_to_day(1, 1, c.year);
        cscr_draw_date_label(10, 50, day, cscr_colour(200));
        int right = 0;
        for (int x = 0; x < 80; ++x)
            for (int y = 50; y < 55; ++y)
                if (gfx_get_pixel(x, y) == cscr_colour(200)) right = std::max(right, x);
        // For 2005 the label ends at 10 + 26 - 1 = 35; with the zero dropped it would end six
        // columns earlier.
        EXPECT_EQ(right, 10 + c.width - 1) << c.year;
        // The dashes lie two rows down.
        EXPECT_EQ(gfx_get_pixel(13, 52), cscr_colour(200)) << c.year;
        EXPECT_EQ(gfx_get_pixel(13, 51), cscr_colour(201)) << c.year;
    }
}

}  // namespace

namespace {

// The window holds weekdays only and its first shown day, bar 200, is June 11th, so the Mondays
// tested are June 15th, 22nd and 29th.
TEST_F(ChartScreenTest, WeekTicksFallOnMondaysAndMonthsAreMarkedWhereTheyChange) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        start(d);
        fill_window(1992, 12, 31, 20);
        const std::span<const DayNumber> days(chart_series.day.data(), 346);
        cscr_draw_day_axis(0, days[200], days[345], days);
        const int y = chart_geometry.axis_y;
        // The ticks keep a five-day week: up to the holiday of July 3rd they stand on the Mondays.
        for (int i = 201; i < 346 && days[i] < cal_dmy_to_day(3, 7, 1992); ++i) {
            // The same column as 43 + 3 * (k - 20) with k = i - 180; bar 200 gives 43.
            const int x = 3 * i - 557;
            const bool monday = cal_weekday(days[i]) == 0;
            int d0 = 0, m0 = 0, y0 = 0, d1 = 0, m1 = 0, y1 = 0;
            cal_day_to_dmy(days[i - 1], d0, m0, y0);
            cal_day_to_dmy(days[i], d1, m1, y1);
            if (m0 != m1) continue;  // the month's own tick
            // Tests both ways: a Monday must have its tick and the other weekdays must have none.
            EXPECT_EQ(gfx_get_pixel(x, y + 2) == stored(200), monday) << d.name << " " << i;
        }
        // July 1st starts a month: a tick down to y + 4 in its column.
        int first_of_july = 0;
        for (int i = 201; i < 346; ++i) {
            int dd = 0, mm = 0, yy = 0;
            cal_day_to_dmy(days[i], dd, mm, yy);
            if (mm == 7) {
                first_of_july = i;
                break;
            }
        }
        // Zero means no July bar was found. Here it is bar 214, whose column is 3 * 214 - 557 =
        // 85.
        ASSERT_GT(first_of_july, 0);
        EXPECT_EQ(gfx_get_pixel(3 * first_of_july - 557, y + 4), stored(200)) << d.name;
    }
}

TEST_F(ChartScreenTest, DaysWithoutACloseDrawNoBarButKeepTheirColumn) {
    start(ega_display);
    fill_window(1992, 12, 31, 20);
    // Only the close is cleared; high and low keep their prices, so the missing close alone must
    // suppress the bar.
    chart_series.close[180 + 50] = 0;
    std::array<float, window_days> esa{};
    cscr_draw_price_bars(window_days, esa);
    EXPECT_EQ(chart_frame.day_x[50], cscr_day_x(50));
    int lit = 0;
    for (int y = 18; y <= 198; ++y) lit += gfx_get_pixel(cscr_day_x(50), y) == stored(224);
    EXPECT_EQ(lit, 0);
}

}  // namespace
