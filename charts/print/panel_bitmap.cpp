// The printed chart's column raster and its dot primitives. Every write is clipped to the 480 x 17 cells: the
// plotters hand in points far outside a panel and rely on them being dropped.
#include "charts/print/panel_bitmap.h"

#include "charts/print/printer_kind.h"
#include "common/device/device.h"

namespace {

// Turns dot rows into a byte row and a bit mask and writes the mask to the raster, testing the
// bounds of each cell first. pchart_set_dot adds its dot to a cell, while pchart_put_dot and the
// run primitives overwrite all eight dots, so the order of drawing decides what stays visible.
bool inside(int column, int byte_row) {
    return column >= 0 && column < PanelBitmap::columns && byte_row >= 0 && byte_row < PanelBitmap::byte_rows;
}

void replace_cell(PanelBitmap& bitmap, int column, int byte_row, int value) {
    if (inside(column, byte_row)) bitmap.cell(column, byte_row) = static_cast<uint16_t>(value);
}

// Valid from dot row 1 only, which the callers see to: row 0 would give position 0 and a negative
// shift in the mask. Dot row 20 lies in byte row 2 at position 4.
int byte_row_of(int dot_row) {
    return (dot_row - 1) / 8;
}
int position_of(int dot_row) {
    return (dot_row - 1) % 8 + 1;
}

// Both run primitives, for dot rows from 1.
void fill_rows(int top, int bottom, int column, PanelBitmap& bitmap) {
    const int top_row = byte_row_of(top), bottom_row = byte_row_of(bottom);
    const int top_position = position_of(top), bottom_position = position_of(bottom);
    // A run inside one cell needs a single write, since the second edge mask would replace the
    // first. Positions 3 to 5 add up to 32 + 16 + 8 = 56.
    if (top_row == bottom_row) {
        int value = 0;
        for (int p = top_position; p <= bottom_position; ++p) value += dot_mask::single(p);
        replace_cell(bitmap, column, top_row, value);
        return;
    }
    // A run from dot row 6 to 20 writes 7 to byte row 0, 240 to byte row 2 and 255 to the row
    // between.
    replace_cell(bitmap, column, top_row, dot_mask::from_position_down(top_position));
    replace_cell(bitmap, column, bottom_row, dot_mask::from_top_to_position(bottom_position));
    for (int r = top_row + 1; r < bottom_row; ++r) replace_cell(bitmap, column, r, 255);
}

}  // namespace

void pchart_clear_bitmap(PanelBitmap& bitmap) {
    bitmap.cells.fill(0);
}

void pchart_set_dot(int dot_row, int column, PanelBitmap& bitmap) {
    if (dot_row <= 1) return;
    const int row = byte_row_of(dot_row);
    const int mask = dot_mask::single(position_of(dot_row));
    // The two columns are tested separately, so at column 0 the right half of the dot is still
    // drawn.
    for (int c : {column, column - 1})
        if (inside(c, row)) bitmap.cell(c, row) |= static_cast<uint16_t>(mask);
}

int pchart_or_dot_bit(int position, int value) {
    if (position < 1 || position > 8) return value;
    return value | dot_mask::single(position);
}

void pchart_put_dot(int dot_row, int column, PanelBitmap& bitmap) {
    // A price at the very top of the scale comes out as dot row 0 and would otherwise be lost.
    if (dot_row == 0) dot_row = 1;
    if (dot_row < 1) return;
    replace_cell(bitmap, column - 1, byte_row_of(dot_row), dot_mask::single(position_of(dot_row)));
}

void pchart_fill_run(int top, int bottom, int column, PanelBitmap& bitmap) {
    if (bottom < 1) return;
    fill_rows(top < 1 ? 1 : top, bottom, column, bitmap);
}

void pchart_fill_run_line(int top, int bottom, int column, PanelBitmap& bitmap) {
    fill_rows(top < 1 ? 1 : top, bottom < 1 ? 1 : bottom, column, bitmap);
}

float pchart_lerp(float a, float b, float c) {
    static float result;
    result = (1.0f - b) * c + b * a;
    return result;
}

void pchart_line_feed() {
    if (pchart_printer_is_hp()) {
        prn_send_esc();
        prn_send_byte(0, '=');
    } else {
        prn_send_lf();
    }
}
