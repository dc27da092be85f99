// The dotted grid put back after the report browser has covered the chart.
#include "chart_fixture.h"
#include "modules/chartscreen/program/chart_loop.h"

TEST_F(ChartScreenTest, AfterAReportTheGridComesBackOnlyWhenItIsOn) {
    start(ega_display);
    fill_window(1992, 12, 31, 20);
    chart_frame.grid_option = 0;
    cscr_draw_price_axis();
    cscr_draw_lower_axis();
    const auto without = pixels();
    cscr_restore_grid();
    EXPECT_EQ(pixels(), without) << "the grid is off";
    chart_frame.grid_option = 1;
    cscr_toggle_grid();
    const auto with = pixels();
    ASSERT_NE(with, without);
    // What the report left: the chart without its grid. The colour display brings the grid back by the toggle.
    chart_frame.grid_option = 0;
    cscr_toggle_grid();
    ASSERT_EQ(pixels(), without);
    chart_frame.grid_option = 1;
    cscr_restore_grid();
    EXPECT_EQ(pixels(), with);
}
