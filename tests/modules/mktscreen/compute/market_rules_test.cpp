/*
 * Evaluates the market rules on a synthetic day and checks which rule slots fire, with which page
 * and evidence code. A fresh QuietMarket fires nothing; a case's lambda then changes a few values
 * at or just before day d, and run() evaluates the result, so whatever fires comes from that
 * change. Two table-driven tests use this path, one for pages and one for codes. The fixture tests
 * copy the same quiet market into the module-wide series and check the ratings that mkt_rules and
 * mkt_rate_day derive from them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "modules/mktscreen/compute/market_rules.h"

namespace {

// One day under two indexes: d counts in the screen series, bar in the longer chart series, which
// hold 180 earlier bars. Day 100 is therefore bar 280, and prices and the OBV are addressed by
// bar, the other series by d.
constexpr int d = 100, bar = 180 + d;

// A day on which no market rule fires: the closes zigzag so that the day is neither a 21-day high nor low, the lows
// rise and the highs fall, every breadth figure stands at 0, the High/Low Indicator climbs steadily and both trend
// codes sit where no case table has an entry.
struct QuietMarket {
    ChartSeries dow;
    MarketRuleSeries s{};

    QuietMarket() {
        for (int b = 0; b < chart_days; ++b) {
            dow.close[b] = 100.0f + (b % 2 ? 1.0f : -1.0f);
            // Lows rise by 0.01 a bar and highs fall by as much, so each bar has a lower low and a
            // higher high somewhere behind it. A case has to set a price such as 10 to get a new
            // low.
            dow.low[b] = 50.0f + 0.01f * static_cast<float>(b);
            dow.high[b] = 200.0f - 0.01f * static_cast<float>(b);
        }
        // Bar 280 is even, so the zigzag would leave it at 99, level with the lowest closes. 100
        // lies strictly between 99 and 101 and makes the day neither extreme.
        dow.close[bar] = 100.0f;
        s.close_pct.fill(100.0f);
        s.esa.fill(100.0f);
        s.adx.fill(20.0f);
        s.trend.fill(1);
        s.esa_trend.fill(2);
        s.volume_ema.fill(1.0f);
        s.stochastic.fill(50.0f);
        s.mf_rsi.fill(50.0f);
        // A steady climb has no turning point; the slot 21 cases create one by overwriting the
        // last three days.
        for (int k = 0; k < screen_points; ++k) s.high_low[k] = static_cast<float>(k);
        s.obv.fill(1000.0f);
    }
    // The ESA direction is worked out here from the series as they stand, so a case must make its
    // changes before run() is called.
    MarketOutcome run() const { return mkt_evaluate_rules({d, bar, dow, s, mkt_esa_direction(d, s)}); }
};

// Sets the values ending at day d: v[N - 1] is day d itself.
template <size_t N>
void last(ScreenSeries& x, const float (&v)[N]) {
    // With four values and d = 100 this fills days 97 to 100. Earlier days keep their quiet
    // values, which matters to rules that compare with the day before.
    for (size_t j = 0; j < N; ++j) x[d - (N - 1) + j] = v[j];
}
// Slot 0 fires when the trend code changes from one day to the next. Setting both days gives the
// other rules a trend to look up without firing slot 0 as well.
void trend_both(MarketRuleSeries& s, int16_t p) {
    s.trend[d - 1] = s.trend[d] = p;
}

using Fired = std::vector<std::pair<int, int>>;  // slot, page
// The fired list is complete: a slot that is not in it must come out as 0, so a case also fails
// when its change sets off a neighbouring rule.
struct Case {
    const char* name;
    std::function<void(QuietMarket&)> set;
    Fired fired;
};

const Case cases[] = {
    {"quiet", [](QuietMarket&) {}, {}},
    {"trend turns weak up", [](QuietMarket& m) { m.s.trend[d] = 2; }, {{0, 101}}},
    {"trend turns strong down", [](QuietMarket& m) { m.s.trend[d] = 5; }, {{0, 104}}},
    {"trend already up", [](QuietMarket& m) { trend_both(m.s, 3); }, {}},
    {"closes rise on rising volume",
     [](QuietMarket& m) {
         // The closes run 100, 101, 102, 103. The last is also the highest close, but slots 7 and
         // 10 stay silent because the volume oscillator and the A/D Indicator are at 0.
         for (int j = 0; j < 4; ++j) m.dow.close[bar - 3 + j] = 100.0f + static_cast<float>(j);
         last(m.s.volume_ema, {2.0f, 3, 4, 5});
     },
     {{1, 105}}},
    {"closes rise, volume average flat for a day",
     [](QuietMarket& m) {
         for (int j = 0; j < 4; ++j) m.dow.close[bar - 3 + j] = 100.0f + static_cast<float>(j);
         // The average still rises from 2 to 5 overall, but the flat first step breaks the run:
         // each of the three steps has to rise.
         last(m.s.volume_ema, {2.0f, 2, 4, 5});
     },
     {}},
    {"close 3.5% over the ESA four days",
     [](QuietMarket& m) {
         // The first and last values sit exactly on 103.5, so the limit itself counts as 3.5%
         // over.
         last(m.s.close_pct, {103.5f, 104, 110, 103.5f});
     },
     {{2, 110}}},
    {"close 3.5% over the ESA three days",
     [](QuietMarket& m) {
         last(m.s.close_pct, {103.4f, 104, 110, 103.5f});
     },
     {}},
    {"%K through 20 with the oscillator",
     [](QuietMarket& m) {
         // Reaching 20 exactly counts as crossing it. The VA slope stays flat, which keeps slot 4
         // quiet although it watches the same crossing.
         last(m.s.stochastic, {19.0f, 20});
         last(m.s.oscillator, {0.0f, 0.1f});
     },
     {{3, 115}}},
    {"%K through 20, oscillator flat",
     [](QuietMarket& m) {
         last(m.s.stochastic, {19.0f, 20});
     },
     {}},
    // Falling out of 80 with a flat oscillator and a flat VA slope is state 2 for both; slot 4 has no case for P 1.
    {"%K out of 80",
     [](QuietMarket& m) {
         last(m.s.stochastic, {80.0f, 79});
     },
     {{3, 120}}},
    {"%K through 20 with the VA slope",
     [](QuietMarket& m) {
         last(m.s.stochastic, {19.0f, 20});
         last(m.s.va10, {0.0f, 0.5f});
     },
     {{4, 123}}},
    {"close crosses over the ESA with the VA slope",
     [](QuietMarket& m) {
         // close_pct is the close as a percentage of the ESA, so passing from 99.5 to 100.5 is the
         // close crossing the average at 100.
         last(m.s.close_pct, {99.5f, 100.5f});
         last(m.s.va10, {0.0f, 0.5f});
     },
     {{5, 129}}},
    {"close crosses over the ESA, VA slope flat",
     [](QuietMarket& m) {
         last(m.s.close_pct, {99.5f, 100.5f});
     },
     {}},
    {"new low against a positive A/D Oscillator",
     [](QuietMarket& m) {
         m.dow.low[bar] = 10.0f;
         m.s.ad_osc[d] = 1.0f;
     },
     {{6, 139}}},
    {"new low against the A/D Oscillator in a weak up trend lists nothing",
     [](QuietMarket& m) {
         m.dow.low[bar] = 10.0f;
         m.s.ad_osc[d] = 1.0f;
         // Same low and oscillator as the case before; only the trend code differs, and the table
         // has no entry for code 2.
         trend_both(m.s, 2);
     },
     {}},
    {"new close high against a falling volume oscillator",
     [](QuietMarket& m) {
         m.dow.close[bar] = 110.0f;
         m.s.ud_osc[d] = -1.0f;
     },
     {{7, 141}}},
    {"new close high, volume oscillator at 0", [](QuietMarket& m) { m.dow.close[bar] = 110.0f; }, {}},
    {"the ADX falls through 30",
     [](QuietMarket& m) {
         // The four companion series drop from 1 to 0, not below it. That is enough of a fall for
         // slot 8 and leaves the rules that need a negative value silent.
         last(m.s.oscillator, {1.0f, 0});
         last(m.s.adx, {31.0f, 29});
         last(m.s.d, {1.0f, 0});
         last(m.s.va, {1.0f, 0});
         last(m.s.ad_osc, {1.0f, 0});
     },
     {{8, 144}}},
    {"the ADX falls through 30 while it climbs steeply",
     [](QuietMarket& m) {
         last(m.s.oscillator, {1.0f, 0});
         last(m.s.adx, {31.0f, 29});
         last(m.s.d, {1.0f, 0});
         last(m.s.va, {1.0f, 0});
         last(m.s.ad_osc, {1.0f, 0});
         // The slope is 0 in the quiet market, which lets the rule through; 2 holds it back with
         // everything else unchanged.
         m.s.adx_slope[d] = 2.0f;
     },
     {}},
    {"new low with VA% positive in a weak down trend",
     [](QuietMarket& m) {
         m.dow.low[bar] = 10.0f;
         m.s.va[d] = 1.0f;
         trend_both(m.s, 4);
     },
     {{9, 146}}},
    {"new low with VA% positive, no trend",
     [](QuietMarket& m) {
         m.dow.low[bar] = 10.0f;
         m.s.va[d] = 1.0f;
     },
     {}},
    {"new close low, A/D Indicator holds up",
     [](QuietMarket& m) {
         m.dow.close[bar] = 90.0f;
         // The A/D Oscillator stays level at 0, so slot 11, which makes the same comparison with
         // that series, does not fire.
         m.s.ad_ind[d] = 1.0f;
         trend_both(m.s, 4);
     },
     {{10, 148}}},
    {"new close high, A/D Indicator lags, ADX under 28",
     [](QuietMarket& m) {
         m.dow.close[bar] = 110.0f;
         m.s.ad_ind[d] = -1.0f;
         m.s.adx[d] = 27.0f;
     },
     {{10, 149}}},
    {"new close high, A/D Indicator lags, ADX at 28",
     [](QuietMarket& m) {
         m.dow.close[bar] = 110.0f;
         m.s.ad_ind[d] = -1.0f;
         // The limit is exclusive: 27 passes in the case above, 28 does not.
         m.s.adx[d] = 28.0f;
     },
     {}},
    {"new close low, A/D Oscillator holds up",
     [](QuietMarket& m) {
         m.dow.close[bar] = 90.0f;
         m.s.ad_osc[d] = 1.0f;
         trend_both(m.s, 4);
     },
     {{11, 150}}},
    {"A/D Indicator crosses up with both oscillators",
     [](QuietMarket& m) {
         last(m.s.ad_ind, {-1.0f, 1});
         // The two oscillators come from 0, not from below it, so they confirm the crossing of
         // slot 12 without firing their own slots 13 and 14.
         m.s.ud_osc[d] = 1.0f;
         m.s.ad_osc[d] = 1.0f;
     },
     {{12, 151}}},
    {"A/D Indicator rises from 0",
     [](QuietMarket& m) {
         m.s.ad_ind[d] = 1.0f;
         m.s.ud_osc[d] = 1.0f;
         m.s.ad_osc[d] = 1.0f;
     },
     {}},
    {"volume oscillator crosses up with the A/D figures",
     [](QuietMarket& m) {
         last(m.s.ud_osc, {-1.0f, 1});
         m.s.ad_ind[d] = 1.0f;
         m.s.ad_osc[d] = 1.0f;
     },
     {{13, 153}}},
    {"A/D Oscillator crosses up with the other two",
     [](QuietMarket& m) {
         last(m.s.ad_osc, {-1.0f, 1});
         last(m.s.ad_ind, {1.0f, 1});
         last(m.s.ud_osc, {1.0f, 1});
     },
     {{14, 155}}},
    {"A/D Oscillator crosses up, volume oscillator at 0",
     [](QuietMarket& m) {
         last(m.s.ad_osc, {-1.0f, 1});
         last(m.s.ad_ind, {1.0f, 1});
     },
     {}},
    {"all three fall through 0 together",
     [](QuietMarket& m) {
         // The day before is 0 for all three. A fall from 0 counts as a crossing, whereas the rise
         // from 0 tested above does not. Slot 20 stays out because VA% is 0.
         m.s.ad_osc[d] = -1.0f;
         m.s.ad_ind[d] = -1.0f;
         m.s.ud_osc[d] = -1.0f;
     },
     {{12, 152}, {13, 154}, {14, 156}}},
    {"10-day VA slope turns up below 0",
     [](QuietMarket& m) {
         // The slope goes 0, -2, -1: down, then up, while still negative. The 5-day slope must
         // rise on the same day, as the next case shows.
         last(m.s.va10, {0.0f, -2, -1});
         m.s.oscillator[d] = -1.0f;
         last(m.s.va5, {0.0f, 1});
     },
     {{15, 157}}},
    {"10-day VA slope turns up below 0, 5-day flat",
     [](QuietMarket& m) {
         last(m.s.va10, {0.0f, -2, -1});
         m.s.oscillator[d] = -1.0f;
     },
     {}},
    {"5-day VA slope turns down with the 3-day one, strong down trend",
     [](QuietMarket& m) {
         last(m.s.va5, {0.0f, 2, 1});
         // va3 is left at 0 on both days, and that is enough for the rule; raising it to 0.5 in
         // the next case blocks it.
         m.s.va10[d] = 1.0f;
         trend_both(m.s, 5);
     },
     {{15, 158}}},
    {"5-day VA slope turns down, 3-day rises",
     [](QuietMarket& m) {
         last(m.s.va5, {0.0f, 2, 1});
         m.s.va10[d] = 1.0f;
         m.s.va3[d] = 0.5f;
         trend_both(m.s, 5);
     },
     {}},
    {"Money Flow RSI through 25",
     [](QuietMarket& m) {
         last(m.s.mf_rsi, {24.0f, 26});
     },
     {{16, 159}}},
    {"Money Flow RSI from 25",
     [](QuietMarket& m) {
         // Starting exactly on 25 is no crossing; the day before must be under it, as 24 is above.
         last(m.s.mf_rsi, {25.0f, 26});
     },
     {}},
    {"ESA trend 1 with no trend", [](QuietMarket& m) { m.s.esa_trend[d] = 1; }, {{17, 163}}},
    {"ESA trend 6 with a weak down trend",
     [](QuietMarket& m) {
         m.s.esa_trend[d] = 6;
         trend_both(m.s, 4);
     },
     {{17, 166}}},
    {"ESA trend 6 with no trend", [](QuietMarket& m) { m.s.esa_trend[d] = 6; }, {}},
    {"OBV under its level of 125 days ago, ESA trend 3",
     [](QuietMarket& m) {
         // Bar 155, 125 bars before bar 280. Today's OBV is the quiet 1000, so 2000 there puts
         // today under the old level.
         m.s.obv[bar - 125] = 2000.0f;
         m.s.esa_trend[d] = 3;
     },
     {{18, 168}}},
    {"OBV under its level of 125 days ago, ESA trend 2", [](QuietMarket& m) { m.s.obv[bar - 125] = 2000.0f; }, {}},
    {"A/D Oscillator reaches 0 with VA% positive",
     [](QuietMarket& m) {
         // Reaching 0 from below is enough for the series that crosses, but the other one must be
         // above 0: the case with VA% at 0 fires nothing.
         last(m.s.ad_osc, {-1.0f, 0});
         m.s.va[d] = 1.0f;
     },
     {{19, 171}}},
    {"VA% reaches 0 with the A/D Oscillator positive",
     [](QuietMarket& m) {
         last(m.s.va, {-1.0f, 0});
         m.s.ad_osc[d] = 1.0f;
     },
     {{19, 175}}},
    {"A/D Oscillator reaches 0, VA% at 0",
     [](QuietMarket& m) {
         last(m.s.ad_osc, {-1.0f, 0});
     },
     {}},
    {"A/D Oscillator falls through 0 with VA% negative",
     [](QuietMarket& m) {
         last(m.s.ad_osc, {1.0f, -1});
         m.s.va[d] = -1.0f;
     },
     {{20, 177}}},
    {"A/D Oscillator falls through 0, VA% at 0",
     [](QuietMarket& m) {
         last(m.s.ad_osc, {1.0f, -1});
     },
     {}},
    {"High/Low Indicator turns up",
     [](QuietMarket& m) {
         last(m.s.high_low, {5.0f, 4, 5});
     },
     {{21, 183}}},
    {"High/Low Indicator turns down",
     [](QuietMarket& m) {
         last(m.s.high_low, {3.0f, 5, 4});
     },
     {{21, 188}}},
};

TEST(MarketRules, EachRuleFiresOnItsDayAndNotOnTheNearMiss) {
    for (const Case& c : cases) {
        // A new market for each case keeps one case's changes out of the next.
        auto m = std::make_unique<QuietMarket>();
        c.set(*m);
        const MarketOutcome out = m->run();
        for (int slot = 0; slot < market_rule_slots; ++slot) {
            int want = 0;
            for (const auto& [s, page] : c.fired)
                if (s == slot) want = page;
            EXPECT_EQ(out.page[slot], want) << c.name << ", slot " << slot;
            // Page and evidence code go together: a code is set exactly when the slot fired.
            EXPECT_EQ(out.code[slot] != 0, want != 0) << c.name << ", slot " << slot;
        }
    }
}

// A code packs two percentages, up in the hundreds and down in the last two digits: 7030 is 70 up
// and 30 down. They need not add up to 100, as 2570 and 8015 show. Only the named slot is
// compared, so other slots may fire here.
TEST(MarketRules, CaseTablesGiveTheirEvidence) {
    const struct {
        const char* name;
        std::function<void(QuietMarket&)> set;
        int slot, code;
    } cases[] = {
        {"slot 0, weak up", [](QuietMarket& m) { m.s.trend[d] = 2; }, 0, 7030},
        {"slot 6, strong down",
         [](QuietMarket& m) {
             m.dow.low[bar] = 10.0f;
             m.s.ad_osc[d] = 1.0f;
             trend_both(m.s, 5);
         },
         6, 9505},
        {"slot 17, ESA trend 1, strong down",
         [](QuietMarket& m) {
             m.s.esa_trend[d] = 1;
             trend_both(m.s, 5);
         },
         17, 8015},
        {"slot 18, ESA trend 5",
         [](QuietMarket& m) {
             m.s.obv[bar - 125] = 2000.0f;
             m.s.esa_trend[d] = 5;
         },
         18, 2570},
        {"slot 21 down, strong down",
         [](QuietMarket& m) {
             last(m.s.high_low, {3.0f, 5, 4});
             trend_both(m.s, 5);
         },
         21, 3664},
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<QuietMarket>();
        c.set(*m);
        EXPECT_EQ(m->run().code[c.slot], c.code) << c.name;
    }
}

// The ratings through the module-wide series, as the screens call them.
struct MarketRulesOnScreen : ::testing::Test {
    // Runs before each test and overwrites both module-wide series, so a trend changed in one test
    // does not reach the next.
    void SetUp() override {
        auto m = std::make_unique<QuietMarket>();
        chart_series = m->dow;
        mkt_rule_series = m->s;
    }
};

TEST_F(MarketRulesOnScreen, ADayWithoutRulesRatesEvenAndShowsTheNoRulePage) {
    float up, neutral, down;
    // The array starts uninitialised, so the checks for 0 hold only if mkt_rules writes every
    // entry, including those of slots that did not fire.
    int16_t pages[market_rule_slots];
    mkt_rules(d, up, neutral, down, pages);
    EXPECT_FLOAT_EQ(up, 0.33f);
    EXPECT_FLOAT_EQ(down, 0.33f);
    EXPECT_EQ(pages[0], 100);
    for (int slot = 1; slot < market_rule_slots; ++slot) EXPECT_EQ(pages[slot], 0) << slot;
}

TEST_F(MarketRulesOnScreen, OneRuleOf7030RatesSeventyUpThirtyDown) {
    mkt_rule_series.trend[d] = 2;
    float up, neutral, down;
    int16_t pages[market_rule_slots];
    mkt_rules(d, up, neutral, down, pages);
    // 0.33 x 0.70 / (0.33 x 0.70 + 0.34 x 0 + 0.33 x 0.30)
    EXPECT_NEAR(up, 0.70f, 1e-5);
    EXPECT_NEAR(down, 0.30f, 1e-5);
    EXPECT_EQ(pages[0], 101);
}

TEST_F(MarketRulesOnScreen, DaysOffTheDrawnOnesFireNothing) {
    for (int day : {0, 2, 19}) {
        mkt_rule_series.trend[day] = 2;
        // Gives the day a change from 1 to 2, which fires slot 0 on day d. Day 0 has no day
        // before, so the index is held at 0 and the value stays 2.
        mkt_rule_series.trend[day - 1 < 0 ? 0 : day - 1] = day == 0 ? 2 : 1;
        const Ratings r = mkt_rate_day(day);
        EXPECT_FLOAT_EQ(r.up, 0.33f) << day;
    }
}

}  // namespace
