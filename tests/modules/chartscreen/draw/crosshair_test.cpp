#include "modules/chartscreen/draw/crosshair.h"

#include "common/dates/date_text.h"
#include "platform/pc/clock.h"
#include "platform/pc/mouse.h"
#include "window_fixture.h"

namespace {

const DisplayCase displays[] = {hercules_display, cga_display, ega_display};

class CrosshairTest : public ChartWindowTest {
  protected:
    void SetUp() override {
        crosshair = Crosshair{};
        chart_trend_lines = {};
    }
    void TearDown() override { cscr_mouse_done(); }
    // A beep is a tone of four clock ticks, and the clock moves only by them here.
    static int beeps() { return static_cast<int>(pc_clock_ms() / (4 * 10000 / 182)); }
};

TEST_F(CrosshairTest, MouseMovesTheCrosshairAndEveryPixelComesBack) {
    for (const DisplayCase& d : displays) {
        window(d);
        const auto before = pixels();
        cscr_mouse_init();
        ASSERT_TRUE(crosshair.mouse);
        cscr_set_crosshair(true);
        const int x0 = crosshair.x, y0 = crosshair.y;
        pc_mouse_move(-30, 20);
        machine.type("q");
        int16_t key = 0;
        EXPECT_EQ(cscr_mouse_wait(key), 0);
        EXPECT_EQ(key, 'q');
        EXPECT_EQ(crosshair.x, x0 - 30) << d.name;
        EXPECT_EQ(crosshair.y, y0 + 20) << d.name;
        // The wait ends with the screen as it was; shown again, the cross-hair stands at the new place.
        EXPECT_EQ(pixels(), before) << d.name;
        cscr_show_crosshair();
        const ChartGeometry& g = chart_geometry;
        EXPECT_EQ(gfx_get_pixel(crosshair.x, g.price_top), stored(222)) << d.name;
        EXPECT_EQ(gfx_get_pixel(crosshair.x, g.price_bottom), stored(222)) << d.name;
        EXPECT_EQ(gfx_get_pixel(470, crosshair.y), stored(222)) << d.name;
        cscr_set_crosshair(false);
        EXPECT_EQ(pixels(), before) << d.name;
    }
}

TEST_F(CrosshairTest, ReadoutShowsTheDateAndPriceWhereNoBarIs) {
    window(ega_display);
    cscr_mouse_init();
    cscr_set_crosshair(true);
    crosshair.x = cscr_day_x(100), crosshair.y = 100;
    cscr_show_crosshair();
    const DayNumber day = chart_series.day[280];
    int dd = 0, mm = 0, yy = 0;
    cal_day_to_dmy(day, dd, mm, yy);
    char date[16], expected[40];
    date_format(date, yy, mm, dd, 3);
    std::snprintf(expected, sizeof expected, "%s, %-7.2f", date, cscr_price_at_y(100));
    save_png("crosshair_EGA.png");
    const std::string shown = text_at(crosshair.box_x + 2, crosshair.box_y + 2, 17);
    EXPECT_EQ(shown.substr(0, std::strlen(expected)), expected);
    // The box hides no price bar of its half of the panel.
    const int box_bottom = crosshair.box_y + 14 + 4;
    const int first = crosshair.box_x < 200 ? 20 : 93, last = crosshair.box_x < 200 ? 92 : 165;
    for (int k = first; k <= last; ++k)
        if (crosshair.box_y < 100) {
            EXPECT_GT(chart_frame.day_high_y[k], box_bottom - 1) << k;
        }
}

TEST_F(CrosshairTest, ShiftKeysLayTwoTrendLinesThenOnlyBeep) {
    window(ega_display);
    const auto before = pixels();
    cscr_mouse_init();
    cscr_set_crosshair(true);
    const int x0 = crosshair.x, y0 = crosshair.y;
    // A first press moves one day; the same key again at once counts as held and moves five days.
    machine.key("Shift-Home");
    machine.key("Shift-Left", 3);
    machine.key("Shift-Up");
    machine.key("Shift-End");
    machine.type("q");
    int16_t key = 0;
    cscr_mouse_wait(key);
    EXPECT_EQ(key, 'q');
    const int x1 = x0 - 3 - 15 - 15, y1 = y0 - 1;
    EXPECT_EQ(crosshair.x, x1);
    const TrendLine& line = chart_trend_lines.line[0];
    EXPECT_EQ(line.day1, chart_series.day[180 + (x0 - 42) / 3 + 20]);
    EXPECT_EQ(line.day2, chart_series.day[180 + (x1 - 42) / 3 + 20]);
    EXPECT_FLOAT_EQ(line.price1, cscr_price_at_y(y0));
    EXPECT_FLOAT_EQ(line.price2, cscr_price_at_y(y1));
    EXPECT_EQ(chart_trend_lines.line[1].day1, 0);
    EXPECT_NE(pixels(), before);  // the new line stays on the chart

    machine.key("Shift-Home");
    machine.key("Shift-Down", 2);
    machine.key("Shift-End");
    machine.key("Shift-Home");  // both places are taken
    machine.type("q");
    const int before_beeps = beeps();
    cscr_mouse_wait(key);
    EXPECT_NE(chart_trend_lines.line[1].day1, 0);
    EXPECT_EQ(beeps() - before_beeps, 1);
    cscr_show_crosshair();
    save_png("trend_lines_EGA.png");
    cscr_hide_crosshair();
    EXPECT_FALSE(crosshair.anchored);
}

TEST_F(CrosshairTest, MouseButtonsAnchorAndEndALine) {
    window(cga_display);
    cscr_mouse_init();
    cscr_set_crosshair(true);
    pc_mouse_click(0);
    machine.type("q");
    int16_t key = 0;
    cscr_mouse_wait(key);
    EXPECT_TRUE(crosshair.anchored);
    pc_mouse_move(40, 0);
    pc_mouse_click(1);
    machine.type("q");
    cscr_mouse_wait(key);
    EXPECT_FALSE(crosshair.anchored);
    EXPECT_NE(chart_trend_lines.line[0].day1, 0);
    EXPECT_GT(chart_trend_lines.line[0].day2, chart_trend_lines.line[0].day1);
}

TEST_F(CrosshairTest, WithoutTheCrosshairEveryKeyReturnsAtOnce) {
    window(ega_display);
    cscr_mouse_init();
    machine.key("Shift-Left");
    int16_t key = 0;
    EXPECT_EQ(cscr_mouse_wait(key), 1);
    EXPECT_EQ(key, 75);
}

TEST_F(CrosshairTest, TrendLinesAreBoundByTheWindowAndThePriceRange) {
    window(ega_display);
    const auto before = pixels();
    // A steep line leaves the price range: it is cut where it meets the panel's top and bottom.
    const DayNumber d1 = chart_series.day[250], d2 = chart_series.day[251];
    cscr_draw_trend_line(d1, chart_series.range_low, d2, chart_series.range_low + 50, trend_line_colour);
    int lit_above = 0, lit_inside = 0;
    const auto after = pixels();
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (after[y * 640 + x] != before[y * 640 + x]) (y < 18 || y > 198 ? lit_above : lit_inside)++;
    EXPECT_EQ(lit_above, 0);
    EXPECT_GT(lit_inside, 0);
    // A flat line through a price is drawn across the whole window at that price's row.
    window(ega_display);
    const float p = chart_series.range_low + 2;
    cscr_draw_trend_line(chart_series.day[210], p, chart_series.day[300], p, trend_line_colour);
    const int y = cscr_price_y(p);
    EXPECT_EQ(gfx_get_pixel(60, y), stored(222));
    EXPECT_EQ(gfx_get_pixel(470, y), stored(222));
}

}  // namespace
