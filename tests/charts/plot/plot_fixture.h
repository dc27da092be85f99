// A machine with a printer kind and a chart series of plain weekdays, and the reading of a 9-pin stream back
// into the cells of its panels.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "charts/series/chart_series.h"
#include "common/settings/settings.h"
#include "tests/support/harness.h"

// Day number 0 is a Monday; these tests count weekdays without holidays.
inline DayNumber add_weekdays(DayNumber day, int n) {
    while (n > 0) {
        ++day;
        if (day % 7 < 5) --n;
    }
    while (n < 0) {
        --day;
        if (day % 7 < 5) ++n;
    }
    return day;
}

struct PlotMachine {
    explicit PlotMachine(const char* printer = "OTH") {
        std::strcpy(settings.printer, printer);
        chart_begin_symbol();
    }
    ~PlotMachine() { std::strcpy(settings.printer, "OTH"); }
    std::string printed() const {
        const std::vector<uint8_t>& b = machine.printed();
        return std::string(b.begin(), b.end());
    }
    // Weekdays with day index `index` on `day`, every bar with a price.
    void weekdays_with(int index, DayNumber day) {
        for (int i = 0; i < chart_days; ++i) {
            chart_series.day[i] = add_weekdays(day, i - index);
            chart_series.close[i] = chart_series.high[i] = chart_series.low[i] = 10.0f;
        }
        chart_series.first_shown = first_printed_day;
    }
    TestMachine machine;
};

// The byte rows of a 9-pin panel: each ESC K 224 1, 480 cells, CR LF; then the date axis, ESC K 224 1, 480, CR LF.
struct OthPanel {
    std::vector<std::array<uint8_t, 480>> rows;
    std::array<uint8_t, 480> axis{};
    bool well_formed = true;
    int cell(int column, int byte_row) const { return rows[byte_row][column]; }
    // The dot rows set in a column, from 1 at the top.
    std::vector<int> dots(int column) const {
        std::vector<int> found;
        for (size_t r = 0; r < rows.size(); ++r)
            for (int p = 0; p < 8; ++p)
                if (rows[r][column] & (128 >> p)) found.push_back(int(r) * 8 + p + 1);
        return found;
    }
};

inline OthPanel read_oth_panel(const std::string& s, int byte_rows, size_t at = 0) {
    OthPanel panel;
    const std::string start = "\x1bK\xe0\x01";
    auto band = [&](std::array<uint8_t, 480>& out, const std::string& end) {
        if (s.compare(at, 4, start) != 0) panel.well_formed = false;
        at += 4;
        for (int c = 0; c < 480 && at + c < s.size(); ++c) out[c] = uint8_t(s[at + c]);
        at += 480;
        if (s.compare(at, end.size(), end) != 0) panel.well_formed = false;
        at += end.size();
    };
    panel.rows.resize(byte_rows);
    for (auto& row : panel.rows) band(row, "\r\n");
    band(panel.axis, "\r\n");
    if (at != s.size()) panel.well_formed = false;
    return panel;
}
