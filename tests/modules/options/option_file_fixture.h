// Option files built byte by byte from their layout, and read back the same way, for the option file tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/settings/settings.h"

namespace option_fixture {

// 1992-01-06, a Monday.
constexpr DayNumber monday = 4389;

inline int trading_index(int n) {
    return 5 * (n / 7) + std::min(n % 7, 5);
}
inline int slot_of(int day) {
    return 2 * (trading_index(day) % 244);
}

inline void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
inline int get16(const std::string& b, size_t at) {
    return int16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}
inline void put24(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
    b[at + 2] = char((v >> 16) & 0xFF);
}
inline int get24(const std::string& b, size_t at) {
    return uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8) | (uint8_t(b[at + 2]) << 16);
}

struct Quote {
    std::string symbol;
    char month = 'A', kind = 'C';
    int strike = 4500;  // x 100
    int whole1 = 2, parts1 = 16, whole2 = 2, parts2 = 24;
    int volume = 10, interest = 100;
};

inline std::string quote_bytes(const Quote& q) {
    std::string b(25, '\0');
    std::memcpy(&b[0], q.symbol.data(), std::min<size_t>(q.symbol.size(), 5));
    b[5] = q.month, b[6] = q.kind;
    put24(b, 7, q.strike);
    put16(b, 10, q.whole1), put16(b, 12, q.parts1), put16(b, 14, q.whole2), put16(b, 16, q.parts2);
    put24(b, 18, q.volume), put24(b, 21, q.interest);
    return b;
}

// A file of `blocks` blocks with the header filled in.
inline std::string option_file(int blocks, char kind = 'H', DayNumber oldest = 0, DayNumber newest = 0,
                               int free_head = 0) {
    std::string f(512 * blocks, '\0');
    put16(f, 490, 1234);
    std::memcpy(&f[492], "SPX", 3);
    put16(f, 498, 77);
    f[500] = kind;
    put16(f, 501, oldest), put16(f, 503, newest);
    put16(f, 505, blocks), put16(f, 507, free_head);
    put24(f, 509, 41575);
    return f;
}

// Writes a day's quotes into the given blocks as one chain and points the day's slot at it.
inline void put_day(std::string& f, DayNumber day, const std::vector<int>& blocks, const std::vector<Quote>& quotes) {
    put16(f, slot_of(day), blocks[0]);
    for (size_t n = 0; n < blocks.size(); ++n) {
        const size_t at = 512 * size_t(blocks[n] - 1);
        std::fill(f.begin() + at, f.begin() + at + 512, '\0');
        const size_t from = n * 20, to = std::min(quotes.size(), from + 20);
        for (size_t i = from; i < to; ++i) f.replace(at + (i - from) * 25, 25, quote_bytes(quotes[i]));
        if (to - from < 20)
            f[at + (to - from) * 25] = 26;
        else
            f[at + 500] = n + 1 == blocks.size() ? 26 : 0;
        if (n + 1 < blocks.size()) put16(f, at + 505, blocks[n + 1]);
    }
}

inline std::vector<Quote> quotes(int count, const char* stem = "Q") {
    std::vector<Quote> q(count);
    for (int i = 0; i < count; ++i) {
        q[i].symbol = stem + std::to_string(i);
        q[i].strike = 4000 + 100 * i;
        q[i].volume = i;
    }
    return q;
}

// The blocks of a day's chain as the file holds them, following next pointers.
inline std::vector<int> chain_of(const std::string& f, DayNumber day) {
    std::vector<int> chain;
    for (int b = get16(f, slot_of(day)); b != 0 && chain.size() < 100; b = get16(f, 512 * size_t(b - 1) + 505))
        chain.push_back(b);
    return chain;
}

inline std::vector<int> free_list(const std::string& f) {
    std::vector<int> list;
    for (int b = get16(f, 507); b != 0 && list.size() < 1000; b = get16(f, 512 * size_t(b - 1))) list.push_back(b);
    return list;
}

}  // namespace option_fixture
