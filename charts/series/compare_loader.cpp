// Loading the market index or the group of the charted symbol from its price file, lined up with the chart, and
// its relative-strength line.
#include "charts/series/compare_loader.h"

#include <algorithm>

#include "common/settings/settings.h"
#include "data/prices/price_files.h"

namespace {

namespace price {
// Opens the price file of a comparison symbol and hands ind_fill_compare_history a callback that
// reads one day at a time, so that the file is open exactly as long as the arrays are being
// filled. The relative-strength step then needs only to know whether that load ended with a status
// of 0 or more.
constexpr int high = 1, low = 2, close = 3;
}

}  // namespace

int ind_load_compare_history(const char* symbol, int count, int weekly, DayNumber newest, OutSeries high, OutSeries low,
                             std::span<float> close) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = 0;
    if (tick_open_symbol(file, handle, 1) != 0) {
        // The fill further down is not reached on this path, so the arrays are cleared here over
        // their whole size, not just over count.
        std::fill(high.begin(), high.end(), 0.0f);
        std::fill(low.begin(), low.end(), 0.0f);
        std::fill(close.begin(), close.end(), 0.0f);
        return compare_status::no_file;
    }
    // The price block cache knows no files: the first read of this one reloads it.
    int reload = 1;
    // The callback holds reload, handle and file by reference, so it can be used only while this
    // call runs and before the file is closed below. A day that fails to read comes back as an
    // empty CompareDay.
    const CompareFile prices{file.first_day, file.last_day, [&](DayNumber day) {
                                 double p[4] = {};
                                 int32_t volume = 0, extra = 0;
                                 if (tick_read_price_day(reload, handle, file.security_type, file.storage,
                                                         file.first_day, day, p, volume, extra) != 0) {
                                     return CompareDay{};
                                 }
                                 // Cleared only after a successful read: if the first day asked
                                 // for fails, the next one still asks for the reload.
                                 reload = 0;
                                 return CompareDay{static_cast<float>(p[price::high]),
                                                   static_cast<float>(p[price::low]),
                                                   static_cast<float>(p[price::close])};
                             }};
    const int status = ind_fill_compare_history(prices, count, weekly, newest, high, low, close);
    tick_close_symbol(file, handle, settings.market_date, 0);
    return status;
}

void ind_calc_relative_strength_line(const char* symbol, int weekly, int count, const ChartSeries& series,
                                     CompareSeries& compare) {
    // A null or empty symbol keeps this negative status, so the relative strength is filled as
    // having no comparison. With a symbol, count must be at least 1, because the newest day is
    // taken from index count - 1.
    int status = compare_status::no_file;
    if (symbol != nullptr && *symbol != 0) {
        status = ind_load_compare_history(symbol, count, weekly, series.day[count - 1], compare.high, compare.low,
                                          compare.close);
    }
    ind_fill_relative_strength(status >= 0, count, series.close, compare);
}
