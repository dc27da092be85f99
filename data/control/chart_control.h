// The chart control strings: which bars and panels a printed chart shows, from the D and W control files of the
// ticker and market charts, with built-in defaults.
#pragma once

namespace chart_kind {
constexpr int market = 0, ticker = 1;
}

// Characters of a control string: 32 for the ticker chart, 33 for the market chart.
int chart_control_length(int kind);

// The string in force; the output holds at least 34 characters.
void tick_read_chart_control(char* out, int kind);
// 1 when the D (daily 1) or W (daily 0) file could be opened: its first line is then in the output; else 0.
int tick_read_control_file(int daily, int kind, char* out);
// Copies default 1 (daily) or 2 (weekly) of the kind.
void tick_default_chart_control(char* out, int kind, int which);
