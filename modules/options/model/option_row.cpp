// One option record as a line of the screen: symbol, month, strike and kind, market prices, volume and open
// interest, and with the underlying's close the model value, the market price in percent of it, delta, gamma and
// the implied volatility.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/device/device.h"
#include "common/texts/texts.h"
#include "data/options/expiry.h"
#include "data/options/option_settings.h"
#include "modules/options/files/option_day.h"
#include "modules/options/model/valuation.h"

namespace {

int fg() {
    return settings.colour[216];
}
int bg() {
    return settings.colour[217];
}

void show(int row, int col, const std::string& text) {
    scr_print_at(row, col, fg(), bg(), text.c_str());
}

// A number right-aligned in the width.
std::string right(const char* format, double value, int width) {
    char text[48];
    std::snprintf(text, 32, format, value);
    return txt_pad_to_width(text, ' ', width);
}

std::string whole(long value, int width) {
    char text[48];
    std::snprintf(text, 32, "%ld", value);
    return txt_pad_to_width(text, ' ', width);
}

// The strike digits with a point before the last two and blanks for leading zeros, six wide.
std::string strike_text(const char* digits) {
    char padded[16];
    std::snprintf(padded, sizeof padded, "%02ld", std::labs(std::atol(digits)) % 10000000);
    const size_t n = std::strlen(padded);
    char text[24];
    std::snprintf(text, sizeof text, "%.*s.%s", static_cast<int>(n - 2), padded, padded + n - 2);
    for (char* p = text; *p == '0'; ++p) *p = ' ';
    return txt_pad_to_width(text, ' ', 6);
}

// The underlying's close on the current day, looked up once a day.
double underlying_price() {
    ValuationState& v = valuation_state;
    if (v.row_day != option_day.current) {
        double close = 0, unused = 0;
        opt_underlying_close(0, option_day.current, v.ticker, &close);
        opt_underlying_close(1, 0, v.ticker, &unused);
        v.row_price = close;
        v.row_day = option_day.current;
    }
    return v.row_price;
}

}  // namespace

void opt_show_option_row(int index, int row, int c) {
    if (index < 0 || index >= static_cast<int>(option_day.records.size())) return;
    const OptionRecord& rec = option_day.records[index];
    const double r = option_settings.rate_percent * 0.01;
    const double S = underlying_price();
    const double sigma = option_settings.volatility, D = option_settings.dividend;
    DayNumber expiry = 0;
    const double T = opt_expiry(rec.name[0] - 64, option_day.current, &expiry);

    show(row, c + 1, rec.symbol);
    show(row, c + 7, opt_month_name(rec.name[0] - 64));
    const std::string strike = strike_text(rec.name[0] && rec.name[1] ? rec.name + 2 : "");
    const double K = std::atof(strike.c_str());
    show(row, c > 0 ? c + 12 : c + 11, strike);
    show(row, c > 0 ? c + 19 : c + 18, rec.name[1] == 'C' ? "Call" : "Put ");

    double V = 0, delta = 0, gamma = 0, theta = 0;
    if (S != 0) V = opt_value(rec.name[1], K, T, S, D, sigma, r, &delta, &gamma, &theta);
    scr_set_cursor(23, 0);
    if (!(rec.first > 0 && rec.second > 0)) return;
    show(row, 23, right("%.2f", rec.first, 6));
    show(row, 30, right("%.2f", rec.second, 6));
    show(row, 38, whole(rec.volume, 5));
    show(row, 44, whole(rec.open_interest, 5));
    if (S == 0) return;
    show(row, 51, right("%.2f", V > 0 ? V : 0, 6));
    const double mid = (rec.first + rec.second) * 0.5;
    const double pct = V < 0.01 ? 0 : mid / V * 100;
    show(row, 59, pct > 998 || pct == 0 ? "***" : whole(static_cast<long>(pct + 0.5), 3));
    show(row, 65, whole(static_cast<long>(delta), 3));
    show(row, 69, right("%.2f", gamma, 5));
    if (T > 0.03 && mid > 0.375 && V > 0.375 && K > 0.75 * S && K < 1.25 * S) {
        const int iv = rec.name[1] == 'C' ? opt_implied_vol_call(K, T, S, mid, D, sigma, 1 + r)
                                          : opt_implied_vol_put(K, T, S, mid, D, sigma, 1 + r);
        if (iv > 0) show(row, 75, whole(iv, 3));
    }
}
