// The small marks of the value column: the bracket of the selected row, the signal marker cells, the direction and
// change arrows and the frame of the expert ratings.
#pragma once

// Colour bytes of the marker states: up, down, and the wedge colour.
namespace marker_colour {
constexpr int up = 232, down = 233, wedge = 234;
}

void cscr_bracket_row(int row, int base);
void cscr_move_row_bracket(int row, int base);
// The remembered bracket row (0 = none), and its pixel rows for a text row.
int cscr_bracketed_row();
void cscr_bracket_rows(int text_row, int& y1, int& y2);

// row counts the selectable rows 1 to 14 (text row row + 7); the colours are colour bytes (232, 233, 234).
void cscr_draw_signal_marker(int row, int colour_a, int colour_b);
void cscr_draw_direction_arrows(int direction);
void cscr_draw_change_arrows(int day_index);
// The frame's lines alone: on the shorter screens the bottom line runs through the cells of the ratings, and is
// drawn again after they are written.
void cscr_draw_rating_lines();
void cscr_draw_rating_frame();
