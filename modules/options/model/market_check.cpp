// The check of index option prices against the model: a record far from its model value is tried at the strikes
// 100 below and 100 above, and takes the strike that fits its market price better.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "common/dates/calendar.h"
#include "common/texts/texts.h"
#include "data/options/expiry.h"
#include "data/options/option_settings.h"
#include "modules/options/files/option_day.h"
#include "modules/options/model/valuation.h"

namespace {

constexpr double strike_step = 100;
constexpr double no_fit = 999;

struct Inputs {
    char kind;
    double T, S, D, sigma, r;
};

double model_value(const Inputs& in, double K) {
    double delta = 0, gamma = 0, theta = 0;
    return opt_value(in.kind, K, in.T, in.S, in.D, in.sigma, in.r, &delta, &gamma, &theta);
}

// How far a candidate strike's model value lies from the market price; no fit for a worthless candidate that is
// far off.
double candidate_diff(const Inputs& in, double K, double market) {
    if (K < 0.25) return no_fit;
    const double value = model_value(in, K);
    const double diff = opt_abs_diff(value, market);
    return value == 0 && diff > 5.99 ? no_fit : diff;
}

// The strike in the name's digits, with the point before the last two: "4500" is 45.00.
double strike_of(const OptionRecord& r) {
    return std::atof(r.name + 2) / 100;
}

void rename_strike(OptionRecord& r, double strike) {
    std::string digits = txt_format_2_decimals(strike);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    std::snprintf(r.name + 2, sizeof r.name - 2, "%s", digits.c_str());
}

// The records in ascending byte order of their names, by exchanging each pair found out of order.
void sort_by_name(int count) {
    auto& records = option_day.records;
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (std::strcmp(records[i].name, records[j].name) > 0) std::swap(records[i], records[j]);
}

}  // namespace

int opt_check_market_vs_model(int count, const char* ticker) {
    double S = 0, unused = 0;
    opt_underlying_close(0, option_day.current, ticker, &S);
    opt_underlying_close(1, 0, ticker, &unused);
    if (S == 0) return 0;
    const double r = option_settings.rate_percent * 0.01;
    opt_historical_volatility(ticker, date_minus_months(option_day.current, 1));

    count = std::min<int>(count, static_cast<int>(option_day.records.size()));
    int result = 0;
    for (int i = 0; i < count; ++i) {
        OptionRecord& rec = option_day.records[i];
        DayNumber expiry = 0;
        const Inputs in{.kind = rec.name[1],
                        .T = opt_expiry(rec.name[0] - 64, option_day.current, &expiry),
                        .S = S,
                        .D = option_settings.dividend,
                        .sigma = option_settings.volatility,
                        .r = r};
        const double K = strike_of(rec);
        const double market = (rec.first + rec.second) * 0.5;
        const double v0 = model_value(in, K);
        const double diff0 = opt_abs_diff(v0, market);
        if ((v0 < 4.1 && market < 4.1) || diff0 < 7.5) continue;
        const double diff1 = candidate_diff(in, K - strike_step, market);
        const double diff2 = candidate_diff(in, K + strike_step, market);
        double chosen = K, chosen_diff = diff0;
        if (diff1 < diff0) chosen = K - strike_step, chosen_diff = diff1;
        if (chosen_diff > diff2) chosen = K + strike_step;
        if (chosen != K) {
            rename_strike(rec, chosen);
            result = -1;
        }
    }
    if (result == -1) sort_by_name(count);
    return result;
}
