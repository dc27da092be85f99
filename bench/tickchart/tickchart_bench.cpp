// The chart of every active ticker (KRN_BENCH_TICKERS of them, 5,000 by default; the six panels of the default
// control string, KRN_LPT1 a file), without and with the chart control files and TIC.PLT in the price folder, beside
// the floor of reading the same price files and writing as many bytes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_folder.h"
#include "bench_histories.h"
#include "charts/series/tic_params.h"
#include "common/files/files.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "price_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    std::vector<std::string> price_files;
    Folder() {
        const std::string& root = bench_folder();
        const DayNumber market = 4749;  // 1992-12-31
        std::ofstream(root + "/ZEQPARMS.IDX", std::ios::binary) << chart_settings_page(market);
        fs::create_directories(root + "/TICK");
        char name[60] = "TICK\\TICLIST";
        isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, ticker_list.record_length);
        for (int i = 0; i < bench_ticker_count(5000); ++i) {
            TickerFileSpec spec;
            spec.symbol = bench_symbol('T', i);
            // A quarter of them start late in the chart.
            spec.first_day = DayNumber(i % 4 == 3 ? market - 400 : market - 1100);
            spec.last_day = market;
            const std::string path = root + "/TICK/" + spec.symbol + ".DTA";
            std::ofstream(path, std::ios::binary) << ticker_file(spec, bench_history(spec.first_day, market, i));
            price_files.push_back(path);
            ListFields fields(ticker_list);
            std::strcpy(fields[1], spec.symbol.c_str());
            std::strcpy(fields[9], "A");
            char key[60];
            std::strcpy(key, spec.symbol.c_str());
            list_execute(0, ticker_list, 'S', key, fields);
        }
        char none[60] = {};
        isam_execute(0, 0, 'C', none, 0, nullptr, nullptr, nullptr, 0);
        // Enter on the empty ticker field: all active tickers; Enter takes the Y; Esc closes the shell's window.
        std::ofstream(root + "/keys.txt") << "key Enter\nkey Enter\nkey Esc\n";
    }
};

// The control files as the chart screens leave them, with the values the program would take without them: no
// weekly string in force, the default daily string, and the default parameters of both sets.
void write_control_files(const std::string& root) {
    std::ofstream(root + "/TICK/WTICKER.CTR") << "0WYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN\r\n";
    std::ofstream(root + "/TICK/DTICKER.CTR") << "1DYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN\r\n";
    uint8_t block[block_size] = {};
    ind_default_tic_params();
    ind_encode_tic_plt(tic_params, tic_set::tickers, block);
    ind_encode_tic_plt(tic_params, tic_set::groups, block);
    std::ofstream(root + "/TICK/TIC.PLT", std::ios::binary).write(reinterpret_cast<const char*>(block), block_size);
}

void remove_control_files(const std::string& root) {
    for (const char* name : {"WTICKER.CTR", "DTICKER.CTR", "TIC.PLT"}) fs::remove(root + "/TICK/" + name);
}

Folder& folder() {
    static Folder f;
    return f;
}

long printed_bytes = 0;

// The program over all active tickers, printing to LPT1.PRN.
void run_the_program(const std::string& root) {
    // A machine of this process is not the program's: it boots its own.
    const std::string command = "unset KRN_MACHINE_FD; cd " + root + " && KRN_KEYS=" + root +
                                "/keys.txt KRN_LPT1=" + root +
                                "/LPT1.PRN KRN_CLOCK=1992-12-31T17:00:00 " KRN_BIN_DIR
                                "/KRNMOD9D T 1617 "
                                ">run.log 2>&1";
    benchmark::DoNotOptimize(std::system(command.c_str()));
}

// One run of the program over all active tickers; the bytes it printed. The old printout is removed outside the
// time. A run takes a second or so on a machine that others share, where one run can come out a fifth slower than
// the next: each figure is the median of three.
long chart_all_active(benchmark::State& state) {
    Folder& f = folder();
    const std::string& root = bench_folder();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(root + "/LPT1.PRN");
        state.ResumeTiming();
        run_the_program(root);
    }
    const long printed = fs::exists(root + "/LPT1.PRN") ? long(fs::file_size(root + "/LPT1.PRN")) : 0;
    if (printed == 0) {
        std::ifstream log(root + "/run.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        state.SkipWithError(("nothing was printed: " + text).c_str());
    }
    state.counters["tickers"] = double(f.price_files.size());
    state.counters["printed_MB"] = printed / 1e6;
    // The largest of the programs this process has waited for: the shell and the chart program.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    return printed;
}

// Each ticker looks for WTICKER.CTR, DTICKER.CTR and TIC.PLT, which are missing here.
void BM_ChartAllActiveTickers(benchmark::State& state) {
    remove_control_files(bench_folder());
    printed_bytes = chart_all_active(state);
}

// The same with the three files there: the same charts.
void BM_ChartAllActiveTickersWithControlFiles(benchmark::State& state) {
    write_control_files(bench_folder());
    const long printed = chart_all_active(state);
    remove_control_files(bench_folder());
    if (printed_bytes > 0 && printed != printed_bytes)
        state.SkipWithError("the control files changed what was printed");
}

// The bare work of the job: every price file read whole, and as many bytes written as the charts printed.
void BM_Floor_ReadPriceFilesWriteTheBytes(benchmark::State& state) {
    Folder& f = folder();
    const std::string& root = bench_folder();
    const long bytes = printed_bytes > 0 ? printed_bytes : long(f.price_files.size()) * 45000;
    for (auto _ : state) {
        long read = 0;
        for (const std::string& path : f.price_files) {
            std::ifstream in(path, std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            read += long(content.size());
        }
        std::ofstream out(root + "/COPY.PRN", std::ios::binary);
        const std::string block(65536, '\x55');
        for (long left = bytes; left > 0; left -= long(block.size()))
            out.write(block.data(), std::streamsize(std::min<long>(left, long(block.size()))));
        benchmark::DoNotOptimize(read);
    }
    state.counters["tickers"] = double(f.price_files.size());
    state.counters["written_MB"] = bytes / 1e6;
}

}  // namespace

BENCHMARK(BM_ChartAllActiveTickers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ChartAllActiveTickersWithControlFiles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Floor_ReadPriceFilesWriteTheBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
