// The price files of the sample: a .DTA for every ticker and index, a .IDD for every group, sector and portfolio
// group, with their headers, days and trend lines.
#include <cstdio>
#include <cstring>

#include "common/files/files.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"
#include "data/prices/price_write.h"
#include "tools/sample/sample.h"

namespace {

void copy(char* out, size_t size, const std::string& text) {
    std::snprintf(out, size, "%s", text.c_str());
}

// Creates the file with its first two blocks (the header as given, block 2 empty) and the days after them. The
// handle stays open for the header writer, which closes it; -1 after a failure already reported.
int create_price_file(const char* path, const uint8_t* header, char security_type, char storage,
                      const std::vector<SampleBar>& bars) {
    const int handle = dos_create_file(path);
    if (file_check_open(handle, path, 0) != 0) return -1;
    const uint8_t empty[price_blocks::size] = {};
    int failed = blk_write(handle, price_blocks::header, header);
    if (!failed) failed = blk_write(handle, price_blocks::header + 1, empty);
    uint8_t block[price_blocks::size] = {};
    int held = 0;
    for (const auto& bar : bars) {
        if (failed) break;
        int b, offset;
        tick_price_place(security_type, storage, bars.front().day, bar.day, b, offset);
        if (b != held) {
            if (held) failed = blk_write(handle, held, block);
            std::memset(block, 0, sizeof block);
            held = b;
        }
        const double prices[4] = {bar.open, bar.high, bar.low, bar.close};
        tick_encode_price_day(block + offset, security_type, storage, prices, bar.volume, 0);
    }
    if (!failed && held) failed = blk_write(handle, held, block);
    if (failed) {
        file_close(handle);
        return -1;
    }
    return handle;
}

// The last day before the latest update: the trading day before the last, as if the data came in last night.
DayNumber day_before_last(const std::vector<SampleBar>& bars) {
    return bars.size() > 1 ? bars[bars.size() - 2].day : bars.back().day;
}

int write_ticker(const SampleTicker& t, DayNumber market_date) {
    char path[96];
    tick_file_name(path, sizeof path, settings.ticker_path, t.symbol.c_str(), ".DTA");
    uint8_t header[price_blocks::size] = {};
    rec_put_text(header, ticker_header::index_symbol.offset, t.index_symbol.c_str(), ticker_header::index_symbol.width);
    rec_put_text(header, ticker_header::group_symbol.offset, t.group.c_str(), ticker_header::group_symbol.width);
    const int handle = create_price_file(path, header, t.security_type, t.storage, t.bars);
    if (handle < 0) return 1;
    TickerInfo info{};
    info.first_day = t.bars.front().day;
    info.last_day = t.bars.back().day;
    info.last_day_at_open = day_before_last(t.bars);
    copy(info.symbol, sizeof info.symbol, t.symbol);
    copy(info.name, sizeof info.name, t.name);
    info.security_type[0] = t.security_type;
    info.storage[0] = t.storage;
    info.display[0] = t.display;
    info.option_flag[0] = t.option_flag;
    info.status[0] = t.status;
    copy(info.option_code, sizeof info.option_code, t.option_code);
    if (tick_write_ticker_header(info, handle, market_date, 0) != 0) return 1;
    if (t.lines.line[0].day1 != 0 && tick_write_trend_lines(t.lines, t.symbol.c_str()) != 0) return 1;
    return 0;
}

int write_group(const SampleGroup& g, const std::string& sector, DayNumber market_date) {
    char path[96];
    tick_file_name(path, sizeof path, settings.group_path, g.symbol.c_str(), ".IDD");
    uint8_t header[price_blocks::size] = {};
    rec_put_text(header, group_header::group_symbol.offset, sector.c_str(), group_header::group_symbol.width);
    const int handle = create_price_file(path, header, g.type, 'D', g.bars);
    if (handle < 0) return 1;
    GroupInfo info{};
    info.first_day = g.bars.front().day;
    info.last_day = g.bars.back().day;
    info.last_day_at_open = day_before_last(g.bars);
    copy(info.symbol, sizeof info.symbol, g.symbol);
    copy(info.name, sizeof info.name, g.name);
    info.type[0] = g.type;
    for (size_t i = 0; i < g.members.size() && i < 50; ++i)
        rec_put_text(info.members, static_cast<int>(8 * i), g.members[i].c_str(), 8);
    return tick_write_group_header(info, handle, market_date, 0) != 0;
}

}  // namespace

int sample_write_price_files(const SampleWorld& world) {
    for (const auto& t : world.indexes)
        if (write_ticker(t, world.market_date)) return 1;
    for (const auto& t : world.tickers)
        if (write_ticker(t, world.market_date)) return 1;
    for (const auto& g : world.groups) {
        if (g.bars.empty()) continue;
        // A group names the sector it belongs to.
        std::string sector;
        for (const auto& s : world.groups)
            if (s.type == 'S')
                for (const auto& m : s.members)
                    if (m == g.symbol) sector = s.symbol;
        if (write_group(g, sector, world.market_date)) return 1;
    }
    return 0;
}
