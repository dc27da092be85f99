// The fifteen expert rules of the ticker chart screen: for the cursor day, which rules fire, the text page of each
// and the evidence they give, combined into the up and down ratings.
#pragma once

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/evidence.h"
#include "modules/chartscreen/compute/screen_indicators.h"

constexpr int expert_rule_slots = 15;
constexpr int16_t no_rule_page = 150;  // "no rule fired", in the module's message file

// What the rules read on one day: the bar d = 180 + k of the history and element k of the screen's series.
struct RuleDay {
    int d, k;
    const ChartSeries& bars;
    const EsaSet& esa;
    const RuleIndicators& ind;
};

// How a row relates to the one before it in its slot: tested in any case and overwriting the slot when it holds;
// tested only when the row before did not hold; tested only while the slot has no evidence yet.
enum class RuleOrder { always, otherwise, while_empty };

struct ExpertRule {
    int16_t slot;
    RuleOrder order;
    int16_t page;  // the `?` text page
    int16_t code;  // 0: the evidence is computed
    const char* condition;
    bool (*holds)(const RuleDay&);
    int16_t (*evidence)(const RuleDay&);  // only where code is 0
};

extern const ExpertRule expert_rules[];
extern const int expert_rule_count;

struct RuleOutcome {
    int16_t code[expert_rule_slots];
    int16_t page[expert_rule_slots];
};

// The slots of one day, by walking the table.
RuleOutcome cscr_evaluate_rules(const RuleDay& day);
// The rules of the cursor day (0..165) on the loaded window: the ratings and the page list of the `?` pager.
void cscr_run_rules(int cursor, float& up, float& neutral, float& down, int16_t pages[expert_rule_slots]);
Ratings cscr_rate_day(int cursor);

// The cursor's step over the drawn days 20..165, wrapping at both ends and passing over days without a close.
int cscr_move_cursor(int direction, int cursor, int n, InSeries close);
// Ctrl-Left / Ctrl-Right: day by day in the direction until a strong day, the starting day again, or day 165.
int cscr_find_strong_day(int direction, int cursor);
