// The option valuation model: American calls and puts with their sensitivities, the normal distribution, the
// implied volatility, the historical volatility of the underlying and the check of market prices against the model.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"
#include "data/prices/price_files.h"

double opt_normal_density(double x);
double opt_cumulative_normal(double x);
double opt_abs_diff(double a, double b);
double opt_discount_factor(double base, double t);

// Kind 'C' a call, any other letter a put. K strike, T years, S underlying, D yearly dividend, sigma and r
// fractions. Always finite: where the formula gives no value, the exercise value. Delta and gamma come back in the
// percent scale from every branch: delta x 100 + 0.5 (the half rounds the whole number that the row display shows)
// and gamma x 100. Theta is per calendar day.
double opt_value(char kind, double K, double T, double S, double D, double sigma, double r, double* delta,
                 double* gamma, double* theta);
double opt_american_call(double K, double T, double S, double D, double sigma, double r, double* delta, double* gamma,
                         double* theta);
double opt_american_put(double K, double T, double S, double D, double sigma, double r, double* delta, double* gamma,
                        double* theta);

// Implied volatility in whole percent, 0 when none was found; g is the gross rate 1 + r.
int opt_implied_vol_call(double K, double T, double S, double price, double D, double sigma0, double g);
int opt_implied_vol_put(double K, double T, double S, double price, double D, double sigma0, double g);
using PriceErrorFunction = double (*)(double sigma, double L, double m, double sqrtT, double p);
int opt_golden_section(PriceErrorFunction error, double L, double m, double sqrtT, double p);
double opt_call_price_error(double sigma, double L, double m, double sqrtT, double p);
double opt_put_price_error(double sigma, double L, double m, double sqrtT, double p);

// What the model keeps for a run: the fallback of the historical volatility, the open price file of the underlying
// and the underlying's price for the row display.
struct ValuationState {
    float stored_volatility = 0;
    int underlying_handle = 0;  // 0: none open
    TickerInfo underlying{};
    char ticker[9] = {};   // whose options the row display shows
    double row_price = 0;  // the underlying's close on row_day
    DayNumber row_day = 0;
};
extern ValuationState valuation_state;

// The close of the underlying on a day through a cached open price file: 0, -1 the file does not open, -2 the day
// is before its first date, -3 its last date is not after its first. With close_flag set it closes the file.
int opt_underlying_close(int close_flag, DayNumber day, const char* ticker, double* close);
// Sets the model volatility from the closes of start up to the current day.
void opt_historical_volatility(const char* ticker, DayNumber start);
// Checks the first count records of the day against the model (index options): 0, or -1 when a strike was
// corrected and the records sorted again.
int opt_check_market_vs_model(int count, const char* ticker);
// One record of the day as a line of the screen.
void opt_show_option_row(int index, int row, int column_offset);
