// Price files for the loader tests: a ticker's .DTA or a group's .IDD in a temporary data folder.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace price_fixture {

// 1992-01-06, a Monday: trading index t is the day first + 7 (t / 5) + t mod 5.
constexpr DayNumber first = 4389;
inline DayNumber trading_day(int t) {
    return static_cast<DayNumber>(first + 7 * (t / 5) + t % 5);
}

// The close stored for trading index t: t + 10.25 (storage D: whole units and a byte of hundredths).
inline float close_of(int t) {
    return static_cast<float>(t) + 10.25f;
}

inline void put16(std::string& b, size_t at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// A ticker file holding trading indexes 0 to last_t, with the relative-strength symbols given.
inline std::string ticker_file(int last_t, const char* index_symbol, const char* group_symbol) {
    const int blocks = last_t / 32 + 1;
    std::string b(512 * (2 + blocks), '\0');
    std::memcpy(&b[8], "TEST TICKER", 11);
    b[43] = 'C';
    b[44] = 'D';
    b[45] = 'D';
    put16(b, 72, first);
    put16(b, 74, trading_day(last_t));
    std::memcpy(&b[80], index_symbol, std::strlen(index_symbol));
    std::memcpy(&b[88], group_symbol, std::strlen(group_symbol));
    for (int t = 0; t <= last_t; ++t) {
        const size_t at = 512 * (2 + t / 32) + (t % 32) * 16;
        const int whole[4] = {10 + t, 11 + t, 9 + t, 10 + t};  // open, high, low, close
        for (int i = 0; i < 4; ++i) {
            put16(b, at + 3 * i, whole[i]);
            b[at + 3 * i + 2] = 25;
        }
        b[at + 12] = 100;  // volume
    }
    return b;
}

// A group file with the given members in its 8-byte slots and its relative-strength symbols.
inline std::string group_file(const char* const* members, int count, const char* index_symbol,
                              const char* group_symbol) {
    std::string b(512 * 3, '\0');
    std::memcpy(&b[5], "TEST GROUP", 10);
    b[40] = 'G';
    put16(b, 47, first);
    put16(b, 49, first + 30);
    std::memcpy(&b[53], index_symbol, std::strlen(index_symbol));
    std::memcpy(&b[61], group_symbol, std::strlen(group_symbol));
    for (int i = 0; i < count; ++i) std::memcpy(&b[90 + 8 * i], members[i], std::strlen(members[i]));
    return b;
}

// The machine and the folder of one loader test, with the ticker and group paths set.
struct DataFolder {
    TestMachine machine;
    TempFolder folder;
    DataFolder() {
        parm_set_defaults();
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.group_path, "GROUP\\");
    }
};

}  // namespace price_fixture
