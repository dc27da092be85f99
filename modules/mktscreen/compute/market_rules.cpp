// The 22 market rules as one table: each row a condition giving a state and a case table of pages and evidence,
// read by one walk; the evidence is combined as the ticker's expert rules do.
#include "modules/mktscreen/compute/market_rules.h"

#include <algorithm>
#include <array>

// Rates a day of the Dow Jones chart by a table of 22 rules. A rule's condition gives state 0 for
// nothing or 1 or 2 for what it found; the state and the day's trend codes then pick a case, whose
// code and page are stored under the rule's slot. mkt_rules has the shared rating helper turn
// those results into up, neutral and down figures. The conditions read the global series below, so
// mkt_calc_rule_series has to run after a load and before a day is rated.
MarketRuleSeries mkt_rule_series;

namespace {

using M = const MarketDay&;

// A state from the two tests of a rule; when both hold, the second wins.
int state_of(bool first, bool second) {
    // The order settles a tie: both tests true gives 2, as with four equal closes in the rule of
    // rising and falling closes.
    return second ? 2 : first ? 1 : 0;
}

// The price arrays are indexed by bar, while most rule series are indexed by drawn day, which is
// the bar less screen_first_bar. Mixing m.bar and m.d reads a different date.
float cl(M m, int back) {
    return m.dow.close[m.bar - back];
}

// Four closes make three comparisons, and equal closes pass. A flat run therefore counts as rising
// here and as falling in closes_falling.
bool closes_rising(M m) {
    return cl(m, 0) >= cl(m, 1) && cl(m, 1) >= cl(m, 2) && cl(m, 2) >= cl(m, 3);
}
bool closes_falling(M m) {
    return cl(m, 0) <= cl(m, 1) && cl(m, 1) <= cl(m, 2) && cl(m, 2) <= cl(m, 3);
}
// Strict on all three steps, unlike the closes: an average of 5, 6, 6, 7 does not count as rising.
// It needs three elements before m.d.
bool volume_average_rising(M m) {
    const ScreenSeries& v = m.s.volume_ema;
    return v[m.d] > v[m.d - 1] && v[m.d - 1] > v[m.d - 2] && v[m.d - 2] > v[m.d - 3];
}

// Checks the day itself and the three before it, and one miss ends the walk. Percentages of 103.5,
// 104, 103.6 and 105 pass the upper test, since the limit itself counts. The negated comparisons
// also turn down a value that is not a number.
bool close_pct_all(M m, bool above) {
    for (int back = 0; back <= 3; ++back) {
        const float cp = m.s.close_pct[m.d - back];
        if (above ? !(cp >= 103.5f) : !(cp <= 96.5f)) return false;
    }
    return true;
}

// Trend codes 2 and 3 count as up. Code 1 does not, so a move from 1 to 2 is a fresh turn for slot
// 0.
bool is_up_trend(int p) {
    return p == 2 || p == 3;
}

// %K leaving the oversold zone upward, or the overbought zone downward.
bool k_up(M m) {
    // Yesterday or the day before may be the one below 20, so the signal can last two days: with
    // 15, 22, 25 it holds at 22 and again at 25.
    const ScreenSeries& k = m.s.stochastic;
    return k[m.d] >= 20 && (k[m.d - 2] < 20 || k[m.d - 1] < 20);
}
bool k_down(M m) {
    const ScreenSeries& k = m.s.stochastic;
    // The earlier day must lie above 80 but yesterday may equal it. The value today has to be
    // below 80, so exactly 80 is not yet a departure.
    return k[m.d] < 80 && (k[m.d - 2] > 80 || k[m.d - 1] >= 80);
}

bool low_at_new_low(M m) {
    return cscr_is_new_low(m.dow.low, 21, m.bar);
}
bool high_at_new_high(M m) {
    return cscr_is_new_high(m.dow.high, 21, m.bar);
}
bool close_at_new_low(M m) {
    return cscr_is_new_low(m.dow.close, 21, m.bar);
}
bool close_at_new_high(M m) {
    return cscr_is_new_high(m.dow.close, 21, m.bar);
}

// The value of a rule series some days back; m.d must be at least as large as back.
float at(const ScreenSeries& x, M m, int back = 0) {
    return x[m.d - back];
}

// X crossing zero upward from below (the day before strictly below, the day strictly above), and downward.
bool crosses_up(const ScreenSeries& x, M m) {
    return at(x, m, 1) < 0 && 0 < at(x, m);
}
bool crosses_down(const ScreenSeries& x, M m) {
    // Zero yesterday counts as the upper side here, whereas crosses_up wants a value strictly
    // below it. A series going -1, 0, 1 fires neither, and one going 1, 0, -1 fires downward on
    // the last day.
    return at(x, m, 1) >= 0 && 0 > at(x, m);
}

// Looks for a turning point one day back in the smoothed Volume Accumulation slopes, first in the
// 10-day slope and then in the 5-day slope, confirmed by a shorter or longer one. Each test for 1
// needs a negative oscillator and each test for 2 one of zero or more, so the order of the tests
// cannot change the state.
int slot15(M m) {
    const MarketRuleSeries& s = m.s;
    const auto v10 = [&](int b) { return at(s.va10, m, b); };
    const auto v5 = [&](int b) { return at(s.va5, m, b); };
    const auto v3 = [&](int b) { return at(s.va3, m, b); };
    const float osc = at(s.oscillator, m);
    // A low yesterday in the 10-day slope, still below zero: values of -0.7, -0.9, -0.6 from
    // oldest to newest fit, if the oscillator is negative and the 5-day slope rises.
    if (v10(0) < 0 && osc < 0 && v10(1) < v10(0) && v10(1) < v10(2) && v5(1) < v5(0)) return 1;
    if (v10(0) >= 0 && osc >= 0 && v10(1) >= v10(0) && v10(2) < v10(1) && v5(1) >= v5(0)) return 2;
    if (v5(0) < 0 && osc < 0 && v5(1) < v5(0) && v5(2) >= v5(1) && v10(1) < v10(0)) return 1;
    if (v5(0) >= 0 && osc >= 0 && v5(1) >= v5(0) && v5(2) < v5(1) && v10(1) >= v10(0)) return 2;
    // The same low in the 5-day slope as two tests earlier, now confirmed by a rising 3-day slope
    // in place of the 10-day one.
    if (v5(0) < 0 && osc < 0 && v5(1) < v5(0) && v5(2) >= v5(1) && v3(1) < v3(0)) return 1;
    if (v5(0) >= 0 && osc >= 0 && v5(1) >= v5(0) && v5(2) < v5(1) && v3(1) >= v3(0)) return 2;
    return 0;
}

int state_slot0(M m) {
    const int p = m.s.trend[m.d], before = m.s.trend[m.d - 1];
    // Fires on the change, not while the trend lasts: 1 to 3 gives state 1, 3 to 4 gives state 2,
    // and 4 to 5 gives 0 because the earlier code was not below 4.
    return state_of(is_up_trend(p) && !is_up_trend(before), (p == 4 || p == 5) && before < 4);
}
int state_slot1(M m) {
    const bool volume = volume_average_rising(m);
    // A rising volume average backs both directions, so falling closes also need growing volume.
    return state_of(closes_rising(m) && volume, closes_falling(m) && volume);
}
int state_slot2(M m) {
    return state_of(close_pct_all(m, true), close_pct_all(m, false));
}
int state_slot3(M m) {
    const ScreenSeries& s = m.s.oscillator;
    // The oscillator must rise for state 1 and not rise for state 2, so the two tests exclude each
    // other even when %K jumps from one zone to the other within two days.
    return state_of(k_up(m) && at(s, m, 1) < at(s, m), k_down(m) && at(s, m, 1) >= at(s, m));
}
int state_slot4(M m) {
    const ScreenSeries& v = m.s.va10;
    return state_of(k_up(m) && at(v, m, 1) < at(v, m), k_down(m) && at(v, m, 1) >= at(v, m));
}
int state_slot5(M m) {
    const ScreenSeries& cp = m.s.close_pct;
    const ScreenSeries& v = m.s.va10;
    // 100 means a close equal to the ESA. A move from 99 to 101 fires upward if the 10-day slope
    // rises; from 100 to 99 fires downward if it does not.
    return state_of(at(cp, m) > 100 && at(cp, m, 1) < 100 && at(v, m, 1) < at(v, m),
                    at(cp, m) < 100 && at(cp, m, 1) >= 100 && at(v, m, 1) >= at(v, m));
}
int state_slot6(M m) {
    // The oscillator's sign opposes the price: a new low with a positive value, or a new high with
    // a negative one. At exactly zero neither side fires.
    return state_of(low_at_new_low(m) && at(m.s.ad_osc, m) > 0, high_at_new_high(m) && at(m.s.ad_osc, m) < 0);
}
int state_slot7(M m) {
    return state_of(close_at_new_low(m) && at(m.s.ud_osc, m) > 0, close_at_new_high(m) && at(m.s.ud_osc, m) < 0);
}
int state_slot8(M m) {
    const MarketRuleSeries& s = m.s;
    // Every condition must hold together, and state 2 does not arise. The ESA direction is 0 when
    // the ADX slope is not above 1, and the ADX must pass from above 30 to below it, so a day at
    // exactly 30 breaks the crossing.
    return m.esa_direction == 0 && at(s.oscillator, m, 1) > at(s.oscillator, m) && at(s.adx, m, 1) > 30 &&
                   at(s.adx, m) < 30 && at(s.d, m, 1) > at(s.d, m) && at(s.va, m, 1) > at(s.va, m) &&
                   at(s.ad_osc, m, 1) > at(s.ad_osc, m)
               ? 1
               : 0;
}
int state_slot9(M m) {
    return state_of(low_at_new_low(m) && at(m.s.va, m) > 0, high_at_new_high(m) && at(m.s.va, m) < 0);
}
int state_slot10(M m) {
    const ScreenSeries& ai = m.s.ad_ind;
    // The indicator's new low or high is sought by drawn day, the close's by bar. The upper side
    // also requires an ADX below 28; the lower side has no such limit.
    return state_of(close_at_new_low(m) && !cscr_is_new_low(ai, 21, m.d),
                    close_at_new_high(m) && !cscr_is_new_high(ai, 21, m.d) && at(m.s.adx, m) < 28);
}
int state_slot11(M m) {
    return close_at_new_low(m) && !cscr_is_new_low(m.s.ad_osc, 21, m.d) ? 1 : 0;
}
// One of the three breadth oscillators crossing zero, confirmed by the sign of the other two.
int zero_cross(M m, const ScreenSeries& x, const ScreenSeries& y, const ScreenSeries& z) {
    // The first series is the one that crosses; the other two are interchangeable. A confirming
    // value of zero fails for both directions.
    return state_of(crosses_up(x, m) && at(y, m) > 0 && at(z, m) > 0,
                    crosses_down(x, m) && at(y, m) < 0 && at(z, m) < 0);
}
int state_slot12(M m) {
    return zero_cross(m, m.s.ad_ind, m.s.ud_osc, m.s.ad_osc);
}
int state_slot13(M m) {
    return zero_cross(m, m.s.ud_osc, m.s.ad_ind, m.s.ad_osc);
}
int state_slot14(M m) {
    return zero_cross(m, m.s.ad_osc, m.s.ad_ind, m.s.ud_osc);
}
int state_slot16(M m) {
    const ScreenSeries& mr = m.s.mf_rsi;
    // Yesterday cannot be below 25 and above 75 at once, so the two tests exclude each other.
    return state_of(at(mr, m) > 25 && at(mr, m, 1) < 25, at(mr, m) < 75 && at(mr, m, 1) > 75);
}
int always_fires(M) {
    // The condition lies in the case table, which is keyed by both trend codes: combinations with
    // an empty case produce nothing.
    return 1;
}
int state_slot18(M m) {
    // On Balance Volume is kept per bar from the start of the load, so it is read by m.bar and not
    // m.d, and needs at least 125 earlier bars.
    return m.s.obv[m.bar - 125] > m.s.obv[m.bar] ? 1 : 0;
}
int state_slot19(M m) {
    const ScreenSeries &ao = m.s.ad_osc, &va = m.s.va;
    // Both states are upward here and differ in which series crosses. If the A/D Oscillator goes
    // from -1 to 2 and VA% from -3 to 4 on one day, both tests hold and state 2 wins; with trend
    // code 1 that picks case 5, page 175.
    return state_of(at(ao, m, 1) < 0 && 0 <= at(ao, m) && at(va, m) > 0,
                    at(va, m, 1) < 0 && 0 <= at(va, m) && at(ao, m) > 0);
}
int state_slot20(M m) {
    const ScreenSeries &ao = m.s.ad_osc, &va = m.s.va;
    // The downward counterpart: state 1 is the A/D Oscillator crossing, state 2 is VA%. The
    // crossing must go from above zero to below it in one day.
    return state_of(at(ao, m, 1) > 0 && 0 > at(ao, m) && at(va, m) < 0,
                    at(va, m, 1) > 0 && 0 > at(va, m) && at(ao, m) < 0);
}
int state_slot21(M m) {
    const ScreenSeries& hl = m.s.high_low;
    // Yesterday is the turning point: 40, 35, 38 gives state 1 and 40, 45, 42 gives state 2. The
    // strict comparison in the second test keeps a flat run out of it, so equal values remain in
    // state 1.
    return state_of(at(hl, m, 1) <= at(hl, m) && at(hl, m, 1) <= at(hl, m, 2),
                    at(hl, m, 1) >= at(hl, m) && at(hl, m, 2) < at(hl, m, 1));
}

// Case tables by state and directional trend code: state 1 with P = 1..5, then state 2 with P = 1..5.
constexpr RuleCase none{};
// State 1 arises here only with code 2 or 3 and state 2 only with 4 or 5, so the other cells
// cannot be reached.
constexpr RuleCase cases0[] = {none, {101, 7030}, {102, 7128}, none, none, none, none, none, {103, 2773}, {104, 2075}};
constexpr RuleCase cases1[] = {{105, 6733}, {106, 6434}, {107, 6629}, {108, 7525}, none,
                               none,        none,        none,        none,        {109, 2968}};
constexpr RuleCase cases2[] = {{110, 8020}, {111, 8609}, {112, 7327}, none,        none,
                               none,        none,        none,        {113, 2377}, {114, 3863}};
constexpr RuleCase cases3[] = {{115, 7721}, {116, 6535}, {117, 6436}, {118, 7822}, {119, 8218},
                               {120, 3565}, {121, 3565}, none,        none,        {122, 1585}};
constexpr RuleCase cases4[] = {{123, 6930}, {124, 6634}, none, {125, 8515}, {126, 6929},
                               none,        none,        none, {127, 2773}, {128, 991}};
constexpr RuleCase cases5[] = {{129, 7720}, {130, 6337}, {131, 6832}, {132, 6832}, {133, 8020},
                               {134, 3862}, {135, 3565}, {136, 2872}, {137, 2276}, {138, 2080}};
constexpr RuleCase cases6[] = {{139, 9505}, none,        none,        {139, 9505}, {139, 9505},
                               {140, 1189}, {140, 3863}, {140, 1783}, none,        none};
constexpr RuleCase cases7[] = {none, none, none, none, none, {141, 595}, {142, 3863}, {143, 694}, none, none};
// Five cells suffice because the rule has no state 2; the same holds for slot 11.
constexpr RuleCase cases8[] = {{144, 1882}, {145, 3565}, none, none, none};
constexpr RuleCase cases9[] = {none, none, none, {146, 7822}, {146, 7423}, none, {147, 3263}, {147, 3761}, none, none};
constexpr RuleCase cases10[] = {none,        none,        none,        {148, 7326}, {148, 7025},
                                {149, 3169}, {149, 2872}, {149, 1090}, none,        none};
constexpr RuleCase cases11[] = {none, none, none, {150, 7227}, {150, 7224}};
constexpr RuleCase cases12[] = {{151, 8020}, {151, 6632}, {151, 7822}, none,        none,
                                {152, 1782}, {152, 595},  {152, 1090}, {152, 2570}, {152, 2565}};
constexpr RuleCase cases13[] = {{153, 5941}, {153, 7028}, none, none,        none,
                                {154, 2080}, {154, 1981}, none, {154, 1882}, {154, 1882}};
constexpr RuleCase cases14[] = {{155, 6535}, {155, 6335}, {155, 7124}, none,        none,
                                {156, 2872}, {156, 1684}, {156, 1090}, {156, 2570}, {156, 1486}};
constexpr RuleCase cases15[] = {{157, 7624}, {157, 7228}, none, {157, 7228}, {157, 7623},
                                {158, 2377}, none,        none, none,        {158, 1676}};
constexpr RuleCase cases16[] = {{159, 7624}, {160, 7228}, {161, 7228}, none, {162, 7623}, none, none, none, none, none};
// By (Q - 1) x 5 + P.
constexpr int both_codes(int q, int p) {
    // Must agree with the both_trends formula in case_index. Codes 6 and 5 give 29, the last of
    // the 30 cells.
    return (q - 1) * 5 + p - 1;
}
// Built by assignment because just five of the 30 pairs have a case; the remaining cells stay zero
// and are skipped by their page of 0.
constexpr auto cases17 = [] {
    std::array<RuleCase, 30> t{};
    t[both_codes(1, 1)] = {163, 8510};
    t[both_codes(1, 5)] = {165, 8015};
    t[both_codes(6, 3)] = {164, 8015};
    t[both_codes(6, 4)] = {166, 8015};
    t[both_codes(6, 5)] = {167, 8015};
    return t;
}();
// By Q.
constexpr RuleCase cases18[] = {none, none, {168, 2372}, {169, 1677}, {170, 2570}, none};
constexpr RuleCase cases19[] = {{171, 6634}, {172, 6733}, {173, 7030}, none, {174, 8317},
                                {175, 7426}, {176, 6337}, none,        none, none};
constexpr RuleCase cases20[] = {{177, 3367}, {178, 1981}, {179, 1981}, none, {180, 1585},
                                {181, 2476}, {182, 1189}, none,        none, none};
constexpr RuleCase cases21[] = {{183, 7030}, {184, 6931}, {185, 6535}, {186, 6931}, {187, 7624},
                                {188, 3169}, {189, 3465}, {190, 3068}, {191, 3565}, {192, 3664}};

constexpr CaseKey by_p = CaseKey::trend;

}  // namespace

// The first column is the slot under which the result is stored, so it has to stay unique and
// within market_rule_slots. The key column must match the layout of the row's case table.
const MarketRule market_rules[] = {
    {0, "the directional trend turns up or down", state_slot0, by_p, cases0},
    {1, "closes rising or falling three days on a rising volume average", state_slot1, by_p, cases1},
    {2, "close at least 3.5% above or below the ESA four days running", state_slot2, by_p, cases2},
    {3, "%K leaves 20 upward or 80 downward, with the oscillator", state_slot3, by_p, cases3},
    {4, "%K leaves 20 upward or 80 downward, with the 10-day VA% slope", state_slot4, by_p, cases4},
    {5, "close crosses the ESA with the 10-day VA% slope", state_slot5, by_p, cases5},
    {6, "new 21-day low (high) against the A/D Oscillator", state_slot6, by_p, cases6},
    {7, "new 21-day close low (high) against the Up/Down Volume Oscillator", state_slot7, by_p, cases7},
    {8, "the ADX falls through 30 with everything weakening", state_slot8, by_p, cases8},
    {9, "new 21-day low (high) against Volume Accumulation %", state_slot9, by_p, cases9},
    {10, "new 21-day close low (high) not confirmed by the A/D Indicator", state_slot10, by_p, cases10},
    {11, "new 21-day close low not confirmed by the A/D Oscillator", state_slot11, by_p, cases11},
    {12, "the A/D Indicator crosses zero with both oscillators", state_slot12, by_p, cases12},
    {13, "the Up/Down Volume Oscillator crosses zero with the A/D figures", state_slot13, by_p, cases13},
    {14, "the A/D Oscillator crosses zero with the other two", state_slot14, by_p, cases14},
    {15, "the Volume Accumulation % slopes turn", slot15, by_p, cases15},
    {16, "Money Flow RSI rises through 25 or falls through 75", state_slot16, by_p, cases16},
    {17, "the ESA trend and the directional trend together", always_fires, CaseKey::both_trends, cases17},
    {18, "On Balance Volume below its level of 125 days ago", state_slot18, CaseKey::esa_trend, cases18},
    {19, "the A/D Oscillator or VA% crosses zero upward, confirmed", state_slot19, by_p, cases19},
    {20, "the A/D Oscillator or VA% crosses zero downward, confirmed", state_slot20, by_p, cases20},
    {21, "the High/Low Indicator turns up or down", state_slot21, by_p, cases21},
};

const int market_rule_count = static_cast<int>(std::size(market_rules));

int mkt_esa_direction(int d, const MarketRuleSeries& s) {
    // A slope of 1 or less means no direction, and the negated test sends a value that is not a
    // number the same way. With a slope of 1.4, an ESA going from 2990 to 2985 gives -1, and an
    // unchanged one gives 1.
    if (!(s.adx_slope[d] > 1.0f)) return 0;
    return s.esa[d - 1] > s.esa[d] ? -1 : 1;
}

namespace {

// The case a fired state picks, counted from 0; -1 when a trend code lies outside its range.
int case_index(const MarketRule& rule, const MarketDay& day, int state) {
    const int p = day.s.trend[day.d], q = day.s.esa_trend[day.d];
    // Checked before the arithmetic, since a code of 0, as the cleared series hold, would
    // otherwise pick a cell of the neighbouring group.
    const bool p_valid = p >= 1 && p <= 5, q_valid = q >= 1 && q <= 6;
    switch (rule.key) {
        case CaseKey::trend:
            // State 2 with trend code 3 gives (2 - 1) x 5 + 3 - 1 = 7, the eighth cell. The two
            // cases below ignore the state.
            return p_valid ? (state - 1) * 5 + p - 1 : -1;
        case CaseKey::both_trends:
            return p_valid && q_valid ? (q - 1) * 5 + p - 1 : -1;
        case CaseKey::esa_trend:
            return q_valid ? q - 1 : -1;
    }
    return -1;
}

}  // namespace

MarketOutcome mkt_evaluate_rules(const MarketDay& day) {
    MarketOutcome out{};
    for (const MarketRule& rule : market_rules) {
        const int state = rule.state(day);
        if (state == 0) continue;
        const int index = case_index(rule, day, state);
        // Covers the -1 for a trend code out of range and a table shorter than the key allows.
        if (index < 0 || index >= static_cast<int>(rule.cases.size())) continue;
        const RuleCase& c = rule.cases[index];
        if (c.page == 0) continue;
        out.code[rule.slot] = c.code;
        // Slots whose rule did not fire, or whose case is empty, keep the zeros from the
        // initialisation.
        out.page[rule.slot] = c.page;
    }
    return out;
}

// The rules look back 125 bars and 20 elements at most, which the drawn days always have; other days fire nothing.
void mkt_rules(int d, float& up, float& neutral, float& down, int16_t pages[market_rule_slots]) {
    // Wrapped in a lambda so that the day is put together, including the look at element d - 1 in
    // mkt_esa_direction, when the rating helper calls it.
    const auto evaluate = [d] {
        return mkt_evaluate_rules(
            {d, screen_first_bar + d, chart_series, mkt_rule_series, mkt_esa_direction(d, mkt_rule_series)});
    };
    const Ratings r = cscr_rate_drawn_day<MarketOutcome>(d, evaluate, std::span<int16_t>(pages, market_rule_slots),
                                                         no_market_rule_page);
    up = r.up;
    neutral = r.neutral;
    down = r.down;
}

Ratings mkt_rate_day(int d) {
    Ratings r;
    // mkt_rules needs room for one page per slot; a caller who wants the ratings alone gets them
    // here and the pages are dropped.
    int16_t pages[market_rule_slots];
    mkt_rules(d, r.up, r.neutral, r.down, pages);
    return r;
}
