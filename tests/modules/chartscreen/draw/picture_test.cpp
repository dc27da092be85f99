// Whole chart windows on each display, with panels of every routine; with KRN_PICTURES set they are also written as
// PNG files to look at.
#include <cmath>

#include "chart_fixture.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/value_marks.h"

namespace {

// make_series() fills the first four; esa is filled by ChartPictureTest::window(), since it needs
// the prices.
std::array<float, window_days> wave_a, wave_b, level, signed_wave, esa;

// wave_b lags wave_a by 0.6 radians so that the two lines cross. level swings between 10 and 90,
// past the oscillator's levels on both sides, and signed_wave between -12 and 8, which gives bars
// on both sides of zero.
void make_series() {
    for (int k = 0; k < window_days; ++k) {
        wave_a[k] = std::sin(k * 0.11f) * 3;
        wave_b[k] = std::sin(k * 0.11f - 0.6f) * 2.5f;
        level[k] = 50 + 40 * std::sin(k * 0.07f);
        signed_wave[k] = std::sin(k * 0.09f) * 10 - 2;
    }
}

// A Panel holds functions, not data. The table below can therefore be built before the arrays are
// filled, and each draw still reads their current values.
PanelSeries a() {
    return wave_a;
}
PanelSeries b() {
    return wave_b;
}
PanelSeries osc() {
    return level;
}
PanelSeries hist() {
    return signed_wave;
}
PanelSeries average() {
    return esa;
}
// The 166 window days are the last part of the 346 loaded ones: day 0 is index 180 and day 165 is
// index 345.
PanelSeries close_k() {
    return PanelSeries(chart_series.close).subspan(180, 166);
}
PanelSeries high_k() {
    return PanelSeries(chart_series.high).subspan(180, 166);
}
PanelSeries low_k() {
    return PanelSeries(chart_series.low).subspan(180, 166);
}
PanelSeries zero() {
    // Static, because the returned view must outlive the call.
    static const std::array<float, window_days> nothing{};
    return nothing;
}
// Gives the whole loaded series, not just the window's days as close_k() does.
PanelSeries window_close() {
    return chart_series.close;
}

// Each entry takes a different drawing path or set of options. The test below draws them one by
// one over the same prices.
const Panel panels[] = {
    {.title = "   MACDI ", .kind = PanelKind::lines, .count = 2, .series1 = a, .series2 = b},
    {.title = "   DirMov", .kind = PanelKind::histogram, .series1 = hist},
    {.title = "   RSI   ", .kind = PanelKind::oscillator, .levels = 1, .series1 = osc},
    {.title = "   Volume", .kind = PanelKind::volume, .series1 = average},
    {.title = "   MovAvg", .kind = PanelKind::average_bars, .series1 = average},
    {.title = "   SptVol", .kind = PanelKind::split_volume},
    {.title = "   ADX/R ",
     .kind = PanelKind::lines,
     .count = 2,
     .colour1 = 231,
     .colour2 = 230,
     .reference = 1,
     .series1 = osc,
     .series2 = a},
    {.title = "   index",
     .kind = PanelKind::other_bars,
     .series1 = high_k,
     .series2 = low_k,
     .series3 = close_k,
     .check = window_close},
    {.title = "Candl Stk", .kind = PanelKind::candle_zoom},
};

class ChartPictureTest : public ChartScreenTest {
  protected:
    // The prices must be loaded before the average is computed, and the average before the window
    // is drawn.
    void window(const DisplayCase& d, int year, int month, int day, float base, const Panel& panel) {
        start(d);
        fill_window(year, month, day, base);
        make_series();
        float e = chart_series.close[1];
        // Each step takes 7.25% of the new close and keeps 92.75% of the old average: from 20, a
        // close of 30 gives 2.175 + 18.55 = 20.725. Indexes 1 to 179 only warm the average up;
        // index 180 is stored as day 0.
        for (int i = 1; i < 346; ++i) {
            e = 0.0725f * chart_series.close[i] + 0.9275f * e;
            if (i >= 180) esa[i - 180] = e;
        }
        chart_frame.envelope_shown = 1;
        WindowPicture w{.esa = esa, .upper_pct = 104, .lower_pct = 96, .panel = &panel};
        cscr_draw_window(w);
        cscr_draw_rating_frame();
    }
};

TEST_F(ChartPictureTest, EveryPanelRoutineDrawsInsideItsPanel) {
    for (const DisplayCase& d : {ega_display, cga_display, hercules_display}) {
        // A panel without a title and with two flat lines gives the picture to compare with. Date
        // and base price are the same in every draw, so any difference comes from the panel.
        const Panel none{.title = "", .kind = PanelKind::lines, .count = 2, .series1 = zero, .series2 = zero};
        window(d, 1992, 12, 31, 20, none);
        const auto bare = pixels();
        int n = 0;
        for (const Panel& p : panels) {
            window(d, 1992, 12, 31, 20, p);
            save_png(std::string(d.name) + "_1992_" + std::to_string(n++) + ".png");
            // Nothing of the lower panel reaches into the price panel above its strip, or past the day columns
            // beside it.
            const ChartGeometry& g = chart_geometry;
            const auto drawn = pixels();
            size_t outside = 0;
            // Above the strip the full width is compared. From the strip down to the panel's
            // bottom only the columns from 481 on are, since the panel may draw to the left of
            // them.
            for (int y = 0; y <= g.lower_bottom; ++y)
                for (int x = y < g.strip_y ? 0 : 481; x < gfx_state.width; ++x) {
                    const size_t i = static_cast<size_t>(y) * gfx_state.width + x;
                    outside += drawn[i] != bare[i];
                }
            EXPECT_EQ(outside, 0u) << d.name << " " << p.title;
            // And it draws something.
            EXPECT_NE(drawn, bare) << d.name << " " << p.title;
        }
    }
}

// The window of a recent day with a trend line: the line runs inside the price panel and within the drawn days,
// over at least the days between its two points, and passes the price halfway between them.
TEST_F(ChartPictureTest, TodaysWindowOnEveryDisplay) {
    for (const DisplayCase& d : {ega_display, cga_display, hercules_display}) {
        // The lines are global and survive from the previous display, so they are cleared before
        // the picture without a line is made.
        chart_trend_lines = {};
        window(d, 2026, 12, 29, 180, panels[0]);
        const ChartGeometry& g = chart_geometry;
        const auto without = pixels();
        chart_trend_lines = {};
        // The points are indexes 230 and 330, which are window days 50 and 150. The line is set
        // after the first picture, so the pixels that differ are the line's own.
        chart_trend_lines.line[0] = {chart_series.day[230], chart_series.low[230], chart_series.day[330],
                                     chart_series.low[330] + 6};
        cscr_draw_trend_lines(trend_line_colour);
        save_png(std::string(d.name) + "_2026.png");
        const auto with = pixels();
        // These start values fail the checks below if no pixel differs at all.
        int left = gfx_state.width, right = -1;
        for (size_t i = 0; i < with.size(); ++i) {
            if (with[i] == without[i]) continue;
            // Pixels are stored row by row: on a screen 640 wide, i = 1290 is x = 10, y = 2.
            const int x = static_cast<int>(i % gfx_state.width), y = static_cast<int>(i / gfx_state.width);
            EXPECT_TRUE(y >= g.price_top && y <= g.price_bottom) << d.name << " " << x << "," << y;
            left = std::min(left, x), right = std::max(right, x);
        }
        // The line may run on past its two points, so each end has an inner limit it must reach
        // and an outer one it must not pass.
        EXPECT_LE(left, cscr_day_x(230 - 180)) << d.name;
        EXPECT_GE(left, cscr_day_x(first_drawn_day)) << d.name;
        EXPECT_GE(right, cscr_day_x(330 - 180)) << d.name;
        EXPECT_LE(right, cscr_day_x(window_days - 1)) << d.name;
        // Index 280 is halfway between 230 and 330. Its price is the mean of the two ends: lows of
        // 180 and 190 give (180 + 196) / 2 = 188.
        const int mid_x = cscr_day_x(280 - 180);
        const int mid_y = cscr_price_y((chart_series.low[230] + chart_series.low[330] + 6) / 2);
        // Rounding can shift the line a little, so one hit within one column and two rows is
        // enough.
        bool passes = false;
        for (int x = mid_x - 1; x <= mid_x + 1; ++x)
            for (int y = mid_y - 2; y <= mid_y + 2; ++y) passes |= gfx_get_pixel(x, y) == stored(trend_line_colour);
        EXPECT_TRUE(passes) << d.name;
    }
}

}  // namespace
