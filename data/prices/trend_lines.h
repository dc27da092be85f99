// The two trend lines kept in a price file's header, and a line's price on a day.
#pragma once

#include <cstdint>

struct TrendLine {
    int16_t day1;  // 0: no line
    float price1;
    int16_t day2;
    float price2;
};

struct TrendLines {
    TrendLine line[2];
};

// In the header block: per line the day and 3-byte cents of point 1, then of point 2.
namespace trend_line_field {
constexpr int size = 20;
constexpr int line = 10;  // line 2 follows line 1
constexpr int day1 = 0, price1 = 2, day2 = 5, price2 = 7;
}  // namespace trend_line_field

// 0, or the open result of the symbol (-1 when it has no price file).
int tick_read_trend_lines(TrendLines& lines, const char* symbol);
int tick_write_trend_lines(const TrendLines& lines, const char* symbol);
// Removes line 2 when there is one, else line 1, and writes the lines: 0 when there was none, else the write's result.
int tick_delete_trend_line(TrendLines& lines, const char* symbol);
void tick_trend_line_value(const TrendLines& lines, int day, float& line1, float& line2);
