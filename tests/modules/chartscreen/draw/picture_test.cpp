// Whole chart windows on each display, with panels of every routine; with KRN_PICTURES set they are also written as
// PNG files to look at.
#include <cmath>

#include "chart_fixture.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/value_marks.h"

namespace {

std::array<float, window_days> wave_a, wave_b, level, signed_wave, esa;

void make_series() {
    for (int k = 0; k < window_days; ++k) {
        wave_a[k] = std::sin(k * 0.11f) * 3;
        wave_b[k] = std::sin(k * 0.11f - 0.6f) * 2.5f;
        level[k] = 50 + 40 * std::sin(k * 0.07f);
        signed_wave[k] = std::sin(k * 0.09f) * 10 - 2;
    }
}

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
PanelSeries close_k() {
    return PanelSeries(chart_series.close).subspan(180, 166);
}
PanelSeries high_k() {
    return PanelSeries(chart_series.high).subspan(180, 166);
}
PanelSeries low_k() {
    return PanelSeries(chart_series.low).subspan(180, 166);
}
PanelSeries window_close() {
    return chart_series.close;
}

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
    void window(const DisplayCase& d, int year, int month, int day, float base, const Panel& panel) {
        start(d);
        fill_window(year, month, day, base);
        make_series();
        float e = chart_series.close[1];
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
        int n = 0;
        for (const Panel& p : panels) {
            window(d, 1992, 12, 31, 20, p);
            save_png(std::string(d.name) + "_1992_" + std::to_string(n++) + ".png");
            // Nothing of the lower panel reaches into the price panel or past the day columns.
            const ChartGeometry& g = chart_geometry;
            for (int x = 481; x < 484; ++x)
                for (int y = g.strip_y; y <= g.lower_bottom; ++y)
                    ASSERT_EQ(gfx_get_pixel(x, y), stored(201)) << d.name << " " << p.title << " " << x << "," << y;
        }
    }
}

TEST_F(ChartPictureTest, TodaysWindowOnEveryDisplay) {
    for (const DisplayCase& d : {ega_display, cga_display, hercules_display}) {
        window(d, 2026, 12, 29, 180, panels[0]);
        chart_trend_lines = {};
        chart_trend_lines.line[0] = {chart_series.day[230], chart_series.low[230], chart_series.day[330],
                                     chart_series.low[330] + 6};
        cscr_draw_trend_lines(trend_line_colour);
        save_png(std::string(d.name) + "_2026.png");
    }
}

}  // namespace
