// The volatility that a market price implies: Newton steps on the normalised price error, falling back to a
// golden-section search of its absolute value over 0 to 200 percent.
#include <cmath>

#include "modules/options/model/valuation.h"

namespace {

// Finds the sigma at which the model price meets the market price, with prices divided by the
// discounted strike. The public call and put functions both go through implied, which checks its
// input, takes Newton steps with price_error and hands over to opt_golden_section when they do not
// settle. Results are whole percents, and 0 means that no volatility was found.
constexpr int newton_passes = 5;
constexpr int golden_passes = 25;

// The normalised price error and its derivative with respect to sigma, for a call or a put.
struct PriceError {
    double f, slope;
};

// Here a + h and a - h are the usual d1 and d2, and da and dh are the derivatives of a and h by
// sigma. The put uses the same terms with their signs turned. A sigma of 0 would divide by zero,
// so a and da are then taken as 0.
PriceError price_error(bool call, double sigma, double L, double m, double sqrtT, double p) {
    const double a = sigma == 0 ? 0 : L / (sigma * sqrtT);
    const double da = sigma == 0 ? 0 : -L / (sigma * sigma * sqrtT);
    const double h = sigma * sqrtT / 2;
    const double dh = sqrtT / 2;
    if (call) {
        const double f = m * opt_cumulative_normal(a + h) - opt_cumulative_normal(a - h) - p;
        const double slope = m * opt_normal_density(a + h) * (da + dh) - opt_normal_density(a - h) * (da - dh);
        return {f, slope};
    }
    const double f = opt_cumulative_normal(h - a) - m * opt_cumulative_normal(-(a + h)) - p;
    const double slope = opt_normal_density(h - a) * (dh - da) + m * opt_normal_density(a + h) * (da + dh);
    return {f, slope};
}

// Rounds to the nearest percent: 0.237 gives 24.2 and so 24. NaN, negative and oversized figures
// give 0, which callers read as no result.
int whole_percent(double sigma) {
    const double v = 100 * sigma + 0.5;
    if (!std::isfinite(v) || v < 0 || v > 32767) return 0;
    return static_cast<int>(v);
}

int implied(bool call, double K, double T, double S, double price, double D, double sigma0, double g) {
    // The negated comparisons also turn NaN away, which a plain K <= 0 would let through.
    if (!(K > 0) || !(T > 0) || !(g > 0) || !(price > 0) || !std::isfinite(S) || !std::isfinite(sigma0)) return 0;
    const double sqrtT = std::sqrt(T);
    const double discount = opt_discount_factor(g, T);
    // Only a call has the dividend taken off the price: with S = 100, D = 2, T = 0.5 and g = 1.05
    // the discount is 0.976, and S becomes 99.02.
    if (call && D > 0) {
        S = S - D * T * discount;
        if (S < 0.001) return 0;
    }
    if (!(S > 0)) return 0;
    const double Kd = K * discount;
    const double m = S / Kd, p = price / Kd, L = std::log(m);
    if (!std::isfinite(m) || !std::isfinite(p) || !std::isfinite(L)) return 0;
    const PriceErrorFunction error = call ? opt_call_price_error : opt_put_price_error;

    double sigma = sigma0;
    for (int steps = 1;; ++steps) {
        const PriceError e = price_error(call, sigma, L, m, sqrtT, p);
        const double old = sigma;
        // A nearly flat slope would throw sigma far off, so the step is left out; the unchanged
        // sigma then counts as settled below.
        if (e.slope > 0.0000001) sigma = sigma - e.f / e.slope;
        if (!std::isfinite(sigma)) return opt_golden_section(error, L, m, sqrtT, p);
        const double change = opt_abs_diff(sigma, old);
        const bool ended = change < 0.001 || change > 100 || sigma < 0;
        // Steps one to five may end the search themselves; the sixth hands over to the golden
        // section whatever its change. A put also goes there as soon as sigma leaves 0 to 2.
        if (steps > newton_passes || (!call && (sigma > 2.0 || sigma < 0)))
            return opt_golden_section(error, L, m, sqrtT, p);
        if (ended) {
            const int percent = whole_percent(sigma);
            return percent > 100 ? 0 : percent;
        }
    }
}

}  // namespace

// The absolute value makes the sigma where the error is zero the lowest point, which a minimum
// search can find.
double opt_call_price_error(double sigma, double L, double m, double sqrtT, double p) {
    return std::fabs(price_error(true, sigma, L, m, sqrtT, p).f);
}

double opt_put_price_error(double sigma, double L, double m, double sqrtT, double p) {
    return std::fabs(price_error(false, sigma, L, m, sqrtT, p).f);
}

int opt_golden_section(PriceErrorFunction error, double L, double m, double sqrtT, double p) {
    // The inner points lie at 0.382 and 0.618 of the bracket from 0 to 2.
    double lo = 0, hi = 2.0, x1 = 0.764, x2 = 1.236;
    double f1 = error(x1, L, m, sqrtT, p), f2 = error(x2, L, m, sqrtT, p);
    double mid = (x1 + x2) / 2;
    for (int count = 1;; ++count) {
        if (std::fabs(x1 - x2) > 0.001) {
            // The lower error tells which end to drop, and the remaining inner point is reused, so
            // a pass costs one evaluation. If f2 is lower at the start, the bracket becomes 0.764
            // to 2, x1 becomes 1.236 and x2 about 1.528.
            if (f2 < f1) {
                lo = x1, x1 = x2, f1 = f2;
                x2 = 0.382 * lo + 0.618 * hi;
                f2 = error(x2, L, m, sqrtT, p);
            } else {
                hi = x2, x2 = x1, f2 = f1;
                x1 = 0.618 * lo + 0.382 * hi;
                f1 = error(x1, L, m, sqrtT, p);
            }
        } else {
            mid = (x1 + x2) / 2;
            const double fm = error(mid, L, m, sqrtT, p);
            if (std::fabs(std::fmin(f1, f2) - fm) <= 0.001) break;
            // Not flat enough yet: search the bracket again.
            lo = x1, hi = x2;
            x1 = 0.618 * lo + 0.382 * hi;
            x2 = 0.382 * lo + 0.618 * hi;
            f1 = error(x1, L, m, sqrtT, p);
            f2 = error(x2, L, m, sqrtT, p);
        }
        // The gap of 0.472 shrinks by about 0.618 a pass and falls under 0.001 after some 13
        // passes; this bound ends searches that keep failing the flatness test.
        if (count > golden_passes) {
            mid = (x1 + x2) / 2;
            break;
        }
    }
    return whole_percent(mid);
}

int opt_implied_vol_call(double K, double T, double S, double price, double D, double sigma0, double g) {
    return implied(true, K, T, S, price, D, sigma0, g);
}

int opt_implied_vol_put(double K, double T, double S, double price, double D, double sigma0, double g) {
    return implied(false, K, T, S, price, D, sigma0, g);
}
