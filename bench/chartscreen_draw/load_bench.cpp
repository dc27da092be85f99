// From Enter on a symbol to the finished picture on EGA: the window of 346 bars read from the ticker's price file,
// its indicators computed and the chart, the value column and the ratings drawn; over a dozen varied tickers.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "bench_histories.h"
#include "charts/series/tic_params.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "platform/pc/machine.h"
#include "price_fixture.h"

namespace {

constexpr DayNumber market = 4749;  // 1992-12-31
constexpr int ticker_count = 12;

std::vector<std::string> ticker_folder() {
    const std::string& root = bench_folder();
    std::ofstream(root + "/ZEQPARMS.IDX", std::ios::binary) << chart_settings_page(market);
    std::filesystem::create_directories(root + "/TICK");
    std::vector<std::string> symbols;
    for (int i = 0; i < ticker_count; ++i) {
        TickerFileSpec spec;
        spec.symbol = bench_symbol('L', i);
        // A quarter of them start inside the window.
        spec.first_day = DayNumber(i % 4 == 3 ? market - 300 : market - 1100);
        spec.last_day = market;
        std::ofstream(root + "/TICK/" + spec.symbol + ".DTA", std::ios::binary)
            << ticker_file(spec, bench_history(spec.first_day, market, i));
        symbols.push_back(spec.symbol);
    }
    return symbols;
}

void ega_screen() {
    pc_use_private_machine();
    pc_reset(Adapter::ega);
    gfx_reset_state();
    parm_set_defaults();
    parm_sync(0);
    std::strcpy(settings.ticker_path, "TICK\\");
    settings.chart_display = 5;
    int16_t kind = 0;
    gfx_start_graphics(5, 1, 256, kind, gfx_state.mode, cscr_colour(201));
    cscr_set_layout(kind);
    ind_default_tic_params();
}

void LoadToPicture(benchmark::State& state) {
    const std::vector<std::string> symbols = ticker_folder();
    ega_screen();
    size_t n = 0;
    for (auto _ : state) {
        settings.market_date = market;
        chart_view.loaded_market_date = market;
        copy_symbol(chart_view.symbol, sizeof chart_view.symbol, symbols[n++ % symbols.size()].c_str());
        if (cscr_load_window(window_mode::same) != 0) state.SkipWithError("the window did not load");
    }
    if (!(chart_series.close[345] > 0)) state.SkipWithError("the window has no newest close");
}
BENCHMARK(LoadToPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
