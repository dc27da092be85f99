// The text of the chart screen: the message line, the symbol line above the chart, the value column at the right
// and the expert ratings under it.
#include <cstdio>
#include <cstring>
#include <string>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/gfxscreen/gfx_field.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "modules/chartscreen/compute/dm_trend.h"
#include "modules/chartscreen/compute/expert_rules.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/compute/value_column.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/ticker_panels.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/screen/chart_screen.h"

ChartView chart_view;

namespace {

// Colour bytes of the texts.
constexpr int label_colour = 219, value_colour = 200, title_colour = 222, message_colour = 200;
constexpr int label_column = 61;
constexpr int bracket_base = 7;  // selectable row r stands on text row r + 7

// Clears cells of a text row from a column and writes the text there.
void put_text(int row, int column, int cells, const std::string& text, int colour) {
    const int x1 = cscr_text_x(static_cast<float>(column));
    const int x2 = cscr_text_x(static_cast<float>(column + cells)) - 1;
    // The glyphs fill the row from its top; the last pixel row is left to the bracket of the row below.
    const int top = cscr_text_top(row);
    const int bottom = cscr_text_top(row + 1) - 2;
    gfx_rectangle(x1, top, x2, std::min(bottom, gfx_state.height - 1), cscr_colour(201), 1, -1);
    if (!text.empty()) gfx_text_at(0, text.c_str(), cscr_colour(colour), x1, cscr_text_baseline(row));
}

}  // namespace

bool cscr_is_index() {
    return chart_view.kind == symbol_kind::ticker && chart_view.type_letter == 'I';
}

const PanelPage& cscr_panel_page() {
    return ticker_panel_pages[chart_view.page == 0 ? 0 : 1];
}

void cscr_show_message(const char* text) {
    if (chart_geometry.kind != 0) {
        fld_gfx_draw(0, screen_line::message, gfx_field_style::plain, screen_line::message_cells, "", text);
        return;
    }
    // On the Hercules screen the field band of the last row would cover the date labels under the day axis:
    // messages stand lower, and the labels are drawn again after a field has used the band.
    const int top = cscr_message_top();
    gfx_rectangle(0, top, 8 * screen_line::message_cells - 1, gfx_state.height - 1, cscr_colour(201), 1, -1);
    gfx_rectangle(0, fld_gfx_pixel_row(screen_line::message) - 13, 8 * screen_line::message_cells - 1, top - 1,
                  cscr_colour(201), 1, -1);
    if (chart_series.close[screen_bars - 1] > 0) cscr_redraw_day_axis(chart_view.weekly);
    if (text && *text) gfx_text_at(0, text, cscr_colour(message_colour), 0, top + gfx_state.fonts[0].ascent);
}

void cscr_draw_empty_screen(int page, int selected_row, int no_prompt) {
    gfx_clear_screen(cscr_colour(201));
    cscr_forget_marks();
    cscr_draw_price_axis();
    cscr_draw_lower_axis();
    const int saved_page = chart_view.page, saved_row = chart_view.selected_row;
    chart_view.page = page;
    chart_view.selected_row = selected_row;
    chart_view.index_symbol[0] = chart_view.group_symbol[0] = 0;
    cscr_show_labels();
    chart_view.page = saved_page;
    chart_view.selected_row = saved_row;
    if (!no_prompt) cscr_show_message(symbol_prompt);
}

void cscr_show_labels() {
    const ChartView& v = chart_view;
    const auto labels = cscr_value_labels(v.page, v.selected_row, v.security_type, v.index_symbol, v.group_symbol);
    for (int r = 0; r < label_rows; ++r) put_text(r + 1, label_column, 9, labels[r], label_colour);
    cscr_move_row_bracket(v.selected_row, bracket_base);
}

void cscr_show_values(int recompute) {
    ChartView& v = chart_view;
    const int k = v.cursor;
    const int d = screen_first_bar + k;
    if (recompute) v.flags.page[0] = v.flags.page[1] = 1;
    put_text(0, 70, 9, chart_series.close[d] > 0 ? date_to_text(chart_series.day[d]) : "", value_colour);
    const auto prices = cscr_price_cells(v.page, k, v.display);
    for (int r = 0; r < price_rows; ++r) {
        const ValueCell& c = prices[r].cell;
        put_text(r + 1, 70, 9, "", value_colour);
        if (c.shown) put_text(r + 1, c.column, c.width, c.text, value_colour);
    }
    if (v.page == 1 && chart_series.close[d] > 0) cscr_draw_change_arrows(d);
    std::array<ValueCell, selectable_rows> cells{};
    cscr_ticker_value_page(v.page, k, cscr_is_index(), v.group_symbol[0] != 0, v.flags, cells);
    for (int r = 1; r < selectable_rows; ++r) {
        const ValueCell& c = cells[r - 1];
        put_text(r + bracket_base, 70, 9, "", value_colour);
        if (c.shown) put_text(r + bracket_base, c.column, c.width, c.text, value_colour);
        if (c.shown && c.has_marker) {
            const MarkerColours mc = cscr_marker_colours(c.marker);
            cscr_draw_signal_marker(r, mc.a, mc.b);
        }
    }
    // The last row: the trend word, or what row 15 shows while it is selected.
    std::string last;
    if (chart_series.close[d] > 0) {
        if (v.selected_row != selectable_rows)
            last = cscr_trend_word(screen_indicators.rules.trend.code[k]);
        else if (v.page == 0)
            last = date_to_text(chart_series.day[d]);
        else
            last = cscr_zigzag_text(k);
    }
    put_text(22, 68, 11, last, value_colour);
    cscr_bracket_row(v.selected_row, bracket_base);
}

void cscr_show_title() {
    const ChartView& v = chart_view;
    std::string text;
    if (v.title_shown) {
        text = v.tagged ? "* " : "  ";
        if (v.list_position > 0) text += std::to_string(v.list_position) + " ";
        text += v.symbol;
        text += "  ";
        text += v.name;
        text += "  ";
        text += cscr_security_type_text(v.security_type).long_text;
        if (v.weekly) text += "  Weekly";
    }
    if (text.size() > 58) text.resize(58);
    put_text(0, 0, 59, text, title_colour);
}

void cscr_show_ratings() {
    if (cscr_is_index()) return;
    const Ratings r = cscr_rate_day(chart_view.cursor);
    char up[8], down[8];
    std::snprintf(up, sizeof up, "%3d", static_cast<int>((r.up + 0.005) * 100));
    std::snprintf(down, sizeof down, "%3d", static_cast<int>((r.down + 0.005) * 100));
    cscr_draw_rating_frame();
    put_text(24, 66, 3, up, value_colour);
    put_text(24, 74, 3, down, value_colour);
}
