// The fifteen expert rules of the ticker chart screen, as one table read by one walk.
#include "modules/chartscreen/compute/expert_rules.h"

#include <algorithm>

namespace {

using R = const RuleDay&;

// Two indexes run through the rules: r.d counts bars of the chart series, r.k elements of the
// shown window. Both mean the same day, and mixing them up would read another day's value.
float close_at(R r, int back) {
    return r.bars.close[r.d - back];
}

// The close crossing one of the three averages of the ESA set, upward or downward.
bool crosses_above(R r, const ScreenSeries& avg) {
    // Touching the average today is enough, but yesterday's close must have been strictly on the
    // other side of yesterday's average. With the average at 10 on both days, 9.90 then 10.00
    // crosses, while 10.00 then 10.50 does not.
    return close_at(r, 0) >= avg[r.k] && close_at(r, 1) < avg[r.k - 1];
}
bool crosses_below(R r, const ScreenSeries& avg) {
    return close_at(r, 0) <= avg[r.k] && close_at(r, 1) > avg[r.k - 1];
}

// Three rises in a row take four elements, and a flat day breaks the run.
bool volume_average_rose_three_days(R r) {
    const ScreenSeries& g = r.ind.average_volume;
    return g[r.k] > g[r.k - 1] && g[r.k - 1] > g[r.k - 2] && g[r.k - 2] > g[r.k - 3];
}

// Unlike the volume average, the closes may stand still: 10, 10, 11, 11 counts as rising.
bool closes_rising(R r) {
    return close_at(r, 0) >= close_at(r, 1) && close_at(r, 1) >= close_at(r, 2) && close_at(r, 2) >= close_at(r, 3);
}
bool closes_falling(R r) {
    return close_at(r, 0) <= close_at(r, 1) && close_at(r, 1) <= close_at(r, 2) && close_at(r, 2) <= close_at(r, 3);
}

float osc(R r, int back) {
    return r.esa.oscillator[r.k - back];
}

bool new_close_low(R r) {
    return cscr_is_new_low(r.bars.close, 21, r.d);
}
bool new_close_high(R r) {
    return cscr_is_new_high(r.bars.close, 21, r.d);
}

bool trend_is(R r, int code) {
    return r.esa.trend[r.k] == code;
}

float mf(R r, int back) {
    return r.ind.money_flow_rsi[r.k - back];
}

// The top lies two days back: it must be above 70, with no rise after it, a real fall today and no
// fall in the two days before it. From the oldest day, 60, 68, 75, 72, 70 is a peak. This and
// mf_trough look back furthest of the rules, four days.
bool mf_peak(R r) {
    return mf(r, 0) < mf(r, 1) && mf(r, 1) <= mf(r, 2) && mf(r, 2) > 70 && mf(r, 3) <= mf(r, 2) && mf(r, 4) <= mf(r, 3);
}
bool mf_trough(R r) {
    return mf(r, 0) > mf(r, 1) && mf(r, 1) >= mf(r, 2) && mf(r, 2) < 30 && mf(r, 3) >= mf(r, 2) && mf(r, 4) >= mf(r, 3);
}

// The turn's strength p grows with how far the Money Flow RSI had gone past 50, up to 30 points; the rest of the
// evidence is split a third to the other side.
int16_t turn_code(float reach, bool peak) {
    // The cap holds p at 0.93 at most. Without it a reach of 35 would already give more than 1 and
    // leave a negative share for the other side.
    const double v = std::min(reach, 30.0f);
    const double p = 0.33 + 0.02 * v;
    const double other = (1 - p) / 3;
    const double up = peak ? other : p, down = peak ? p : other;
    // Packs the two percentages as cscr_decode_evidence unpacks them; what truncation drops ends
    // up in neutral. A peak at 72.25 has reach 22.25, so p = 0.775 and other = 0.075, which gives
    // 7 up and 77 down: code 777. A trough at 27.75 gives 7707.
    return cscr_truncate(100 * cscr_truncate(100 * up) + cscr_truncate(100 * down));
}
// Measures the day of the top, two days back, and so has meaning only once mf_peak holds.
// mf_trough_code depends on mf_trough in the same way.
int16_t mf_peak_code(R r) {
    return turn_code(mf(r, 2) - 50, true);
}
int16_t mf_trough_code(R r) {
    return turn_code(50 - mf(r, 2), false);
}

// Short names for the order column: always tests the row regardless, otherwise only if the row
// just above it in the slot did not hold, empty only while the slot has no code yet.
constexpr RuleOrder always = RuleOrder::always, otherwise = RuleOrder::otherwise, empty = RuleOrder::while_empty;

}  // namespace

// Each row gives slot, order, text page, evidence code, description, condition and evidence
// function. Rows of one slot must stay together, and their order matters, since a later row that
// holds replaces an earlier one's code and page. Code 4518 means 45% up and 18% down, leaving 37%
// neutral; 390 is 3% up and 90% down, and must not be padded to four digits, as a leading 0 makes
// a number octal. A row with code 0 needs an evidence function.
const ExpertRule expert_rules[] = {
    {0, always, 151, 4518, "ESA trend code 1", [](R r) { return trend_is(r, 1); }, nullptr},
    {0, always, 152, 2533, "ESA trend code 2", [](R r) { return trend_is(r, 2); }, nullptr},
    {0, always, 153, 1750, "ESA trend code 3", [](R r) { return trend_is(r, 3); }, nullptr},
    {0, always, 154, 1750, "ESA trend code 4", [](R r) { return trend_is(r, 4); }, nullptr},
    {0, always, 155, 3325, "ESA trend code 5", [](R r) { return trend_is(r, 5); }, nullptr},
    {0, always, 156, 4321, "ESA trend code 6", [](R r) { return trend_is(r, 6); }, nullptr},
    {1, always, 157, 4720, "close crosses above the 0.0725 average", [](R r) { return crosses_above(r, r.esa.esa); },
     nullptr},
    {1, always, 158, 2047, "close crosses below the 0.0725 average", [](R r) { return crosses_below(r, r.esa.esa); },
     nullptr},
    {2, always, 159, 4720, "close crosses above the 0.04 average", [](R r) { return crosses_above(r, r.esa.slow); },
     nullptr},
    {2, always, 160, 2047, "close crosses below the 0.04 average", [](R r) { return crosses_below(r, r.esa.slow); },
     nullptr},
    {3, always, 161, 4720, "close crosses above the 0.18 average", [](R r) { return crosses_above(r, r.esa.fast); },
     nullptr},
    {3, always, 162, 2047, "close crosses below the 0.18 average", [](R r) { return crosses_below(r, r.esa.fast); },
     nullptr},
    {4, always, 163, 4720, "closes rising three days on a rising volume average",
     [](R r) { return closes_rising(r) && volume_average_rose_three_days(r); }, nullptr},
    {4, always, 164, 2047, "closes falling three days on a rising volume average",
     [](R r) { return closes_falling(r) && volume_average_rose_three_days(r); }, nullptr},
    {5, always, 165, 7010, "%K rises through 20 and the oscillator rose",
     [](R r) {
         // This k is the %K series, while r.k is the element of the day. Reaching exactly 20
         // counts as rising through it.
         const ScreenSeries& k = r.ind.stochastic;
         return k[r.k] >= 20 && k[r.k - 1] < 20 && osc(r, 0) > osc(r, 1);
     },
     nullptr},
    {5, always, 166, 1070, "%K falls through 80 and the oscillator fell",
     [](R r) {
         const ScreenSeries& k = r.ind.stochastic;
         return k[r.k] <= 80 && k[r.k - 1] > 80 && osc(r, 0) < osc(r, 1);
     },
     nullptr},
    {6, always, 167, 9003, "new 21-day low of the close, not of On Balance Volume",
     [](R r) { return new_close_low(r) && !cscr_is_new_low(r.ind.obv, 21, r.k); }, nullptr},
    {6, otherwise, 168, 390, "new 21-day high of the close, not of On Balance Volume",
     [](R r) { return new_close_high(r) && !cscr_is_new_high(r.ind.obv, 21, r.k); }, nullptr},
    {7, always, 169, 7015, "gap up", [](R r) { return r.bars.low[r.d] > r.bars.high[r.d - 1] + 0.25; }, nullptr},
    {7, always, 170, 1570, "gap down", [](R r) { return r.bars.high[r.d] < r.bars.low[r.d - 1] - 0.25; }, nullptr},
    {8, always, 171, 9003, "new 21-day low of the close, Volume Accumulation % above 0",
     [](R r) { return new_close_low(r) && r.ind.volume_accum_pct[r.k] > 0; }, nullptr},
    {8, otherwise, 172, 390, "new 21-day high of the close, Volume Accumulation % below 0",
     [](R r) { return new_close_high(r) && r.ind.volume_accum_pct[r.k] < 0; }, nullptr},
    {9, always, 173, 9003, "new 21-day low of the close, oscillator above 0",
     [](R r) { return new_close_low(r) && osc(r, 0) > 0; }, nullptr},
    {9, otherwise, 174, 390, "new 21-day high of the close, oscillator below 0",
     [](R r) { return new_close_high(r) && osc(r, 0) < 0; }, nullptr},
    {10, always, 175, 7015, "low at the 125-day low, On Balance Volume above its low",
     [](R r) { return r.bars.low[r.d] == r.ind.lowest_low[r.k] && r.ind.lowest_obv[r.k] < r.ind.obv[r.k]; }, nullptr},
    {10, always, 176, 1570, "high at the 125-day high, On Balance Volume below its high",
     [](R r) { return r.bars.high[r.d] == r.ind.highest_high[r.k] && r.ind.obv[r.k] < r.ind.highest_obv[r.k]; },
     nullptr},
    {11, always, 186, 7015, "high at the 125-day high on twice the average volume",
     [](R r) {
         // The volume must be more than twice the average: 2000 against an average of 1000 does
         // not fire.
         return r.bars.high[r.d] == r.ind.highest_high[r.k] &&
                static_cast<float>(r.bars.volume[r.d]) > 2 * r.ind.average_volume[r.k];
     },
     nullptr},
    {11, always, 187, 1570, "low at the 125-day low on twice the average volume",
     [](R r) {
         return r.bars.low[r.d] == r.ind.lowest_low[r.k] &&
                static_cast<float>(r.bars.volume[r.d]) > 2 * r.ind.average_volume[r.k];
     },
     nullptr},
    {12, always, 177, 7015, "high below the 125-day high, On Balance Volume at its high",
     [](R r) { return r.bars.high[r.d] < r.ind.highest_high[r.k] && r.ind.obv[r.k] == r.ind.highest_obv[r.k]; },
     nullptr},
    {12, always, 178, 1570, "low above the 125-day low, On Balance Volume at its low",
     [](R r) { return r.bars.low[r.d] > r.ind.lowest_low[r.k] && r.ind.obv[r.k] == r.ind.lowest_obv[r.k]; }, nullptr},
    {13, always, 179, 7010, "oscillator rose two days running",
     [](R r) { return osc(r, 0) > osc(r, 1) && osc(r, 1) > osc(r, 2); }, nullptr},
    {13, always, 180, 1070, "oscillator fell two days running",
     [](R r) { return osc(r, 0) < osc(r, 1) && osc(r, 1) < osc(r, 2); }, nullptr},
    {14, always, 181, 0, "Money Flow RSI turns down from above 70", mf_peak, mf_peak_code},
    {14, always, 182, 0, "Money Flow RSI turns up from below 30", mf_trough, mf_trough_code},
    {14, empty, 183, 8510, "Money Flow RSI rises through 20", [](R r) { return mf(r, 0) > 20 && mf(r, 1) < 20; },
     nullptr},
    {14, empty, 184, 1085, "Money Flow RSI falls through 80", [](R r) { return mf(r, 0) < 80 && mf(r, 1) > 80; },
     nullptr},
};

// Taken from the table, so a new row needs no change here.
const int expert_rule_count = static_cast<int>(std::size(expert_rules));

// One pass over the table fills a code and a page for each slot that fires; slots where nothing
// holds stay 0, which cscr_combine_slots leaves out.
RuleOutcome cscr_evaluate_rules(const RuleDay& day) {
    RuleOutcome out{};
    bool previous_held = false;
    int previous_slot = -1;
    for (const ExpertRule& rule : expert_rules) {
        // A new slot starts afresh, so that an otherwise row never depends on a rule of another
        // slot.
        if (rule.slot != previous_slot) previous_held = false;
        previous_slot = rule.slot;
        // In slot 6 a new low that holds keeps the row for the new high from being tested. In slot
        // 14 a peak or trough already found shuts out the two plain crossings of 20 and 80.
        const bool tested = rule.order == RuleOrder::always || (rule.order == RuleOrder::otherwise && !previous_held) ||
                            (rule.order == RuleOrder::while_empty && out.code[rule.slot] == 0);
        // A row that was skipped counts as not held. An otherwise row therefore looks only at the
        // row directly above, not at the whole slot: a third one after a skipped second would be
        // tested again.
        previous_held = tested && rule.holds(day);
        if (!previous_held) continue;
        // Code and page are set together, so the text shown belongs to the evidence that is
        // weighed.
        out.code[rule.slot] = rule.code != 0 ? rule.code : rule.evidence(day);
        out.page[rule.slot] = rule.page;
    }
    return out;
}

// The rules look up to four days back, which the drawn days always have; a cursor off them fires nothing.
void cscr_run_rules(int cursor, float& up, float& neutral, float& down, int16_t pages[expert_rule_slots]) {
    // Passed as a function so that the rules run only after cscr_rate_drawn_day has checked the
    // cursor; off the drawn days they would look back past the start of the window.
    const auto evaluate = [cursor] {
        return cscr_evaluate_rules(
            {screen_first_bar + cursor, cursor, chart_series, screen_indicators.esa, screen_indicators.rules});
    };
    // The caller's array must hold expert_rule_slots pages, as all of them are copied into it.
    // When nothing fires, the ratings stay at 0.33, 0.34 and 0.33 and page 0 becomes no_rule_page.
    const Ratings r =
        cscr_rate_drawn_day<RuleOutcome>(cursor, evaluate, std::span<int16_t>(pages, expert_rule_slots), no_rule_page);
    up = r.up;
    neutral = r.neutral;
    down = r.down;
}

// The pages are needed only for the call and dropped. Each call walks the whole rule table.
Ratings cscr_rate_day(int cursor) {
    Ratings r;
    int16_t pages[expert_rule_slots];
    cscr_run_rules(cursor, r.up, r.neutral, r.down, pages);
    return r;
}

// Moves n days, wrapping round within the drawn days, then goes on in the same direction past days
// without a close. Any direction other than 1 means backward. One step forward from
// last_cursor_day lands on first_cursor_day.
int cscr_move_cursor(int direction, int cursor, int n, InSeries close) {
    const int step = direction == 1 ? 1 : -1;
    constexpr int span = last_cursor_day - first_cursor_day + 1;
    cursor += step * n;
    while (cursor < first_cursor_day) cursor += span;
    while (cursor > last_cursor_day) cursor -= span;
    // A window without any close would never stop; one lap over the drawn days is enough to know.
    for (int tries = 0; tries < span && !(close[screen_first_bar + cursor] > 0); ++tries) {
        cursor += step;
        if (cursor < first_cursor_day) cursor = last_cursor_day;
        if (cursor > last_cursor_day) cursor = first_cursor_day;
    }
    return cursor;
}

// Moves before it tests, so a strong day under the cursor does not find itself.
int cscr_find_strong_day(int direction, int cursor) {
    const int start = cursor;
    while (true) {
        cursor = cscr_move_cursor(direction, cursor, 1, chart_series.close);
        // The last drawn day ends the search in both directions, strong or not, so the caller
        // cannot take the result for a strong day untested. Stopping at the start day ends a full
        // lap when the last day has no close and is passed over.
        if (cursor == start || cursor == last_cursor_day || cscr_is_strong(cscr_rate_day(cursor))) return cursor;
    }
}
