// A run of the Zuzeza index update over the last two years, five passes over every active stock (KRN_BENCH_TICKERS of
// them, 1,000 by default), beside the floor of loading the same stocks' windows once; the figure that matters is the
// time a stock and pass.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "bench_histories.h"
#include "charts/history/chart_history.h"
#include "charts/series/chart_series.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "modules/access/update/access_update.h"
#include "platform/pc/machine.h"
#include "price_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr DayNumber market = 4749;  // 1992-12-31

struct Folder {
    std::vector<std::string> symbols;
    Folder() {
        const std::string& root = bench_folder();
        pc_use_private_machine();
        pc_reset();
        std::ofstream(root + "/ZEQPARMS.IDX", std::ios::binary) << chart_settings_page(market);
        parm_set_defaults();
        parm_sync(0);
        fs::create_directories(root + "/TICK");
        char name[60] = "TICK\\TICLIST";
        isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, ticker_list.record_length);
        for (int i = 0; i < bench_ticker_count(1000); ++i) {
            TickerFileSpec spec;
            spec.symbol = bench_symbol('S', i);
            spec.security_type = 'S';
            // A quarter of them start inside the pass.
            spec.first_day = DayNumber(i % 4 == 3 ? market - 100 : market - 1100);
            spec.last_day = market;
            std::ofstream(root + "/TICK/" + spec.symbol + ".DTA", std::ios::binary)
                << ticker_file(spec, bench_history(spec.first_day, market, i));
            ListFields fields(ticker_list);
            std::strcpy(fields[ticker_list_field::symbol], spec.symbol.c_str());
            std::strcpy(fields[ticker_list_field::security_type], "S");
            std::strcpy(fields[ticker_list_field::status], "A");
            char key[60];
            std::strcpy(key, spec.symbol.c_str());
            list_execute(0, ticker_list, 'S', key, fields);
            symbols.push_back(spec.symbol);
        }
        char none[60] = {};
        isam_execute(0, 0, 'C', none, 0, nullptr, nullptr, nullptr, 0);
        std::strcpy(settings.ticker_path, "TICK\\");
        settings.market_date = market;
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

double peak_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The passes of a forward run from start to end: the first ends 145 days after the start, each next one 166 days
// later, the last at the end.
int forward_passes(DayNumber start, DayNumber end) {
    int passes = 1;
    for (int raw_end = std::min(start + access_pass_days - 1, end + 1); raw_end < end + 1;
         raw_end = std::min(raw_end + access_calendar_step, end + 1))
        ++passes;
    return passes;
}

void BM_UpdateTwoYears(benchmark::State& state) {
    Folder& f = folder();
    const DayNumber start = DayNumber(market - 730);
    for (auto _ : state) {
        fs::remove(bench_folder() + "/TICK/ACCESS.DAT");
        benchmark::DoNotOptimize(acc_update(0, market, start, market, 0, 12, 46, 14, 46, 2));
    }
    const std::string written = bench_folder() + "/TICK/ACCESS.DAT";
    if (!fs::exists(written) || fs::file_size(written) <= 512) state.SkipWithError("the run wrote no day");
    const int passes = forward_passes(start, market);
    state.counters["stocks"] = double(f.symbols.size());
    state.counters["passes"] = passes;
    state.counters["a_stock_and_pass"] = benchmark::Counter(
        double(f.symbols.size()) * passes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peak_mb();
}

// The bare work of a pass: each stock's window of 346 bars loaded from its file.
void BM_Floor_LoadEveryWindow(benchmark::State& state) {
    Folder& f = folder();
    for (auto _ : state) {
        for (const std::string& symbol : f.symbols) {
            SymbolFile file{};
            copy_symbol(file.symbol, sizeof file.symbol, symbol.c_str());
            benchmark::DoNotOptimize(tick_load_chart_history(file, 346, 0, 1));
        }
    }
    state.counters["a_stock"] = benchmark::Counter(
        double(f.symbols.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// Repeated and judged by the median, since one run on a busy machine can be a third slower than the next.
BENCHMARK(BM_UpdateTwoYears)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_Floor_LoadEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
