// The fixed parts of the chart screen: the y axes with their ticks and dotted grid, the price panel's bars and
// smoothed average, the envelope of upper and lower limits, the day axis with its dates, the chart's own digits,
// and the price scale numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/settings/settings.h"

constexpr int window_days = 166;  // days 0 to 165 of the window; 20 to 165 are drawn
constexpr int first_drawn_day = 20;
constexpr int window_first_index = 180;  // history index of day 0

// What the drawing keeps between calls: the day columns and the price panel's y of each day's low and high, for
// the cursors and the cross-hair; the options; the envelope under the price panel.
struct ChartFrame {
    std::array<int16_t, window_days> day_x{}, day_low_y{}, day_high_y{};
    int grid_option = 1;     // the dotted grid (key G)
    int envelope_shown = 0;  // the Up Limit and Dn Limit dots
    std::array<float, window_days> up_limit{}, dn_limit{};
    // Pixels under the envelope dots, two per limit and day, as colour + 1: 0 nothing saved.
    std::array<std::array<int16_t, 4>, window_days> under_envelope{};
    std::array<std::array<int16_t, 2>, window_days> envelope_y{};
};

extern ChartFrame chart_frame;

void cscr_draw_tick(char letter, int y, int x);
void cscr_draw_price_axis();
void cscr_draw_lower_axis();
void cscr_toggle_grid();
// The y rows of the dotted grid, price panel then lower panel.
int cscr_grid_rows(std::array<int, 24>& rows);

// Bars of days 20 to n - 1 with the smoothed average (esa, element k for day k).
void cscr_draw_price_bars(int n, std::span<const float> esa);
// Computes the limits of days first to last - 1 from the average and the two band percentages, and draws or
// takes away their dots by the envelope option; mode 1 also marks each close.
void cscr_draw_envelope(int mode, int count, int first, std::span<const float> esa, float upper_pct, float lower_pct);

void cscr_draw_day_axis(int weekly, DayNumber first, DayNumber last, std::span<const DayNumber> days);
int cscr_draw_number(int x, int y, int colour, int32_t n);
int cscr_draw_signed_number(int x, int y, int colour, int32_t n);
int cscr_draw_date_label(int x, int y, DayNumber day, int colour);
// The width in pixels that a date label takes.
int cscr_date_label_width(DayNumber day);
void cscr_draw_price_scale(float low, float high);

// A new chart: the remembered bracket and cursors are forgotten.
void cscr_forget_marks();
