#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "modules/access/chart/zuzeza_rows.h"
#include "modules/access/chart/zuzeza_series.h"

namespace {

class PercentagePanel : public ChartScreenTest {
  protected:
    void SetUp() override {
        start(ega_display);
        fill_window(1992, 12, 31, 50.0f);
    }
};

TEST_F(PercentagePanel, BarsStandOnTheFiftyLineFromTheFirstDayWithAPercentage) {
    ScreenSeries x{};
    for (int k = 30; k < screen_points; ++k) x[static_cast<size_t>(k)] = 50;
    x[40] = 75, x[45] = 75, x[50] = 40;
    chart_series.close[180 + 45] = 0;  // no Dow Jones bar: no bar drawn
    acc_plot_percentage_histogram(x);
    const ChartGeometry& g = chart_geometry;
    const int z = g.lower_zero;
    ASSERT_EQ(g.layout.panel_half, 45.0f);
    ASSERT_NE(stored(229), stored(230));
    ASSERT_NE(stored(201), stored(230));
    // Days 20 to 29 stand at 0, that is -50: the scale is 50. 75 gives 45 x 25 / 50 + 0.5 -> 23 up.
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(40), z - 23), stored(230));
    EXPECT_NE(gfx_get_pixel(cscr_day_x(40), z - 24), stored(230));
    // 40 gives 45 x -10 / 50 + 0.5 = -8.5 -> 8 down.
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(50), z + 8), stored(230));
    EXPECT_NE(gfx_get_pixel(cscr_day_x(50), z + 9), stored(230));
    EXPECT_NE(gfx_get_pixel(cscr_day_x(45), z - 10), stored(230));
    // Before the first percentage only the 50 % line; at 50 a bar of one pixel on it.
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(25), z), stored(229));
    EXPECT_NE(gfx_get_pixel(cscr_day_x(25), z + 20), stored(230));
    EXPECT_EQ(gfx_get_pixel(cscr_day_x(60), z), stored(230));
    EXPECT_EQ(gfx_get_pixel(480, z), stored(229));
}

TEST_F(PercentagePanel, AWindowWithoutAnyPercentageDrawsOnlyTheFiftyLine) {
    const ScreenSeries none{};
    acc_plot_percentage_histogram(none);
    const ChartGeometry& g = chart_geometry;
    int bars = 0;
    for (int y = g.lower_top; y <= g.lower_bottom; ++y)
        for (int x = 40; x <= 480; ++x) bars += gfx_get_pixel(x, y) == stored(230);
    EXPECT_EQ(bars, 0);
    EXPECT_EQ(gfx_get_pixel(43, g.lower_zero), stored(229));
}

}  // namespace
