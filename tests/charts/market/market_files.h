// Market files for the loader tests: MKTDATA.DAT and the index price files, laid out by hand.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace market_files {

// 1992-01-06, a Monday; the weeks after it up to 1992-02-14 have no market holiday.
constexpr DayNumber monday = 4389;
inline DayNumber trading_day(int t) {
    return static_cast<DayNumber>(monday + 7 * (t / 5) + t % 5);
}

inline void put16(std::string& b, size_t at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Prices {
    int open, high, low, close;  // whole units (storage D, no hundredths)
};

// A ticker price file of storage D (3-byte prices, 16-byte records, 32 a block from block 3) whose trading index 0
// is its first date; days not given stay zero.
inline std::string index_file(DayNumber first, DayNumber last, const std::map<int, Prices>& days) {
    int blocks = 1;
    for (const auto& [t, p] : days) blocks = std::max(blocks, t / 32 + 1);
    std::string b(512 * (2 + blocks), '\0');
    std::memcpy(&b[8], "MARKET INDEX", 12);
    b[43] = 'C';
    b[44] = 'D';
    b[45] = 'D';
    put16(b, 72, first);
    put16(b, 74, last);
    put16(b, 76, last);
    for (const auto& [t, p] : days) {
        const size_t at = 512 * (2 + t / 32) + (t % 32) * 16;
        const int v[4] = {p.open, p.high, p.low, p.close};
        for (int i = 0; i < 4; ++i) put16(b, at + 3 * i, v[i]);
    }
    return b;
}

struct Breadth {
    int advances, declines, new_highs, new_lows;
    uint32_t up, down, unchanged, total;
};

// MKTDATA.DAT: slot t (trading offset from first) at block t / 16 + 1, byte (t mod 16) x 32.
inline std::string data_file(DayNumber first, DayNumber last, const std::map<int, Breadth>& days) {
    int blocks = 1;
    for (const auto& [t, d] : days) blocks = std::max(blocks, t / 16 + 1);
    std::string b(512 * blocks, '\0');
    put16(b, 0, first);
    put16(b, 2, last);
    put16(b, 4, last);
    for (const auto& [t, d] : days) {
        const size_t at = 512 * (t / 16) + (t % 16) * 32;
        put16(b, at, d.advances);
        put16(b, at + 2, d.declines);
        put16(b, at + 8, d.new_highs);
        put16(b, at + 10, d.new_lows);
        put32(b, at + 12, d.up);
        put32(b, at + 16, d.down);
        put32(b, at + 20, d.unchanged);
        put32(b, at + 24, d.total);
    }
    return b;
}

// The machine and folder of one test, with the market and ticker paths set.
struct MarketFolder {
    TestMachine machine;
    TempFolder folder;
    MarketFolder() {
        std::strcpy(settings.market_path, "MKT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
    }
};

}  // namespace market_files
