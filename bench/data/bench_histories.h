// Made-up tickers for the benchmarks that walk many price files: how many, their symbols and their histories.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "price_fixture.h"

// KRN_BENCH_TICKERS, or the benchmark's own count.
inline int bench_ticker_count(int fallback) {
    const char* n = std::getenv("KRN_BENCH_TICKERS");
    return n ? std::max(1, std::atoi(n)) : fallback;
}

// Four letters after the prefix, different for every i.
inline std::string bench_symbol(char prefix, int i) {
    std::string s(1, prefix);
    for (int k = 0; k < 4; ++k, i /= 26) s += char('A' + i % 26);
    return s;
}

// Weekday histories of varied level, swing and volume.
inline std::vector<PriceRow> bench_history(DayNumber first, DayNumber last, int i) {
    std::vector<PriceRow> rows;
    int n = 0;
    const double level = 5 + (i % 37) * 3, swing = 0.05 + (i % 11) * 0.02;
    for (int d = first; d <= last; ++d) {
        if (d % 7 >= 5) continue;
        const double close = level * (1 + swing * std::sin((n + i) / (9.0 + i % 13)));
        rows.push_back(
            {DayNumber(d), close, close * 1.01, close * 0.99, close, uint32_t(1000 + (n * 7919 + i) % 50000)});
        ++n;
    }
    return rows;
}
