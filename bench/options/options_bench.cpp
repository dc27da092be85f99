// The option model and the option file rebuild. One American value with its sensitivities over a varied grid,
// beside the European value alone (the normal distribution and exponentials every value needs); the rebuild of a
// full file of 244 days, beside the bare block reads and writes of copying it.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "modules/options/files/compaction.h"
#include "modules/options/files/option_day.h"
#include "modules/options/model/valuation.h"
#include "platform/dos/files.h"

namespace {

struct Inputs {
    char kind;
    double K, T, S, D, sigma, r;
};

// Calls and puts in, at and out of the money, from a week to two years, with and without dividends.
const std::vector<Inputs>& grid() {
    static const std::vector<Inputs> cases = [] {
        std::vector<Inputs> v;
        uint32_t state = 12345;
        const auto next = [&] {
            state = state * 1103515245u + 12345u;
            return ((state >> 8) & 0xFFFF) / 65535.0;
        };
        for (int i = 0; i < 4096; ++i)
            v.push_back({i % 2 ? 'C' : 'P', 100, 0.02 + 2 * next(), 60 + 80 * next(), 5 * next() * (i % 3 != 0),
                         0.1 + 0.6 * next(), 0.01 + 0.1 * next()});
        return v;
    }();
    return cases;
}

void BM_AmericanValueWithGreeks(benchmark::State& state) {
    const auto& cases = grid();
    size_t i = 0;
    for (auto _ : state) {
        const Inputs& c = cases[i++ & 4095];
        double delta, gamma, theta;
        benchmark::DoNotOptimize(opt_value(c.kind, c.K, c.T, c.S, c.D, c.sigma, c.r, &delta, &gamma, &theta));
        benchmark::DoNotOptimize(delta + gamma + theta);
    }
}
// Repeated and judged by the median, since one run on a busy machine can be a third slower than the next.
BENCHMARK(BM_AmericanValueWithGreeks)->Repetitions(5);

void BM_FloorEuropeanValue(benchmark::State& state) {
    const auto& cases = grid();
    size_t i = 0;
    for (auto _ : state) {
        const Inputs& c = cases[i++ & 4095];
        const double b = c.r - c.D / c.S, sd = c.sigma * std::sqrt(c.T);
        const double d1 = (std::log(c.S / c.K) + (b + c.sigma * c.sigma / 2) * c.T) / sd;
        const double v = c.S * std::exp((b - c.r) * c.T) * opt_cumulative_normal(d1) -
                         c.K * std::exp(-c.r * c.T) * opt_cumulative_normal(d1 - sd);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_FloorEuropeanValue);

constexpr DayNumber monday = 4389;  // 1992-01-06
constexpr int days = 244, blocks_a_day = 4;

void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// 244 trading days of 80 records, four blocks each: about 500,000 bytes.
std::string full_file() {
    std::string f(512 * (1 + days * blocks_a_day), '\0');
    f[500] = 'H';
    int block = 2;
    for (int t = 0; t < days; ++t) {
        const int day = monday + 7 * (t / 5) + t % 5;
        put16(f, 2 * ((5 * (day / 7) + day % 7) % 244), block);
        for (int k = 0; k < blocks_a_day; ++k, ++block) {
            const size_t at = 512 * size_t(block - 1);
            for (int i = 0; i < 20; ++i) {
                const size_t q = at + 25 * i;
                f[q] = 'S', f[q + 1] = char('A' + i), f[q + 5] = 'A', f[q + 6] = 'C';
                put16(f, q + 7, 4500 + 100 * i);
                put16(f, q + 10, 2), put16(f, q + 14, 3);
            }
            f[at + 500] = k + 1 == blocks_a_day ? 26 : 0;
            if (k + 1 < blocks_a_day) put16(f, at + 505, block + 1);
        }
    }
    put16(f, 501, monday);
    put16(f, 503, monday + 7 * (days / 5) + days % 5 - 1);
    put16(f, 505, block - 1);
    return f;
}

const std::string& folder() {
    static char name[] = "/tmp/krn-bench-XXXXXX";
    static const std::string path = [] {
        if (!mkdtemp(name) || chdir(name) != 0) return std::string(".");
        std::filesystem::create_directories("OPT");
        std::filesystem::create_directories("TICK");
        std::atexit([] { std::filesystem::remove_all(name); });
        std::strcpy(settings.option_path, "OPT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        return std::string(name);
    }();
    return path;
}

void write_file(const std::string& bytes) {
    const int h = dos_create_file("OPT\\DO_SPX.DAT");
    dos_write(h, bytes.data(), static_cast<int>(bytes.size()));
    dos_close(h);
}

void BM_RebuildFull244DayFile(benchmark::State& state) {
    folder();
    const std::string bytes = full_file();
    const DayNumber end = monday + 7 * (days / 5) + days % 5 - 1;
    for (auto _ : state) {
        state.PauseTiming();
        write_file(bytes);
        opt_check_begin();
        state.ResumeTiming();
        if (opt_rebuild("SPX", "SPX", monday, end) != 0) state.SkipWithError("the rebuild did not finish");
    }
    state.counters["bytes"] = static_cast<double>(dos_file_size("OPT\\DO_SPX.DAT"));
}
BENCHMARK(BM_RebuildFull244DayFile)->Unit(benchmark::kMillisecond);

// The floor: every block of the file read once and written once to a new file.
void BM_FloorCopyFileByBlocks(benchmark::State& state) {
    folder();
    const std::string bytes = full_file();
    write_file(bytes);
    const int count = static_cast<int>(bytes.size() / 512);
    for (auto _ : state) {
        const int in = dos_open_file("OPT\\DO_SPX.DAT", dos_open::read_write | dos_open::binary);
        const int out = dos_create_file("OPT\\DO_YYY.DAT");
        uint8_t block[512];
        for (int b = 1; b <= count; ++b) {
            blk_read(in, b, block);
            blk_write(out, b, block);
        }
        dos_close(in);
        dos_close(out);
    }
}
BENCHMARK(BM_FloorCopyFileByBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
