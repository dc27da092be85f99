// The prompt field of the chart screens: a field drawn as a filled band in the graphics character grid (8 pixels a
// column) with a line for a cursor, edited with the same checks and steps as the text-screen fields.
#pragma once

#include <span>

#include "common/fields/edit_core.h"

namespace gfx_field_style {
constexpr int at_rest = 0, editing = 1, plain = 2;
}

// The text and background colour of a style (colour values of the settings).
struct GfxFieldColours {
    int text, background;
};
GfxFieldColours fld_gfx_colours(int style);

// The pixel row of a grid row (1 to 25): the row's cursor line, the bottom of its band.
int fld_gfx_pixel_row(int row);

// Fills `cells` cells of the row from col in the style's background and writes the mask (when not empty) and then
// the text over it in the style's text colour, in font slot 0; leaves the text background at colour byte 201.
void fld_gfx_draw(int col, int row, int style, int cells, const char* mask, const char* text);
// The cursor line under the cell, in the edited style's text colour, or erased in its background colour.
void fld_gfx_cursor(int col, int row, int erase);

// Edits the caller's text of width bytes in place at row, col; returns the extended flag of the key that ended
// the edit and stores its code in key. F1 hands the help pages and pager mode to cscr_show_help_pages.
int fld_gfx_edit(int& key, int row, int col, int required, int width, char type, char* text,
                 std::span<const int> help_pages, int pager_mode);

// One field being edited: the shared editing state and the cell the cursor stands under.
struct GfxFieldEdit {
    FieldEditCore core;
    int col = 0;         // the field's first column
    int cursor_col = 0;  // col + the position
};

// The cursor moves: Left, Right and the step back of Backspace, over the mask's punctuation of date fields.
// They change only the position and the cursor column; Left and Right return true when the key leaves the field,
// the step back false when there is nothing to step back to.
bool fld_gfx_left(GfxFieldEdit& edit);
bool fld_gfx_right(GfxFieldEdit& edit);
bool fld_gfx_back(GfxFieldEdit& edit);
