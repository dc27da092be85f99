// Hand-made price files for the chart tests: a ticker's .DTA laid out byte by byte (storage D: whole units and a
// byte of hundredths), a settings page, and a made-up trading history.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "settings_page.h"

struct PriceRow {
    DayNumber day;
    double open, high, low, close;
    uint32_t volume;
};

inline void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
inline void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
inline void put_text(std::string& b, size_t at, const std::string& text) {
    std::memcpy(&b[at], text.data(), text.size());
}
// Storage D: a word of whole units and a byte of hundredths.
inline void put_price(std::string& b, size_t at, double price) {
    const long cents = std::lround(price * 100);
    put16(b, at, int(cents / 100));
    b[at + 2] = char(cents % 100);
}

struct TickerFileSpec {
    std::string symbol = "IBM";
    std::string name = "INTL BUSINESS MACHINES";
    char security_type = 'C';
    char display = 'D';
    char option_flag = 'N';
    std::string index_symbol;
    std::string group_symbol;
    DayNumber first_day = 0;
    DayNumber last_day = 0;
};

// Records of 16 bytes, 32 to a block, from block 3; the record of a day is found by its trading index.
inline std::string ticker_file(const TickerFileSpec& spec, const std::vector<PriceRow>& rows) {
    int last_t = 0;
    for (const PriceRow& r : rows)
        last_t = std::max(last_t, cal_trading_index(r.day) - cal_trading_index(spec.first_day));
    std::string b(512 * (2 + last_t / 32 + 1), '\0');
    put_text(b, 0, spec.symbol);
    put_text(b, 8, spec.name);
    b[43] = spec.security_type;
    b[44] = 'D';
    b[45] = spec.display;
    b[54] = spec.option_flag;
    b[55] = 'A';
    put16(b, 72, spec.first_day);
    put16(b, 74, spec.last_day);
    put16(b, 76, spec.last_day);
    put_text(b, 80, spec.index_symbol);
    put_text(b, 88, spec.group_symbol);
    for (const PriceRow& r : rows) {
        const int t = cal_trading_index(r.day) - cal_trading_index(spec.first_day);
        const size_t at = 512 * (2 + t / 32) + (t % 32) * 16;
        put_price(b, at, r.open);
        put_price(b, at + 3, r.high);
        put_price(b, at + 6, r.low);
        put_price(b, at + 9, r.close);
        put32(b, at + 12, r.volume);
    }
    return b;
}

// A wavy history on every weekday that is no holiday from first to last: the close swings around 50 and the
// volume around 20,000.
inline std::vector<PriceRow> made_up_history(DayNumber first, DayNumber last, double phase = 0) {
    std::vector<PriceRow> rows;
    int n = 0;
    for (int d = first; d <= last; ++d) {
        if (cal_weekday(DayNumber(d)) >= 5) continue;
        const double close = 50 + 10 * std::sin((n + phase) / 23.0) + 3 * std::sin((n + phase) / 5.0);
        const double high = close + 0.75 + 0.5 * std::sin(n / 3.0);
        const double low = close - 0.75 - 0.25 * std::cos(n / 4.0);
        rows.push_back({DayNumber(d), close - 0.25, high, low, close,
                        uint32_t(20000 + 8000 * std::sin(n / 7.0) + 100 * (n % 13))});
        ++n;
    }
    return rows;
}

// A settings page: paths TICK\, GROUP\, PFT\ and MKT\ below the root, date order M D Y, legible colours.
inline std::string chart_settings_page(DayNumber market_date, const char* printer = "OTH") {
    std::string page = plain_settings_page(printer);
    put16(page, 0, market_date);
    put_text(page, 5, "\\MKT\\");
    put_text(page, 35, "\\TICK\\");
    put_text(page, 65, "\\OPT\\");
    put_text(page, 95, "\\GROUP\\");
    put_text(page, 125, "\\PFT\\");
    put_text(page, 155, "\\RPT\\");
    return page;
}
