// The load of a window with L, R and a date: the market date it moves to, the picture it draws, and what a load
// that cannot be made leaves alone.
#include "charts/series/tic_params.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "tests/support/price_fixture.h"
#include "window_fixture.h"

namespace {

class WindowLoadTest : public ChartScreenTest {
  protected:
    // The settings' paths, which the start of a display set back to their defaults.
    static void paths() {
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.group_path, "GROUP\\");
        ind_default_tic_params();
    }
    void write_ticker(DayNumber first, DayNumber last) {
        TickerFileSpec spec;
        spec.first_day = first, spec.last_day = last;
        folder.write("TICK/IBM.DTA", ticker_file(spec, made_up_history(first, last)));
    }
    TempFolder folder;
};

TEST_F(WindowLoadTest, WindowDatesStepOverWeekendsAndStopAtTheLoadedDate) {
    const DayNumber fri = cal_dmy_to_day(31, 12, 1992), loaded = fri;
    const DayNumber sat = cal_dmy_to_day(2, 1, 1993);
    EXPECT_EQ(cal_weekday(sat), 5);
    const struct {
        int mode;
        DayNumber market, newest;
        int weekly;
        DayNumber expected;
    } cases[] = {
        {window_mode::back, fri, fri, 0, cal_dmy_to_day(2, 9, 1992)},                  // 120 days back, a Wednesday
        {window_mode::back, fri, DayNumber(fri - 3), 0, cal_dmy_to_day(31, 8, 1992)},  // from the newest shown day
        {window_mode::back, fri, 0, 0, cal_dmy_to_day(2, 9, 1992)},                    // nothing shown yet
        {window_mode::back, fri, fri, 1, cal_dmy_to_day(13, 9, 1990)},                 // 120 weeks, a Thursday
        {window_mode::forward, cal_dmy_to_day(2, 9, 1992), 0, 0, fri},                 // clamped to the loaded date
        {window_mode::same, sat, 0, 0, fri},
        {window_mode::forward, fri, 0, 0, fri},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cscr_window_date(c.mode, c.market, c.newest, loaded, c.weekly), c.expected)
            << c.mode << " " << c.market;
}

TEST_F(WindowLoadTest, ALoadDrawsTheWholeScreenForTheNewestDay) {
    for (const DisplayCase& d : {ega_display, cga_display, hercules_display}) {
        start(d);
        paths();
        const DayNumber market = cal_dmy_to_day(31, 12, 1992);
        write_ticker(cal_dmy_to_day(2, 1, 1991), market);
        settings.market_date = market;
        crosshair = Crosshair{};
        chart_trend_lines = {};
        chart_view = ChartView{};
        // No grid and no envelope: their dots may fall on the bar that is looked at below.
        chart_options = ChartOptions{.grid = 0, .envelope = 0};
        chart_view.loaded_market_date = market;
        std::strcpy(chart_view.symbol, "IBM");
        cscr_draw_empty_screen(0, 1, 1);
        ASSERT_EQ(cscr_load_window(window_mode::same), 0) << d.name;
        save_png(std::string("load_") + d.name + ".png");
        EXPECT_EQ(chart_series.day[345], market);
        EXPECT_EQ(chart_view.cursor, 165);
        EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(0), 8), "12/31/92") << d.name;
        EXPECT_EQ(cscr_bracketed_row(), 8) << d.name;
        // The bars are drawn, and the cursor stands beside the newest day.
        EXPECT_EQ(gfx_get_pixel(cscr_day_x(165), chart_frame.day_high_y[165]), stored(224)) << d.name;
        EXPECT_EQ(gfx_get_pixel(cscr_day_x(165) + 2, chart_geometry.price_top), stored(222)) << d.name;
        // Forward from the loaded date only beeps and draws nothing.
        const auto before = pixels();
        EXPECT_EQ(cscr_load_window(window_mode::forward), 1);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(settings.market_date, market);
        // Back a step draws the earlier window; a symbol without a file keeps the old one and its date.
        EXPECT_EQ(cscr_load_window(window_mode::back), 0);
        EXPECT_EQ(chart_series.day[345], cal_dmy_to_day(2, 9, 1992));
        const auto earlier = pixels();
        std::strcpy(chart_view.symbol, "NONE");
        EXPECT_EQ(cscr_load_window(window_mode::back), 1);
        EXPECT_EQ(settings.market_date, cal_dmy_to_day(2, 9, 1992));
        EXPECT_EQ(chart_series.day[345], cal_dmy_to_day(2, 9, 1992));
        EXPECT_EQ(pixels(), earlier);
    }
}

}  // namespace
