// Loading a window of a symbol's prices, and the moves on it: the day cursor and the selected row.
#include <cstring>

#include "charts/history/chart_history.h"
#include "charts/series/chart_series.h"
#include "charts/series/compare_loader.h"
#include "charts/series/symbol_lists.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "modules/chartscreen/compute/expert_rules.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/value_column.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/lower_panels.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/screen/chart_screen.h"

namespace {

// selected_row counts from 1, so row 1 is rows[0]. A value of 0 would wrap to a huge index in the
// cast; callers must keep it at 1 or more.
const Panel& selected_panel() {
    return cscr_panel_page().rows[static_cast<size_t>(chart_view.selected_row - 1)];
}

// The history loader fills the series as it goes; a failed load must leave the shown window as it was.
struct SavedWindow {
    // The copies are made when the object is constructed, so it has to be declared before
    // load_history runs; afterwards it would save the half-filled series.
    ChartSeries series = chart_series;
    ChartCompare compare = chart_compare;
    // Puts back only the series and the comparison lines. The name needs no saving, as
    // load_history changes it only on success, and the market date is put back by cscr_load_window
    // itself.
    void restore() const {
        chart_series = series;
        chart_compare = compare;
    }
};

// Loads into the shared chart series at the view's bar type and passes the loader's result on. On
// failure the series may be partly overwritten, so both callers hold a SavedWindow.
int load_history(const char* symbol) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    const int result = tick_load_chart_history(file, screen_bars, chart_view.weekly, 1);
    if (result == history_result::loaded) {
        std::memcpy(chart_view.name, file.name, sizeof chart_view.name);
        // memcpy copies a fixed 40 bytes whether or not a terminator is among them, so the last
        // byte is forced to 0.
        chart_view.name[sizeof chart_view.name - 1] = 0;
    }
    return result;
}

// Computes and draws the loaded window with the cursor on the newest day.
void draw_loaded_window() {
    ChartView& v = chart_view;
    ind_calc_relative_strength_line(v.index_symbol[0] ? v.index_symbol : "SPX", v.weekly, screen_bars, chart_series,
                                    chart_compare.index);
    ind_calc_relative_strength_line(v.group_symbol, v.weekly, screen_bars, chart_series, chart_compare.group);
    cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
    cscr_calc_band_widths(screen_points, first_cursor_day);
    tick_read_trend_lines(chart_trend_lines, v.symbol);
    // Must come before the values are shown, since cscr_show_values reads the day from the view.
    v.cursor = last_cursor_day;
    // The values first: the lower panel draws the series that they compute.
    cscr_show_values(1);
    chart_frame.grid_option = chart_options.grid;
    chart_frame.envelope_shown = chart_options.envelope;
    // A new ChartCursor drops the state left from the previous picture, zoom included; the chosen
    // style is lost with it and has to be set again.
    chart_cursor = ChartCursor{};
    chart_cursor.style = chart_options.cursor_style;
    cscr_forget_candle_zoom();
    const Envelope& env = screen_indicators.envelope;
    const WindowPicture picture{.esa = screen_indicators.esa.esa,
                                .upper_pct = env.widths.upper_pct,
                                .lower_pct = env.widths.lower_pct,
                                .panel = &selected_panel(),
                                .cursor = v.cursor,
                                .weekly = v.weekly};
    cscr_draw_window(picture);
    cscr_move_row_bracket(v.selected_row, 7);
    cscr_show_ratings();
}

// Moves day by day while the weekday number is above 4, so it passes over weekends but knows
// nothing of holidays. The step must be 1 or -1: 1 lands on the day after the weekend, -1 on the
// day before it.
DayNumber step_to_trading_day(DayNumber d, int step) {
    while (cal_weekday(d) > 4) d = static_cast<DayNumber>(d + step);
    return d;
}

}  // namespace

// Opens the symbol just to copy its header details into the view, then closes it. When the open
// fails, only security_type is cleared; kind, type letter and display form keep their earlier
// values.
int cscr_security_type(const char* symbol) {
    ChartView& v = chart_view;
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = -1;
    const int opened = tick_open_symbol(file, handle, 1);
    if (opened != 0) {
        v.security_type = 0;
        return opened;
    }
    v.kind = file.kind;
    v.type_letter = file.security_type[0];
    v.display = file.display[0] ? file.display[0] : 'D';
    v.security_type = cscr_security_type_code(file.kind == symbol_kind::group, v.type_letter);
    tick_close_symbol(file, handle, settings.market_date, 0);
    return 0;
}

// The view takes the new symbol only after its prices have loaded, so a mistyped symbol leaves the
// old chart and its data in place. The type and the relative-strength symbols come next, because
// the labels and the drawing both use them.
int cscr_chart_symbol(const char* symbol) {
    ChartView& v = chart_view;
    const SavedWindow saved;
    const int result = load_history(symbol);
    if (result != history_result::loaded) {
        saved.restore();
        return result;
    }
    copy_symbol(v.symbol, sizeof v.symbol, symbol);
    cscr_security_type(v.symbol);
    // Cleared first so that the previous symbol's names cannot remain when the new one has none.
    v.index_symbol[0] = v.group_symbol[0] = 0;
    tick_read_index_group_symbols(symbol_part::both, v.symbol, v.index_symbol, v.group_symbol);
    cscr_show_labels();
    draw_loaded_window();
    cscr_show_title();
    return result;
}

const char* cscr_load_message(int result) {
    static const char* const messages[] = {
        "Symbol not on file.  Please enter again.",
        "No data on this date.",
        "No data present.",
    };
    // Results -1, -2 and -3 pick the three messages in order; any other value falls back to the
    // first.
    const int code = -result;
    return messages[code >= 1 && code <= 3 ? code - 1 : 0];
}

DayNumber cscr_window_date(int mode, DayNumber market_date, DayNumber newest_shown, DayNumber loaded_market_date,
                           int weekly) {
    // 840 is 120 weeks of 7 days, so a move covers the same number of bar periods in both views.
    const int step = weekly ? 840 : 120;
    if (mode == window_mode::back) {
        // Before any window is shown there is no newest day to step back from.
        const DayNumber from = newest_shown != 0 && newest_shown < market_date ? newest_shown : market_date;
        // Going back settles forward onto a trading day, while the other modes settle backward,
        // which keeps them from passing the loaded market date.
        return step_to_trading_day(static_cast<DayNumber>(from - step), 1);
    }
    DayNumber d = market_date;
    if (mode == window_mode::forward) {
        if (market_date == loaded_market_date) return market_date;
        d = static_cast<DayNumber>(d + step);
    }
    // With a loaded date of 10000, a forward move from 9950 gives 10070 and is held at 10000.
    if (d > loaded_market_date) d = loaded_market_date;
    return step_to_trading_day(d, -1);
}

int cscr_load_window(int mode) {
    ChartView& v = chart_view;
    const DayNumber before = settings.market_date;
    // Read now, because the load below overwrites the series.
    const DayNumber newest = chart_series.day[screen_bars - 1];
    if (mode == window_mode::forward && settings.market_date >= v.loaded_market_date) {
        sys_beep();
        return 1;
    }
    const DayNumber date = cscr_window_date(mode, settings.market_date, newest, v.loaded_market_date, v.weekly);
    // load_history takes no date, so the new date has to be in the settings before it is called.
    settings.market_date = date;
    const SavedWindow saved;
    v.last_load = load_history(v.symbol);
    if (v.last_load != history_result::loaded) {
        saved.restore();
        settings.market_date = mode == window_mode::same ? before : newest;
        sys_beep();
        return 1;
    }
    draw_loaded_window();
    cscr_show_title();
    return 0;
}

void cscr_select_row(int delta) {
    ChartView& v = chart_view;
    const int old = v.selected_row;
    cscr_select_row(v.cursor, v.selected_row, delta, v.page, cscr_is_index(), cscr_panel_page());
    // The values are drawn again only when the selection enters or leaves the last selectable row;
    // a move from row 3 to 4 skips it.
    if ((old == selectable_rows) != (v.selected_row == selectable_rows)) cscr_show_values(0);
}

// The day is stored without a range check, so k must be a valid day of the window. With a zoom
// shown the panel is redrawn for the new day instead of just moving the cursor.
void cscr_put_cursor(int k) {
    ChartView& v = chart_view;
    v.cursor = k;
    if (chart_cursor.zoom_shown)
        cscr_change_panel(selected_panel(), v.cursor);
    else
        cscr_draw_cursor_at(0, 1, v.cursor);
    cscr_show_values(0);
    cscr_show_ratings();
}

void cscr_step_cursor(int direction, int n) {
    cscr_put_cursor(cscr_move_cursor(direction, chart_view.cursor, n, chart_series.close));
}

// Uses the indicators already computed and keeps the cursor day, unlike draw_loaded_window, which
// recomputes and returns to the newest day.
void cscr_redraw_window() {
    ChartView& v = chart_view;
    const int k = v.cursor;
    chart_cursor = ChartCursor{};
    chart_cursor.style = chart_options.cursor_style;
    cscr_forget_candle_zoom();
    const Envelope& env = screen_indicators.envelope;
    const WindowPicture picture{.esa = screen_indicators.esa.esa,
                                .upper_pct = env.widths.upper_pct,
                                .lower_pct = env.widths.lower_pct,
                                .panel = &selected_panel(),
                                .cursor = k,
                                .weekly = v.weekly};
    cscr_draw_window(picture);
    cscr_move_row_bracket(v.selected_row, 7);
    cscr_show_values(0);
}

bool cscr_read_typed_date(const char* text, DayNumber& day) {
    if (!text || !*text) return false;
    const int32_t d = date_from_field_text(text);
    // Checked while still 32 bits wide, as a larger number would change its value in the cast to
    // DayNumber.
    if (d <= 0 || d > 32767) return false;
    // Writing the day back must give the same text, which refuses impossible dates and also
    // spellings that differ from date_to_text. `day` is set only after this test.
    if (std::strcmp(date_to_text(static_cast<DayNumber>(d)), text) != 0) return false;
    day = static_cast<DayNumber>(d);
    return true;
}
