// The underlying's closes from its price file, kept open between calls, and the historical volatility of the month
// before the current day.
#include <cmath>
#include <cstring>
#include <vector>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "data/options/option_settings.h"
#include "data/prices/price_files.h"
#include "modules/options/files/option_day.h"
#include "modules/options/model/valuation.h"

// Keeps one price file open in valuation_state, so that a run of days can be read without
// reopening it. opt_underlying_close opens the file on the first request and reuses it until it is
// called with close_flag set or with another ticker. opt_historical_volatility reads its days
// through that function, closes the file and leaves its result in option_settings.volatility,
// where the valuation callers pick it up.
ValuationState valuation_state;

// Returns 0 when the day was read, -1 when the file cannot be opened, -2 for a day before the
// file's first and -3 when its last day is not after its first. A result of 0 can still leave
// *close at 0, so callers test the price as well. With close_flag set, *close is not touched.
int opt_underlying_close(int close_flag, DayNumber day, const char* ticker, double* close) {
    ValuationState& v = valuation_state;
    // Another ticker's file is never read for this one.
    if (v.underlying_handle && std::strncmp(v.underlying.symbol, ticker, sizeof v.underlying.symbol - 1) != 0)
        opt_underlying_close(1, 0, ticker, close);
    if (close_flag) {
        if (v.underlying_handle) file_close(v.underlying_handle);
        v.underlying_handle = 0;
        double prices[4];
        int32_t volume = 0, extra = 0;
        tick_read_price_day(0, 0, "", "", 0, 0, prices, volume, extra);
        return 0;
    }
    *close = 0;
    if (v.underlying_handle == 0) {
        // Starting from an empty record keeps the previous ticker's dates and storage out of the
        // open.
        v.underlying = TickerInfo{};
        copy_symbol(v.underlying.symbol, sizeof v.underlying.symbol, ticker);
        int handle = 0;
        if (tick_open_ticker_file(v.underlying, handle, 1) != 0) return -1;
        v.underlying_handle = handle;
    }
    if (day < v.underlying.first_day) return -2;
    if (v.underlying.last_day <= v.underlying.first_day) return -3;
    if (v.underlying.last_day > day) v.underlying.last_day = day;
    double prices[4] = {};
    int32_t volume = 0, extra = 0;
    tick_read_price_day(1, v.underlying_handle, v.underlying.security_type, v.underlying.storage,
                        v.underlying.first_day, day, prices, volume, extra);
    if (prices[3] > 0) *close = prices[3];
    return 0;
}

void opt_historical_volatility(const char* ticker, DayNumber start) {
    std::vector<double> closes;
    int status = 0;
    for (int day = start; day <= option_day.current; ++day) {
        if (cal_weekday(static_cast<DayNumber>(day)) >= 5) continue;
        double close = 0;
        status = opt_underlying_close(0, static_cast<DayNumber>(day), ticker, &close);
        if (status == 0 && close > 0) closes.push_back(close);
    }
    double unused = 0;
    // After -1 no file was opened, so there is nothing to close.
    if (status != -1) opt_underlying_close(1, 0, ticker, &unused);
    double sigma = 0;
    const int n = static_cast<int>(closes.size());
    // Three closes give two returns, the fewest for which the divisor n - 2 is not zero.
    if (status == 0 && n >= 3) {
        std::vector<double> u(n - 1);
        double sum = 0;
        for (int i = 1; i < n; ++i) sum += u[i - 1] = std::log(closes[i] / closes[i - 1]);
        const double mean = sum / (n - 1);
        double squares = 0;
        for (double x : u) squares += (x - mean) * (x - mean);
        // The sample deviation of the daily log returns, scaled to a year of 253 trading days:
        // returns of 0.01, -0.01, 0.01 and -0.01 have squares of 0.0004 and give about 0.184.
        sigma = std::sqrt(253 * squares / (n - 2));
    }
    // Too few closes leave sigma at 0, so they end here as well; the negated test also catches
    // NaN.
    if (!(sigma >= 0.05) || !std::isfinite(sigma)) sigma = valuation_state.stored_volatility;
    option_settings.volatility = sigma;
}
