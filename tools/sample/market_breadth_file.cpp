// MKTDATA.DAT, the breadth of every trading day in the market path: 512-byte blocks of sixteen 32-byte slots, the
// first slot of block 1 the header, each day in the slot of its trading-day offset from the first date.
#include <cstdio>
#include <vector>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "tools/sample/sample.h"

namespace market_data_header {
constexpr int first_day = 0;
constexpr int last_day = 2;
constexpr int previous_last_day = 4;
}  // namespace market_data_header

namespace market_breadth_day {
constexpr int advances = 0, declines = 2, count3 = 4, count4 = 6, new_highs = 8, new_lows = 10;
constexpr int up_volume = 12, down_volume = 16, unchanged_volume = 20, total_volume = 24;
constexpr int size = 32;
constexpr int per_block = 16;
}  // namespace market_breadth_day

namespace {

void put_long(uint8_t* record, int offset, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

void put_day(uint8_t* r, const SampleBreadthDay& b) {
    using namespace market_breadth_day;
    rec_put_int16(r, advances, b.advances);
    rec_put_int16(r, declines, b.declines);
    // The two further counts: unchanged issues and all issues traded.
    rec_put_int16(r, count3, b.unchanged);
    rec_put_int16(r, count4, b.advances + b.declines + b.unchanged);
    rec_put_int16(r, new_highs, b.new_highs);
    rec_put_int16(r, new_lows, b.new_lows);
    put_long(r, up_volume, b.up_volume);
    put_long(r, down_volume, b.down_volume);
    put_long(r, unchanged_volume, b.unchanged_volume);
    put_long(r, total_volume, b.total_volume);
}

}  // namespace

int sample_write_market_breadth(const SampleWorld& world) {
    if (world.breadth.empty()) return 0;
    // The first date has the header's slot, so it is the trading day before the first stored day.
    const DayNumber first = world.days.front();
    const DayNumber last = world.breadth.back().day;
    const int first_index = cal_trading_index(first);
    const int blocks = (cal_trading_index(last) - first_index) / market_breadth_day::per_block + 1;
    std::vector<uint8_t> file(static_cast<size_t>(blocks) * block_size, 0);
    rec_put_int16(file.data(), market_data_header::first_day, first);
    rec_put_int16(file.data(), market_data_header::last_day, last);
    rec_put_int16(file.data(), market_data_header::previous_last_day,
                  world.breadth.size() > 1 ? world.breadth[world.breadth.size() - 2].day : last);
    for (const auto& b : world.breadth)
        put_day(file.data() + static_cast<size_t>(cal_trading_index(b.day) - first_index) * market_breadth_day::size,
                b);

    char path[96];
    std::snprintf(path, sizeof path, "%sMKTDATA.DAT", settings.market_path);
    const int handle = dos_create_file(path);
    if (file_check_open(handle, path, 0) != 0) return 1;
    int failed = 0;
    for (int b = 1; b <= blocks && !failed; ++b) failed = blk_write(handle, b, file.data() + (b - 1) * block_size);
    const int closed = file_close(handle);
    return failed || closed;
}
