// The market chart screen's two value pages as tables: what each row computes from the market constants, which
// value of the cursor day it shows and how its marker is decided.
#include <cmath>

#include "charts/market/mkt_params.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/value_text.h"
#include "modules/mktscreen/compute/market_rules.h"
#include "modules/mktscreen/panels/market_pages.h"

// Ties each row of the two value pages to a calculation, a value and a marker, all meeting in this
// one shared set of outputs. A row's calculation writes its series here; the value and marker
// functions then read them for the cursor day, and the lower panels draw from the same series. The
// calculations must therefore run before anything is shown. They also take the index from
// charted_index, so mscr_compute_index has to come before them when the index changes.
MarketOutputs screen_market_outputs;

namespace {

namespace mt = market_chart_type;
using D = const MarkerDay&;
const MarketOutputs& s = screen_market_outputs;

// Subscripted by charted_index.index, so the order must stay 0 NYSE, 1 S&P 500, 2 Dow Jones.
constexpr char letters[3] = {'N', 'S', 'I'};

// The screen's window: 346 bars from start bar 1, the Trader's Index as computed.
template <int type>
void calc() {
    // The type is a template argument so that each instance is a plain function without
    // parameters, which a table entry can point to. The index letter is looked up at each call,
    // not when the table is built, so one entry serves all three indexes.
    mkt_calc_indicator_in(type, letters[charted_index.index],
                          {.count = screen_bars, .start = 1, .first_shown = 0, .printed = false, .average_from = 200},
                          mkt_params, screen_market_outputs);
}

// Widens the stored float to double so that output rows and volume_tens share one signature.
template <auto member>
double value(int k) {
    return (s.*member)[static_cast<size_t>(k)];
}

template <auto member>
MarkerState sign(D m) {
    return cscr_signal_sign(m.k, s.*member);
}

template <auto member>
MarkerState slopes(D m) {
    return cscr_signal_slopes(m.k, s.*member);
}

// The row's own line comes first and its signal or average second, the same order as series1 and
// series2 of its panel.
template <auto a, auto b>
MarkerState cross(D m) {
    return cscr_signal_cross(m.k, s.*a, s.*b);
}

using O = MarketOutputs;
constexpr ValueForm dec = ValueForm::decimals, none = ValueForm::none;

// Volume is stored by bar, not by shown day, so day 0 reads bar 180. ChartedPrices does not
// exchange the volume, so this number is the same for each charted index.
double volume_tens(int k) {
    return static_cast<double>(cscr_volume_tens(chart_series.volume[static_cast<size_t>(screen_first_bar + k)]));
}

// The Volume row takes the state that the MACDI row's marker chose in this display.
MarkerState volume_marker(D m) {
    // Element 0 is the marker of the page's first row, so MACDI must stay at the head of page 1
    // and be decided before Volume. With no earlier markers the state falls back to down.
    const MarkerState macdi = m.earlier.empty() ? MarkerState::down : m.earlier[0];
    return cscr_signal_volume(m.k, macdi, chart_series.volume, screen_indicators.rules.average_volume);
}

// Takes the closes from charted_index because chart_series holds the charted index only while a
// ChartedPrices lives. The closes are by bar and the average by shown day.
MarkerState average_marker(D m) {
    return cscr_signal_average(m.k, charted_index.close, s.moving_average);
}

}  // namespace

// label, shared, own, volume-based, every display, form, value, marker
const ValueRow market_page1_rows[selectable_rows] = {
    {"   MACDI ", calc<mt::macdi>, nullptr, false, false, dec, value<&O::macd>, cross<&O::macd, &O::macd_signal>},
    {"   DirMov", nullptr, calc<mt::directional_movement>, false, false, dec, value<&O::directional_movement>,
     sign<&O::directional_movement>},
    {"   VApct ", nullptr, calc<mt::volume_accum_pct>, false, false, dec, value<&O::volume_accum_pct>,
     sign<&O::volume_accum_pct>},
    {"   OBVpct", calc<mt::obv_pct>, nullptr, false, false, dec, value<&O::obv_pct>, sign<&O::obv_pct>},
    {"   P-Vol ", calc<mt::positive_volume_index>, nullptr, false, false, dec, value<&O::pvi>,
     cross<&O::pvi, &O::pvi_average>},
    {"   MF RSI", nullptr, calc<mt::money_flow_rsi>, false, false, dec, value<&O::money_flow_rsi>,
     [](D m) { return cscr_signal_levels(m.k, 5, s.money_flow_rsi, 15, 75); }},
    {"   Volume", nullptr, calc<mt::volume>, false, false, ValueForm::count, volume_tens, volume_marker},
    {"   SVMA  ", nullptr, calc<mt::split_volume>, false, false, dec, value<&O::split_volume_average>,
     slopes<&O::split_volume_average>},
    {"   MovAvg", nullptr, calc<mt::moving_average>, false, true, dec, value<&O::moving_average>, average_marker},
    {"   AD Lne", nullptr, calc<mt::ad_line>, false, false, ValueForm::whole, value<&O::ad_line>, slopes<&O::ad_line>},
    {"   AD Osc", calc<mt::ad_oscillator>, nullptr, false, false, dec, value<&O::ad_oscillator>,
     sign<&O::ad_oscillator>},
    {"   SumInd", calc<mt::summation_index>, nullptr, false, false, dec, value<&O::summation_index>,
     slopes<&O::summation_index>},
    {"   HI/LO ", nullptr, calc<mt::high_low>, false, false, dec, value<&O::high_low>, slopes<&O::high_low>},
    {"   RS S&P", nullptr, calc<mt::rs_sp>, false, false, dec, value<&O::rs_sp_macd>,
     cross<&O::rs_sp_macd, &O::rs_sp_signal>},
    {"         ", nullptr, nullptr, false, false, none, nullptr, nullptr},
};

// MD Osc runs the MACDI calculation again because its histogram is one of that calculation's
// outputs, so the row does not depend on page 1 having been shown. B-Band and the blank last row
// are set for every display, like MovAvg on page 1: these are the rows that read the charted
// index's prices. The last row has no value or marker but still computes the ZigZag for its panel.
const ValueRow market_page2_rows[selectable_rows] = {
    {"   MD Osc", calc<mt::macdi>, nullptr, false, false, dec, value<&O::macd_histogram>, sign<&O::macd_histogram>},
    // Its marker reads the Directional Movement too, which page 1 computes only when it is shown.
    {"   ADX/R ", calc<mt::directional_movement>, calc<mt::adx>, false, false, dec, value<&O::adx>,
     [](D m) { return cscr_signal_adx(m.k, s.directional_movement, s.adx); }},
    {"   AcmDis", nullptr, calc<mt::accum_distribution>, false, false, dec, value<&O::accum_distribution>,
     slopes<&O::accum_distribution>},
    {"   OBV   ", calc<mt::obv>, nullptr, false, false, dec, value<&O::obv>, slopes<&O::obv>},
    {"   N-Vol ", calc<mt::negative_volume_index>, nullptr, false, false, dec, value<&O::nvi>,
     cross<&O::nvi, &O::nvi_average>},
    {"   RSI   ", nullptr, calc<mt::rsi>, false, false, dec, value<&O::rsi>,
     [](D m) { return cscr_signal_levels(m.k, 5, s.rsi, 30, 70); }},
    {"   VolOsc", nullptr, calc<mt::volume_oscillator>, false, false, dec, value<&O::volume_oscillator>,
     sign<&O::volume_oscillator>},
    {"   UD Osc", nullptr, calc<mt::updown_volume_osc>, false, false, dec, value<&O::updown_volume_osc>,
     sign<&O::updown_volume_osc>},
    {"   B-Band", nullptr, calc<mt::bollinger>, false, true, dec, value<&O::bollinger_average>,
     [](D m) { return cscr_signal_bands(m.k, s.bollinger_average, s.bollinger_half_width); }},
    {"   AD Ind", nullptr, calc<mt::ad_indicator>, false, false, dec, value<&O::ad_indicator>,
     slopes<&O::ad_indicator>},
    {"   SK-SD ", nullptr, calc<mt::sk_sd>, false, false, dec, value<&O::sk_minus_sd>,
     [](D m) { return cscr_signal_sk_sd(m.k, s.sk, s.sd); }},
    // The marker reads the rules' 21-day %K, whatever the row's own period.
    {"   Stoc  ", nullptr, calc<mt::stochastic>, false, false, dec, value<&O::stochastic>,
     [](D m) { return cscr_signal_levels(m.k, 3, mkt_rule_series.stochastic, 20, 80); }},
    {"   Trin  ", nullptr, calc<mt::traders_index>, false, false, dec, value<&O::traders_index>,
     [](D m) { return mscr_traders_index_marker(m.k, s.traders_index); }},
    // The label runs a column longer than the others, so the value takes the narrow cell.
    {"   RS NYSE", nullptr, calc<mt::rs_nyse>, false, false, ValueForm::narrow, value<&O::rs_nyse_macd>,
     cross<&O::rs_nyse_macd, &O::rs_nyse_signal>},
    {"         ", nullptr, calc<mt::zigzag>, false, true, none, nullptr, nullptr},
};

MarkerState mscr_traders_index_marker(int k, std::span<const float> values) {
    const float v = values[static_cast<size_t>(k)];
    // The limits are float literals to match the stored values: 0.85 as a float is slightly above
    // 0.85 as a double, so a double limit would miss a reading of exactly 0.85.
    if (v >= 1.1f) return MarkerState::up;
    if (v <= 0.85f) return MarkerState::down;
    // A flat slope counts as upward: a steady 1.0 gives the upward wedge.
    return cscr_slope(5, k, values) >= 0 ? MarkerState::upward_wedge : MarkerState::downward_wedge;
}
