// The value column of the ticker chart on the graphics screen: the labels of a page with the selected row
// bracketed, the cursor day's date and values with their markers and change arrows, the trend word, the title
// line, the ratings and the screen without a chart; and the selection of a row with its lower panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/chartscreen/compute/value_rows.h"
#include "modules/chartscreen/draw/panel_table.h"

// The colours of the column: labels, values.
constexpr int label_colour = 200, value_colour = 222;

// Writes text in the chart font at a text row and column, on a cleared cell of width columns.
void cscr_write_cell(int row, float column, int width, const char* text, int colour);
// A value in its display form (F, I, D or 4), a negative one between parentheses.
void cscr_show_value(int row, int column, int colour, char display, double value, int width, int right_align);
// The cell of selectable row `row` (text row row + 7) with its marker, or the marker cell cleared.
void cscr_draw_value_cell(int row, const ValueCell& cell);
void cscr_show_count(int row, int column, int colour, uint32_t n, int width);
void cscr_show_trend_word(int k);

// The 22 labels of a page; the selected row (1..15) is bracketed.
void cscr_show_labels(int page, int selected_row, int security_type, const char* index_symbol,
                      const char* group_symbol);
// The cursor day's date at the top, rows 1 to 7 and the selectable rows of a page with their markers, and label
// row 22 as the selected row asks.
void cscr_show_values(int page, int k, int selected_row, RecomputeFlags& flags, bool index_symbol, bool names_group,
                      char display);
// The two pages by name.
void cscr_show_labels_page1(int selected_row, int security_type, const char* index_symbol, const char* group_symbol);
void cscr_show_labels_page2(int selected_row, int security_type, const char* index_symbol, const char* group_symbol);
void cscr_show_values_page1(int k, int selected_row, RecomputeFlags& flags, bool index_symbol, bool names_group,
                            char display);
void cscr_show_values_page2(int k, int selected_row, RecomputeFlags& flags, bool index_symbol, bool names_group,
                            char display);
// The security type code of a symbol's price file (0 when it does not open), with its price display letter.
int cscr_security_type(const char* symbol, int& code, char& display);

// The title line above the chart: the tag mark, a list position (0 for none) and the long security type.
void cscr_show_title(bool tagged, int position, const char* long_type);
// The expert ratings at row 24, as whole hundredths.
void cscr_show_ratings(float up, float down);
// The screen without a chart: background, frame, the labels of the page and, unless no_prompt, the prompt.
void cscr_draw_empty_screen(int page, int selected_row, int no_prompt);
// Its background and frame alone, for a screen that writes labels of its own.
void cscr_draw_empty_frame();
// The line between the chart and the value column, from y1 to y2: a field at the foot of the screen crosses it.
void cscr_draw_value_column_line(int y1, int y2);
// A text on the message line under the chart ("" clears it).
void cscr_show_message(const char* text);

// The top of the band that a field on the message line takes.
int cscr_message_band_top();

// The pixels under the full-width prompt band of the message line, put back when the guard ends: the band reaches
// into the dates of the day axis and over the ratings.
struct MessageStrip {
    int x = 0, y = 0;
    std::vector<uint8_t> under;
    MessageStrip();
    ~MessageStrip();
    MessageStrip(const MessageStrip&) = delete;
    MessageStrip& operator=(const MessageStrip&) = delete;
};

// Moves the selection by delta (-1, 0, +1) on a page, brackets the new row, rewrites label row 22 when row 15 is
// entered or left, and draws the new row's panel with the cursor on it.
int cscr_select_row(int cursor, int& selected_row, int delta, int page, bool index_symbol, const PanelPage& panels);
