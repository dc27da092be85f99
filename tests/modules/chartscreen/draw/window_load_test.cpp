/*
 * Checks how a chart window is chosen, loaded from a price file and drawn. The date test calls the
 * date arithmetic alone, while the load test goes through files in a temporary folder and then
 * looks at the series, the settings and the screen. Every test that reads a file first starts a
 * display, then sets the paths, then writes the file. Loads follow one another on the same state,
 * so each step of the load test depends on the date the step before it left behind.
 */
#include "modules/chartscreen/draw/window_load.h"

#include "charts/series/tic_params.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "tests/support/price_fixture.h"
#include "window_fixture.h"

namespace {

class WindowLoadTest : public ChartScreenTest {
  protected:
    // The settings' paths, which the start of a display set back to their defaults.
    static void paths() {
        // Must run after start(), or the loads would look in the default folders instead of the
        // one write_ticker() fills.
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
    // 31 December 1992 is a Thursday. The check on cal_weekday shows that weekdays count from
    // Monday as 0, which makes Saturday 5.
    const DayNumber fri = cal_dmy_to_day(31, 12, 1992), loaded = fri;
    const DayNumber sat = cal_dmy_to_day(2, 1, 1993);
    EXPECT_EQ(cal_weekday(sat), 5);
    const struct {
        int mode;
        DayNumber market, newest;
        int weekly;
        DayNumber expected;
    } cases[] = {
        {window_move::back, fri, fri, 0, cal_dmy_to_day(2, 9, 1992)},                  // 120 days back, a Wednesday
        {window_move::back, fri, DayNumber(fri - 3), 0, cal_dmy_to_day(31, 8, 1992)},  // from the newest shown day
        {window_move::forward, cal_dmy_to_day(2, 9, 1992), 0, 0, fri},                 // clamped to the loaded date
        {window_move::same_date, sat, 0, 0, fri},
        {window_move::forward, fri, 0, 0, fri},
    };
    // In the second case 28 December less 120 days is Sunday 30 August, which moves on to Monday
    // 31 August.
    for (const auto& c : cases)
        EXPECT_EQ(cscr_window_date(c.mode, c.market, c.newest, loaded, c.weekly), c.expected)
            << c.mode << " " << c.market;
}

TEST_F(WindowLoadTest, ALoadDrawsTheWholeScreenForTheNewestDay) {
    for (const DisplayCase& d : {ega_display, cga_display, hercules_display}) {
        start(d);
        paths();
        const DayNumber market = cal_dmy_to_day(31, 12, 1992);
        // The file starts early enough for the step back as well: up to 2 September 1992 it spans
        // some 430 weekdays, and a window holds 346 days.
        write_ticker(cal_dmy_to_day(2, 1, 1991), market);
        settings.market_date = market;
        // The crosshair and the trend lines are global, so what the previous display left is
        // cleared first.
        crosshair = Crosshair{};
        chart_trend_lines = {};
        cscr_draw_empty_screen(0, 1, 1);
        RecomputeFlags flags;
        WindowSymbol s{.symbol = "IBM"};
        // A failed load ends the test here, since the checks below read what it loaded.
        ASSERT_EQ(cscr_load_window(window_move::same_date, s, market, 1, 0, 0, flags), 0) << d.name;
        save_png(std::string("load_") + d.name + ".png");
        EXPECT_EQ(chart_series.day[345], market);
        EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(0), 8), "12/31/92") << d.name;
        EXPECT_EQ(cscr_bracketed_row(), 8) << d.name;
        // The bars are drawn, and the cursor stands beside the newest day.
        EXPECT_EQ(gfx_get_pixel(cscr_day_x(165), chart_frame.day_high_y[165]), stored(224)) << d.name;
        EXPECT_EQ(gfx_get_pixel(cscr_day_x(165) + 2, chart_geometry.price_top), stored(222)) << d.name;
        // Forward from the loaded date only beeps and draws nothing.
        const auto before = pixels();
        // A return of 1 means that no new window was drawn, here and for the symbol without a
        // file.
        EXPECT_EQ(cscr_load_window(window_move::forward, s, market, 1, 0, 0, flags), 1);
        EXPECT_EQ(pixels(), before);
        // Back a step draws the earlier window; a symbol without a file keeps the old one and its date.
        EXPECT_EQ(cscr_load_window(window_move::back, s, market, 1, 0, 0, flags), 0);
        // The refused step forward left the date alone, so going back 120 days starts from 31
        // December and ends on 2 September.
        EXPECT_EQ(chart_series.day[345], cal_dmy_to_day(2, 9, 1992));
        const auto earlier = pixels();
        WindowSymbol missing{.symbol = "NONE"};
        EXPECT_EQ(cscr_load_window(window_move::back, missing, market, 1, 0, 0, flags), 1);
        // The step back for the missing symbol would have changed the date, so this shows that a
        // failed load puts it back.
        EXPECT_EQ(settings.market_date, cal_dmy_to_day(2, 9, 1992));
        EXPECT_EQ(pixels(), earlier);
    }
}

}  // namespace

namespace {

TEST_F(WindowLoadTest, SecurityTypeComesFromThePriceFile) {
    start(ega_display);
    paths();
    TickerFileSpec spec;
    spec.security_type = 'I';
    spec.first_day = cal_dmy_to_day(2, 1, 1992), spec.last_day = cal_dmy_to_day(31, 12, 1992);
    folder.write("TICK/IBM.DTA", ticker_file(spec, made_up_history(spec.first_day, spec.last_day)));
    // Neither start value is an expected result, so a call that wrote nothing would fail the
    // checks.
    int code = -1;
    char display = 0;
    EXPECT_EQ(cscr_security_type("IBM", code, display), 0);
    EXPECT_EQ(code, 2);  // an index
    EXPECT_EQ(display, 'D');
    EXPECT_EQ(cscr_security_type("NONE", code, display), -1);
    // code still held 2 from the first call, so the failing call must have set it to 0.
    EXPECT_EQ(code, 0);
}

}  // namespace
