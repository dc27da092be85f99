// The market chart screen's start-up, its key loop and what it saves when it ends.
#include "modules/mktscreen/program/market_loop.h"

#include <cstddef>
#include <cstring>
#include <span>

#include "charts/history/chart_history.h"
#include "charts/market/market_loader.h"
#include "charts/market/market_series.h"
#include "charts/market/mkt_params.h"
#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/gfxscreen/help_pager.h"
#include "common/gfxscreen/screen_save.h"
#include "common/settings/settings.h"
#include "data/prices/trend_lines.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/draw/window_load.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/screen/chart_display.h"
#include "modules/mktscreen/program/market_values.h"

namespace {

// Runs the Dow Jones chart from display start-up until Esc. mscr_main_loop reads the saved
// options, load_and_draw fetches and draws the bars, and key_loop hands keys to helpers that
// change MarketView or chart_options and redraw what they touch. The bars lie in the shared
// chart_series and market_series, which a reload overwrites. Drawn day k is bar 180 + k, so day
// 165 is bar 345, the newest of the 346 loaded.
constexpr const char dow_symbol[] = "INDU";
constexpr float upper_band_pct = 103.5f, lower_band_pct = 96.5f;
constexpr const char key_help_prompt[] = "Press F1 for description of key functions.";

// The state of one run of the screen.
struct MarketView {
    // A drawn day, not a bar index: 165 is the newest, and first_drawn_day the oldest that the
    // cursor reaches.
    int cursor = 165;
    // 0 steps to older bars and 1 to newer ones; the digit keys go on in the direction last used.
    int direction = 0;
    int weekly = 0;
    int page = 0;
    int selected_row = 1;
};

// The chart area of the loaded window, with the cursor on the newest bar.
void draw_chart(const MarketView& v) {
    WindowPicture w{.esa = screen_indicators.esa.esa,
                    .upper_pct = upper_band_pct,
                    .lower_pct = lower_band_pct,
                    .panel = nullptr,
                    .cursor = 165,
                    .weekly = v.weekly};
    cscr_draw_window(w);
}

// Redraws the chart with the cursor where it stood.
void redraw_chart(const MarketView& v) {
    draw_chart(v);
    // The window is drawn with its cursor at 165, so that one is taken off before the cursor goes
    // back to its own day.
    cscr_draw_cursor_at(0, 0, 165);
    cscr_draw_cursor_at(0, 2, v.cursor);
}

// Loads 346 bars ending at the market date and draws them; false when the load failed.
bool load_and_draw(MarketView& v, bool load = true) {
    // A caller that has loaded the bars itself passes load as false; the result is then always
    // true.
    if (load) {
        cscr_show_message("Computing .....");
        if (mkt_load_history(346, v.weekly, static_cast<float>(chart_geometry.layout.grid_step)) != 0) return false;
    }
    chart_series.weekly = static_cast<int16_t>(v.weekly);
    // The esa values have to be ready before draw_chart, which hands them to the window as the
    // base of the band.
    cscr_calc_rule_indicators(rule_indicator_part::esa, 346, 166, 1);
    // Emptied first, so that no line from the window before stays where the read brings none.
    chart_trend_lines = {};
    tick_read_trend_lines(chart_trend_lines, dow_symbol);
    draw_chart(v);
    v.cursor = 165;
    v.direction = 0;
    mscr_show_labels(v.page, v.selected_row);
    mscr_show_price_rows(v.page, v.cursor);
    cscr_show_message(key_help_prompt);
    return true;
}

// One bar in a direction, wrapping within the drawn bars and passing over bars without a positive close.
void move_cursor(MarketView& v, int direction) {
    int k = v.cursor;
    // The count ends the search when no drawn bar has a positive close; the cursor then stops at
    // the last day tried.
    for (int tries = 0; tries < 146; ++tries) {
        k += direction ? 1 : -1;
        // A step right from 165 gives 166 and wraps to the oldest drawn day; a step left past that
        // day wraps to 165.
        if (k > 165) k = first_drawn_day;
        if (k < first_drawn_day) k = 165;
        if (chart_series.close[static_cast<size_t>(180 + k)] > 0.0f) break;
    }
    cscr_draw_cursor_at(0, 0, v.cursor);
    v.cursor = k;
    v.direction = direction;
    cscr_draw_cursor_at(0, 2, v.cursor);
    mscr_show_price_rows(v.page, v.cursor);
}

// Up and Down select among the fifteen panel rows, wrapping.
void select_row(MarketView& v, int delta) {
    v.selected_row += delta;
    if (v.selected_row > 15) v.selected_row = 1;
    if (v.selected_row < 1) v.selected_row = 15;
    cscr_move_row_bracket(v.selected_row, 7);
}

// The cursor is erased in the old style and drawn in the new, so the style must change between the
// two calls.
void toggle_cursor_style(const MarketView& v) {
    cscr_draw_cursor_at(0, 0, v.cursor);
    chart_options.cursor_style = chart_options.cursor_style ? 0 : 1;
    chart_cursor.style = chart_options.cursor_style;
    cscr_draw_cursor_at(0, 2, v.cursor);
}

void toggle_envelope() {
    chart_options.envelope = chart_options.envelope ? 0 : 1;
    chart_frame.envelope_shown = chart_options.envelope;
    cscr_draw_envelope(0, window_days, first_drawn_day, screen_indicators.esa.esa, upper_band_pct, lower_band_pct);
}

void toggle_grid(const MarketView& v) {
    chart_options.grid = chart_options.grid ? 0 : 1;
    chart_frame.grid_option = chart_options.grid;
    // The grid is switched in place only in colour and when colours 224 and 228 differ; otherwise
    // the whole chart is drawn again.
    if (settings.colour_flag && cscr_colour(224) != cscr_colour(228))
        cscr_toggle_grid();
    else
        redraw_chart(v);
}

// The newest of the two lines goes: the second when there is one.
void delete_newest_trend_line(const MarketView& v) {
    // A line with a day1 of 0 is an empty slot. With neither line set, the empty first slot is
    // just cleared again.
    TrendLine& newest = chart_trend_lines.line[1].day1 != 0 ? chart_trend_lines.line[1] : chart_trend_lines.line[0];
    newest = TrendLine{};
    redraw_chart(v);
}

// The key pages, then on F1 the explanation of the selected panel (the row on page 1, row + 15 on page 2).
void show_key_help(const MarketView& v) {
    static constexpr int key_pages[] = {71, 72, 73, 74};
    static constexpr int first_page[30] = {1,  3,  4,  6,  7,  8,  10, 12, 13, 14, 15, 16, 17, 18, 20,
                                           22, 24, 27, 28, 30, 31, 33, 34, 35, 38, 39, 41, 43, 46, 48};
    static constexpr int page_count[30] = {2, 1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2,
                                           2, 3, 1, 2, 1, 2, 1, 1, 3, 1, 2, 2, 3, 2, 1};
    if (cscr_show_help_pages(key_pages, 1, "Press F1 for indicator explanation or ESCape to quit.") == 1) {
        // Row 2 on the second page gives 2 - 1 + 15 = 16, and entry 16 starts at page 24 with 3
        // pages: 24, 25 and 26.
        const size_t panel = static_cast<size_t>(v.selected_row - 1 + (v.page ? 15 : 0));
        int pages[3] = {};
        for (int i = 0; i < page_count[panel]; ++i) pages[i] = first_page[panel] + i;
        cscr_show_help_pages(std::span<const int>(pages, static_cast<size_t>(page_count[panel])), 2,
                             "Press PgDn or PgUp for next screen, or ESCape to quit.");
    }
    gfx_screen_restore();
}

// The earliest days the market data reaches: for daily bars 1970-09-01; for weekly bars a day before 1972-08-16
// becomes 1972-11-24.
DayNumber within_history(DayNumber day, int weekly) {
    if (!weekly) return day < -3408 ? static_cast<DayNumber>(-3408) : day;
    // Day 1 is 1980-01-01. Day -2694 becomes -2593, while -2693 passes unchanged.
    return day < -2693 ? static_cast<DayNumber>(-2593) : day;
}

// Moves the chart end day by the mode and loads the window again; a failed load beeps and keeps the chart shown.
void reload(MarketView& v, DayNumber loaded_market_date, int mode) {
    if (mode == window_move::forward && settings.market_date == loaded_market_date) {
        sys_beep();
        return;
    }
    // Read before the load overwrites the series. It is the end day to go back to on failure,
    // because the full stop key has already moved settings.market_date when it calls here.
    const DayNumber newest = chart_series.day[345];
    settings.market_date =
        within_history(cscr_window_date(mode, settings.market_date, newest, loaded_market_date, v.weekly), v.weekly);
    // The load writes straight into the shared series, so these copies let a failed load leave the
    // chart on screen matched by its data.
    const ChartSeries kept_chart = chart_series;
    const MarketSeries kept_market = market_series;
    cscr_show_message("Loading .......");
    if (mkt_load_history(346, v.weekly, static_cast<float>(chart_geometry.layout.grid_step)) < 0) {
        chart_series = kept_chart;
        market_series = kept_market;
        settings.market_date = newest;
        sys_beep();
        cscr_show_message(key_help_prompt);
        return;
    }
    load_and_draw(v, false);
}

void key_loop(MarketView& v, DayNumber loaded_market_date) {
    for (;;) {
        // Drops keys that piled up while the last one was carried out, so a held key does not run
        // on.
        kbd_flush();
        int16_t code = 0;
        const int extended = cscr_mouse_wait(code);
        if (!extended && code == key::esc) return;
        // Letters work in either case. Extended codes share numbers with plain characters, so each
        // test below checks extended too.
        const int letter = !extended && code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
        if (!extended && letter == 'A') toggle_cursor_style(v);
        if (!extended && letter == 'B') toggle_envelope();
        if (!extended && letter == 'G') toggle_grid(v);
        if (!extended && letter == 'C') delete_newest_trend_line(v);
        if (!extended && letter == 'L') reload(v, loaded_market_date, window_move::back);
        if (!extended && letter == 'R') reload(v, loaded_market_date, window_move::forward);
        if (!extended && letter == 'W') {
            v.weekly = v.weekly ? 0 : 1;
            reload(v, loaded_market_date, window_move::same_date);
        }
        if (!extended && code == '.') {
            settings.market_date = static_cast<DayNumber>(settings.market_date + 1);
            // Weekdays above 4 are passed over: from weekday 4 the date moves three days on, past
            // 5 and 6.
            while (cal_weekday(settings.market_date) > 4)
                settings.market_date = static_cast<DayNumber>(settings.market_date + 1);
            reload(v, loaded_market_date, window_move::same_date);
        }
        if (!extended && letter == 'M') cscr_set_crosshair(!crosshair.on);
        if (extended && code == key::left) move_cursor(v, 0);
        if (extended && code == key::right) move_cursor(v, 1);
        if (extended && code == key::f1) show_key_help(v);
        if (extended && code == key::up) select_row(v, -1);
        if (extended && code == key::down) select_row(v, 1);
        if (!extended && code == key::enter) {
            v.page ^= 1;
            mscr_show_labels(v.page, v.selected_row);
            mscr_show_price_rows(v.page, v.cursor);
        }
        if (!extended && code >= '0' && code <= '9') {
            // Both 9 and 0 move nine bars. Each step goes through move_cursor, so bars without a
            // positive close are not counted.
            const int n = code == '0' ? 9 : code - '0';
            for (int i = 0; i < n; ++i) move_cursor(v, v.direction);
        }
    }
}

}  // namespace

void mscr_main_loop() {
    cscr_start_display();
    mkt_load_mkt_plt();
    cscr_read_gen_plt();
    chart_frame.grid_option = chart_options.grid;
    chart_frame.envelope_shown = chart_options.envelope;
    chart_cursor.style = chart_options.cursor_style;
    crosshair.on = false;
    // Taken after cscr_read_gen_plt, so the comparison at the end sees what the keys changed and
    // the file is written only then.
    const ChartOptions at_start = chart_options;
    cscr_draw_empty_screen(0, 1, 1);
    MarketView v;
    const DayNumber loaded_market_date = settings.market_date;
    // After a failed load no lines have been read, so writing them would replace the index's
    // stored lines with whatever is in memory.
    if (load_and_draw(v)) {
        key_loop(v, loaded_market_date);
        // Whatever ends the screen, the index keeps the lines drawn on it.
        tick_write_trend_lines(chart_trend_lines, dow_symbol);
        cscr_set_crosshair(false);
    }
    if (!(chart_options == at_start)) cscr_write_gen_plt();
    cscr_end_display();
}

namespace {

void run_market_screen(long code, ModuleChain&) {
    if (code == 1552) mscr_main_loop();
}

}  // namespace

const ModuleSpec market_screen_module{.help_file = "KRNMOD8A.MSG",
                                      .modes = "T",
                                      .next_arguments = NextArguments::chart_screen,
                                      .overlaid = true,
                                      .run = run_market_screen};
