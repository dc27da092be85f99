/*
 * Checks which rules fire on a day, how their evidence codes combine into ratings and pages, and
 * how the cursor moves over the days. The rule cases start from a day on which nothing fires,
 * change a few values and hand it to cscr_evaluate_rules directly. The whole-window tests fill the
 * shared chart_series through the fixture instead, and must calculate the indicators before they
 * run the rules or search for a strong day. An evidence code holds the up percentage in its
 * hundreds and the down percentage in its last two digits; neutral is what remains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "modules/chartscreen/compute/expert_rules.h"
#include "window_fixture.h"

namespace {

// One day in two countings: the bars hold 180 days before the first screen point, so point 100 is
// bar 280. Changing one without the other would compare a close with another day's average.
constexpr int k = 100, d = 280;

// A day on which no rule fires: closes wander between 45 and 55 without a new 21-day high or low, the averages
// lie well under the close, and every indicator stands still in the middle of its range.
struct QuietDay {
    ChartSeries bars;
    EsaSet esa;
    RuleIndicators ind;

    QuietDay() {
        for (int i = 0; i < screen_bars; ++i) set_close(i, 50.0f + static_cast<float>((i % 3) - 1) * 2.0f);
        // These two bound the 21-day range of the closes, so 44 on day d is a new low, 56 a new
        // high, and the 51 set below is neither.
        set_close(d - 11, 45.0f);
        set_close(d - 10, 55.0f);
        // Up, down, up: no run of rising or falling closes, so slot 4 stays empty. Day d has high
        // 52 and low 50, the day before high 50 and low 48; the gap and 125-day cases build on
        // these numbers.
        const float last[] = {50, 52, 49, 51};
        for (int j = 0; j < 4; ++j) set_close(d - 3 + j, last[j]);
        for (int i = 0; i < screen_bars; ++i) bars.volume[i] = 1000;
        esa.esa.fill(40.0f);
        esa.slow.fill(40.0f);
        esa.fast.fill(40.0f);
        // Above 0, so a new low fires slot 9 without further change, while a new high needs the
        // sign turned first.
        esa.oscillator.fill(1.0f);
        esa.trend.fill(0);
        ind.average_volume.fill(1000.0f);
        ind.stochastic.fill(50.0f);
        ind.volume_accum_pct.fill(5.0f);
        // A constant OBV ties with its own past, and a tie counts as a new extreme. The slot 6
        // cases that want OBV to disagree with the close therefore move the day before.
        ind.obv.fill(500.0f);
        ind.highest_obv.fill(900.0f);
        ind.lowest_obv.fill(100.0f);
        ind.highest_high.fill(60.0f);
        ind.lowest_low.fill(40.0f);
        ind.money_flow_rsi.fill(50.0f);
    }
    void set_close(int i, float c) {
        bars.close[i] = c;
        bars.high[i] = c + 1;
        bars.low[i] = c - 1;
    }
    template <size_t N>
    static void set_last(ScreenSeries& s, const float (&v)[N]) {
        // The values end at point k: of two, the first lands on k - 1. More than k + 1 values
        // would start before the series.
        for (size_t j = 0; j < N; ++j) s[k - (N - 1) + j] = v[j];
    }
    RuleOutcome run() const { return cscr_evaluate_rules({d, k, bars, esa, ind}); }
};

struct Case {
    const char* name;
    std::function<void(QuietDay&)> set;
    int slot, page, code;  // page 0: the slot stays empty
};

// Near misses pin the edge of a comparison: a gap of 0.3 fires and one of exactly 0.25 does not;
// volume 2001 against an average of 1000 fires and 2000 does not. In slots 1 to 3 the close goes
// from 49 to 51, so a line at 50 and then 51 is crossed from below, while one already at 49 the
// day before is not.
const Case cases[] = {
    {"quiet", [](QuietDay&) {}, 0, 0, 0},
    {"close crosses above ESA", [](QuietDay& q) { q.esa.esa[k] = 51, q.esa.esa[k - 1] = 50; }, 1, 157, 4720},
    {"close touches ESA from it", [](QuietDay& q) { q.esa.esa[k] = 51, q.esa.esa[k - 1] = 49; }, 1, 0, 0},
    {"close crosses below ESA", [](QuietDay& q) { q.esa.esa[k] = 51.5f, q.esa.esa[k - 1] = 48; }, 1, 158, 2047},
    {"close crosses above slow", [](QuietDay& q) { q.esa.slow[k] = 51, q.esa.slow[k - 1] = 50; }, 2, 159, 4720},
    {"close crosses below slow", [](QuietDay& q) { q.esa.slow[k] = 52, q.esa.slow[k - 1] = 48; }, 2, 160, 2047},
    {"close crosses above fast", [](QuietDay& q) { q.esa.fast[k] = 51, q.esa.fast[k - 1] = 50; }, 3, 161, 4720},
    {"close crosses below fast", [](QuietDay& q) { q.esa.fast[k] = 52, q.esa.fast[k - 1] = 48; }, 3, 162, 2047},
    {"rising closes, rising volume average",
     [](QuietDay& q) {
         for (int j = 0; j < 4; ++j) q.set_close(d - 3 + j, 49.0f + j);
         QuietDay::set_last(q.ind.average_volume, {1.0f, 2.0f, 3.0f, 4.0f});
     },
     4, 163, 4720},
    {"rising closes, volume average flat one day",
     [](QuietDay& q) {
         for (int j = 0; j < 4; ++j) q.set_close(d - 3 + j, 49.0f + j);
         QuietDay::set_last(q.ind.average_volume, {1.0f, 2.0f, 2.0f, 3.0f});
     },
     4, 0, 0},
    {"flat closes are rising and falling: the falling row stands",
     [](QuietDay& q) {
         // An equal close breaks neither a rising nor a falling run, whereas one equal day of the
         // volume average does stop the row, as the case before shows.
         for (int j = 0; j < 4; ++j) q.set_close(d - 3 + j, 50.0f);
         QuietDay::set_last(q.ind.average_volume, {1.0f, 2.0f, 3.0f, 4.0f});
     },
     4, 164, 2047},
    {"%K up through 20, oscillator rose",
     [](QuietDay& q) {
         QuietDay::set_last(q.ind.stochastic, {15.0f, 25.0f});
         q.esa.oscillator[k] = 2;
     },
     5, 165, 7010},
    {"%K up through 20, oscillator flat",
     [](QuietDay& q) {
         QuietDay::set_last(q.ind.stochastic, {15.0f, 25.0f});
     },
     5, 0, 0},
    {"%K down through 80, oscillator fell",
     [](QuietDay& q) {
         QuietDay::set_last(q.ind.stochastic, {85.0f, 75.0f});
         q.esa.oscillator[k] = 0.5f;
     },
     5, 166, 1070},
    {"new low of the close, not of OBV", [](QuietDay& q) { q.set_close(d, 44), q.ind.obv[k - 1] = 400; }, 6, 167, 9003},
    {"new low of the close and of OBV", [](QuietDay& q) { q.set_close(d, 44), q.ind.obv[k] = 50; }, 6, 0, 0},
    {"new high of the close, not of OBV", [](QuietDay& q) { q.set_close(d, 56), q.ind.obv[k - 1] = 600; }, 6, 168, 390},
    {"new high of the close and of OBV", [](QuietDay& q) { q.set_close(d, 56), q.ind.obv[k] = 1000; }, 6, 0, 0},
    {"flat closes: the low row holds and the high row is not tested",
     [](QuietDay& q) {
         // The flat run overwrites the 45 and 55 of the quiet day and fills the whole 21-day
         // window, so the last close ties as new low and new high at once.
         for (int i = d - 25; i <= d; ++i) q.set_close(i, 50.0f);
         QuietDay::set_last(q.ind.obv, {600.0f, 400.0f, 500.0f});
     },
     6, 167, 9003},
    {"gap up", [](QuietDay& q) { q.bars.high[d - 1] = 50, q.bars.low[d] = 50.3f; }, 7, 169, 7015},
    {"no gap up by a quarter", [](QuietDay& q) { q.bars.high[d - 1] = 50, q.bars.low[d] = 50.25f; }, 7, 0, 0},
    {"gap down", [](QuietDay& q) { q.bars.high[d] = 47.7f; }, 7, 170, 1570},
    {"new low, volume accumulating", [](QuietDay& q) { q.set_close(d, 44); }, 8, 171, 9003},
    {"new low, no accumulation", [](QuietDay& q) { q.set_close(d, 44), q.ind.volume_accum_pct[k] = 0; }, 8, 0, 0},
    {"new high, volume distributing", [](QuietDay& q) { q.set_close(d, 56), q.ind.volume_accum_pct[k] = -1; }, 8, 172,
     390},
    {"new low, oscillator above 0", [](QuietDay& q) { q.set_close(d, 44); }, 9, 173, 9003},
    {"new high, oscillator below 0", [](QuietDay& q) { q.set_close(d, 56), q.esa.oscillator[k] = -1; }, 9, 174, 390},
    {"new high, oscillator above 0", [](QuietDay& q) { q.set_close(d, 56); }, 9, 0, 0},
    {"low at the 125-day low, OBV above its low", [](QuietDay& q) { q.ind.lowest_low[k] = 50; }, 10, 175, 7015},
    {"low at the 125-day low, OBV at its low", [](QuietDay& q) { q.ind.lowest_low[k] = 50, q.ind.lowest_obv[k] = 500; },
     10, 0, 0},
    {"high at the 125-day high, OBV below its high", [](QuietDay& q) { q.ind.highest_high[k] = 52; }, 10, 176, 1570},
    {"high at the 125-day high on heavy volume",
     [](QuietDay& q) { q.ind.highest_high[k] = 52, q.bars.volume[d] = 2001; }, 11, 186, 7015},
    {"high at the 125-day high on twice the volume",
     [](QuietDay& q) { q.ind.highest_high[k] = 52, q.bars.volume[d] = 2000; }, 11, 0, 0},
    {"low at the 125-day low on heavy volume", [](QuietDay& q) { q.ind.lowest_low[k] = 50, q.bars.volume[d] = 2001; },
     11, 187, 1570},
    {"OBV at its high, price below", [](QuietDay& q) { q.ind.obv[k] = 900; }, 12, 177, 7015},
    {"OBV just under its high", [](QuietDay& q) { q.ind.obv[k] = 899; }, 12, 0, 0},
    {"OBV at its low, price above", [](QuietDay& q) { q.ind.obv[k] = 100; }, 12, 178, 1570},
    {"oscillator rose two days",
     [](QuietDay& q) {
         QuietDay::set_last(q.esa.oscillator, {1.0f, 2.0f, 3.0f});
     },
     13, 179, 7010},
    {"oscillator rose one day",
     [](QuietDay& q) {
         QuietDay::set_last(q.esa.oscillator, {1.0f, 2.0f, 2.0f});
     },
     13, 0, 0},
    {"oscillator fell two days",
     [](QuietDay& q) {
         QuietDay::set_last(q.esa.oscillator, {3.0f, 2.0f, 1.0f});
     },
     13, 180, 1070},
    // v = min(80 - 50, 30) = 30, p = 0.93: down 93, up 0.07 / 3 -> 2.
    {"Money Flow RSI peak",
     [](QuietDay& q) {
         // The turn is looked for at k - 2, where 80 stands above the values on both sides. Code
         // 293 reads as 2 up and 93 down.
         QuietDay::set_last(q.ind.money_flow_rsi, {60.0f, 70.0f, 80.0f, 75.0f, 72.0f});
     },
     14, 181, 293},
    {"Money Flow RSI top at 70",
     [](QuietDay& q) {
         QuietDay::set_last(q.ind.money_flow_rsi, {60.0f, 65.0f, 70.0f, 68.0f, 66.0f});
     },
     14, 0, 0},
    // v = 25, p = 0.83: up 83, down 0.17 / 3 -> 5.
    {"Money Flow RSI trough",
     [](QuietDay& q) {
         // 0.17 / 3 is 5.67 percent; the fraction is cut, not rounded, which gives 8305.
         QuietDay::set_last(q.ind.money_flow_rsi, {40.0f, 30.0f, 25.0f, 27.0f, 28.0f});
     },
     14, 182, 8305},
    {"Money Flow RSI up through 20",
     [](QuietDay& q) {
         // The equal values up to k - 2 leave no trough there, so the crossing from 15 to 25 is
         // tested alone.
         QuietDay::set_last(q.ind.money_flow_rsi, {50.0f, 50.0f, 50.0f, 15.0f, 25.0f});
     },
     14, 183, 8510},
    // A trough from 10 (v = 30) that also rises through 20: the through-20 row finds the slot taken.
    {"Money Flow RSI trough through 20",
     [](QuietDay& q) {
         // 50 - 10 = 40 is capped at 30, giving the same 93 and 2 as the peak from 80, with the
         // sides exchanged.
         QuietDay::set_last(q.ind.money_flow_rsi, {40.0f, 30.0f, 10.0f, 15.0f, 25.0f});
     },
     14, 182, 9302},
    {"Money Flow RSI down through 80",
     [](QuietDay& q) {
         QuietDay::set_last(q.ind.money_flow_rsi, {50.0f, 50.0f, 50.0f, 85.0f, 75.0f});
     },
     14, 184, 1085},
};

}  // namespace

TEST(ExpertRules, EachRuleFiresOnItsDayAndNotOnTheNearMiss) {
    for (const Case& c : cases) {
        auto q = std::make_unique<QuietDay>();
        c.set(*q);
        const RuleOutcome out = q->run();
        // Only the slot of the case is compared, because one change can fire several: a close of
        // 44 fires both slot 8 and slot 9.
        EXPECT_EQ(out.page[c.slot], c.page) << c.name;
        EXPECT_EQ(out.code[c.slot], c.code) << c.name;
    }
    // The quiet day fires nothing at all.
    const RuleOutcome quiet = std::make_unique<QuietDay>()->run();
    for (int slot = 0; slot < expert_rule_slots; ++slot) EXPECT_EQ(quiet.code[slot], 0) << slot;
}

TEST(ExpertRules, TheEsaTrendCodeNamesSlotZero) {
    // The page is 150 plus the trend code. Codes 3 and 4 carry the same evidence and differ only
    // in their page.
    const int pages[] = {151, 152, 153, 154, 155, 156}, codes[] = {4518, 2533, 1750, 1750, 3325, 4321};
    for (int code = 1; code <= 6; ++code) {
        auto q = std::make_unique<QuietDay>();
        q->esa.trend[k] = static_cast<int16_t>(code);
        const RuleOutcome out = q->run();
        EXPECT_EQ(out.page[0], pages[code - 1]) << code;
        EXPECT_EQ(out.code[0], codes[code - 1]) << code;
    }
}

TEST(ExpertRules, AFlatWindowFiresOnlyItsTrendCodeAndRatesIt) {
    flat_window(20.0f);
    cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
    float up, neutral, down;
    int16_t pages[expert_rule_slots];
    cscr_run_rules(120, up, neutral, down, pages);
    // Code 4 (a flat average): 1750, combined with the start state 0.33 / 0.34 / 0.33.
    EXPECT_EQ(pages[0], 154);
    for (int slot = 1; slot < expert_rule_slots; ++slot) EXPECT_EQ(pages[slot], 0) << slot;
    // Each side is multiplied with its counterpart and divided by the sum of the products. 1750
    // means 0.17 / 0.33 / 0.50, so up is 0.33 x 0.17 = 0.0561, neutral 0.34 x 0.33 = 0.1122, down
    // 0.33 x 0.50 = 0.1650, and 0.0561 / 0.3333 = 0.1683.
    EXPECT_NEAR(up, 0.1683168, 1e-5);
    EXPECT_NEAR(neutral, 0.3366337, 1e-5);
    EXPECT_NEAR(down, 0.4950495, 1e-5);
    EXPECT_EQ(cscr_rating_percent(up), 17);
    EXPECT_EQ(cscr_rating_percent(down), 50);
    // A day off the drawn ones fires nothing rather than read before the series.
    cscr_run_rules(2, up, neutral, down, pages);
    EXPECT_EQ(pages[0], 150);
    EXPECT_FLOAT_EQ(up, 0.33f);
}

TEST(Evidence, CodesDecodeByIntegerDivision) {
    const Evidence e = cscr_decode_evidence(4720);
    EXPECT_FLOAT_EQ(e.up, 0.47f);
    EXPECT_FLOAT_EQ(e.down, 0.20f);
    EXPECT_NEAR(e.neutral, 0.33, 1e-6);
    // An up share under 10 percent leaves a three-digit code: 390 / 100 = 3 up, remainder 90 down.
    const Evidence small = cscr_decode_evidence(390);
    EXPECT_FLOAT_EQ(small.up, 0.03f);
    EXPECT_FLOAT_EQ(small.down, 0.90f);
}

TEST(Evidence, CombiningFromTheStartState) {
    const struct {
        std::vector<int16_t> codes;
        double up, neutral, down;
    } cases[] = {
        {{0, 0, 0}, 0.33, 0.34, 0.33},
        {{7030}, 0.70, 0.0, 0.30},
        {{0, 7010, 0, 4720}, 0.7889688, 0.1630695, 0.0479616},
    };
    for (const auto& c : cases) {
        // Zero codes leave the state as it is. For 7010 and 4720 the up product is 0.33 x 0.70 x
        // 0.47 = 0.10857 and all three add up to 0.13761, hence 0.78897.
        const Ratings r = cscr_combine_slots(c.codes);
        EXPECT_NEAR(r.up, c.up, 1e-5) << c.codes.size();
        EXPECT_NEAR(r.neutral, c.neutral, 1e-5) << c.codes.size();
        EXPECT_NEAR(r.down, c.down, 1e-5) << c.codes.size();
    }
}

TEST(Evidence, WeakerFirstAndAmongEqualsTheLaterSlot) {
    const int16_t codes[] = {4720, 7010, 2047, 0, 1570};
    int order[8];
    // A code is as strong as the larger of its two sides: 47, 70, 47 and 70 here. The zero code is
    // left out of both the order and the count.
    ASSERT_EQ(cscr_order_slots(codes, order), 4);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[1], 0);
    EXPECT_EQ(order[2], 4);
    EXPECT_EQ(order[3], 1);
}

TEST(Evidence, NothingFiredShowsItsPageAndEvenRatings) {
    int16_t pages[expert_rule_slots] = {};
    cscr_finish_pages(pages, no_rule_page);
    EXPECT_EQ(pages[0], 150);
    int16_t fired[expert_rule_slots] = {};
    // One fired slot, wherever it is, keeps the no-rule page out of slot 0.
    fired[7] = 169;
    cscr_finish_pages(fired, no_rule_page);
    EXPECT_EQ(fired[0], 0);
    EXPECT_EQ(cscr_rating_percent(Ratings{}.up), 33);
}

TEST(Evidence, StrongDaysFrom90AfterRounding) {
    EXPECT_EQ(cscr_rating_percent(0.8950f), 90);
    EXPECT_EQ(cscr_rating_percent(0.8949f), 89);
    // The members are up, neutral and down, so this day is strong by its down side.
    EXPECT_TRUE(cscr_is_strong({0.05f, 0.05f, 0.8950f}));
    EXPECT_FALSE(cscr_is_strong({0.8949f, 0.1f, 0.0051f}));
}

TEST(Cursor, WrapsOverTheDrawnDaysAndPassesDaysWithoutAClose) {
    flat_window(10.0f);
    no_data_at(180 + 22);
    const struct {
        int direction, cursor, n, expected;
    } cases[] = {
        {0, 20, 1, 165},  {1, 165, 1, 20}, {1, 163, 5, 23},  // 163 + 5 = 168 - 146 = 22, which has no close
        {1, 160, 5, 165}, {0, 25, 3, 21},  {0, 23, 1, 21},
    };
    // Direction 1 moves forward and 0 back, within days 20 to 165. A day without a close is passed
    // in the direction of travel: 25 - 3 = 22 has none, so the cursor goes on to 21.
    for (const auto& c : cases) {
        EXPECT_EQ(cscr_move_cursor(c.direction, c.cursor, c.n, chart_series.close), c.expected)
            << c.direction << " " << c.cursor << " " << c.n;
    }
}

TEST(Cursor, StrongDaySearchStopsAtTheNewestDay) {
    flat_window(20.0f);
    cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
    // A flat window has no strong day: the search runs to day 165 either way.
    EXPECT_EQ(cscr_find_strong_day(1, 100), 165);
    EXPECT_EQ(cscr_find_strong_day(0, 100), 165);
    // No wrap to day 20 here, unlike cscr_move_cursor.
    EXPECT_EQ(cscr_find_strong_day(1, 165), 165);
}
