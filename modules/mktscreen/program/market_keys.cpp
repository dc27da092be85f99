// The keys of the market screen: one row a key, each with the routine that carries it out, and the loop that looks
// a key up in the screen's own table first.
#include <cstdio>

#include "charts/market/market_loader.h"
#include "charts/market/market_series.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/help/help.h"
#include "data/prices/trend_lines.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "graphics/gfxscreen/help_pager.h"
#include "graphics/gfxscreen/screen_save.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "modules/mktscreen/compute/market_rules.h"
#include "modules/mktscreen/panels/market_pages.h"
#include "modules/mktscreen/program/market_window.h"

namespace {

constexpr int signal_rating = 90;

// One bar in a direction, wrapping within the drawn bars and passing over bars without a positive close.
int next_bar(int k, int direction) {
    for (int tries = 0; tries < 146; ++tries) {
        k += direction ? 1 : -1;
        if (k > last_cursor_day) k = first_cursor_day;
        if (k < first_cursor_day) k = last_cursor_day;
        if (chart_series.close[static_cast<size_t>(screen_first_bar + k)] > 0.0f) break;
    }
    return k;
}

void put_cursor(MarketView& v, int k) {
    cscr_draw_cursor_at(0, 0, v.cursor);
    v.cursor = k;
    // The candlestick zoom is drawn round the cursor day, and draws the cursor with it.
    if (chart_cursor.zoom_shown)
        mscr_draw_selected_panel(v);
    else
        cscr_draw_cursor_at(0, 2, v.cursor);
    cscr_draw_direction_arrows(v.direction);
    mscr_show_values(v, true);
    mscr_rate_cursor_day(v);
}

}  // namespace

void mscr_step_cursor(MarketView& v, int direction, int n) {
    v.direction = direction;
    int k = v.cursor;
    for (int i = 0; i < n; ++i) k = next_bar(k, direction);
    put_cursor(v, k);
}

namespace {

void left(MarketView& v, int) {
    mscr_step_cursor(v, 0, 1);
}
void right(MarketView& v, int) {
    mscr_step_cursor(v, 1, 1);
}
void digits(MarketView& v, int code) {
    mscr_step_cursor(v, v.direction, code == '0' ? 9 : code - '0');
}

bool strong(float rating) {
    return static_cast<int>((rating + 0.005f) * 100) >= signal_rating;
}

// Bar by bar until a day rated 90 or more, the bar it started from, or the newest bar.
void search(MarketView& v, int direction) {
    const int start = v.cursor;
    int k = start;
    for (;;) {
        if (direction == 1 && k == last_cursor_day) break;
        k = next_bar(k, direction);
        const Ratings r = mkt_rate_day(k);
        if (strong(r.up) || strong(r.down) || k == start || k == last_cursor_day) break;
    }
    if (k == start) return;
    v.direction = direction;
    put_cursor(v, k);
}

void search_left(MarketView& v, int) {
    search(v, 0);
}
void search_right(MarketView& v, int) {
    search(v, 1);
}

void select_row(MarketView& v, int delta) {
    const int was = v.selected_row;
    v.selected_row += delta;
    if (v.selected_row > 15) v.selected_row = 1;
    if (v.selected_row < 1) v.selected_row = 15;
    cscr_move_row_bracket(v.selected_row, 7);
    mscr_draw_selected_panel(v);
    if (was == 15 || v.selected_row == 15) mscr_show_values(v, true);
}

void up(MarketView& v, int) {
    select_row(v, -1);
}
void down(MarketView& v, int) {
    select_row(v, 1);
}

void turn_page(MarketView& v, int) {
    v.page ^= 1;
    mscr_draw_page_frame(v);
    mscr_show_values(v, true);
    mscr_draw_selected_panel(v);
}

void cursor_style(MarketView& v, int) {
    cscr_draw_cursor_at(0, 0, v.cursor);
    chart_options.cursor_style = chart_options.cursor_style ? 0 : 1;
    chart_cursor.style = chart_options.cursor_style;
    cscr_draw_cursor_at(0, 2, v.cursor);
}

void envelope(MarketView&, int) {
    chart_options.envelope = chart_options.envelope ? 0 : 1;
    chart_frame.envelope_shown = chart_options.envelope;
    const ChartedPrices charted;
    cscr_draw_envelope(0, window_days, first_drawn_day, charted_index.esa, market_band::upper_pct,
                       market_band::lower_pct);
}

void redraw(MarketView& v) {
    const int k = v.cursor;
    mscr_draw_chart(v);
    cscr_draw_cursor_at(0, 0, 165);
    cscr_draw_cursor_at(0, 2, k);
}

void grid(MarketView& v, int) {
    chart_options.grid = chart_options.grid ? 0 : 1;
    chart_frame.grid_option = chart_options.grid;
    if (settings.colour_flag && cscr_colour(224) != cscr_colour(228))
        cscr_toggle_grid();
    else
        redraw(v);
}

// The newest of the two lines goes, from the index's file too: the second when there is one.
void delete_trend_line(MarketView& v, int) {
    tick_delete_trend_line(chart_trend_lines, mscr_index_symbol(v.index));
    redraw(v);
}

void crosshair_key(MarketView&, int) {
    const ChartedPrices charted;
    cscr_set_crosshair(!crosshair.on);
}

}  // namespace

bool mscr_reload(MarketView& v, int mode) {
    if (mode == window_mode::forward && settings.market_date == v.loaded_market_date) {
        sys_beep();
        return false;
    }
    const DayNumber newest = chart_series.day[screen_bars - 1];
    settings.market_date = mscr_window_end(mode, settings.market_date, newest, v.loaded_market_date, v.weekly);
    const ChartSeries kept_chart = chart_series;
    const MarketSeries kept_market = market_series;
    cscr_show_message("Loading .......");
    if (mkt_load_history(screen_bars, v.weekly, static_cast<float>(chart_geometry.layout.grid_step)) < 0) {
        chart_series = kept_chart;
        market_series = kept_market;
        settings.market_date = newest;
        sys_beep();
        cscr_show_message(key_help_prompt);
        return false;
    }
    tick_write_trend_lines(chart_trend_lines, mscr_index_symbol(v.index));
    if (mscr_compute_and_draw(v) != 0) {
        v.ended = true;
        return false;
    }
    return true;
}

namespace {

void earlier(MarketView& v, int) {
    mscr_reload(v, window_mode::back);
}
void later(MarketView& v, int) {
    mscr_reload(v, window_mode::forward);
}

void weekly(MarketView& v, int) {
    v.weekly = v.weekly ? 0 : 1;
    mscr_reload(v, window_mode::same);
}

void next_day(MarketView& v, int) {
    settings.market_date = static_cast<DayNumber>(settings.market_date + 1);
    while (cal_weekday(settings.market_date) > 4)
        settings.market_date = static_cast<DayNumber>(settings.market_date + 1);
    mscr_reload(v, window_mode::same);
}

void enter_date(MarketView& v, int) {
    char text[12] = {};
    std::snprintf(text, sizeof text, "%s",
                  date_to_text(chart_series.day[static_cast<size_t>(screen_first_bar + v.cursor)]));
    // The field stands on the date line, over the cursor day's date.
    int code = 0;
    const int extended = fld_gfx_edit(code, screen_line::title, 61, 0, 9, 'D', text, {}, 0);
    mscr_show_cursor_date(v);
    if (!extended && code == key::esc) return;
    DayNumber d = 0;
    if (!cscr_read_typed_date(text, d)) {
        sys_beep();
        return;
    }
    if (d == chart_series.day[screen_bars - 1]) return;
    if (v.weekly)
        while (cal_weekday(d) != 4) ++d;
    const DayNumber before = settings.market_date;
    settings.market_date = d;
    if (!mscr_reload(v, window_mode::same)) {
        settings.market_date = before;
        return;
    }
    // The data may end before the day asked for.
    if (chart_series.day[screen_bars - 1] < settings.market_date)
        settings.market_date = chart_series.day[screen_bars - 1];
}

// The next index: its arrays, its price panel and trend lines, and the rows that follow it. The panels on the Dow
// Jones, the ratings and the rule list stay as they are.
void next_index(MarketView& v, int) {
    tick_write_trend_lines(chart_trend_lines, mscr_index_symbol(v.index));
    v.index = (v.index + 1) % 3;
    mscr_compute_index(v.index, screen_bars);
    chart_trend_lines = {};
    tick_read_trend_lines(chart_trend_lines, mscr_index_symbol(v.index));
    // The values first: a panel on the charted index draws the rows that they compute for it.
    mscr_draw_chart(v, false);
    mscr_show_values(v, false);
    mscr_draw_selected_panel(v);
    cscr_show_ratings(v.up, v.down);
}

void constants(MarketView& v, int) {
    const MarketScreen& s = *v.screen;
    const ConstantRow* row = cscr_constant_row(s.constants, v.page, v.selected_row);
    int changed = 0;
    if (row) {
        int unused = 0;
        changed = cscr_edit_constant_row(*row, nullptr, unused);
        cscr_show_message(key_help_prompt);
        if (changed) {
            cscr_show_message("Computing ......");
            const MarketPage& p = s.pages[v.page & 1];
            cscr_compute_row(p.rows[static_cast<size_t>(v.selected_row - 1)]);
            cscr_show_message(key_help_prompt);
        }
    } else if (s.edit_constants) {
        changed = s.edit_constants(v);
    } else {
        changed = cscr_no_constants();
    }
    if (!changed) return;
    v.constants_changed = true;
    // The other page computes its rows again when it is shown: the MACDI constants drive MD Osc too.
    v.flags.page[1 - (v.page & 1)] = 1;
    mscr_show_values(v, true);
    mscr_draw_selected_panel(v);
    mscr_rate_cursor_day(v);
}

// The pages of the rules fired on the cursor day, from the file of the rule texts.
void rule_pages(MarketView& v, int) {
    float up = 0, neutral = 0, down = 0;
    int16_t fired[market_rule_slots] = {};
    mkt_rules(v.cursor, up, neutral, down, fired);
    int pages[market_rule_slots] = {};
    size_t n = 0;
    for (const int16_t p : fired)
        if (p) pages[n++] = p;
    const char* other = v.screen->rules_file;
    if (other) {
        help_show_page(-1);
        help_name_file(other);
        help_show_page(0);
    }
    cscr_show_help_pages(std::span<const int>(pages, n), 0,
                         "Press PgDn or PgUp for next or prior rule, or ESCape to quit.");
    if (other) {
        help_show_page(-1);
        help_name_file(v.screen->help_file);
        help_show_page(0);
    }
    gfx_screen_restore();
}

// The key pages, then on F1 the explanation of the selected row.
void key_help(MarketView& v, int) {
    const MarketScreen& s = *v.screen;
    if (cscr_show_help_pages(s.key_help, 1, "Press F1 for indicator explanation or ESCape to quit.") == 1) {
        const auto& table = s.pages[v.page & 1].explanations;
        const size_t row = static_cast<size_t>(v.selected_row - 1);
        if (row < table.size()) {
            int pages[8] = {};
            const int count = std::min(table[row].count, 8);
            for (int i = 0; i < count; ++i) pages[i] = table[row].first + i;
            cscr_show_help_pages(std::span<const int>(pages, static_cast<size_t>(count)), 2,
                                 "Press PgDn or PgUp for next screen, or ESCape to quit.");
        }
    }
    gfx_screen_restore();
}

constexpr MarketKey keys[] = {
    {1, key::left, left},
    {1, key::right, right},
    {1, key::ctrl_left, search_left},
    {1, key::ctrl_right, search_right},
    {1, key::up, up},
    {1, key::down, down},
    {1, key::f1, key_help},
    {0, key::enter, turn_page},
    {0, key::ctrl_enter, constants},
    {0, '+', next_index},
    {0, '.', next_day},
    {0, '?', rule_pages},
    {0, 'A', cursor_style},
    {0, 'B', envelope},
    {0, 'C', delete_trend_line},
    {0, 'D', enter_date},
    {0, 'G', grid},
    {0, 'L', earlier},
    {0, 'M', crosshair_key},
    {0, 'R', later},
    {0, 'W', weekly},
    {0, '1', digits},
    {0, '2', digits},
    {0, '3', digits},
    {0, '4', digits},
    {0, '5', digits},
    {0, '6', digits},
    {0, '7', digits},
    {0, '8', digits},
    {0, '9', digits},
    {0, '0', digits},
};

// The row of a key in a table, or nullptr.
const MarketKey* find(std::span<const MarketKey> table, int extended, int code) {
    for (const MarketKey& k : table)
        if (k.extended == extended && k.code == code) return &k;
    return nullptr;
}

}  // namespace

const std::span<const MarketKey> market_screen_keys(keys);

DayNumber mscr_window_end(int mode, DayNumber end, DayNumber newest, DayNumber loaded_market_date, int weekly) {
    const DayNumber day = cscr_window_date(mode, end, newest, loaded_market_date, weekly);
    if (!weekly) return day < market_history::first_daily ? market_history::first_daily : day;
    return day < market_history::weekly_floor ? market_history::first_weekly : day;
}

void mscr_key_loop(MarketView& v) {
    for (;;) {
        kbd_flush();
        int16_t raw = 0;
        int extended = 0;
        {
            // The cross-hair reads prices off the charted index's scale, and so do the trend lines laid with it.
            const ChartedPrices charted;
            extended = cscr_mouse_wait(raw);
        }
        int code = raw;
        if (!extended && code == key::esc) return;
        if (!extended && code >= 'a' && code <= 'z') code -= 'a' - 'A';
        const MarketKey* k = find(v.screen->keys, extended, code);
        if (!k) k = find(market_screen_keys, extended, code);
        if (k && k->act) k->act(v, code);
        if (v.ended) return;
    }
}
