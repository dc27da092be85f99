// The ticker chart screen's two value pages, as tables of what each row computes, shows and marks.
#include "modules/chartscreen/compute/ticker_rows.h"

#include <algorithm>

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/oscillators.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/indicators/zigzag.h"
#include "charts/market/market_indicators.h"
#include "charts/series/tic_params.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/value_text.h"

// Holds the series behind the ticker screen's two value pages, the routines that fill them and the
// tables that tie each row to its calculation, value and marker. The routines read chart_series
// and chart_compare with the periods in tic_params and write here; the row functions read the
// result back, so a calculation has to run before its row is shown for a new window or period.
// Some markers, and the whole OBV row, read the rule set in screen_indicators instead, which
// cscr_calc_rule_indicators must have filled. cscr_ticker_value_page picks a table and hands it to
// cscr_value_page with the cursor day.
ScreenRowSeries screen_rows;

namespace {

// The calculations cover the whole window and not just the cursor day, so the stored series serve
// any shown day without another run.
constexpr int count = screen_bars;
constexpr int start = 1;

ScreenRowSeries& out() {
    return screen_rows;
}
const ChartSeries& bars() {
    return chart_series;
}
const TicParams& tp() {
    return tic_params;
}

// Every output is cleared before its routine runs: a day that the routine passes over then holds 0, never a value
// of the symbol or window charted before.
template <typename... S>
void clear(S&... series) {
    (series.fill(0.0f), ...);
}

// One run serves a row on each page: MACDI shows the percentage and marks the cross of the two
// lines, and MD Osc on page 2 shows the histogram.
void calc_macd() {
    auto& o = out();
    clear(o.macd_percent, o.macd, o.macd_signal, o.macd_histogram);
    // macd_percent is read by bar, at 180 + k, while the other three series are read by element k.
    ind_calc_macd_percent(tp().macd_fast, tp().macd_slow, count, start, bars().close, o.macd_percent);
    ind_calc_macd(tp().macd_fast, tp().macd_slow, tp().macd_signal, count, start, bars().close, o.macd, o.macd_signal,
                  o.macd_histogram);
}

void calc_directional_movement() {
    auto& o = out();
    // Takes both of the outputs that this row drops, so one overwrites the other and its contents
    // mean nothing.
    ScreenSeries unused{};
    clear(o.directional_movement);
    ind_calc_directional_movement(tp().dm_period, 0, count, start, bars().high, bars().low, bars().close,
                                  {o.directional_movement, unused, unused});
}

// Runs the same routine as calc_directional_movement but with its own period, and drops the
// directional series so that the one kept at dm_period is not overwritten.
void calc_adx() {
    auto& o = out();
    ScreenSeries unused{};
    clear(o.adx, o.adxr);
    ind_calc_directional_movement(tp().adx_period, 1, count, start, bars().high, bars().low, bars().close,
                                  {unused, o.adx, o.adxr});
}

void calc_money_flow() {
    auto& o = out();
    clear(o.money_flow_total, o.money_flow, o.money_flow_osc);
    ind_calc_money_flow(count, bars(), o.money_flow_total, o.money_flow);
    // Works from the total that the call above has just written, so the two calls cannot change
    // places.
    ind_calc_money_flow_osc(tp().mf_osc_period, screen_points, o.money_flow_total, o.money_flow_osc);
}

void calc_volume_accum() {
    auto& o = out();
    clear(o.volume_accum_pct);
    ind_calc_volume_accum_pct(tp().vol_accum_period, count, o.volume_accum_pct, bars().high, bars().low, bars().close,
                              bars().volume);
}

void calc_obv() {
    auto& o = out();
    clear(o.obv_pct, o.obv);
    ind_calc_on_balance_volume(tp().obv_pct_period, count, o.obv_pct, bars().close, bars().volume, o.obv);
}

// Fills the positive and negative index together: P-Vol on page 1 reads pvi and its average, N-Vol
// on page 2 reads nvi and its average.
void calc_volume_indexes() {
    auto& o = out();
    clear(o.pvi, o.nvi, o.pvi_average, o.nvi_average);
    ind_calc_volume_indexes(tp().volume_index_period, count, start, bars().close, bars().volume,
                            {o.pvi, o.nvi, o.pvi_average, o.nvi_average});
}

void calc_money_flow_rsi() {
    auto& o = out();
    clear(o.money_flow_rsi);
    ind_calc_money_flow_rsi(tp().mf_rsi_period, count, o.money_flow_rsi, bars().high, bars().low, bars().close,
                            bars().volume);
}

// volume_period shapes this series alone. The Volume marker compares with the rule set's 20-day
// average, so a change of the period leaves the marker as it is.
void calc_volume_average() {
    auto& o = out();
    clear(o.volume_average);
    ind_calc_volume_ema(0, tp().volume_period, count, start, bars().volume, o.volume_average);
}

void calc_trading_channel() {
    auto& o = out();
    clear(o.trading_channel);
    ind_calc_trading_channel(tp().channel_period, tp().channel_smooth, count, start, bars(), o.trading_channel);
}

// Both SVMA on page 1 and SptVol on page 2 show this series, but mark it differently: SVMA by the
// signs of its slopes over 10 and 5 values, SptVol by whether the 5-value slope passes 1.0 or
// -1.0.
void calc_split_volume() {
    auto& o = out();
    clear(o.split_volume_average);
    ind_calc_split_volume_ema(tp().split_vol_period, count, start, bars().close, bars().volume, o.split_volume_average);
}

void calc_moving_average() {
    auto& o = out();
    clear(o.moving_average);
    ind_calc_moving_average(tp().ma_period, count, bars().close, 200, o.moving_average);
}

void calc_stochastic() {
    auto& o = out();
    clear(o.stochastic, o.sk, o.sd, o.sk_minus_sd);
    ind_calc_stochastic(tp().stoch_period, count, o.stochastic, bars().high, bars().low, bars().close);
    // Smooths the %K series of the call above, so it must follow it. SK-SD shows the difference,
    // while Stoc on page 2 shows %K itself.
    ind_calc_sk_sd(tp().sksd_period, screen_points, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
}

// The MACD is taken over the relative strength series and not over closes. It only feeds the
// marker, since the row shows the plain RS value of the day; the histogram is not needed and stays
// local.
void calc_rs_index() {
    auto& o = out();
    ScreenSeries histogram{};
    clear(o.rs_index_macd, o.rs_index_signal);
    ind_calc_macd(tp().rs_index_fast, tp().rs_index_slow, tp().rs_index_signal, count, start, chart_compare.index.rs,
                  o.rs_index_macd, o.rs_index_signal, histogram);
}

// Does not ask whether the symbol names a group: rs_group_marker makes that test before it reads
// these series.
void calc_rs_group() {
    auto& o = out();
    ScreenSeries histogram{};
    clear(o.rs_group_macd, o.rs_group_signal);
    ind_calc_macd(tp().rs_group_fast, tp().rs_group_slow, tp().rs_group_signal, count, start, chart_compare.group.rs,
                  o.rs_group_macd, o.rs_group_signal, histogram);
}

void calc_accum_distribution() {
    auto& o = out();
    clear(o.accum_distribution);
    ind_calc_accum_distribution(count, bars().high, bars().low, bars().close, bars().volume, o.accum_distribution);
}

void calc_rsi() {
    auto& o = out();
    clear(o.rsi);
    ind_calc_rsi(tp().rsi_period, count, start, o.rsi, bars().close);
}

void calc_volume_oscillator() {
    auto& o = out();
    clear(o.volume_oscillator);
    ind_calc_volume_oscillator(tp().vol_osc_c1, tp().vol_osc_c2, 1, count, start, bars().close, bars().volume,
                               o.volume_oscillator);
}

void calc_volume_price_trend() {
    auto& o = out();
    clear(o.volume_price_trend);
    ind_calc_volume_price_trend(tp().vpt_period, count, start, bars(), o.volume_price_trend);
}

// The width is the stored one, as on the printed chart.
void calc_bollinger() {
    auto& o = out();
    clear(o.bollinger_average, o.bollinger_half_width);
    // The average gives the B-Band marker its direction and the half width tells whether the bands
    // widen; the half width is also the value shown.
    ind_calc_bollinger_bands(tp().bollinger_days, tp().bollinger_width, count, bars().close, o.bollinger_average,
                             o.bollinger_half_width);
}

// Averages the closes of the index and not those of the symbol; the row shows the index close and
// uses this average only for its marker.
void calc_index_average() {
    auto& o = out();
    clear(o.index_average);
    ind_calc_ema(tp().index_ma_period, count, start, chart_compare.index.close, o.index_average);
}

void calc_group_average() {
    auto& o = out();
    clear(o.group_average);
    ind_calc_ema(tp().group_ma_period, count, start, chart_compare.group.close, o.group_average);
}

// The ZigZag row has neither a value function nor a marker, so this series reaches the screen as
// text through cscr_zigzag_text.
void calc_zigzag() {
    auto& o = out();
    clear(o.zigzag);
    ind_calc_zigzag(tp().zigzag_percent, count, screen_points, bars().close, o.zigzag);
}

using D = const MarkerDay&;
// References and not copies, so that the row functions, which capture nothing, see what the latest
// calculation left in the shared stores.
const ScreenRowSeries& s = screen_rows;
const RuleIndicators& rules = screen_indicators.rules;

// A symbol that names no group gets down without the group series being read.
MarkerState rs_group_marker(D m) {
    return m.names_group ? cscr_signal_cross(m.k, s.rs_group_macd, s.rs_group_signal) : MarkerState::down;
}
MarkerState group_marker(D m) {
    return m.names_group ? cscr_signal_average(m.k, chart_compare.group.close, s.group_average) : MarkerState::down;
}

constexpr ValueForm dec = ValueForm::decimals, narrow = ValueForm::narrow, none = ValueForm::none;

}  // namespace

// label, shared, own, volume-based, every display, form, value, marker
const ValueRow ticker_page1_rows[selectable_rows] = {
    {"   MACDI ", calc_macd, nullptr, false, false, dec,
     [](int k) -> double { return s.macd_percent[screen_first_bar + k]; },
     [](D m) { return cscr_signal_cross(m.k, s.macd, s.macd_signal); }},
    {"   DirMov", nullptr, calc_directional_movement, false, false, dec,
     [](int k) -> double { return s.directional_movement[k]; },
     [](D m) { return cscr_signal_sign(m.k, s.directional_movement); }},
    {"   MnyFlw", calc_money_flow, nullptr, true, false, dec, [](int k) -> double { return s.money_flow[k]; },
     [](D m) { return cscr_signal_slopes(m.k, s.money_flow); }},
    {"   VApct ", nullptr, calc_volume_accum, true, false, dec, [](int k) -> double { return s.volume_accum_pct[k]; },
     [](D m) { return cscr_signal_sign(m.k, s.volume_accum_pct); }},
    {"   OBVpct", nullptr, calc_obv, true, false, dec, [](int k) -> double { return s.obv_pct[k]; },
     [](D m) { return cscr_signal_sign(m.k, s.obv_pct); }},
    {"   P-Vol ", calc_volume_indexes, nullptr, true, false, dec, [](int k) -> double { return s.pvi[k]; },
     [](D m) { return cscr_signal_cross(m.k, s.pvi, s.pvi_average); }},
    {"   MF RSI", nullptr, calc_money_flow_rsi, true, false, dec, [](int k) -> double { return s.money_flow_rsi[k]; },
     [](D m) { return cscr_signal_levels(m.k, 5, s.money_flow_rsi, 15, 75); }},
    {"   Volume", nullptr, calc_volume_average, true, false, ValueForm::count,
     [](int k) -> double { return static_cast<double>(cscr_volume_tens(chart_series.volume[screen_first_bar + k])); },
     [](D m) {
         // Takes the first marker of the page for the MACDI state, so the MACDI row has to stay at
         // the top of this table. With no earlier marker the rule starts from down, which
         // cscr_signal_volume returns unchanged.
         const MarkerState macdi = m.earlier.empty() ? MarkerState::down : m.earlier[0];
         return cscr_signal_volume(m.k, macdi, chart_series.volume, rules.average_volume);
     }},
    {"   TCI   ", nullptr, calc_trading_channel, false, false, dec,
     [](int k) -> double { return s.trading_channel[k]; },
     [](D m) { return cscr_signal_slopes(m.k, s.trading_channel); }},
    {"   SVMA  ", calc_split_volume, nullptr, true, false, dec,
     [](int k) -> double { return s.split_volume_average[k]; },
     [](D m) { return cscr_signal_slopes(m.k, s.split_volume_average); }},
    {"   MovAvg", nullptr, calc_moving_average, false, false, dec, [](int k) -> double { return s.moving_average[k]; },
     [](D m) { return cscr_signal_average(m.k, chart_series.close, s.moving_average); }},
    {"   SK-SD ", calc_stochastic, nullptr, false, false, dec, [](int k) -> double { return s.sk_minus_sd[k]; },
     [](D m) { return cscr_signal_sk_sd(m.k, s.sk, s.sd); }},
    {"   RS ", nullptr, calc_rs_index, false, false, narrow,
     [](int k) -> double { return chart_compare.index.rs[screen_first_bar + k]; },
     [](D m) { return cscr_signal_cross(m.k, s.rs_index_macd, s.rs_index_signal); }},
    {"   RS ", nullptr, calc_rs_group, false, false, narrow,
     [](int k) -> double { return chart_compare.group.rs[screen_first_bar + k]; }, rs_group_marker},
    {"Candl Stk", nullptr, nullptr, false, false, none, nullptr, nullptr},
};

// A row's place in the table is its number for cscr_ticker_row, so moving a row renumbers it.
// ADX/R is the one row with both a shared and an own calculation: the directional movement gives
// its marker the side, and calc_adx gives the value and tells whether the trend is weakening.
const ValueRow ticker_page2_rows[selectable_rows] = {
    {"   MD Osc", calc_macd, nullptr, false, false, dec, [](int k) -> double { return s.macd_histogram[k]; },
     [](D m) { return cscr_signal_sign(m.k, s.macd_histogram); }},
    {"   ADX/R ", calc_directional_movement, calc_adx, false, false, dec, [](int k) -> double { return s.adx[k]; },
     [](D m) { return cscr_signal_adx(m.k, s.directional_movement, s.adx); }},
    {"   MF Osc", calc_money_flow, nullptr, true, false, dec, [](int k) -> double { return s.money_flow_osc[k]; },
     [](D m) { return cscr_signal_sign(m.k, s.money_flow_osc); }},
    {"   AcmDis", nullptr, calc_accum_distribution, true, false, dec,
     [](int k) -> double { return s.accum_distribution[k]; },
     [](D m) { return cscr_signal_slopes(m.k, s.accum_distribution); }},
    // The running total does not depend on the period, so the rule set's total is the last run's.
    {"   OBV   ", nullptr, nullptr, true, false, dec, [](int k) -> double { return rules.obv[k]; },
     [](D m) { return cscr_signal_slopes(m.k, rules.obv); }},
    {"   N-Vol ", calc_volume_indexes, nullptr, true, false, dec, [](int k) -> double { return s.nvi[k]; },
     [](D m) { return cscr_signal_cross(m.k, s.nvi, s.nvi_average); }},
    {"   RSI   ", nullptr, calc_rsi, false, false, dec, [](int k) -> double { return s.rsi[k]; },
     [](D m) { return cscr_signal_levels(m.k, 5, s.rsi, 30, 70); }},
    {"   VolOsc", nullptr, calc_volume_oscillator, true, false, dec,
     [](int k) -> double { return s.volume_oscillator[k]; },
     [](D m) { return cscr_signal_sign(m.k, s.volume_oscillator); }},
    {"   VPTrnd", nullptr, calc_volume_price_trend, true, false, dec,
     [](int k) -> double { return s.volume_price_trend[k]; },
     [](D m) { return cscr_signal_slopes(m.k, s.volume_price_trend); }},
    {"   SptVol", calc_split_volume, nullptr, true, false, dec,
     [](int k) -> double { return s.split_volume_average[k]; },
     [](D m) { return cscr_signal_split_volume(m.k, s.split_volume_average); }},
    {"   B-Band", nullptr, calc_bollinger, false, false, dec, [](int k) -> double { return s.bollinger_half_width[k]; },
     [](D m) { return cscr_signal_bands(m.k, s.bollinger_average, s.bollinger_half_width); }},
    // The marker follows the rule set's 21-day %K whatever the period of the value.
    {"   Stoc  ", calc_stochastic, nullptr, false, false, dec, [](int k) -> double { return s.stochastic[k]; },
     [](D m) { return cscr_signal_levels(m.k, 3, rules.stochastic, 20, 80); }},
    {"   ", nullptr, calc_index_average, false, false, dec,
     [](int k) -> double { return chart_compare.index.close[screen_first_bar + k]; },
     [](D m) { return cscr_signal_average(m.k, chart_compare.index.close, s.index_average); }},
    {"   ", nullptr, calc_group_average, false, false, dec,
     [](int k) -> double { return chart_compare.group.close[screen_first_bar + k]; }, group_marker},
    {"ZigZag", nullptr, calc_zigzag, false, false, none, nullptr, nullptr},
};

// Rows count from 1, and a number outside the table goes to the nearest end, so 0 gives the first
// row. Any page other than 0 means the second table.
const ValueRow& cscr_ticker_row(int page, int row) {
    row = std::clamp(row, 1, selectable_rows);
    return (page == 0 ? ticker_page1_rows : ticker_page2_rows)[row - 1];
}

void cscr_ticker_value_page(int page, int k, bool index_symbol, bool names_group, RecomputeFlags& flags,
                            std::span<ValueCell> cells) {
    // The markers look ten days back; a day off the drawn ones has nothing to show.
    const bool drawn = k >= first_cursor_day && k <= last_cursor_day;
    // The range test has to come first, because it keeps a k off the drawn days from indexing the
    // closes; the last drawn day, 165, reads bar 345, the end of the window. A drawn day with a
    // close of 0 is passed on as having no data, like a day out of range.
    const ValueDay day{k, drawn && chart_series.close[screen_first_bar + k] > 0, index_symbol, names_group};
    // The flags are only handed through: nothing here sets, tests or clears them.
    cscr_value_page(page == 0 ? ticker_page1_rows : ticker_page2_rows, page, day, flags, cells);
}

// Shows what calc_zigzag last stored, so that has to have run for the present window. k is not
// checked here and must lie within 0 to 165.
std::string cscr_zigzag_text(int k) {
    return cscr_value_text(screen_rows.zigzag[k], 'D', 9);
}
