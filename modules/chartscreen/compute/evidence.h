// Evidence for an up and a down move and its combination into the two ratings: the mechanism that the ticker's
// expert rules and the market rules share, each with a table of its own.
#pragma once

#include <cstdint>
#include <span>

#include "modules/chartscreen/compute/screen_window.h"

// An evidence code is 100 x U + D, U and D whole percentages of up and down; 0 means the rule did not fire.
struct Evidence {
    float up, neutral, down;
};
Evidence cscr_decode_evidence(int code);
void cscr_rule_evidence(int code, float& up, float& neutral, float& down);

struct Ratings {
    float up = 0.33f, neutral = 0.34f, down = 0.33f;
};
// Folds one piece of evidence into the state: each part weighed by its evidence, the three summing to 1 again.
void cscr_combine_evidence(float up, float neutral, float down, Ratings& state);

// The state after folding in every slot whose code is not 0, in ascending order of their strength
// int(max(up, down) x 100 + 0.5); among equal strengths the later slot goes first.
Ratings cscr_combine_slots(std::span<const int16_t> codes);
// That order: the slots with a code, into order; their number.
int cscr_order_slots(std::span<const int16_t> codes, std::span<int> order);

// What a rule engine leaves for one day: an evidence code and a text page a slot (0 where nothing fired). When no
// rule fired, page 0 becomes the page that says so.
void cscr_finish_pages(std::span<int16_t> pages, int16_t nothing_fired_page);
// Both of those for one day of a rule engine: the ratings of its codes, and its pages finished into `pages`.
Ratings cscr_rate_slots(std::span<const int16_t> codes, std::span<const int16_t> fired_pages, std::span<int16_t> pages,
                        int16_t nothing_fired_page);

// The ratings of a cursor day: the rule engine's outcome (an Outcome holds a code and a page a slot) when the day
// is drawn, none on the other days, with the slots' text pages left in pages.
template <typename Outcome, typename Evaluate>
Ratings cscr_rate_drawn_day(int cursor, Evaluate evaluate, std::span<int16_t> pages, int16_t nothing_fired_page) {
    const Outcome outcome = cursor >= first_cursor_day && cursor <= last_cursor_day ? evaluate() : Outcome{};
    return cscr_rate_slots(outcome.code, outcome.page, pages, nothing_fired_page);
}

// A rating as the screen shows it, a whole percentage; days at 90 or above are the strong days.
int cscr_rating_percent(float rating);
constexpr int strong_rating = 90;
bool cscr_is_strong(const Ratings& r);
