// The load of a chart window and its first picture.
#include "modules/chartscreen/draw/window_load.h"

#include "charts/history/chart_history.h"
#include "charts/series/chart_series.h"
#include "charts/series/compare_loader.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "data/prices/price_files.h"
#include "modules/chartscreen/compute/expert_rules.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/ticker_panels.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"

// Moves the chart window in time and draws it for its new end date. The date function only works
// out the target day; the load stores that day in settings.market_date, loads the history,
// computes the indicators and then draws the chart, values, bracket, panel and ratings. A forward
// move already at the loaded date, or a history that does not load, ends with a beep and 1 before
// any indicator is computed or anything is drawn.
DayNumber cscr_window_date(int mode, DayNumber market_date, DayNumber newest_shown, DayNumber loaded_market_date,
                           int weekly) {
    const int step = weekly ? 840 : 120;
    DayNumber d = market_date;
    if (mode == window_move::back) {
        // Starts from the newest bar shown if that is older than the market date: with 5000 shown
        // and 5010 set, a daily step lands on 4880. Weekday numbers above 4 are then passed going
        // forward, so the move is never longer than the step.
        d = static_cast<DayNumber>((newest_shown != 0 && newest_shown < market_date ? newest_shown : market_date) -
                                   step);
        while (cal_weekday(d) > 4) ++d;
        return d;
    }
    if (mode == window_move::forward) {
        if (market_date == loaded_market_date) return market_date;
        d = static_cast<DayNumber>(d + step);
    }
    // Reached by same_date too. Stepping down after the limit is applied keeps the result from
    // passing the loaded date.
    if (d > loaded_market_date) d = loaded_market_date;
    while (cal_weekday(d) > 4) --d;
    return d;
}

int cscr_load_window(int mode, const WindowSymbol& s, DayNumber loaded_market_date, int selected_row, int page,
                     int weekly, RecomputeFlags& flags) {
    if (mode == window_move::forward && settings.market_date == loaded_market_date) {
        sys_beep();
        return 1;
    }
    // Taken before the load, as both the move back and the failure branch need the bar shown until
    // now.
    const DayNumber newest = chart_series.day[345];
    const DayNumber before = settings.market_date;
    settings.market_date = cscr_window_date(mode, settings.market_date, newest, loaded_market_date, weekly);
    pchart_layout_mode = static_cast<int16_t>(chart_geometry.kind);
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, s.symbol);
    // A symbol not on file is the caller's message, not a file error.
    if (tick_load_chart_history(file, 346, weekly, 1) != 0) {
        settings.market_date = newest != 0 ? newest : before;
        sys_beep();
        return 1;
    }
    chart_series.weekly = static_cast<int16_t>(weekly);
    ind_calc_relative_strength_line(s.index_symbol, weekly, 346, chart_series, chart_compare.index);
    ind_calc_relative_strength_line(s.group_symbol, weekly, 346, chart_series, chart_compare.group);
    cscr_calc_rule_indicators(rule_indicator_part::esa, 346, 166, 1);
    cscr_calc_rule_indicators(rule_indicator_part::rules, 346, 166, 1);
    cscr_calc_band_widths(166, 20);
    chart_trend_lines = {};
    tick_read_trend_lines(chart_trend_lines, s.symbol);

    const PanelPage& panels = ticker_panel_pages[page & 1];
    const BandWidths& widths = screen_indicators.envelope.widths;
    WindowPicture w{.esa = screen_indicators.esa.esa,
                    .upper_pct = widths.upper_pct,
                    .lower_pct = widths.lower_pct,
                    .panel = nullptr,
                    .cursor = 165,
                    .weekly = weekly};
    cscr_draw_window(w);
    // Both pages are marked, though one is shown now: the other page's values belong to the old
    // window as well.
    flags.page[0] = flags.page[1] = 1;
    cscr_show_values(page & 1, 165, selected_row, flags, s.index, s.group_symbol[0] != 0, s.display);
    cscr_move_row_bracket(selected_row, 7);
    // A copy, because cscr_select_row takes the row by reference; delta 0 keeps the row and draws
    // its panel.
    int row = selected_row;
    cscr_select_row(165, row, 0, page & 1, s.index, panels);
    if (!s.index) {
        float up = 0, neutral = 0, down = 0;
        int16_t pages[expert_rule_slots] = {};
        cscr_run_rules(165, up, neutral, down, pages);
        cscr_show_ratings(up, down);
    }
    return 0;
}
