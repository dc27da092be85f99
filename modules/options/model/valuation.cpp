// American option values: the generalised Black-Scholes value with a continuous dividend yield, plus a quadratic
// early-exercise premium whose critical price is found by Newton iteration.
#include "modules/options/model/valuation.h"

#include <algorithm>
#include <cmath>

namespace {

// Values a call or a put and fills in delta, gamma and theta along the way. opt_value picks the
// kind; each pricing function first works out the European value from common_terms, then searches
// for the critical price R at which exercising is worth as much as holding. Beyond R the value is
// the exercise value, and before it the European value plus a premium. Where the terms are not
// finite, fallback decides. Delta and gamma leave on a percent scale, theta per calendar day.
constexpr double one_365th = 0.0027397260273972603;
// The critical price is within reach in a handful of passes wherever it exists; this bounds the rest. A search
// that ends on the bound keeps the last price it tried: far above the strike, single precision cannot hold the
// price to the tolerance, yet it has come as close as it can.
constexpr int max_critical_passes = 100;

// The percent scale of the row display.
double delta_percent(double fraction) {
    // The added half lets a caller round by cutting off the fraction: 0.537 becomes 54.2, shown as
    // 54.
    return fraction * 100 + 0.5;
}

// The terms that both kinds share.
struct Common {
    double b, eb, er, sqrtT, sd, d1, d2;
};

// D is a yearly cash amount, turned into a yield by dividing by S: with r = 0.05, D = 2 and S =
// 100 the carry b is 0.03. S, K, T and sigma must be above zero, which too_small and unusable see
// to before the call.
Common common_terms(double K, double T, double S, double D, double sigma, double r) {
    Common c;
    c.b = r - D / S;
    c.eb = std::exp((c.b - r) * T);
    c.er = std::exp(-r * T);
    c.sqrtT = std::pow(T, 0.5);
    c.sd = sigma * c.sqrtT;
    c.d1 = (std::log(S / K) + (c.b + sigma * sigma / 2) * T) / c.sd;
    c.d2 = c.d1 - c.sd;
    return c;
}

// The limit lies just under 1/365, about 0.00274, so an option with one day left is still valued.
bool too_small(double T, double S) {
    return S < 0.001 || T < 0.0027;
}

// Where the formula gives no finite value (no volatility, no strike, no rate to weigh early exercise against):
// the better of what the European terms give and exercise now.
double fallback(bool call, double K, double S, double european, double* delta, double* gamma) {
    const double exercise = std::max(call ? S - K : K - S, 0.0);
    // Delta and gamma must hold the European figures on the percent scale on entry, since they are
    // returned as they are when that value wins. A caller with no European value passes NAN, which
    // leads to the exercise branch.
    if (std::isfinite(european) && european > exercise && std::isfinite(*delta) && std::isfinite(*gamma))
        return european < 0.01 ? 0 : european;
    *delta = delta_percent(exercise > 0 ? (call ? 1 : -1) : 0);
    *gamma = 0;
    return exercise < 0.01 ? 0 : exercise;
}

// Written as negations so that NaN counts as unusable.
bool unusable(double K, double sigma) {
    return !(sigma > 0) || !(K > 0) || !std::isfinite(sigma) || !std::isfinite(K);
}

}  // namespace

double opt_normal_density(double x) {
    return 0.3989421 * std::exp(-x * x / 2);
}

double opt_cumulative_normal(double x) {
    const double t = std::fabs(x);
    // The polynomial only approximates one half here, so the exact figure is returned instead.
    if (t == 0) return 0.5;
    const double k = 1 / (1 + 0.2316419 * t);
    // Every power of k, the first too, is taken through its logarithm: the figures of the valuation rest on it.
    const double lk = std::log(k);
    const double poly = 0.31938153 * std::exp(lk) - 0.356563782 * std::exp(2 * lk) + 1.781477937 * std::exp(3 * lk) -
                        1.821255978 * std::exp(4 * lk) + 1.330274429 * std::exp(5 * lk);
    const double n = 1 - 0.398942 * poly / std::exp(t * t / 2);
    // The polynomial is worked out for the absolute x; a negative x takes the complement, by the
    // symmetry of the curve.
    return x < 0 ? 1 - n : n;
}

double opt_abs_diff(double a, double b) {
    return std::fabs(a - b);
}

// This is base to the power -t: a base of 1.05, one plus the rate, and half a year give about
// 0.976.
double opt_discount_factor(double base, double t) {
    return std::exp(-t * std::log(base));
}

double opt_value(char kind, double K, double T, double S, double D, double sigma, double r, double* delta,
                 double* gamma, double* theta) {
    if (kind == 'C') return opt_american_call(K, T, S, D, sigma, r, delta, gamma, theta);
    // A kind other than 'C' is valued as a put.
    return opt_american_put(K, T, S, D, sigma, r, delta, gamma, theta);
}

double opt_american_put(double K, double T, double S, double D, double sigma, double r, double* delta, double* gamma,
                        double* theta) {
    *delta = *gamma = *theta = 0;
    if (too_small(T, S)) return 0;
    if (unusable(K, sigma)) return fallback(false, K, S, NAN, delta, gamma);
    const Common c = common_terms(K, T, S, D, sigma, r);
    const double n_d1 = opt_cumulative_normal(-c.d1), density_d1 = opt_normal_density(c.d1);
    const double pe = K * c.er * opt_cumulative_normal(-c.d2) - S * c.eb * n_d1;
    double dl = -c.eb * n_d1;
    double gm = c.eb * density_d1 / (S * c.sd);
    *theta = (S * c.eb * (c.b * n_d1 - sigma * density_d1 / (2 * c.sqrtT)) + r * pe) * one_365th;
    // Theta takes no part in the value, so a bad one is zeroed and does not send the option to
    // fallback.
    if (!std::isfinite(*theta)) *theta = 0;

    const double M = 2 * r / (sigma * sigma);
    const double Kq = M / (1 - c.er);
    const double Nb = 2 * c.b / (sigma * sigma);
    // The negative root of q² + (Nb - 1)q - Kq = 0, so the premium fades as S rises. With r =
    // 0.05, sigma = 0.2, T = 1 and no dividend, M and Nb are 2.5, Kq is about 51.3 and q1 about
    // -7.95. A rate of 0 makes Kq 0/0, and the NaN carries through R to fallback.
    const double q1 = (-(Nb - 1) - std::sqrt((Nb - 1) * (Nb - 1) + 4 * Kq)) / 2;

    double R = K, nd1 = 0;
    for (int pass = 0; pass < max_critical_passes && std::isfinite(R) && R > 0; ++pass) {
        const double d1R = (std::log(R / K) + (c.b + sigma * sigma / 2) * T) / c.sd;
        const double d2R = d1R - c.sd;
        nd1 = opt_cumulative_normal(-d1R);
        const double rhs = K * c.er * opt_cumulative_normal(-d2R) - R * (c.eb * nd1 + (1 - c.eb * nd1) / q1);
        const double err = K - R - rhs;
        // The test comes before R moves, so nd1 still belongs to the final R when A1 uses it
        // below. The tolerance is relative to the strike: 0.001 for a strike of 100.
        if (std::fabs(err / K) < 0.00001 || pass + 1 == max_critical_passes) break;
        const double slope = -c.eb * nd1 * (1 - 1 / q1) - (1 + c.eb * opt_normal_density(d1R) / c.sd) / q1;
        // The Newton step: the line through rhs with this slope is set equal to the exercise value
        // K - R and solved for the new R.
        R = (K - rhs + slope * R) / (1 + slope);
    }
    *delta = dl, *gamma = gm;
    if (!std::isfinite(R) || !(R > 0)) {
        *delta = delta_percent(dl), *gamma = gm * 100;
        return fallback(false, K, S, pe, delta, gamma);
    }
    // At or below the critical price a put is worth more exercised, so its value is K - S and
    // gamma vanishes.
    if (R >= S) {
        *delta = delta_percent(-1);
        *gamma = 0;
        return K - S < 0.01 ? 0 : K - S;
    }
    // A1 is the early-exercise premium at S = R; the power of S / R in the next step scales it
    // down for higher prices.
    const double A1 = -(R / q1) * (1 - c.eb * nd1);
    const double value = pe + A1 * std::pow(S / R, q1);
    *delta = delta_percent(dl + A1 * q1 * std::pow(S / R, q1 - 1) / R);
    *gamma = (gm + A1 * q1 * (q1 - 1) * std::pow(S / R, q1 - 2) / (R * R)) * 100;
    if (!std::isfinite(value) || !std::isfinite(*delta) || !std::isfinite(*gamma))
        return fallback(false, K, S, pe, delta, gamma);
    return value < 0.01 ? 0 : value;
}

double opt_american_call(double K, double T, double S, double D, double sigma, double r, double* delta, double* gamma,
                         double* theta) {
    *delta = *gamma = *theta = 0;
    if (too_small(T, S)) return 0;
    if (unusable(K, sigma)) return fallback(true, K, S, NAN, delta, gamma);
    const Common c = common_terms(K, T, S, D, sigma, r);
    const double n_d1 = opt_cumulative_normal(c.d1), density_d1 = opt_normal_density(c.d1);
    double ce = S * c.eb * n_d1 - K * c.er * opt_cumulative_normal(c.d2);
    // Far out of the money the difference of the two terms can be a tiny or negative remainder,
    // which would carry into theta and the premium.
    if (ce < 0.0001) ce = 0;
    const double dl = c.eb * n_d1;
    const double gm = c.eb * density_d1 / (S * c.sd);
    *theta = -(S * c.eb * (sigma * density_d1 / (2 * c.sqrtT) + c.b * n_d1) - r * ce) * one_365th;
    if (!std::isfinite(*theta)) *theta = 0;
    *delta = delta_percent(dl), *gamma = gm * 100;
    // This holds when D is zero or negative: without a dividend, early exercise of a call gains
    // nothing, so the European value stands and no critical price is sought.
    if (c.b >= r) {
        if (!std::isfinite(ce) || !std::isfinite(*delta) || !std::isfinite(*gamma))
            return fallback(true, K, S, ce, delta, gamma);
        return ce < 0.01 ? 0 : ce;
    }

    // The early-exercise terms are kept in single precision.
    const float sigma2 = static_cast<float>(sigma * sigma);
    const float M = static_cast<float>(2 * r / sigma2);
    const float Kq = static_cast<float>(M / (1 - c.er));
    const float Nb = static_cast<float>(2 * c.b / sigma2);
    // The positive root this time, so that the call's premium grows as S rises towards R.
    const float q2 = static_cast<float>((-(Nb - 1) + std::sqrt((Nb - 1) * (Nb - 1) + 4 * Kq)) / 2);

    float R = static_cast<float>(K);
    double nd1 = 0;
    for (int pass = 0; pass < max_critical_passes && std::isfinite(R) && R > 0; ++pass) {
        const double d1R = (std::log(R / K) + (c.b + sigma2 / 2) * T) / c.sd;
        const double d2R = d1R - c.sd;
        nd1 = opt_cumulative_normal(d1R);
        const float rhs =
            static_cast<float>(R * (c.eb * nd1 + (1 - c.eb * nd1) / q2) - K * c.er * opt_cumulative_normal(d2R));
        const float err = static_cast<float>(R - K - rhs);
        if (std::fabs(err / K) < 0.00001 || pass + 1 == max_critical_passes) break;
        const float slope =
            static_cast<float>(c.eb * nd1 * (1 - 1 / q2) + (1 - c.eb * opt_normal_density(d1R) / c.sd) / q2);
        // The same Newton step with the signs turned: here R - K is set equal to the line through
        // rhs.
        R = static_cast<float>((K + rhs - slope * R) / (1 - slope));
    }
    if (!std::isfinite(R) || !(R > 0)) return fallback(true, K, S, ce, delta, gamma);
    // The mirror of the put: at or above the critical price the call is worth S - K.
    if (R <= S) {
        *delta = delta_percent(1);
        *gamma = 0;
        return S - K < 0.01 ? 0 : S - K;
    }
    const float ratio = static_cast<float>(S / R);
    const float A2 = static_cast<float>((R / q2) * (1 - c.eb * nd1));
    const float value = static_cast<float>(ce + A2 * std::pow(ratio, q2));
    *delta = delta_percent(dl + A2 * q2 * std::pow(ratio, q2 - 1) / R);
    *gamma = (gm + A2 * q2 * (q2 - 1) * std::pow(ratio, q2 - 2) / (static_cast<double>(R) * R)) * 100;
    // Delta and gamma have been overwritten with the premium included, so when one of them is not
    // finite, fallback drops the European value too and answers with the exercise value.
    if (!std::isfinite(value) || !std::isfinite(*delta) || !std::isfinite(*gamma))
        return fallback(true, K, S, ce, delta, gamma);
    return value < 0.01 ? 0 : value;
}
