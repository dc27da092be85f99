// Reading 438 consecutive trading days from price files of each storage form, beside the floor of reading each
// of their blocks once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"
#include "platform/dos/files.h"

namespace {

// Writes one small price file for each storage form, once for the process, and both benchmarks
// share that set. An iteration takes the next file in turn, so a reported time is a mean over the
// forms. One side asks the ticker reader for prices day by day, the other fetches the same data
// blocks directly; both count file calls only after their opens.
constexpr int days = 438;
constexpr DayNumber first = 4389;  // a Monday
const char storages[] = {'I', 'D', 'F', '4', 'S'};

// Turns a running count into a weekday date, five to a week: t = 4 gives 4393, a Friday, and t = 5
// gives 4396, the next Monday.
DayNumber trading_day(int t) {
    return DayNumber(first + 7 * (t / 5) + t % 5);
}

// One price file of each storage form, filled with records for every day.
const std::vector<std::string>& symbols() {
    static const std::vector<std::string> made = [] {
        // Entered before any file is created, since the names below carry no folder.
        bench_folder();
        settings.ticker_path[0] = 0;
        std::vector<std::string> out;
        for (char storage : storages) {
            const int size = price_record_size('C', storage), per_block = 512 / size;
            // A record never crosses a block border, so whole records are counted: at 20 bytes, 25
            // fit, and 438 / 25 + 1 gives 18 blocks. An exact fit leaves one spare block of zeros.
            const int blocks = days / per_block + 1;
            std::vector<uint8_t> file((2 + blocks) * 512, 0);
            file[43] = 'C';
            file[44] = uint8_t(storage);
            file[72] = first & 0xFF;
            file[73] = first >> 8;
            for (int t = 0; t < days; ++t)
                for (int b = 0; b < size; ++b)
                    file[1024 + (t / per_block) * 512 + (t % per_block) * size + b] = uint8_t(t + b);
            const std::string symbol = std::string("P") + storage;
            const int h = dos_create_file(symbol + ".DTA");
            dos_write(h, file.data(), int(file.size()));
            dos_close(h);
            out.push_back(symbol);
        }
        return out;
    }();
    return made;
}

void BM_ReadPriceDays(benchmark::State& state) {
    const auto& list = symbols();
    std::vector<SymbolFile> files(list.size());
    std::vector<int> handles(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        std::strcpy(files[i].symbol, list[i].c_str());
        tick_open_symbol(files[i], handles[i], 1);
    }
    size_t i = 0;
    const long calls = dos_file_calls();
    for (auto _ : state) {
        const size_t f = i++ % list.size();
        double prices[4];
        int32_t volume = 0, extra = 0;
        for (int t = 0; t < days; ++t)
            tick_read_price_day(t == 0, handles[f], files[f].security_type, files[f].storage, first, trading_day(t),
                                prices, volume, extra);
        benchmark::DoNotOptimize(volume);
    }
    state.counters["file_calls"] =
        benchmark::Counter(double(dos_file_calls() - calls), benchmark::Counter::kAvgIterations);
    for (size_t f = 0; f < list.size(); ++f) tick_close_symbol(files[f], handles[f], 0, 0);
}

void BM_Floor_ReadEachBlockOnce(benchmark::State& state) {
    const auto& list = symbols();
    std::vector<int> handles;
    std::vector<int> blocks;
    for (size_t f = 0; f < list.size(); ++f) {
        handles.push_back(dos_open_file(list[f] + ".DTA", dos_open::read_write | dos_open::binary));
        // storages[f] belongs to list[f] because symbols() adds its names in that order. The
        // formula has to stay equal to the one there, or the floor would read a different number
        // of blocks than the file holds.
        blocks.push_back(days / (512 / price_record_size('C', storages[f])) + 1);
    }
    size_t i = 0;
    uint8_t block[512];
    const long calls = dos_file_calls();
    for (auto _ : state) {
        const size_t f = i++ % list.size();
        // Blocks count from 1 and two are header, so the data starts at block 3, byte 1024.
        for (int b = 0; b < blocks[f]; ++b) blk_read(handles[f], 3 + b, block);
        benchmark::DoNotOptimize(block[0]);
    }
    state.counters["file_calls"] =
        benchmark::Counter(double(dos_file_calls() - calls), benchmark::Counter::kAvgIterations);
    for (int h : handles) dos_close(h);
}

}  // namespace

BENCHMARK(BM_ReadPriceDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_ReadEachBlockOnce)->Unit(benchmark::kMicrosecond);
