// The valuation model against references of its own: the error function for the normal distribution, a fine
// binomial tree for American values, arbitrage bounds, finite differences for the sensitivities and round trips
// for the implied volatility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "modules/options/model/valuation.h"

namespace {

double normal_cdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// An American (or European) option on a binomial tree of the given steps, with a continuous yield q.
double tree_value(bool call, bool american, double K, double T, double S, double q, double sigma, double r,
                  int steps = 800) {
    const double dt = T / steps, u = std::exp(sigma * std::sqrt(dt)), d = 1 / u;
    const double p = (std::exp((r - q) * dt) - d) / (u - d), disc = std::exp(-r * dt);
    std::vector<double> v(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double s = S * std::pow(u, steps - 2 * i);
        v[i] = std::max(call ? s - K : K - s, 0.0);
    }
    for (int n = steps - 1; n >= 0; --n)
        for (int i = 0; i <= n; ++i) {
            const double held = disc * (p * v[i] + (1 - p) * v[i + 1]);
            const double s = S * std::pow(u, n - 2 * i);
            v[i] = american ? std::max(held, call ? s - K : K - s) : held;
        }
    return v[0];
}

// The European value with a continuous yield.
double european(bool call, double K, double T, double S, double q, double sigma, double r) {
    const double d1 = (std::log(S / K) + (r - q + sigma * sigma / 2) * T) / (sigma * std::sqrt(T));
    const double d2 = d1 - sigma * std::sqrt(T);
    if (call) return S * std::exp(-q * T) * normal_cdf(d1) - K * std::exp(-r * T) * normal_cdf(d2);
    return K * std::exp(-r * T) * normal_cdf(-d2) - S * std::exp(-q * T) * normal_cdf(-d1);
}

struct Case {
    double K, T, S, D, sigma, r;
};

// A varied grid: in, at and out of the money, short to long, low to high volatility, with and without dividends.
std::vector<Case> grid() {
    std::vector<Case> cases;
    for (double S : {85.0, 100.0, 115.0})
        for (double T : {0.1, 0.4, 1.0})
            for (double sigma : {0.15, 0.3, 0.5})
                for (double D : {0.0, 3.0})
                    for (double r : {0.04, 0.09}) cases.push_back({100, T, S, D, sigma, r});
    return cases;
}

double value(char kind, const Case& c, double S) {
    double delta, gamma, theta;
    return opt_value(kind, c.K, c.T, S, c.D, c.sigma, c.r, &delta, &gamma, &theta);
}

}  // namespace

TEST(CumulativeNormal, MatchesTheErrorFunctionAndIsSymmetric) {
    EXPECT_EQ(opt_cumulative_normal(0), 0.5);
    for (double x : {0.01, 0.3, 1.0, 1.96, 2.5, 4.0, 7.0}) {
        // The five-term polynomial is good to 7.5e-8; the constant 0.398942 for 1/sqrt(2 pi) costs 4e-7 more.
        EXPECT_NEAR(opt_cumulative_normal(x), normal_cdf(x), 5e-7) << x;
        EXPECT_NEAR(opt_cumulative_normal(-x), 1 - opt_cumulative_normal(x), 1e-15) << x;
    }
    EXPECT_NEAR(opt_normal_density(1.0), std::exp(-0.5) / std::sqrt(2 * M_PI), 3e-7);  // 0.3989421 for 1/sqrt(2 pi)
}

TEST(CumulativeNormal, SumsThePowersTakenThroughTheirLogarithms) {
    for (double x : {0.01, 0.3, 1.0, 1.96, 2.5, 4.0}) {
        const double k = 1 / (1 + 0.2316419 * x);
        const double poly = 0.31938153 * std::exp(std::log(k)) - 0.356563782 * std::exp(2 * std::log(k)) +
                            1.781477937 * std::exp(3 * std::log(k)) - 1.821255978 * std::exp(4 * std::log(k)) +
                            1.330274429 * std::exp(5 * std::log(k));
        const double n = 1 - 0.398942 * poly / std::exp(x * x / 2);
        EXPECT_EQ(opt_cumulative_normal(x), n) << x;
        EXPECT_EQ(opt_cumulative_normal(-x), 1 - n) << x;
    }
}

TEST(CumulativeNormal, SmallHelpers) {
    EXPECT_EQ(opt_abs_diff(2.5, 4.0), 1.5);
    EXPECT_EQ(opt_abs_diff(4.0, 2.5), 1.5);
    EXPECT_NEAR(opt_discount_factor(1.05, 2), 1 / (1.05 * 1.05), 1e-15);
}

TEST(AmericanValue, StaysCloseToAFineBinomialTree) {
    // The quadratic approximation is known to be good to about one percent of the value at worst (a year, high
    // volatility, high rates); on a strike of 100 that is within 15 cents over this grid.
    for (const Case& c : grid())
        for (char kind : {'C', 'P'}) {
            const double tree = tree_value(kind == 'C', true, c.K, c.T, c.S, c.D / c.S, c.sigma, c.r);
            EXPECT_NEAR(value(kind, c, c.S), tree, 0.15)
                << kind << " S=" << c.S << " T=" << c.T << " sigma=" << c.sigma << " D=" << c.D << " r=" << c.r;
        }
}

TEST(AmericanValue, KeepsTheArbitrageBounds) {
    for (const Case& c : grid()) {
        const double q = c.D / c.S;
        const double call = value('C', c, c.S), put = value('P', c, c.S);
        const double euro_call = european(true, c.K, c.T, c.S, q, c.sigma, c.r);
        const double euro_put = european(false, c.K, c.T, c.S, q, c.sigma, c.r);
        EXPECT_GE(call, std::max(c.S - c.K, 0.0) - 1e-9) << c.S << " " << c.T;
        EXPECT_GE(put, std::max(c.K - c.S, 0.0) - 1e-9) << c.S << " " << c.T;
        // Values under a cent are reported as 0.
        EXPECT_GE(call, euro_call - 0.01) << c.S << " " << c.T;
        EXPECT_GE(put, euro_put - 0.01) << c.S << " " << c.T;
        // Early exercise is worth at most the interest on the strike and the dividends forgone.
        EXPECT_LE(put, euro_put + c.K * (1 - std::exp(-c.r * c.T)) + 1e-9) << c.S << " " << c.T;
        EXPECT_LE(call, c.S) << c.S << " " << c.T;
        EXPECT_LE(put, c.K) << c.S << " " << c.T;
    }
}

TEST(AmericanValue, ACallWithoutDividendIsWorthItsEuropeanValue) {
    for (const Case& c : grid()) {
        if (c.D != 0) continue;
        double delta, gamma, theta;
        const double v = opt_american_call(c.K, c.T, c.S, 0, c.sigma, c.r, &delta, &gamma, &theta);
        const double e = european(true, c.K, c.T, c.S, 0, c.sigma, c.r);
        // The approximate normal distribution is good to a few hundredths of a cent here.
        EXPECT_NEAR(v, e < 0.01 ? 0 : e, 3e-4) << c.S << " " << c.T;
    }
}

TEST(AmericanValue, SensitivitiesAgreeWithFiniteDifferences) {
    // The dividend is a yearly amount: it moves with S so that the yield stays as the derivative holds it.
    const auto shifted = [](char kind, const Case& c, double h) {
        Case moved = c;
        moved.D = c.D * (c.S + h) / c.S;
        return value(kind, moved, c.S + h);
    };
    for (const Case& c : grid())
        for (char kind : {'C', 'P'}) {
            double delta, gamma, theta;
            const double v = opt_value(kind, c.K, c.T, c.S, c.D, c.sigma, c.r, &delta, &gamma, &theta);
            if (v == 0) continue;
            // The call's early-exercise value is kept in single precision: the second difference needs a wider
            // step.
            const double h = 0.01, hg = kind == 'C' ? 0.5 : 0.01;
            const double slope = (shifted(kind, c, h) - shifted(kind, c, -h)) / (2 * h);
            const double curve = (shifted(kind, c, hg) - 2 * v + shifted(kind, c, -hg)) / (hg * hg);
            // The percent scale: delta x 100 + 0.5, gamma x 100.
            EXPECT_NEAR(delta, 100 * slope + 0.5, 0.05) << kind << " S=" << c.S << " T=" << c.T << " D=" << c.D;
            EXPECT_NEAR(gamma, 100 * curve, 0.05 + 0.01 * std::fabs(gamma))
                << kind << " S=" << c.S << " T=" << c.T << " D=" << c.D;
        }
    // Theta is the European value's change a calendar day: minus its derivative in T over 365.
    for (const Case& c : grid()) {
        if (c.D != 0) continue;
        double delta, gamma, theta;
        opt_american_call(c.K, c.T, c.S, 0, c.sigma, c.r, &delta, &gamma, &theta);
        const double dT = 1e-4;
        const double slope = (european(true, c.K, c.T + dT, c.S, 0, c.sigma, c.r) -
                              european(true, c.K, c.T - dT, c.S, 0, c.sigma, c.r)) /
                             (2 * dT);
        EXPECT_NEAR(theta, -slope / 365, 1e-5) << c.S << " " << c.T;
    }
}

TEST(AmericanValue, BeyondTheCriticalPriceItIsWorthExercising) {
    double delta, gamma, theta;
    // A put far in the money: exercise now.
    EXPECT_DOUBLE_EQ(opt_american_put(100, 0.5, 60, 0, 0.2, 0.08, &delta, &gamma, &theta), 40);
    EXPECT_DOUBLE_EQ(delta, -99.5);
    EXPECT_EQ(gamma, 0);
    EXPECT_LT(theta, 0.1);
    // A call on a stock with a high dividend, far in the money.
    EXPECT_DOUBLE_EQ(opt_american_call(50, 0.5, 100, 10, 0.2, 0.08, &delta, &gamma, &theta), 50);
    EXPECT_DOUBLE_EQ(delta, 100.5);
    EXPECT_EQ(gamma, 0);
}

// Far above the strike, single precision cannot hold a call's critical price to the tolerance, yet its last
// iterate is close, and the premium over the European value stays. The values are worked by hand in double
// precision: the European value, the critical price and the American value.
TEST(AmericanValue, ACriticalPriceOutOfTheToleranceKeepsThePremium) {
    const struct {
        double K, T, S, D, sigma, r, european, critical, value;
    } cases[] = {
        {25, 3.689, 18.6265, 0.0633, 1.179, 0.1166, 13.94424, 4365.98, 13.99941},
        {25, 4.699, 16.85, 0.033, 0.8, 0.1166, 10.71091, 4973.19, 10.73193},
        {25, 4.973, 34.66, 0.079, 0.8, 0.1166, 26.59546, 4431.08, 26.67126},
    };
    for (const auto& c : cases) {
        double delta, gamma, theta;
        const double v = opt_american_call(c.K, c.T, c.S, c.D, c.sigma, c.r, &delta, &gamma, &theta);
        EXPECT_NEAR(v, c.value, 0.002) << c.S << " " << c.T << " critical price " << c.critical;
        EXPECT_GT(v, c.european + 0.015) << c.S << " " << c.T;
    }
}

TEST(AmericanValue, TooLittleTimeOrPriceIsWorthNothing) {
    double delta = 7, gamma = 7, theta = 7;
    EXPECT_EQ(opt_value('P', 100, 0.002, 50, 0, 0.3, 0.05, &delta, &gamma, &theta), 0);
    EXPECT_EQ(delta, 0);
    EXPECT_EQ(gamma, 0);
    EXPECT_EQ(theta, 0);
    EXPECT_EQ(opt_value('C', 100, 0.5, 0.0005, 0, 0.3, 0.05, &delta, &gamma, &theta), 0);
    // Values under a cent are reported as none.
    EXPECT_EQ(opt_value('C', 100, 0.05, 50, 0, 0.2, 0.05, &delta, &gamma, &theta), 0);
}

TEST(AmericanValue, NoVolatilityStrikeOrRateStillGivesAFiniteValue) {
    const struct {
        char kind;
        double K, S, D, sigma, r, least;
    } cases[] = {
        {'P', 100, 90, 0, 0, 0.05, 10}, {'C', 100, 110, 0, 0, 0.05, 10},   {'P', 0, 90, 0, 0.3, 0.05, 0},
        {'C', 0, 90, 0, 0.3, 0.05, 90}, {'P', 100, 90, 0, 0.3, 0, 10},     {'C', 100, 110, 2, 0.3, 0, 10},
        {'P', 100, 90, 2, 0.3, 0, 10},  {'P', 100, 90, 0, 1e-9, 0.05, 10},
    };
    for (const auto& c : cases) {
        double delta, gamma, theta;
        const double v = opt_value(c.kind, c.K, 0.5, c.S, c.D, c.sigma, c.r, &delta, &gamma, &theta);
        EXPECT_TRUE(std::isfinite(v) && std::isfinite(delta) && std::isfinite(gamma) && std::isfinite(theta))
            << c.kind << " K=" << c.K << " sigma=" << c.sigma << " r=" << c.r;
        EXPECT_GE(v, c.least - 1e-9) << c.kind << " K=" << c.K << " sigma=" << c.sigma << " r=" << c.r;
    }
    // With no rate a put is never exercised early: its European value.
    double delta, gamma, theta;
    EXPECT_NEAR(opt_value('P', 100, 0.5, 95, 0, 0.3, 0, &delta, &gamma, &theta),
                european(false, 100, 0.5, 95, 0, 0.3, 0), 1e-4);
}

namespace {
// The price of the implied-volatility model: discounting by (1 + r) to the power -T, dividends taken off S.
double discrete_price(bool call, double K, double T, double S, double sigma, double g) {
    const double Kd = K * std::pow(g, -T);
    const double d1 = std::log(S / Kd) / (sigma * std::sqrt(T)) + sigma * std::sqrt(T) / 2;
    const double d2 = d1 - sigma * std::sqrt(T);
    if (call) return S * normal_cdf(d1) - Kd * normal_cdf(d2);
    return Kd * normal_cdf(-d2) - S * normal_cdf(-d1);
}
}  // namespace

TEST(ImpliedVolatility, GivesBackTheVolatilityOfAPrice) {
    for (double sigma : {0.12, 0.25, 0.4, 0.65, 0.9})
        for (double S : {90.0, 100.0, 110.0})
            for (double T : {0.1, 0.5}) {
                const double g = 1.06;
                const int expected = static_cast<int>(100 * sigma + 0.5);
                const double call = discrete_price(true, 100, T, S, sigma, g);
                const double put = discrete_price(false, 100, T, S, sigma, g);
                EXPECT_NEAR(opt_implied_vol_call(100, T, S, call, 0, 0.3, g), expected, 1)
                    << sigma << " " << S << " " << T;
                EXPECT_NEAR(opt_implied_vol_put(100, T, S, put, 0, 0.3, g), expected, 1)
                    << sigma << " " << S << " " << T;
            }
    // A call's dividends are taken off the price of the underlying first.
    const double g = 1.05, T = 0.5, D = 2;
    const double S = 100 - D * T * std::pow(g, -T);
    EXPECT_NEAR(opt_implied_vol_call(100, T, 100, discrete_price(true, 100, T, S, 0.3, g), D, 0.3, g), 30, 1);
}

TEST(ImpliedVolatility, GoldenSectionFindsTheMinimumAlone) {
    const double K = 100, T = 0.25, S = 104, g = 1.05, sigma = 0.55;
    const double Kd = K * std::pow(g, -T);
    const double p = discrete_price(true, K, T, S, sigma, g) / Kd;
    EXPECT_NEAR(opt_golden_section(opt_call_price_error, std::log(S / Kd), S / Kd, std::sqrt(T), p), 55, 1);
    const double q = discrete_price(false, K, T, S, sigma, g) / Kd;
    EXPECT_NEAR(opt_golden_section(opt_put_price_error, std::log(S / Kd), S / Kd, std::sqrt(T), q), 55, 1);
}

TEST(ImpliedVolatility, NoPriceOrNoTimeGivesNone) {
    EXPECT_EQ(opt_implied_vol_call(100, 0.5, 100, 0, 0, 0.3, 1.05), 0);
    EXPECT_EQ(opt_implied_vol_put(100, 0, 100, 5, 0, 0.3, 1.05), 0);
    EXPECT_EQ(opt_implied_vol_put(0, 0.5, 100, 5, 0, 0.3, 1.05), 0);
    // A call worth more than its underlying has no volatility under 100 percent.
    EXPECT_EQ(opt_implied_vol_call(100, 0.5, 100, 150, 0, 0.3, 1.05), 0);
    // The dividends leave nothing of the underlying.
    EXPECT_EQ(opt_implied_vol_call(100, 0.5, 1, 0.5, 10, 0.3, 1.05), 0);
}
