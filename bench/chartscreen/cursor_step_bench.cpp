// One step of the chart screen's cursor: the cells and markers of the value page and the price rows, and the
// expert ratings of the new day, over varied loaded windows; beside the floor of reading the ten days of every row's
// series that the markers look at and writing the cells.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "charts/series/tic_params.h"
#include "modules/chartscreen/compute/expert_rules.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/compute/value_column.h"

namespace {

// Random walks of different volatility and volume, some starting late or with gaps.
std::vector<std::unique_ptr<ChartSeries>> windows() {
    // The fixed seed 4711 makes the eight windows the same in each run, so two timings compare the
    // same work.
    std::vector<std::unique_ptr<ChartSeries>> out;
    uint32_t state = 4711;
    const auto next = [&state]() {
        // The state wraps at 32 bits and bits 16 to 30 are handed out, giving 0 to 32767; the low
        // bits of such a generator repeat too soon to be useful.
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    };
    for (int h = 0; h < 8; ++h) {
        auto s = std::make_unique<ChartSeries>();
        float close = 5.0f + h * 9.0f;
        // Windows 3 and 7 begin at bars 150 and 190; the bars before that keep the values
        // make_unique gave them.
        const int first = h % 4 == 3 ? 120 + h * 10 : 0;
        for (int i = first; i < screen_bars; ++i) {
            // Windows 1, 4 and 7 leave out bars 0, 37, 74 and so on up to 296, as far as they lie
            // after the start. The walk draws no number there, so the price goes on from the last
            // bar before the gap.
            if (h % 3 == 1 && i % 37 == 0 && i < 300) continue;
            close += (next() % 200 - 100) * 0.002f * (h + 1);
            if (close < 1.0f) close = 1.0f;
            s->open[i] = close;
            s->close[i] = close;
            s->high[i] = close + (next() % 100) * 0.01f * (h % 3 + 1);
            s->low[i] = close - (next() % 100) * 0.005f;
            s->volume[i] = static_cast<uint32_t>(next() % 20000) * (h % 5 + 1) * 50u;
        }
        out.push_back(std::move(s));
    }
    return out;
}

// What a load leaves behind for one window: every series of both pages computed.
struct Loaded {
    std::unique_ptr<ChartSeries> bars;
    std::unique_ptr<ScreenIndicators> indicators;
    std::unique_ptr<ScreenRowSeries> rows;
};

std::vector<Loaded> loaded_windows() {
    // The indicator parameters have to be in place before the first window is computed.
    ind_default_tic_params();
    std::vector<Loaded> out;
    for (auto& w : windows()) {
        // The calls below take no series argument and work on the global chart_series, so the
        // window is copied there first.
        chart_series = *w;
        cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
        cscr_calc_band_widths(screen_points, first_cursor_day);
        RecomputeFlags flags;
        std::array<ValueCell, selectable_rows> cells;
        cscr_ticker_value_page(0, last_cursor_day, false, true, flags, cells);
        cscr_ticker_value_page(1, last_cursor_day, false, true, flags, cells);
        // The globals are copied to the heap because the next window overwrites them. Moving w is
        // possible here since chart_series already holds its own copy.
        out.push_back({std::move(w), std::make_unique<ScreenIndicators>(screen_indicators),
                       std::make_unique<ScreenRowSeries>(screen_rows)});
    }
    return out;
}

void BM_CursorStep(benchmark::State& state) {
    const auto ws = loaded_windows();
    std::array<ValueCell, selectable_rows> cells;
    int cursor = last_cursor_day, page = 0;
    size_t w = 0;
    for (auto _ : state) {
        // Putting a window's snapshot back into the globals is kept out of the time, which then
        // covers just the step.
        state.PauseTiming();
        const Loaded& l = ws[w++ % ws.size()];
        chart_series = *l.bars;
        screen_indicators = *l.indicators;
        screen_rows = *l.rows;
        state.ResumeTiming();
        cursor = cscr_move_cursor(1, cursor, 1, chart_series.close);
        // Both flags start at zero on each step, as the snapshot already holds the series of both
        // pages.
        RecomputeFlags shown{{0, 0}};
        cscr_ticker_value_page(page, cursor, false, true, shown, cells);
        const auto prices = cscr_price_cells(page, cursor, 'F');
        const Ratings r = cscr_rate_day(cursor);
        // Page and window advance together from zero, so with eight windows the even ones meet
        // page 0 and the odd ones page 1.
        page = 1 - page;
        benchmark::DoNotOptimize(prices);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(cells);
    }
}

void BM_Floor_ReadTenDaysWriteCells(benchmark::State& state) {
    const auto ws = loaded_windows();
    std::array<ValueCell, selectable_rows> cells;
    int cursor = last_cursor_day;
    size_t w = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Loaded& l = ws[w++ % ws.size()];
        screen_rows = *l.rows;
        screen_indicators = *l.indicators;
        state.ResumeTiming();
        cursor = cursor == last_cursor_day ? first_cursor_day : cursor + 1;
        const float* rows = reinterpret_cast<const float*>(&screen_rows);
        // The rows are read as one flat run of floats, which holds while the struct is made up of
        // float series of screen_points values. Series 2 at cursor 100 then reads elements 2 *
        // screen_points + 91 to + 100.
        const size_t series = sizeof screen_rows / sizeof(float) / screen_points;
        float sum = 0.0f;
        for (size_t s = 0; s < series; ++s) {
            for (int j = cursor - 9; j <= cursor; ++j) sum += rows[s * screen_points + j];
        }
        for (ValueCell& c : cells) {
            c.shown = true;
            c.text = "    12.50";
            // The marker depends on the sum, so the compiler can't drop the reads.
            c.has_marker = sum > 0;
        }
        benchmark::DoNotOptimize(cells);
    }
}

}  // namespace

BENCHMARK(BM_CursorStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_ReadTenDaysWriteCells)->Unit(benchmark::kMicrosecond);
