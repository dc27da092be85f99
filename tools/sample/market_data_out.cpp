// MKTDATA.DAT in the market path, the breadth of every trading day, written through the market data file's own
// routines; and MKT.PLT with the market chart's defaults.
#include <cstdio>
#include <string>

#include "charts/market/mkt_params.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "data/market/market_data.h"
#include "tools/sample/sample.h"

namespace {

// A new file holds only its header: the first date, which has no record of its own, as first and last date.
int create_market_data(const char* path, DayNumber first) {
    uint8_t block[block_size] = {};
    rec_put_int16(block, market_header::first_day, first);
    rec_put_int16(block, market_header::last_day, first);
    rec_put_int16(block, market_header::last_day_before_update, first);
    const int handle = dos_create_file(path);
    if (file_check_open(handle, path, 0) != 0) return 1;
    const int written = blk_write(handle, 1, block);
    const int closed = file_close(handle);
    return written || closed;
}

MarketBreadthDay record_of(const SampleBreadthDay& b) {
    MarketBreadthDay r;
    r.advances = static_cast<int16_t>(b.advances);
    r.declines = static_cast<int16_t>(b.declines);
    // The two further counts: unchanged issues and all issues traded.
    r.count3 = static_cast<int16_t>(b.unchanged);
    r.count4 = static_cast<int16_t>(b.advances + b.declines + b.unchanged);
    r.new_highs = static_cast<int16_t>(b.new_highs);
    r.new_lows = static_cast<int16_t>(b.new_lows);
    r.up_volume = static_cast<uint32_t>(b.up_volume);
    r.down_volume = static_cast<uint32_t>(b.down_volume);
    r.unchanged_volume = static_cast<uint32_t>(b.unchanged_volume);
    r.total_volume = static_cast<uint32_t>(b.total_volume);
    return r;
}

}  // namespace

int sample_write_market_breadth(const SampleWorld& world) {
    if (world.breadth.empty()) return 0;
    const std::string path = std::string(settings.market_path) + market_data::file_name;
    // The first stored day is the second trading day: the first date has the header's slot.
    if (create_market_data(path.c_str(), world.days.front())) return 1;
    MarketDataHeader header;
    int handle;
    if (mkt_open_data_file(header, handle, 0) != 0) return 1;
    for (const auto& b : world.breadth)
        if (mkt_write_day(header, handle, b.day, record_of(b)) != 0) {
            file_close(handle);
            return 1;
        }
    // Written as after last night's update: the day before the last is the last before the update.
    return mkt_write_header(header, handle, 0);
}

int sample_write_market_parameters() {
    mkt_default_params();
    uint8_t block[block_size] = {};
    mkt_encode_mkt_plt(mkt_params, block);
    char path[96];
    std::snprintf(path, sizeof path, "%s%s", settings.market_path, mkt_plt::file_name);
    const int handle = dos_create_file(path);
    if (file_check_open(handle, path, 0) != 0) return 1;
    const int written = blk_write(handle, 1, block);
    const int closed = file_close(handle);
    return written || closed;
}
