// From a loaded window to the finished chart picture on each display: the price panel, the lower panel of a row,
// the day axis, the cursor and the value column with its markers, over varied windows; beside the floor of clearing
// the screen once and reading every bar of the window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "charts/series/chart_series.h"
#include "charts/series/tic_params.h"
#include "common/dates/calendar.h"
#include "graphics/draw/draw.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/ticker_panels.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "platform/pc/machine.h"

namespace {

constexpr int display_types[3] = {1, 2, 5};  // Hercules, CGA, colour EGA

// Prepares one display from scratch. The private machine is set up on the first call, while the
// reset, the defaults and the graphics start are repeated for each display type.
void screen(int display_type) {
    static bool ready = false;
    if (!ready) {
        pc_use_private_machine();
        ready = true;
    }
    pc_reset(display_type == 1 ? Adapter::hercules : display_type == 2 ? Adapter::cga : Adapter::ega);
    gfx_reset_state();
    parm_set_defaults();
    settings.chart_display = display_type;
    // The two-colour choice comes before cscr_colour is asked for the colour that starts the
    // graphics.
    if (display_type != 5) cscr_use_two_colours();
    int16_t kind = 0;
    gfx_start_graphics(display_type, 1, 256, kind, gfx_state.mode, cscr_colour(201));
    // The layout needs the kind that gfx_start_graphics has filled in, so it is set last.
    cscr_set_layout(kind);
}

// Random walks of different volatility, some starting late; each with its indicators computed.
std::vector<ChartSeries> windows() {
    std::vector<ChartSeries> out;
    uint32_t state = 17;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    };
    for (int h = 0; h < 6; ++h) {
        ChartSeries s{};
        float close = 4.0f + h * 15.0f;
        // The 346 weekdays take up about 484 calendar days, so a start 500 days back keeps the
        // newest bar before the given date.
        DayNumber day = cal_dmy_to_day(29, 12, 2026) - 500;
        // Windows 2 and 5 begin at bars 170 and 200.
        const int first = h % 3 == 2 ? 150 + h * 10 : 0;
        float low = 1e10f, high = 0;
        for (int i = 0; i < 346; ++i) {
            while (cal_weekday(day) > 4) ++day;
            s.day[i] = day++;
            // The day is stored before this test, so bars ahead of the start have a date but zero
            // prices and volume.
            if (i < first) continue;
            close += (next() % 200 - 100) * 0.003f * (h + 1);
            if (close < 1.0f) close = 1.0f;
            s.open[i] = close;
            s.close[i] = close;
            s.high[i] = close + (next() % 100) * 0.01f;
            s.low[i] = close - (next() % 100) * 0.01f;
            s.volume[i] = static_cast<uint32_t>(next() % 30000) * 10u;
            // The price range comes from bars 200 to 345. The latest start is bar 200, so each
            // window has real prices to replace the extreme starting values.
            if (i >= 200) low = std::min(low, s.low[i]), high = std::max(high, s.high[i]);
        }
        // Room above the highest price is a tenth of the range plus 0.5, at most 4.99: a range of
        // 10 to 30 gets 2.5 more and ends at 32.5.
        high += std::min((high - low) * 0.1f + 0.5f, 4.99f);
        s.range_low = low, s.range_high = high;
        out.push_back(s);
    }
    return out;
}

void ChartPicture(benchmark::State& state) {
    const int display_type = display_types[state.range(0)];
    screen(display_type);
    ind_default_tic_params();
    const std::vector<ChartSeries> all = windows();
    size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        chart_series = all[n++ % all.size()];
        // The scale depends on the layout of the current display, so it is worked out here and not
        // in windows(), which knows no display.
        chart_series.price_per_dot =
            (chart_series.range_high - chart_series.range_low) / chart_geometry.layout.grid_step;
        // The indicators are computed from the chart_series just copied in, outside the time, so
        // the figure covers drawing alone.
        cscr_calc_rule_indicators(rule_indicator_part::both, 346, 166, 1);
        cscr_calc_band_widths(166, 20);
        state.ResumeTiming();
        gfx_clear_screen(cscr_colour(201));
        // A reference into the global indicators, filled by cscr_calc_band_widths above; the
        // drawing reads the widths from there without a copy.
        const BandWidths& w = screen_indicators.envelope.widths;
        cscr_draw_window({.esa = screen_indicators.esa.esa, .upper_pct = w.upper_pct, .lower_pct = w.lower_pct});
        RecomputeFlags flags;
        cscr_show_labels(0, 1, 1, "SPX", "");
        cscr_show_values(0, 165, 1, flags, false, false, 'D');
        int row = 1;
        cscr_select_row(165, row, 0, 0, false, ticker_panel_pages[0]);
        cscr_draw_rating_frame();
        // Reading a pixel back makes the timed work end with a use of the finished picture.
        benchmark::DoNotOptimize(gfx_get_pixel(100, 100));
    }
}
// The arguments 0 to 2 are indexes into display_types, not display types themselves.
BENCHMARK(ChartPicture)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The floor: the screen cleared once and every bar of the window read.
void FloorClearAndRead(benchmark::State& state) {
    screen(display_types[state.range(0)]);
    const std::vector<ChartSeries> all = windows();
    size_t n = 0;
    for (auto _ : state) {
        const ChartSeries& s = all[n++ % all.size()];
        gfx_clear_screen(cscr_colour(201));
        float sum = 0;
        // Bars before a late start are read as well and add zero, so the floor does the same work
        // for each window.
        for (int i = 0; i < 346; ++i) sum += s.high[i] - s.low[i] + s.close[i] + static_cast<float>(s.volume[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FloorClearAndRead)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
