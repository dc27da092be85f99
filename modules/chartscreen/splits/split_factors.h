// A stock split entered on the chart: every stored day before the effective date is divided (prices) or
// multiplied (volume) by the factor, the trend lines with them, all or nothing.
#pragma once

#include "common/settings/settings.h"
#include "data/prices/price_files.h"
#include "data/prices/trend_lines.h"

// 1 when the user confirmed and the split was applied (the chart is then loaded again), else 0.
int cscr_split_entry(int cursor);
// 1 with the date and factor after Y, 0 after N or Esc.
int cscr_split_prompt(int cursor, DayNumber& date, double& factor);

#include <cstdint>
#include <span>
#include <vector>

// One stored day as the split reads and writes it.
struct SplitDay {
    DayNumber day;
    double prices[4];  // open, high, low, close
    int32_t volume, extra;
};

namespace split_result {
constexpr int done = 0, refused = -1;  // refused: the factor would leave a value out of its stored range
}

// The days from the first date up to the effective date (and no later than the last stored day) with the split
// applied in memory: prices before the effective date divided, volumes multiplied, and the effective day's open
// divided when it still carries the old price. The trend line points on adjusted days are divided as well.
// refused when a factor of 0 or less, or a value out of its stored range, would result.
int cscr_split_days(std::vector<SplitDay>& days, DayNumber effective, double factor, char storage, TrendLines& lines);
// Applies a split to the ticker's price file, all or nothing: the adjusted days and trend lines are written into
// a copy, which then replaces the file. 0, refused, or the failure of a read or write (after its file-error
// window); the file is unchanged unless the result is 0.
int cscr_split_apply(const char* symbol, DayNumber effective, double factor, TrendLines& lines);
// Stores one day into a block of a price file (with a one-block cache; handle 0 only forgets it). 0 or the
// failure of the block's read or write.
int cscr_write_price_day(TickerInfo& info, int handle, int reload, DayNumber day, const double prices[4],
                         int32_t volume, int32_t extra);
