// The market screen's mechanism: start-up, the load of a window and its picture, the value column and ratings of
// the cursor day, the key loop over a screen's table and the market keys, and what a run saves when it ends.
#include "modules/mktscreen/program/market_screen.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "charts/market/market_loader.h"
#include "charts/market/market_series.h"
#include "charts/market/mkt_params.h"
#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "common/memory/memory.h"
#include "data/prices/trend_lines.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/help_pager.h"
#include "graphics/images/images.h"
#include "graphics/modes/gfx_state.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/value_text.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "modules/chartscreen/files/chart_files.h"
#include "modules/chartscreen/screen/chart_display.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "modules/mktscreen/compute/market_rule_series.h"
#include "modules/mktscreen/panels/market_pages.h"
#include "modules/mktscreen/program/market_window.h"
#include "modules/mktscreen/settings/market_constants.h"

namespace {

// Drives a market chart screen from a MarketScreen table. mscr_run_screen starts the display and
// loads the bars, mscr_compute_and_draw computes the series and draws window, labels, values,
// panel and ratings in that order, and the key loop then calls the same drawing routines for the
// parts that change. MarketView carries the cursor, page and selected row between them. The Dow
// Jones bars stay in chart_series, while charted_index holds the index on show, and a
// ChartedPrices object puts the latter in place for one block.
constexpr int label_column = 61, bracket_base = 7;

const MarketPage& page_of(const MarketView& v) {
    return v.screen->pages[v.page & 1];
}

std::string date_text(DayNumber day) {
    int d = 0, m = 0, y = 0;
    cal_day_to_dmy(day, d, m, y);
    char text[24];
    date_format(text, y, m, d, 3);
    return text;
}

// Rows 1 to 7 for the cursor bar of the charted index: the prices and the fixed trading band.
void show_price_rows(const MarketView& v) {
    const ChartedIndex& c = charted_index;
    // Prices are indexed by loaded bar, the esa and close_pct arrays by drawn day, so the two
    // indices must not be mixed.
    const size_t bar = static_cast<size_t>(screen_first_bar + v.cursor), k = static_cast<size_t>(v.cursor);
    const int colour = cscr_colour(value_colour);
    if (v.page == 0) {
        const float prices[4] = {c.close[bar], c.open[bar], c.high[bar], c.low[bar]};
        for (int r = 0; r < 4; ++r) cscr_show_value(r + 1, 69, colour, 'D', prices[r], 10, 1);
        // With an upper_pct of 103.5, say, and an esa of 1000, the row shows 1035.
        cscr_show_value(5, 70, colour, 'D', c.esa[k] * market_band::upper_pct / 100.0f, 9, 1);
        cscr_show_value(6, 70, colour, 'D', c.esa[k], 9, 1);
        cscr_show_value(7, 70, colour, 'D', c.esa[k] * market_band::lower_pct / 100.0f, 9, 1);
        return;
    }
    const float changes[4] = {c.close[bar] - c.close[bar - 1], c.open[bar] - c.open[bar - 1],
                              c.high[bar] - c.high[bar - 1], c.low[bar] - c.low[bar - 1]};
    for (int r = 0; r < 4; ++r) cscr_show_value(r + 1, 69, colour, 'D', std::fabs(changes[r]), 10, 1);
    {
        // Lives for this block alone, so the arrows are worked out from the charted index and the
        // code after it has the loaded series again.
        const ChartedPrices charted;
        cscr_draw_change_arrows(static_cast<int>(bar));
    }
    cscr_show_value(5, 70, colour, 'D', market_band::upper_pct, 9, 1);
    cscr_show_value(6, 70, colour, 'D', c.close_pct[k], 9, 1);
    cscr_show_value(7, 70, colour, 'D', market_band::lower_pct, 9, 1);
}

// Label row 22: the trend word, or with row 15 selected the date (page 1) or the ZigZag value (page 2).
void show_row22(const MarketView& v) {
    const int colour = cscr_colour(223);
    // Selected row 15 sits on label row 22 (7 + 15), so choosing it replaces the trend word;
    // select_row shows the values again when the selection enters or leaves it.
    if (v.selected_row != 15 || v.screen->page_count == 1) {
        // Over the nine cells of "Candl Stk": on the wider Hercules cells the trend word's clear starts past seven.
        cscr_write_cell(22, label_column, 9, "Trend:", cscr_colour(label_colour));
        cscr_show_trend_word(v.cursor);
        return;
    }
    cscr_write_cell(22, label_column, 19, v.page == 0 ? "Candl Stk" : "ZigZag", cscr_colour(label_colour));
    if (v.page == 0) {
        cscr_write_cell(22, 71, 0,
                        date_text(chart_series.day[static_cast<size_t>(screen_first_bar + v.cursor)]).c_str(), colour);
        return;
    }
    const float z = screen_market_outputs.zigzag[static_cast<size_t>(v.cursor)];
    cscr_write_cell(22, 70, 0, cscr_value_text(z, 'D', 9).c_str(), colour);
}

// The rows that follow the charted index: computed on every display.
bool follows_index(const MarketPage& p, int row) {
    return row >= 1 && row <= static_cast<int>(p.rows.size()) && p.rows[static_cast<size_t>(row - 1)].every_display;
}

// "Weekly" under the price panel, above the strip of the two-line panels.
void show_weekly() {
    const int saved = gfx_state.text_bg;
    gfx_set_text_background(-1);
    const auto& font = gfx_state.fonts[0];
    const int descent = std::max(0, font.cell_height - font.ascent);
    // The larger y wins. With price_bottom 200, strip_y 220, an ascent of 12 and a cell height of
    // 16, the choice is 212 or 215, so the word sits at 215, just above the strip. In a narrower
    // gap it starts right under the price panel.
    const int baseline = std::max(chart_geometry.price_bottom + font.ascent, chart_geometry.strip_y - 1 - descent);
    gfx_text_at(0, "Weekly", cscr_colour(label_colour), 44, baseline);
    gfx_set_text_background(saved);
}

}  // namespace

int32_t mscr_price_image_size() {
    const ChartGeometry& g = chart_geometry;
    return gfx_image_size(40, g.price_top, 480, g.price_bottom);
}

int32_t mscr_panel_image_size() {
    const ChartGeometry& g = chart_geometry;
    return gfx_image_size(40, g.strip_y, 480, g.lower_bottom);
}

ChartImages::ChartImages() {
    // Two blocks for the price area and two for the strip with the lower panel. The sizes come
    // from chart_geometry as it stands now, so the geometry must be settled before the images are
    // made.
    const int32_t sizes[4] = {mscr_price_image_size(), mscr_price_image_size(), mscr_panel_image_size(),
                              mscr_panel_image_size()};
    for (int i = 0; i < 4; ++i) block[i] = mem_malloc(sizes[i], 0);
}

ChartImages::~ChartImages() {
    for (void* b : block)
        if (b) mem_free(b, 0);
}

void mscr_draw_page_frame(const MarketView& v) {
    const MarketPage& p = page_of(v);
    for (int r = 1; r <= 22; ++r)
        cscr_write_cell(r, label_column, r == 22 ? 9 : 10, (*p.labels)[static_cast<size_t>(r - 1)],
                        cscr_colour(label_colour));
    cscr_write_cell(0, 20, 38, mscr_index_title(v.index), cscr_colour(label_colour));
    cscr_move_row_bracket(0, 0);
    cscr_move_row_bracket(v.selected_row, bracket_base);
    cscr_show_message(key_help_prompt);
    if (v.screen->draw_frame) v.screen->draw_frame(v);
}

void mscr_show_cursor_date(const MarketView& v) {
    cscr_write_cell(0, label_column, 19,
                    date_text(chart_series.day[static_cast<size_t>(screen_first_bar + v.cursor)]).c_str(),
                    cscr_colour(value_colour));
}

// With full set, pages marked in v.flags are computed again and the whole column is written.
// Without it, of the panel rows just those marked every_display are, which is enough when the
// charted index alone changes.
void mscr_show_values(MarketView& v, bool full) {
    const MarketPage& p = page_of(v);
    mscr_show_cursor_date(v);
    show_price_rows(v);
    RecomputeFlags none{{0, 0}};
    RecomputeFlags& flags = full ? v.flags : none;
    std::array<ValueCell, selectable_rows> cells{};
    const bool has_data = chart_series.close[static_cast<size_t>(screen_first_bar + v.cursor)] > 0.0f;
    cscr_value_page(p.rows, v.page, {v.cursor, has_data, false, false}, flags, cells);
    for (size_t r = 0; r < p.rows.size() && r < cells.size(); ++r) {
        if (!full && !p.rows[r].every_display) continue;
        if (p.rows[r].form == ValueForm::none) continue;
        cscr_draw_value_cell(static_cast<int>(r) + 1, cells[r]);
    }
    if (v.screen->page_count == 2) show_row22(v);
    if (v.screen->show_values) v.screen->show_values(v);
    // Writing values can clear parts of the bracket, so it is drawn again on its row. A bracketed
    // row of 0 means there is none.
    if (cscr_bracketed_row()) cscr_bracket_row(cscr_bracketed_row() - bracket_base, bracket_base);
}

// Keeps the up and down ratings in v, so that next_index can show them again without running the
// rules. The fired pages are dropped here; rule_pages runs the rules for itself.
void mscr_rate_cursor_day(MarketView& v) {
    float neutral = 0;
    int16_t pages[market_rule_slots] = {};
    mkt_rules(v.cursor, v.up, neutral, v.down, pages);
    cscr_show_ratings(v.up, v.down);
}

void mscr_draw_selected_panel(const MarketView& v) {
    const MarketPage& p = page_of(v);
    if (v.selected_row < 1 || v.selected_row > static_cast<int>(p.panels.size())) return;
    const Panel& panel = p.panels[static_cast<size_t>(v.selected_row - 1)];
    // These panels take the charted index's prices; the others read the loaded Dow Jones series,
    // so they must be drawn with no ChartedPrices object alive.
    if (follows_index(p, v.selected_row) || panel.kind == PanelKind::candle_zoom) {
        const ChartedPrices charted;
        cscr_change_panel(panel, v.cursor);
    } else {
        cscr_change_panel(panel, v.cursor);
    }
}

void mscr_draw_chart(MarketView& v, bool panel) {
    {
        // Ends before the panel is drawn, because mscr_draw_selected_panel chooses the series for
        // itself.
        const ChartedPrices charted;
        WindowPicture w{.esa = charted_index.esa,
                        .upper_pct = market_band::upper_pct,
                        .lower_pct = market_band::lower_pct,
                        .panel = nullptr,
                        .cursor = v.cursor,
                        .weekly = v.weekly};
        cscr_draw_window(w);
    }
    // The window forgets the row bracket; the values written next clear cells that its lines run through.
    cscr_move_row_bracket(v.selected_row, bracket_base);
    // next_index redraws without a page frame, so the new index's title is written here.
    cscr_write_cell(0, 20, 38, mscr_index_title(v.index), cscr_colour(label_colour));
    if (v.weekly) show_weekly();
    if (panel) mscr_draw_selected_panel(v);
    cscr_draw_direction_arrows(v.direction);
}

// Returns -1 with nothing drawn when the screen's after_load gives a nonzero result; a reload then
// ends the screen. Otherwise the cursor is back on the newest bar.
int mscr_compute_and_draw(MarketView& v) {
    chart_series.weekly = static_cast<int16_t>(v.weekly);
    cscr_calc_rule_indicators(rule_indicator_part::both, screen_bars, screen_points, 1);
    mkt_calc_rule_series(screen_bars, 1);
    screen_market_outputs = MarketOutputs{};
    mscr_compute_index(market_index::dow, screen_bars);
    // The Dow Jones is computed whichever index is shown; the charted index comes last, so
    // charted_index is left holding its arrays.
    if (v.index != market_index::dow) mscr_compute_index(v.index, screen_bars);
    v.flags = RecomputeFlags{};
    v.cursor = 165;
    v.direction = 0;
    // mscr_reload writes the lines to the index's file before it calls here, so the lines drawn so
    // far come back with this read.
    chart_trend_lines = {};
    tick_read_trend_lines(chart_trend_lines, mscr_index_symbol(v.index));
    if (v.screen->after_load && v.screen->after_load(v) != 0) return -1;
    // The panel draws what the value display computes.
    mscr_draw_chart(v, false);
    mscr_draw_page_frame(v);
    mscr_show_values(v, true);
    mscr_draw_selected_panel(v);
    mscr_rate_cursor_day(v);
    return 0;
}

// Gives false when the load or after_load fails, but the display is open and the images are made
// by then, so the caller must still close down.
bool mscr_start_screen(const MarketScreen& screen, MarketView& v, std::optional<ChartImages>& images) {
    cscr_start_display();
    images.emplace();
    mkt_load_mkt_plt();
    cscr_read_gen_plt();
    chart_frame.grid_option = chart_options.grid;
    chart_frame.envelope_shown = chart_options.envelope;
    chart_cursor.style = chart_options.cursor_style;
    crosshair.on = false;
    v = MarketView{};
    v.screen = &screen;
    v.loaded_market_date = settings.market_date;
    cscr_draw_empty_frame();
    mscr_draw_page_frame(v);
    cscr_show_message("Computing .....");
    bool shown = mkt_load_history(screen_bars, 0, static_cast<float>(chart_geometry.layout.grid_step)) == 0;
    if (shown && mscr_compute_and_draw(v) != 0) shown = false;
    return shown;
}

void mscr_run_screen(const MarketScreen& screen) {
    std::optional<ChartImages> images;
    MarketView v;
    const bool shown = mscr_start_screen(screen, v, images);
    // Only keys change the options, and none has been read yet.
    const ChartOptions at_start = chart_options;
    // After a failed start no key is read and no trend lines are written, so the stored ones stay
    // as they were.
    if (shown) {
        mscr_key_loop(v);
        // Whatever ends the screen, the index keeps the lines drawn on it.
        tick_write_trend_lines(chart_trend_lines, mscr_index_symbol(v.index));
        cscr_set_crosshair(false);
    }
    if (v.constants_changed) mscr_write_mkt_plt();
    if (!(chart_options == at_start)) cscr_write_gen_plt();
    // Frees the blocks before cscr_end_display; left to the end of the function, they would go
    // after it.
    images.reset();
    cscr_end_display();
}
