// The Zuzeza chart's part of a window load: the 166 shown days read from ACCESS.DAT and the index computed from
// them, beside the floor of reading the blocks that hold those days.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "bench_folder.h"
#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/settings/settings.h"
#include "modules/access/chart/zuzeza_series.h"
#include "modules/access/update/access_file.h"
#include "platform/pc/machine.h"

namespace {

constexpr DayNumber market = 4749;  // 1992-12-31

struct Folder {
    AccessSpot first{}, last{};
    Folder() {
        bench_folder();
        pc_use_private_machine();
        pc_reset();
        parm_set_defaults();
        std::strcpy(settings.ticker_path, "\\");
        settings.market_date = market;
        DayNumber day = market;
        for (int k = screen_bars - 1; k >= 0; --k) {
            while (cal_weekday(day) > 4) --day;
            chart_series.day[static_cast<size_t>(k)] = day--;
        }
        DayNumber f = 0, l = 0, m = 0;
        int handle = 0;
        acc_open(market, f, l, m, handle);
        for (int k = 0; k < screen_points; ++k) {
            int16_t counters[access_counter_slots] = {};
            counters[0] = 1000;
            for (int i = 1; i < 20; ++i) counters[i] = static_cast<int16_t>((k * 37 + i * 101) % 1000);
            acc_write_day(k == 0, handle, chart_series.day[static_cast<size_t>(screen_first_bar + k)], counters);
        }
        acc_merge_header(market, handle, chart_series.day[screen_first_bar], market, 0);
        acc_record_spot(chart_series.day[screen_first_bar], first);
        acc_record_spot(market, last);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

void BM_LoadAndComputeTheIndex(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(acc_load_chart());
        acc_calc_index({});
    }
    if (zuzeza_series.stocks[165] != 1000) state.SkipWithError("the newest day did not read");
}

// The bare reads: the file opened, its header and the blocks of the shown days read, the file closed.
void BM_Floor_ReadTheBlocks(benchmark::State& state) {
    const Folder& f = folder();
    char path[80];
    acc_file_path(path, sizeof path);
    uint8_t block[block_size];
    for (auto _ : state) {
        const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
        blk_read(handle, 1, block);
        for (int b = f.first.block; b <= f.last.block; ++b) benchmark::DoNotOptimize(blk_read(handle, b, block));
        file_close(handle);
    }
}

}  // namespace

BENCHMARK(BM_LoadAndComputeTheIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_ReadTheBlocks)->Unit(benchmark::kMicrosecond);
