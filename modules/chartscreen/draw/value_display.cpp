// The value column's texts, drawn in the chart font over cleared cells.
#include "modules/chartscreen/draw/value_display.h"

#include <algorithm>
#include <cstring>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "data/prices/price_files.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/chart_layout.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "graphics/images/images.h"
#include "graphics/modes/gfx_state.h"
#include "modules/chartscreen/compute/dm_trend.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/compute/value_column.h"
#include "modules/chartscreen/compute/value_text.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/chart_window.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_marks.h"

namespace {

// Selectable row r stands on text row r + 7, so row 1 is on text row 8 and row 15 on text row 22,
// which it shares with the trend word.
constexpr int label_column = 61, bracket_base = 7;

// Falls back to 8 while the font slot reports no height, so that the clearing rectangles keep a
// usable size.
int font_height() {
    const int h = gfx_state.fonts[0].cell_height;
    return h > 0 ? h : 8;
}

// The width counts characters of eight pixels, while the start follows the display's own column
// spacing; the two need not agree. The rectangle includes its last pixel, hence the -1 on both
// sides.
void clear_cell(int row, float column, int width) {
    const int top = cscr_text_top(row);
    gfx_rectangle(cscr_text_x(column), top, cscr_text_x(column) + 8 * width - 1, top + font_height() - 1,
                  cscr_colour(201), 1, -1);
}

// The row is a selectable row, not a text row. Display kind 1 needs a wider area: a cell height of
// 8 clears 14 pixels there and 8 on the others.
void clear_marker(int row) {
    const ChartGeometry& g = chart_geometry;
    const int x0 = cscr_trunc(60.5 * g.layout.cell_w + 1);
    const int width = g.kind == 1 ? cscr_trunc((g.layout.cell_h - 1) * 2) : cscr_trunc(g.layout.cell_h);
    const int y0 = cscr_text_top(row + bracket_base) + 1;
    gfx_rectangle(x0, y0, x0 + width - 1, y0 + cscr_trunc(g.layout.cell_h - 2) - 1, cscr_colour(201), 1, -1);
}

// The cell is cleared even when it is not shown, which takes the previous day's value away.
void draw_cell(int text_row, const ValueCell& cell, int colour) {
    clear_cell(text_row, cell.column, cell.width);
    if (cell.shown) cscr_write_cell(text_row, cell.column, 0, cell.text.c_str(), colour);
}

std::string date_text(DayNumber day) {
    int d = 0, m = 0, y = 0;
    cal_day_to_dmy(day, d, m, y);
    char text[24];
    date_format(text, y, m, d, 3);
    return text;
}

// The length of the label each row shows.
int label_length[label_rows + 1] = {};

// A label over the cells it takes; the relative-strength labels run longer than the others, and the label of row 22
// ends where its value begins unless it is one of the two that row 15 gives it. A shorter label clears what a longer
// one on its row left.
void write_label(int row, const std::string& label) {
    const int length = static_cast<int>(label.size());
    // label_length still holds the old label's length here and must be read before it is
    // overwritten. A label of 9 characters that follows one of 11 clears 11 columns.
    const int width = std::max({row == 22 ? 7 : 9, length, label_length[row]});
    label_length[row] = length;
    clear_cell(row, label_column, width);
    cscr_write_cell(row, label_column, 0, label.c_str(), cscr_colour(label_colour));
}

// The value column is cleared from the end of each row's label to the right edge, so a value written at another
// column or over another width (the two pages place some rows apart) leaves nothing behind.
void clear_value_column() {
    // Stops before row 22, whose value or trend word is cleared and written by its own routines.
    for (int row = 1; row < 22; ++row) {
        // A label of 9 characters ends at column 70 and leaves 10 columns to clear; one of 11 ends
        // at 72 and leaves 8, so its last letters survive.
        const int from = std::max(70, label_column + label_length[row]);
        clear_cell(row, static_cast<float>(from), 80 - from);
    }
}

// Label row 22 while row 15 is selected: the date on page 1, the ZigZag value on page 2.
void show_row22_value(int page, int k) {
    clear_cell(22, 70, 10);
    if (page == 0)
        cscr_write_cell(22, 71, 0, date_text(chart_series.day[window_first_index + k]).c_str(), cscr_colour(223));
    else
        cscr_write_cell(22, 70, 0, cscr_zigzag_text(k).c_str(), cscr_colour(223));
}

// What cscr_show_labels was last given. The row selection and the empty screen write labels
// without receiving these, and use the remembered ones; until labels have been shown the type is 0
// and the names are empty.
int shown_page = 0, shown_type = 0;
std::string shown_index, shown_group;

}  // namespace

// A width of 0 writes over whatever is there; callers that pass it have cleared the cell
// themselves or mean to keep it. The text background is shared graphics state, so it is put back
// afterwards.
void cscr_write_cell(int row, float column, int width, const char* text, int colour) {
    if (width > 0) clear_cell(row, column, width);
    const int saved = gfx_state.text_bg;
    gfx_set_text_background(-1);
    gfx_text_at(0, text, colour, cscr_text_x(column), cscr_text_baseline(row));
    gfx_set_text_background(saved);
}

void cscr_show_value(int row, int column, int colour, char display, double value, int width, int right_align) {
    std::string text = cscr_value_text(value, display, width);
    // Left alignment strips the padding. When the text is all blanks, the search finds nothing and
    // the erase empties the string, so the cell is only cleared.
    if (!right_align) text.erase(0, text.find_first_not_of(' '));
    cscr_write_cell(row, static_cast<float>(column), width, text.c_str(), colour);
}

void cscr_draw_value_cell(int row, const ValueCell& cell) {
    draw_cell(row + bracket_base, cell, cscr_colour(value_colour));
    if (cell.has_marker) {
        const MarkerColours m = cscr_marker_colours(cell.marker);
        cscr_draw_signal_marker(row, m.a, m.b);
    } else {
        // The marker area is wiped when the cell has none, otherwise the marker of the day shown
        // before would remain.
        clear_marker(row);
    }
}

void cscr_show_count(int row, int column, int colour, uint32_t n, int width) {
    cscr_write_cell(row, static_cast<float>(column), width, cscr_count_text(n, width).c_str(), colour);
}

void cscr_show_trend_word(int k) {
    // Clearing comes before the range test, so a day outside the window leaves the place blank
    // instead of keeping an old word.
    clear_cell(22, 68, 12);
    if (k < 0 || k >= window_days) return;
    cscr_write_cell(22, 68, 0, cscr_trend_word(screen_indicators.rules.trend.code[k]), cscr_colour(223));
}

void cscr_show_labels(int page, int selected_row, int security_type, const char* index_symbol,
                      const char* group_symbol) {
    shown_page = page, shown_type = security_type;
    shown_index = index_symbol ? index_symbol : "", shown_group = group_symbol ? group_symbol : "";
    const auto labels = cscr_value_labels(page, selected_row, security_type, index_symbol, group_symbol);
    for (int r = 1; r <= label_rows; ++r) write_label(r, labels[r - 1]);
    // The bracket comes after the labels, because writing a label clears cells that its lines run
    // through.
    cscr_move_row_bracket(0, 0);
    cscr_move_row_bracket(selected_row, bracket_base);
}

// Clears the whole column first and then fills it, so a cell drawn later cannot be wiped by the
// clearing of another row. The page counts from 0.
void cscr_show_values(int page, int k, int selected_row, RecomputeFlags& flags, bool index_symbol, bool names_group,
                      char display) {
    const int colour = cscr_colour(value_colour);
    cscr_write_cell(0, label_column, 19, date_text(chart_series.day[window_first_index + k]).c_str(), colour);
    clear_value_column();
    const auto prices = cscr_price_cells(page, k, display);
    for (int r = 0; r < price_rows; ++r) draw_cell(r + 1, prices[r].cell, colour);
    if (page == 1) cscr_draw_change_arrows(window_first_index + k);
    std::array<ValueCell, selectable_rows> cells;
    cscr_ticker_value_page(page, k, index_symbol, names_group, flags, cells);
    // The last selectable row is left out: it stands on text row 22, which is filled just below.
    for (int r = 0; r < selectable_rows - 1; ++r) cscr_draw_value_cell(r + 1, cells[r]);
    if (selected_row == 15)
        show_row22_value(page, k);
    else
        cscr_show_trend_word(k);
    // The bracket's lines run through the cells just cleared.
    if (cscr_bracketed_row()) cscr_bracket_row(cscr_bracketed_row() - bracket_base, bracket_base);
}

void cscr_show_labels_page1(int selected_row, int security_type, const char* index_symbol, const char* group_symbol) {
    cscr_show_labels(0, selected_row, security_type, index_symbol, group_symbol);
}
void cscr_show_labels_page2(int selected_row, int security_type, const char* index_symbol, const char* group_symbol) {
    cscr_show_labels(1, selected_row, security_type, index_symbol, group_symbol);
}
void cscr_show_values_page1(int k, int selected_row, RecomputeFlags& flags, bool index_symbol, bool names_group,
                            char display) {
    cscr_show_values(0, k, selected_row, flags, index_symbol, names_group, display);
}
void cscr_show_values_page2(int k, int selected_row, RecomputeFlags& flags, bool index_symbol, bool names_group,
                            char display) {
    cscr_show_values(1, k, selected_row, flags, index_symbol, names_group, display);
}

// The return value is a status, 0 or -1; the type comes back through code. When the symbol cannot
// be opened, code is 0 and display is 'D', so both are set either way. A file without a display
// letter also keeps 'D'.
int cscr_security_type(const char* symbol, int& code, char& display) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = 0;
    code = 0;
    display = 'D';
    if (tick_open_symbol(file, handle, 1) != 0) return -1;
    code = cscr_security_type_code(file.kind == symbol_kind::group ? 1 : 0, file.security_type[0]);
    if (file.display[0]) display = file.display[0];
    tick_close_symbol(file, handle, settings.market_date, 0);
    return 0;
}

// A position of 0 or less leaves the number out, and a null type gives empty text. Tagged at
// position 12 with the type "Stock" reads "* 12 Stock". Text over 63 characters is cut by
// snprintf.
void cscr_show_title(bool tagged, int position, const char* long_type) {
    char text[64];
    if (position > 0)
        std::snprintf(text, sizeof text, "%s%d %s", tagged ? "* " : "  ", position, long_type ? long_type : "");
    else
        std::snprintf(text, sizeof text, "%s%s", tagged ? "* " : "  ", long_type ? long_type : "");
    cscr_write_cell(0, 20, 38, text, cscr_colour(label_colour));
}

void cscr_show_ratings(float up, float down) {
    const int colour = cscr_colour(value_colour);
    // Shows hundredths, rounded: 0.876 + 0.005 is 0.881, shown as 88. The floor at zero is needed
    // because converting a negative float to an unsigned integer is undefined.
    cscr_show_count(24, 66, colour, static_cast<uint32_t>(std::max(0.0f, (up + 0.005f) * 100)), 3);
    cscr_show_count(24, 74, colour, static_cast<uint32_t>(std::max(0.0f, (down + 0.005f) * 100)), 3);
    cscr_draw_rating_lines();
}

// Clears only up to text column 60, so the value column is untouched. An empty text just removes
// the message.
void cscr_show_message(const char* text) {
    const int top = cscr_message_top();
    gfx_rectangle(0, top, cscr_text_x(60) - 1, top + font_height() - 1, cscr_colour(201), 1, -1);
    const int saved = gfx_state.text_bg;
    gfx_set_text_background(-1);
    gfx_text_at(0, text, cscr_colour(222), 0, top + gfx_state.fonts[0].ascent);
    gfx_set_text_background(saved);
}

// Takes the higher of two places on the screen, one layout cell above the bottom or the message
// line, so that the strip covers both. With a bottom of 349, a cell of 14 and a message line at
// 334, the choice between 336 and 334 gives 334.
int cscr_message_band_top() {
    const int bottom = std::min(fld_gfx_pixel_row(25), gfx_state.height - 1);
    return std::max(0, std::min(bottom - chart_pixel(chart_layout().cell_h) + 1, cscr_message_top()));
}

// Saves the pixels under the message band for as long as the object lives; the destructor puts
// them back.
MessageStrip::MessageStrip() {
    const int bottom = std::min(fld_gfx_pixel_row(25), gfx_state.height - 1);
    y = cscr_message_band_top();
    const int right = std::min(639, gfx_state.width - 1);
    // The size is held at zero before the cast, since a negative one would become a huge
    // allocation.
    under.assign(static_cast<size_t>(std::max<int32_t>(gfx_image_size(x, y, right, bottom), 0)), 0);
    gfx_get_image(x, y, right, bottom, under);
}

// Whatever was drawn in the band meanwhile is overwritten. Strips that overlap must go in the
// reverse order of their making, or an older message comes back.
MessageStrip::~MessageStrip() {
    if (!under.empty()) gfx_put_image(x, y, under, put_op::copy);
}

void cscr_draw_value_column_line(int y1, int y2) {
    const int x = cscr_text_x(60.5f) - 1;
    gfx_draw_line(x, y1, x, y2, cscr_colour(200));
}

void cscr_draw_empty_frame() {
    gfx_clear_screen(cscr_colour(201));
    // The clearing has wiped the marks off the screen, so their record is dropped with it.
    cscr_forget_marks();
    cscr_draw_price_axis();
    cscr_draw_lower_axis();
    // The two lines that part the chart from the value column and the value column from the ratings.
    // The line between the chart and the value column, and one under the dates of the day axis where the screen
    // leaves a free row above the message line.
    const int x = cscr_text_x(60.5f) - 1;
    cscr_draw_value_column_line(0, gfx_state.height - 1);
    const int below_dates = chart_geometry.axis_y + 14, message = cscr_message_top();
    // With the dates ending at 330 and the message line at 336, the gap is 6 and the line goes to
    // 333; a gap under 3 pixels gets no line.
    if (message - below_dates >= 3) {
        const int y = (below_dates + message) / 2;
        gfx_draw_line(0, y, x, y, cscr_colour(200));
    }
    cscr_draw_rating_frame();
}

void cscr_draw_empty_screen(int page, int selected_row, int no_prompt) {
    cscr_draw_empty_frame();
    cscr_show_labels(page, selected_row, shown_type, shown_index.c_str(), shown_group.c_str());
    if (!no_prompt) cscr_show_message("Enter ticker or group symbol or Ctrl-R to Browse Reports.");
}

// The new row is both stored in selected_row and returned. The panel is drawn again on every call,
// also for a delta of 0 or when the row does not change.
int cscr_select_row(int cursor, int& selected_row, int delta, int page, bool index_symbol, const PanelPage& panels) {
    const int before = selected_row;
    selected_row = cscr_next_row(panels, selected_row, delta, index_symbol);
    cscr_move_row_bracket(selected_row, bracket_base);
    // Text row 22 changes its content only when the selection enters or leaves row 15; moves among
    // the other rows leave it alone.
    if ((before == 15) != (selected_row == 15)) {
        const auto labels = cscr_value_labels(page, selected_row, shown_type, shown_index.c_str(), shown_group.c_str());
        // The trend word runs from column 68 and the row's value starts at 70; on the wider Hercules cells neither
        // clear covers the whole of the other.
        clear_cell(22, label_column, 9);
        clear_cell(22, 68, 12);
        // The labels count from 0, so element 21 belongs to text row 22. It is written after both
        // clearings, which would wipe it.
        write_label(22, labels[21]);
        if (selected_row == 15)
            show_row22_value(page, cursor);
        else
            cscr_show_trend_word(cursor);
        // The bracket's lines run through the cells of row 22 just cleared.
        if (selected_row == 15) cscr_bracket_row(selected_row, bracket_base);
    }
    // cscr_next_row keeps the row within 1 to 15, so the page must have fifteen rows for this
    // index to hold.
    cscr_change_panel(panels.rows[selected_row - 1], cursor);
    return selected_row;
}
