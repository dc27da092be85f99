// The keys of the ticker chart: one row a key, each with the routine that carries it out.
#include <cstdio>
#include <cstring>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "graphics/gfxscreen/help_pager.h"
#include "modules/chartscreen/compute/expert_rules.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/program/chart_loop.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "modules/chartscreen/settings/constants.h"
#include "modules/chartscreen/splits/split_factors.h"

namespace {

using key_result::leave;
using key_result::stay;

bool is_index() {
    return cscr_is_index();
}

// The chart ends; the loop fetches the next symbol from the source set here.
int leave_for(ChartLoop& loop, int source) {
    // The source has to be set together with the result: symbol_phase runs only while chart_result
    // is below 0, and next_symbol picks its branch from the source. With a result of 0 or more
    // left standing, the main loop would skip the symbol phase and put the old chart through its
    // keys again.
    loop.source = source;
    loop.chart_result = -1;
    return leave;
}

// next_symbol reads the origin for the named source, and also for the member source when no
// members are loaded.
void name_origin(ChartLoop& loop, const char* symbol) {
    copy_symbol(loop.origin, sizeof loop.origin, symbol);
}

// Leaves the chart for the prompt, with the same cursor, page and row that reset_to_prompt sets
// after a failed load.
int escape(ChartLoop& loop, int) {
    ChartView& v = chart_view;
    v.cursor = 165;
    v.page = 0;
    // The report that resumes keeps the row for its next symbol; the prompt starts on the first row.
    if (!report_browser.active) v.selected_row = 1;
    loop.tag_walk = false;
    tick_free_group_members(loop.members, loop.member_count);
    leave_for(loop, symbol_source::typed);
    // next_symbol asks for an active report with this flag down before it looks at the source, so
    // the typed source set above counts only when no report is active.
    loop.from_report = false;  // with a report active, it resumes
    cscr_draw_empty_screen(0, 1, 1);
    return leave;
}

// The direction is kept for the digit keys, which have none of their own.
int step_left(ChartLoop& loop, int) {
    loop.last_direction = 0;
    cscr_step_cursor(0, 1);
    return stay;
}

int step_right(ChartLoop& loop, int) {
    loop.last_direction = 1;
    cscr_step_cursor(1, 1);
    return stay;
}

// A digit repeats the last arrow's direction: '7' after a right arrow gives '7' - '0' = 7 steps to
// the right. Before the first arrow key of a run the direction is 0, to the left.
int step_days(ChartLoop& loop, int code) {
    const int n = code == '0' ? 9 : code - '0';
    cscr_step_cursor(loop.last_direction, n);
    return stay;
}

int strong_day(int direction) {
    if (is_index()) return stay;
    cscr_put_cursor(cscr_find_strong_day(direction, chart_view.cursor));
    return stay;
}

int strong_left(ChartLoop&, int) {
    return strong_day(0);
}

int strong_right(ChartLoop&, int) {
    return strong_day(1);
}

int row_up(ChartLoop&, int) {
    cscr_select_row(-1);
    return stay;
}

int row_down(ChartLoop&, int) {
    cscr_select_row(1);
    return stay;
}

int key_help(ChartLoop&, int) {
    cscr_show_key_help(chart_view.selected_row, chart_view.page);
    return stay;
}

int switch_page(ChartLoop&, int) {
    chart_view.page = chart_view.page == 0 ? 1 : 0;
    cscr_show_labels();
    // The values first: they compute the rows whose panels the selection draws.
    cscr_show_values(0);
    // A step of 0 keeps the row and selects it again, so that its panels follow the new page.
    cscr_select_row(0);
    return stay;
}

// Nothing is written to the files here. The two flags are picked up by cscr_main_loop once this
// chart has ended and before the next symbol is opened. At that point last_kind still names the
// parameter set that was edited; symbol_phase may then load the other set.
int constants(ChartLoop& loop, int) {
    ChartView& v = chart_view;
    int symbols_changed = 0;
    const int changed =
        cscr_edit_constants(v.cursor, v.selected_row, v.page, v.index_symbol, v.group_symbol, symbols_changed);
    cscr_draw_direction_arrows(loop.last_direction);
    if (changed) loop.constants_changed = true;
    if (symbols_changed) {
        // Copies, because the write comes after the chart has ended and must still name this
        // symbol with its index and group.
        copy_symbol(loop.pending_symbol, sizeof loop.pending_symbol, v.symbol);
        copy_symbol(loop.pending_index, sizeof loop.pending_index, v.index_symbol);
        copy_symbol(loop.pending_group, sizeof loop.pending_group, v.group_symbol);
        loop.index_group_pending = true;
        cscr_show_labels();
    }
    if (changed || symbols_changed) cscr_select_row(0);
    cscr_show_ratings();
    return stay;
}

// Moves the window's end on by one trading day, up to the market date the chart screen started
// with.
int next_day(ChartLoop&, int) {
    const DayNumber newest = chart_series.day[screen_bars - 1];
    if (newest >= chart_view.loaded_market_date) {
        sys_beep();
        return stay;
    }
    // Weekday numbers above 4 are passed over: from a newest bar on weekday 4 the loop goes over 5
    // and 6 and stops at 0, three days on. The loaded market date ends the search early, so d
    // never passes it.
    DayNumber d = static_cast<DayNumber>(newest + 1);
    while (cal_weekday(d) > 4 && d < chart_view.loaded_market_date) ++d;
    const DayNumber before = settings.market_date;
    settings.market_date = d;
    // A failed load puts the old date back, so that the setting still fits the window on the
    // screen.
    if (cscr_load_window(window_mode::same) != 0) settings.market_date = before;
    return stay;
}

int window_back(ChartLoop&, int) {
    cscr_load_window(window_mode::back);
    return stay;
}

int window_forward(ChartLoop&, int) {
    cscr_load_window(window_mode::forward);
    return stay;
}

// The flag is flipped before the load, which has to see the new value, and flipped back when the
// load fails; the message then tells why.
int toggle_weekly(ChartLoop&, int) {
    ChartView& v = chart_view;
    v.weekly = v.weekly ? 0 : 1;
    if (cscr_load_window(window_mode::same) != 0) {
        v.weekly = v.weekly ? 0 : 1;
        cscr_show_message(cscr_load_message(v.last_load));
    }
    return stay;
}

int enter_date(ChartLoop&, int) {
    ChartView& v = chart_view;
    const DayNumber shown = chart_series.day[screen_first_bar + v.cursor];
    char text[12] = {};
    std::snprintf(text, sizeof text, "%s", date_to_text(shown));
    cscr_show_message("Enter date:");
    int code = 0;
    const int extended = fld_gfx_edit(code, screen_line::message, 12, 0, 9, 'D', text, {}, 0);
    // The key prompt returns before the answer is looked at, so Esc and a bad date leave the right
    // text standing too.
    cscr_show_message(key_help_prompt);
    if (!extended && code == key::esc) return stay;
    DayNumber d = 0;
    if (!cscr_read_typed_date(text, d)) {
        sys_beep();
        return stay;
    }
    // The window already ends on this day, so there is nothing to load.
    if (d == chart_series.day[screen_bars - 1]) return stay;
    // A weekly window ends on weekday 4, so the date moves forward to it: weekday 1 goes on three
    // days, weekday 5 goes on six.
    if (v.weekly)
        while (cal_weekday(d) != 4) ++d;
    const DayNumber before = settings.market_date;
    settings.market_date = d;
    if (cscr_load_window(window_mode::same) != 0) settings.market_date = before;
    return stay;
}

int cursor_style(ChartLoop&, int) {
    const int k = chart_view.cursor;
    cscr_draw_cursor_at(0, 0, k);
    // This copy is the one that is saved: save_at_end compares the options with those at the start
    // and writes GEN.PLT only if they differ, so two presses of the key cost no write. The
    // cursor's own copy is what changes between the two draw calls, the first of which still works
    // in the old style.
    chart_options.cursor_style = chart_options.cursor_style ? 0 : 1;
    chart_cursor.style = chart_options.cursor_style;
    cscr_draw_cursor_at(0, 2, k);
    return stay;
}

int toggle_grid(ChartLoop&, int) {
    chart_options.grid = chart_options.grid ? 0 : 1;
    chart_frame.grid_option = chart_options.grid;
    // The quick toggle needs the colour flag and two palette entries that differ; otherwise the
    // whole window is drawn again with the new option.
    if (settings.colour_flag && cscr_colour(224) != cscr_colour(228))
        cscr_toggle_grid();
    else
        cscr_redraw_window();
    return stay;
}

int toggle_envelope(ChartLoop&, int) {
    chart_options.envelope = chart_options.envelope ? 0 : 1;
    chart_frame.envelope_shown = chart_options.envelope;
    const Envelope& env = screen_indicators.envelope;
    cscr_draw_envelope(0, screen_points, first_cursor_day, screen_indicators.esa.esa, env.widths.upper_pct,
                       env.widths.lower_pct);
    return stay;
}

// The lines in memory must be emptied as well as those in the file, since chart_phase writes them
// back when the chart ends and would bring the old ones back.
int clear_trend_lines(ChartLoop&, int) {
    chart_trend_lines = TrendLines{};
    tick_write_trend_lines(chart_trend_lines, chart_view.symbol);
    cscr_redraw_window();
    return stay;
}

int toggle_crosshair(ChartLoop&, int) {
    cscr_set_crosshair(!crosshair.on);
    return stay;
}

int toggle_title(ChartLoop&, int) {
    chart_view.title_shown = chart_view.title_shown ? 0 : 1;
    cscr_show_title();
    return stay;
}

int tag(ChartLoop& loop, int) {
    tick_add_tag(chart_view.symbol, loop.tag_head, loop.tag_cursor);
    // symbol_phase looks the symbol up in the list only when it is loaded, so the flag of the
    // chart on the screen is kept up to date here.
    chart_view.tagged = true;
    cscr_show_title();
    return stay;
}

int erase_tags(ChartLoop& loop, int) {
    // Noted before the flag is cleared below: a chart reached in a tag walk has no list left to
    // step through and ends at the prompt, any other chart stays.
    const bool walking = loop.tag_walk;
    cscr_write_tag_list(tag_list_mode::erase, loop.tag_head, loop.tag_cursor);
    loop.tag_walk = false;
    chart_view.tagged = false;
    cscr_show_title();
    if (walking) return escape(loop, 0);
    return stay;
}

int untag(ChartLoop& loop, int) {
    if (!loop.tag_head) return stay;
    cscr_untag(loop.tag_head, loop.tag_cursor);
    chart_view.tagged = false;
    cscr_show_title();
    // With the last tag gone the file has to go too. save_at_end writes the list only when it has
    // a head, so the old file would otherwise load again at the next start.
    if (!loop.tag_head) return erase_tags(loop, 0);
    return stay;
}

int walk_tags(ChartLoop& loop, int) {
    if (!loop.tag_head) return stay;
    loop.tag_walk = true;
    loop.tag_cursor = loop.tag_head;
    name_origin(loop, loop.tag_head->symbol);
    return leave_for(loop, symbol_source::named);
}

// A tag walk comes before a member walk. The tag list is circular, so next and prev lead round
// from either end.
int next_or_previous(ChartLoop& loop, int code) {
    const bool forward = code == '+';
    if (loop.tag_walk && loop.tag_cursor) {
        loop.tag_cursor = forward ? loop.tag_cursor->next : loop.tag_cursor->prev;
        name_origin(loop, loop.tag_cursor->symbol);
        return leave_for(loop, symbol_source::named);
    }
    // next_symbol adds the step to the index and wraps: with five members, '+' at index 4 gives 0
    // and '-' at 0 gives 4. Without members it takes the origin, which charts the same symbol
    // again.
    loop.member_step = forward ? 1 : -1;
    name_origin(loop, chart_view.symbol);
    return leave_for(loop, symbol_source::member);
}

int walk_members(ChartLoop& loop, int) {
    if (chart_view.kind != symbol_kind::group) {
        sys_beep();
        return stay;
    }
    tick_free_group_members(loop.members, loop.member_count);
    tick_load_group_members(chart_view.symbol, loop.members, loop.member_count, 1);
    if (loop.member_count == 0) {
        sys_beep();
        return stay;
    }
    copy_symbol(loop.walked_group, sizeof loop.walked_group, chart_view.symbol);
    copy_symbol(loop.return_group, sizeof loop.return_group, chart_view.symbol);
    // One before the first: next_symbol adds the step of 1 and starts at member 0.
    loop.member_index = -1;
    loop.member_step = 1;
    // Otherwise + and - would go on stepping through the tags, which next_or_previous tries first.
    loop.tag_walk = false;
    return leave_for(loop, symbol_source::member);
}

int return_to_group(ChartLoop& loop, int) {
    // Has to be copied now: the named source makes cscr_main_loop blank both group fields before
    // the next symbol is fetched. The group left by walk_members comes first, then the group whose
    // siblings were loaded, then the charted symbol itself.
    name_origin(loop, loop.return_group[0]   ? loop.return_group
                      : loop.walked_group[0] ? loop.walked_group
                                             : chart_view.symbol);
    tick_free_group_members(loop.members, loop.member_count);
    // after_chart then loads the members of the new chart's own group, so + and - walk its
    // siblings.
    loop.load_siblings = true;
    return leave_for(loop, symbol_source::named);
}

int rule_pages(ChartLoop&, int) {
    if (is_index()) return stay;
    float up = 0, neutral = 0, down = 0;
    int16_t fired[expert_rule_slots] = {};
    cscr_run_rules(chart_view.cursor, up, neutral, down, fired);
    int pages[expert_rule_slots] = {};
    int n = 0;
    // Packs the slots that hold a page to the front: 0, 12, 0, 31 becomes 12, 31 with n = 2. When
    // none fired, the single page for that case is shown, so the span is never empty.
    for (int16_t p : fired)
        if (p > 0) pages[n++] = p;
    if (n == 0) pages[n++] = no_rule_page;
    cscr_show_help_pages(std::span<const int>(pages, static_cast<size_t>(n)), 0,
                         "Press PgDn or PgUp for next or prior rule, or ESCape to quit.");
    return stay;
}

int split(ChartLoop&, int) {
    if (chart_view.kind == symbol_kind::group) {
        static constexpr int page[] = {76};
        cscr_show_help_pages(page, 0, "Press ESCape to quit.");
        return stay;
    }
    // The window is loaded again only when the entry reports a change by a result other than 0.
    if (cscr_split_entry(chart_view.cursor)) cscr_load_window(window_mode::same);
    return stay;
}

}  // namespace

// dispatch takes the first row whose flag and code both match and ignores a key without one. It
// turns small letters into capitals first, so a letter row must hold the capital. The flag, 1 for
// extended keys, keeps these apart from characters with the same code.
const ChartKey ticker_chart_keys[] = {
    {0, key::esc, escape},
    {1, key::left, step_left},
    {1, key::right, step_right},
    {0, '1', step_days},
    {0, '2', step_days},
    {0, '3', step_days},
    {0, '4', step_days},
    {0, '5', step_days},
    {0, '6', step_days},
    {0, '7', step_days},
    {0, '8', step_days},
    {0, '9', step_days},
    {0, '0', step_days},
    {1, key::ctrl_left, strong_left},
    {1, key::ctrl_right, strong_right},
    {1, key::up, row_up},
    {1, key::down, row_down},
    {1, key::f1, key_help},
    {0, key::enter, switch_page},
    {0, key::ctrl_enter, constants},
    {0, '.', next_day},
    {0, 'L', window_back},
    {0, 'R', window_forward},
    {0, 'W', toggle_weekly},
    {0, 'D', enter_date},
    {0, 'A', cursor_style},
    {0, 'G', toggle_grid},
    {0, 'B', toggle_envelope},
    {0, 'C', clear_trend_lines},
    {0, 'M', toggle_crosshair},
    {0, 'N', toggle_title},
    {0, 'T', tag},
    {0, 'U', untag},
    {0, 'E', erase_tags},
    {0, 'V', walk_tags},
    {0, '+', next_or_previous},
    {0, '-', next_or_previous},
    {0, '/', walk_members},
    {0, '*', return_to_group},
    {0, '?', rule_pages},
    {0, 'S', split},
};

// The header declares the array without a bound; here its size is known, so the span takes its
// length from it and a new row needs no count changed.
const std::span<const ChartKey> ticker_chart_key_table(ticker_chart_keys);
