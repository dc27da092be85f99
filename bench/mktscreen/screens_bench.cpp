// The two screens on the market chart, KRNMOD8A's market indexes and KRNMOD8B's Zuzeza index, in a made-up data
// folder on EGA: a load as L and R make it (the market history of 346 bars read, every computation of the screen and
// the whole picture with the value column, the lower panel and the ratings), and one step of the day cursor.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "charts/series/chart_series.h"
#include "graphics/modes/gfx_state.h"
#include "modules/access/program/zuzeza_screen.h"
#include "modules/chartscreen/screen/chart_display.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "modules/mktscreen/program/market_window.h"
#include "platform/pc/machine.h"
#include "tools/sample/sample.h"

namespace {

// The sample's folder, written once and entered.
bool sample_folder() {
    static const bool made = [] {
        bench_folder();
        std::vector<std::string> args{"krn-sample", "data", "--date", "2026-06-12", "--tickers", "40"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return sample_main(static_cast<int>(argv.size()), argv.data()) == 0;
    }();
    return made;
}

// A screen as its run starts it, with its first window loaded and drawn; false when the folder or the load failed.
bool start(const MarketScreen& screen, MarketView& v, std::optional<ChartImages>& images) {
    if (!sample_folder()) return false;
    pc_use_private_machine();
    pc_reset(Adapter::ega);
    parm_set_defaults();
    if (parm_sync(0) != 0) return false;
    // The EGA picture: 640 by 350.
    return mscr_start_screen(screen, v, images) && gfx_state.width == 640 && gfx_state.height == 350 &&
           chart_series.close[screen_bars - 1] > 0.0f;
}

const MarketScreen& screen_of(const benchmark::State& state) {
    return state.range(0) ? zuzeza_screen : market_chart_screen;
}

// L and R by turns: a window 120 days back, then the loaded one again.
void BM_Load(benchmark::State& state) {
    MarketView v;
    std::optional<ChartImages> images;
    if (!start(screen_of(state), v, images)) {
        state.SkipWithError("the screen did not start");
        return;
    }
    const DayNumber loaded = chart_series.day[screen_bars - 1];
    int mode = window_mode::back;
    for (auto _ : state) {
        if (!mscr_reload(v, mode)) state.SkipWithError("the window did not load");
        mode = mode == window_mode::back ? window_mode::forward : window_mode::back;
    }
    if (mode == window_mode::back && chart_series.day[screen_bars - 1] != loaded)
        state.SkipWithError("R did not come back to the loaded window");
    images.reset();
    cscr_end_display();
}

// Steps of one day to the left over the drawn window, as the cursor key makes them.
void BM_CursorStep(benchmark::State& state) {
    MarketView v;
    std::optional<ChartImages> images;
    if (!start(screen_of(state), v, images)) {
        state.SkipWithError("the screen did not start");
        return;
    }
    for (auto _ : state) mscr_step_cursor(v, 0, 1);
    images.reset();
    cscr_end_display();
}

}  // namespace

BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
