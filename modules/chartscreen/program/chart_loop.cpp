// The chart screen's main loop: the symbol phase at the prompt, the chart phase with its key table, and what the
// run saves when it ends.
#include "modules/chartscreen/program/chart_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "charts/history/chart_history.h"
#include "charts/series/chart_series.h"
#include "charts/series/tic_params.h"
#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "graphics/gfxscreen/help_pager.h"
#include "graphics/gfxscreen/screen_save.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/screen/chart_display.h"
#include "modules/chartscreen/screen/chart_screen.h"

namespace {

constexpr int prompt_column = 59;  // the symbol field, after the prompt text

bool in_tag_list(const ChartLoop& loop, const char* symbol) {
    const TagListNode* node = loop.tag_head;
    if (!node) return false;
    do {
        if (std::strcmp(node->symbol, symbol) == 0) return true;
        node = node->next;
    } while (node != loop.tag_head);
    return false;
}

void end_tag_walk(ChartLoop& loop) {
    loop.tag_walk = false;
}

void free_members(ChartLoop& loop) {
    tick_free_group_members(loop.members, loop.member_count);
    loop.member_index = 0;
}

// Back to the prompt: the state that every failure leaves. A report that is active keeps the selected row for the
// next symbol it hands out.
void reset_to_prompt(ChartLoop& loop) {
    chart_view.cursor = 165;
    chart_view.page = 0;
    loop.source = symbol_source::typed;
    end_tag_walk(loop);
    if (!report_browser.active) chart_view.selected_row = 1;
}

// The browser: the active report again (or its menu) hands over a symbol to chart; an empty symbol when the menu
// was left, and the prompt screen stands again.
bool symbol_from_reports(ChartLoop& loop, char* symbol) {
    const int result = rpt_browse(loop.report_symbol, cscr_restore_grid);
    if (result == 0 && loop.report_symbol[0]) {
        // The report's lines go: the chart is drawn on a clean screen.
        cscr_draw_empty_screen(0, chart_view.selected_row, 1);
        std::snprintf(symbol, 9, "%.8s", loop.report_symbol);  // a symbol field holds eight characters
        loop.from_report = true;
        return true;
    }
    loop.from_report = false;
    chart_view.selected_row = 1;
    symbol[0] = 0;
    return true;
}

// The symbol prompt; false after Esc (the loop ends). Ctrl-R opens the report browser.
bool prompt_symbol(ChartLoop& loop, char* symbol) {
    cscr_show_message(loop.failure ? loop.failure : symbol_prompt);
    loop.failure = nullptr;
    char text[10] = {};
    if (loop.tag_cursor) std::snprintf(text, sizeof text, "%s", loop.tag_cursor->symbol);
    int code = 0;
    const int extended = fld_gfx_edit(code, screen_line::message, prompt_column, 0, 9, 'T', text, {}, 0);
    // The field's band goes: the chart's ratings stand there.
    fld_gfx_draw(prompt_column, screen_line::message, gfx_field_style::plain, 8, "", "");
    cscr_draw_value_column_line(cscr_message_band_top(), gfx_state.height - 1);
    if (!extended && code == key::esc) {
        loop.running = false;
        return false;
    }
    if (!extended && code == key::ctrl_r) {
        end_tag_walk(loop);
        loop.report_symbol[0] = 0;
        return symbol_from_reports(loop, symbol);
    }
    std::snprintf(symbol, 9, "%s", text);
    if (loop.tag_cursor && symbol[0] && std::strcmp(symbol, loop.tag_cursor->symbol) == 0) loop.tag_walk = true;
    return true;
}

// The next symbol of its source; false when the loop is to end.
bool next_symbol(ChartLoop& loop, char* symbol) {
    if (report_browser.active && !loop.from_report) return symbol_from_reports(loop, symbol);
    if (loop.source == symbol_source::member && loop.member_count > 0) {
        loop.member_index += loop.member_step;
        if (loop.member_index >= loop.member_count) loop.member_index = 0;
        if (loop.member_index < 0) loop.member_index = loop.member_count - 1;
        std::snprintf(symbol, 9, "%s", loop.members[static_cast<size_t>(loop.member_index)]);
        return true;
    }
    if (loop.source != symbol_source::typed) {
        std::snprintf(symbol, 9, "%s", loop.origin);
        return true;
    }
    return prompt_symbol(loop, symbol);
}

// After a failed load in a walk: "+ or -" steps on; true when the walk goes on with another symbol.
bool step_after_failure(ChartLoop& loop) {
    const bool tag_walk = loop.tag_walk && loop.tag_head && loop.tag_head->next != loop.tag_head;
    const bool member_walk = loop.source == symbol_source::member && loop.member_count > 1;
    if (!tag_walk && !member_walk) return false;
    loop.failure = nullptr;
    cscr_show_message("Press + or - for next ticker.");
    int code = 0;
    const int extended = kbd_read_key(code);
    const bool back = !extended && code == '-';
    if (tag_walk) {
        loop.tag_cursor = back ? loop.tag_cursor->prev : loop.tag_cursor->next;
        copy_symbol(loop.origin, sizeof loop.origin, loop.tag_cursor->symbol);
        loop.source = symbol_source::named;
    } else {
        loop.member_step = !extended && code == '+' ? 1 : -1;
    }
    return true;
}

void note_list_position(const ChartLoop& loop) {
    ChartView& v = chart_view;
    v.list_position = 0;
    if (loop.source == symbol_source::member && loop.member_count > 0)
        v.list_position = loop.member_index + 1;
    else if (loop.tag_walk && loop.tag_cursor)
        v.list_position = std::atoi(loop.tag_cursor->number);
}

// The symbol phase: until a chart is loaded or the loop ends.
void symbol_phase(ChartLoop& loop) {
    while (loop.chart_result < 0 && loop.running) {
        char symbol[9] = {};
        if (!next_symbol(loop, symbol)) break;
        if (!symbol[0]) {
            cscr_draw_empty_screen(0, 1, 0);
            continue;
        }
        cscr_show_message("");
        if (loop.source == symbol_source::typed) settings.market_date = chart_view.loaded_market_date;
        // The parameters of the symbol's kind are in force before it is computed.
        const int opened = cscr_security_type(symbol);
        if (opened == 0 && chart_view.kind != loop.last_kind) {
            ind_load_tic_plt(chart_view.kind == symbol_kind::group ? tic_set::groups : tic_set::tickers);
            loop.last_kind = chart_view.kind;
        }
        chart_view.tagged = in_tag_list(loop, symbol);
        note_list_position(loop);
        if (loop.source == symbol_source::typed && opened == 0 && chart_view.kind == symbol_kind::group)
            loop.load_siblings = true;
        loop.chart_result = opened == 0 ? cscr_chart_symbol(symbol) : history_result::no_file;
        if (loop.chart_result >= 0) break;
        loop.failure = cscr_load_message(loop.chart_result);
        cscr_show_message(loop.failure);
        sys_beep();
        if (loop.from_report) {
            cscr_show_message("Press Esc to return to report.");
            int key_code = 0;
            kbd_read_key(key_code);
            loop.from_report = false;
            loop.failure = nullptr;
        }
        if (step_after_failure(loop)) continue;
        reset_to_prompt(loop);
    }
}

// After a chart is up: the siblings of a typed group, the walked group of members without one.
void after_chart(ChartLoop& loop) {
    ChartView& v = chart_view;
    cscr_show_message(key_help_prompt);
    if (loop.source == symbol_source::member && !v.group_symbol[0] && loop.walked_group[0]) {
        copy_symbol(loop.pending_symbol, sizeof loop.pending_symbol, v.symbol);
        copy_symbol(loop.pending_index, sizeof loop.pending_index, v.index_symbol);
        copy_symbol(loop.pending_group, sizeof loop.pending_group, loop.walked_group);
        loop.index_group_pending = true;
    }
    if (loop.load_siblings) {
        loop.load_siblings = false;
        free_members(loop);
        if (v.group_symbol[0]) {
            tick_load_group_members(v.group_symbol, loop.members, loop.member_count, 1);
            loop.member_index = loop.member_count;
            for (int i = 0; i < loop.member_count; ++i)
                if (std::strcmp(loop.members[static_cast<size_t>(i)], v.symbol) == 0) loop.member_index = i;
            copy_symbol(loop.walked_group, sizeof loop.walked_group, v.group_symbol);
        }
    }
}

int dispatch(ChartLoop& loop, std::span<const ChartKey> keys, int extended, int code) {
    if (!extended && code >= 'a' && code <= 'z') code -= 'a' - 'A';
    for (const ChartKey& k : keys)
        if (k.extended == extended && k.code == code) return k.act(loop, code);
    return key_result::stay;
}

void write_back_trend_lines() {
    if (chart_view.symbol[0]) tick_write_trend_lines(chart_trend_lines, chart_view.symbol);
}

// The chart phase: keys until one ends the chart. Whatever ends it, the trend lines go back into the file.
void chart_phase(ChartLoop& loop, std::span<const ChartKey> keys) {
    after_chart(loop);
    for (;;) {
        int16_t key_code = 0;
        const int extended = cscr_mouse_wait(key_code);
        if (dispatch(loop, keys, extended, key_code) == key_result::leave) break;
    }
    write_back_trend_lines();
    cscr_set_crosshair(false);
}

void save_at_end(ChartLoop& loop, const ChartOptions& at_start) {
    if (loop.tag_head) cscr_write_tag_list(tag_list_mode::save, loop.tag_head, loop.tag_cursor);
    free_members(loop);
    if (!(chart_options == at_start)) cscr_write_gen_plt();
    const size_t n = std::strlen(chart_view.name);
    if (n >= 3 && std::strcmp(chart_view.name + n - 3, "(O)") == 0) cscr_write_position_file(chart_view.symbol, 1);
}

}  // namespace

void cscr_show_key_help(int selected_row, int page) {
    static constexpr int key_pages[] = {71, 72, 73, 74, 75};
    // First page and page count of each row's explanation, page 1 then page 2.
    static constexpr int first_page[2][15] = {{2, 4, 5, 7, 9, 10, 11, 13, 15, 17, 18, 19, 21, 23, 25},
                                              {27, 29, 32, 33, 34, 36, 37, 39, 40, 42, 44, 47, 49, 50, 51}};
    static constexpr int page_count[2][15] = {{2, 1, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2},
                                              {2, 3, 1, 1, 2, 1, 2, 1, 2, 2, 3, 2, 1, 1, 1}};
    if (cscr_show_help_pages(key_pages, 1, "Press F1 for indicator explanation or ESCape to quit.") != 1) return;
    const int p = page == 0 ? 0 : 1;
    const int r = std::clamp(selected_row, 1, 15) - 1;
    int pages[3] = {};
    for (int i = 0; i < page_count[p][r]; ++i) pages[i] = first_page[p][r] + i;
    cscr_show_help_pages(std::span<const int>(pages, static_cast<size_t>(page_count[p][r])), 2,
                         "Press PgDn or PgUp for next screen, or ESCape to quit.");
    // The key help kept the screen and left its box standing; the explanation keeps none, so the picture under
    // both comes back here.
    gfx_screen_restore();
}

void cscr_main_loop() {
    ChartLoop loop;
    chart_view = ChartView{};
    chart_view.loaded_market_date = settings.market_date;
    crosshair.on = false;
    cscr_start_display();
    tick_load_tag_list(loop.tag_head, loop.tag_cursor);
    ind_load_tic_plt(tic_set::tickers);
    loop.last_kind = symbol_kind::ticker;
    cscr_read_gen_plt();
    const ChartOptions at_start = chart_options;
    cscr_draw_empty_screen(0, 1, 0);
    while (loop.running) {
        if (loop.index_group_pending) {
            cscr_write_index_group(0, loop.pending_symbol, loop.pending_index, loop.pending_group);
            loop.index_group_pending = false;
        }
        if (loop.source != symbol_source::member) loop.walked_group[0] = loop.return_group[0] = 0;
        if (loop.constants_changed) {
            cscr_write_tic_plt(loop.last_kind == symbol_kind::group ? tic_set::groups : tic_set::tickers);
            loop.constants_changed = false;
        }
        symbol_phase(loop);
        if (!loop.running) break;
        chart_phase(loop, ticker_chart_key_table);
    }
    save_at_end(loop, at_start);
    cscr_end_display();
}

void cscr_restore_grid() {
    if (chart_frame.grid_option != 1) return;
    if (settings.colour_flag) {
        cscr_toggle_grid();
    } else {
        cscr_draw_price_axis();
        cscr_draw_lower_axis();
    }
}

namespace {

void run_chart_screen(long code, ModuleChain&) {
    if (code == 1584) cscr_main_loop();
}

}  // namespace

const ModuleSpec chart_screen_module{.help_file = "KRNMOD8.MSG",
                                     .modes = "T",
                                     .next_arguments = NextArguments::chart_screen,
                                     .overlaid = true,
                                     .run = run_chart_screen};

void cscr_module_main(int argc, char** argv) {
    mod_main(chart_screen_module, argc, argv);
}
