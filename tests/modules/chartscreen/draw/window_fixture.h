// A drawn chart window with a made-up average, envelope and a two-line panel.
#pragma once

#include <cmath>

#include <cstring>

#include "chart_fixture.h"
#include "modules/chartscreen/draw/chart_window.h"

class ChartWindowTest : public ChartScreenTest {
  protected:
    // Static because a Panel takes plain functions for its series, and those have no test object
    // to read from. Each window() call fills the arrays again.
    static inline std::array<float, window_days> esa{}, line_a{}, line_b{};

    static PanelSeries series_a() { return line_a; }
    static PanelSeries series_b() { return line_b; }
    static inline const Panel two_lines{
        .title = "   MACDI ", .kind = PanelKind::lines, .count = 2, .series1 = series_a, .series2 = series_b};
    static inline const Panel zoom{.title = "Candl Stk", .kind = PanelKind::candle_zoom};

    // Without a panel the window gets two_lines. The average is built up from index 1, but only
    // the values from index 180, day 0 of the window, are kept.
    void window(const DisplayCase& d, int year = 1992, int month = 12, int day = 31, const Panel* panel = nullptr) {
        start(d);
        fill_window(year, month, day, 20);
        float e = chart_series.close[1];
        for (int i = 1; i < 346; ++i) {
            e = 0.0725f * chart_series.close[i] + 0.9275f * e;
            if (i >= 180) esa[i - 180] = e;
        }
        for (int k = 0; k < window_days; ++k) {
            line_a[k] = std::sin(k * 0.1f);
            line_b[k] = std::cos(k * 0.1f);
        }
        // The picture holds views and a pointer, so a panel passed in must live until the draw is
        // done.
        WindowPicture w{.esa = esa, .upper_pct = 104, .lower_pct = 96, .panel = panel ? panel : &two_lines};
        cscr_draw_window(w);
    }
};
