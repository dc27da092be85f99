// The 22 market rules of the market chart screen and the Zuzeza index chart: for a shown day of the Dow Jones, which
// rules fire, the text page of each and the evidence they give, combined into the up and down ratings.
#pragma once

#include <cstdint>
#include <span>

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/evidence.h"
#include "modules/chartscreen/compute/screen_window.h"

constexpr int market_rule_slots = 22;
constexpr int16_t no_market_rule_page = 100;  // "no rule fired", in the market screen's message file

// The series the rules read, computed for the Dow Jones and the breadth data after each load. Element d belongs to
// bar 180 + d, except the On Balance Volume total, which is by bar.
struct MarketRuleSeries {
    ScreenSeries close_pct;           // CP: the close as a percentage of its 0.0725 average
    ScreenSeries esa;                 // that average
    ScreenSeries oscillator;          // S: 100 x (fast / slow average - 1)
    ScreenSeries adx, d, adx_slope;   // of the directional trend; adx_slope is its 5-day slope
    ScreenCodes trend;                // P: the directional trend code, 1..5
    ScreenCodes esa_trend;            // Q: the ESA trend code, 1..6
    ScreenSeries ad_osc;              // AO: Advance/Decline Oscillator 19/39
    ScreenSeries ad_ind;              // AI: Advance Decline Indicator 27
    ScreenSeries ud_osc;              // UO: Up/Down Volume Oscillator 19/99
    ScreenSeries va, va3, va5, va10;  // Volume Accumulation Percent 21 and its 3-, 5- and 10-day slopes
    ScreenSeries stochastic;          // K: %K 21
    ScreenSeries mf_rsi;              // MR: Money Flow RSI 6
    ScreenSeries high_low;            // HL: High/Low Indicator 39
    ScreenSeries volume_ema;          // VE: the market volume's average with the fixed factor 0.072
    BarSeries obv;                    // the On Balance Volume running total by bar
};

extern MarketRuleSeries mkt_rule_series;

// What a rule reads on one day: the Dow Jones bars (bar = 180 + d) and element d of the rule series.
struct MarketDay {
    int d, bar;
    const ChartSeries& dow;
    const MarketRuleSeries& s;
    int esa_direction;  // 0, or -1 / +1 by the ESA's step when the ADX climbs steeply
};

struct RuleCase {
    int16_t page = 0;  // 0: no rule for this case
    int16_t code = 0;
};

// How a fired state picks its case: by the directional trend code P, (state - 1) x 5 + P; by both trend codes,
// (Q - 1) x 5 + P; or by the ESA trend code Q alone.
enum class CaseKey { trend, both_trends, esa_trend };

struct MarketRule {
    int16_t slot;
    const char* condition;
    int (*state)(const MarketDay&);  // 0: the condition does not hold, else 1 or 2
    CaseKey key;
    std::span<const RuleCase> cases;  // entry 0 is case index 1
};

extern const MarketRule market_rules[];
extern const int market_rule_count;

struct MarketOutcome {
    int16_t code[market_rule_slots];
    int16_t page[market_rule_slots];
};

int mkt_esa_direction(int d, const MarketRuleSeries& s);
MarketOutcome mkt_evaluate_rules(const MarketDay& day);
// The rules of shown day d (0..165) over chart_series and mkt_rule_series: the ratings and, by slot, the pages of
// the fired rules, or page 100 alone. Days off the drawn ones (20..165) fire nothing.
void mkt_rules(int d, float& up, float& neutral, float& down, int16_t pages[market_rule_slots]);
Ratings mkt_rate_day(int d);
