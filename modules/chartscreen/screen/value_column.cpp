// The text of the chart screen for the charted symbol: the value column of the cursor day, the symbol line and
// the ratings, drawn by the chart drawing's value display from the state of the view.
#include <cstdio>
#include <cstring>
#include <string>

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/expert_rules.h"
#include "modules/chartscreen/compute/value_column.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/ticker_panels.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/screen/chart_screen.h"

ChartView chart_view;

bool cscr_is_index() {
    return chart_view.kind == symbol_kind::ticker && chart_view.type_letter == 'I';
}

const PanelPage& cscr_panel_page() {
    return ticker_panel_pages[chart_view.page == 0 ? 0 : 1];
}

void cscr_show_labels() {
    const ChartView& v = chart_view;
    cscr_show_labels(v.page, v.selected_row, v.security_type, v.index_symbol, v.group_symbol);
}

void cscr_show_values(int recompute) {
    ChartView& v = chart_view;
    if (recompute) v.flags.page[0] = v.flags.page[1] = 1;
    cscr_show_values(v.page, v.cursor, v.selected_row, v.flags, cscr_is_index(), v.group_symbol[0] != 0, v.display);
}

void cscr_show_title() {
    const ChartView& v = chart_view;
    // The symbol (and the weekly mark) stand before the line's own part, which begins at column 20.
    std::string head;
    if (v.title_shown) {
        head = v.symbol;
        head += v.weekly ? " Weekly" : std::string(" ") + v.name;
        if (head.size() > 19) head.resize(19);
    }
    cscr_write_cell(0, 0, 19, head.c_str(), cscr_colour(label_colour));
    if (v.title_shown)
        cscr_show_title(v.tagged, v.list_position, cscr_security_type_text(v.security_type).long_text);
    else
        cscr_write_cell(0, 20, 38, "", cscr_colour(label_colour));
}

void cscr_show_ratings() {
    if (cscr_is_index()) return;
    const Ratings r = cscr_rate_day(chart_view.cursor);
    cscr_draw_rating_frame();
    cscr_show_ratings(r.up, r.down);
}
