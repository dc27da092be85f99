// Evidence for an up and a down move and its combination into the two ratings.
#include "modules/chartscreen/compute/evidence.h"

#include <algorithm>
#include <array>

#include "modules/chartscreen/compute/screen_window.h"

Evidence cscr_decode_evidence(int code) {
    Evidence e;
    const int up_percent = code / 100;
    e.up = up_percent * 0.01;
    e.down = code % 100 * 0.01;
    e.neutral = 1.0 - e.up - e.down;
    return e;
}

void cscr_rule_evidence(int code, float& up, float& neutral, float& down) {
    const Evidence e = cscr_decode_evidence(code);
    up = e.up;
    neutral = e.neutral;
    down = e.down;
}

// A state and evidence that leave nothing to weigh (s = 0) would divide by zero; the state is kept instead.
void cscr_combine_evidence(float up, float neutral, float down, Ratings& state) {
    const float s = state.up * up + state.down * down + state.neutral * neutral;
    if (s == 0 || std::isnan(s)) return;
    state.up = state.up * up / s;
    state.neutral = state.neutral * neutral / s;
    state.down = state.down * down / s;
}

namespace {

int strength(int code) {
    const Evidence e = cscr_decode_evidence(code);
    return cscr_truncate(std::max(e.up, e.down) * 100 + 0.5);
}

}  // namespace

int cscr_order_slots(std::span<const int16_t> codes, std::span<int> order) {
    int placed = 0;
    for (int slot = 0; slot < static_cast<int>(codes.size()); ++slot) {
        if (codes[slot] == 0 || placed == static_cast<int>(order.size())) continue;
        const int key = strength(codes[slot]);
        // Before the first one at least as strong: so a later slot goes ahead of its equals.
        int at = 0;
        while (at < placed && strength(codes[order[at]]) < key) ++at;
        std::copy_backward(order.begin() + at, order.begin() + placed, order.begin() + placed + 1);
        order[at] = slot;
        ++placed;
    }
    return placed;
}

Ratings cscr_combine_slots(std::span<const int16_t> codes) {
    std::array<int, 64> order;
    const int placed = cscr_order_slots(codes, order);
    Ratings state;
    for (int i = 0; i < placed; ++i) {
        const Evidence e = cscr_decode_evidence(codes[order[i]]);
        cscr_combine_evidence(e.up, e.neutral, e.down, state);
    }
    return state;
}

void cscr_finish_pages(std::span<int16_t> pages, int16_t nothing_fired_page) {
    if (pages.empty()) return;
    if (std::all_of(pages.begin(), pages.end(), [](int16_t p) { return p == 0; })) pages[0] = nothing_fired_page;
}

Ratings cscr_rate_slots(std::span<const int16_t> codes, std::span<const int16_t> fired_pages, std::span<int16_t> pages,
                        int16_t nothing_fired_page) {
    std::copy(fired_pages.begin(), fired_pages.end(), pages.begin());
    cscr_finish_pages(pages, nothing_fired_page);
    return cscr_combine_slots(codes);
}

// Worked in float, as the ratings are: so a rating of 0.8950 shows as 90.
int cscr_rating_percent(float rating) {
    return cscr_truncate((rating + 0.005f) * 100.0f);
}

bool cscr_is_strong(const Ratings& r) {
    return cscr_rating_percent(r.up) >= strong_rating || cscr_rating_percent(r.down) >= strong_rating;
}
