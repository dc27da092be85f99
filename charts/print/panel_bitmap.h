// The raster of one printed chart panel: 480 dot columns of 17 bytes, laid out as the print head prints them, and
// the only primitives through which the panel plotters draw into it.
#pragma once

#include <array>
#include <cstdint>

// Stored column by column. Only the low 8 bits of a cell are printed; bit 7 is the top dot of the cell.
struct PanelBitmap {
    static constexpr int columns = 480;
    static constexpr int byte_rows = 17;
    std::array<uint16_t, columns * byte_rows> cells{};

    uint16_t& cell(int column, int byte_row) { return cells[column * byte_rows + byte_row]; }
    uint16_t cell(int column, int byte_row) const { return cells[column * byte_rows + byte_row]; }
};

// Dot rows are counted from 1 at the top; dot row r lies in byte row (r - 1) / 8 at bit position (r - 1) mod 8 + 1,
// position 1 being the top dot (value 128).
namespace dot_mask {
constexpr int single(int position) {
    return 128 >> (position - 1);
}
constexpr int from_position_down(int position) {
    return 255 >> (position - 1);
}
constexpr int from_top_to_position(int position) {
    return (255 << (8 - position)) & 255;
}
}  // namespace dot_mask

void pchart_clear_bitmap(PanelBitmap& bitmap);
// A dot two columns wide (this column and the one before), added to what the cells hold. Dot rows of 1 or less
// are not drawn.
void pchart_set_dot(int dot_row, int column, PanelBitmap& bitmap);
int pchart_or_dot_bit(int position, int value);
// Replaces the cell of the dot in the column before `column` by that one dot; dot row 0 is taken as 1.
void pchart_put_dot(int dot_row, int column, PanelBitmap& bitmap);
// The dots from top to bottom, both included, replacing the cells they touch. A top above dot row 1 starts at dot
// row 1; a run that ends above dot row 1 is not drawn.
void pchart_fill_run(int top, int bottom, int column, PanelBitmap& bitmap);
// The same run for joining line points: any dot row below 1 counts as dot row 1.
void pchart_fill_run_line(int top, int bottom, int column, PanelBitmap& bitmap);

// (1 - b) * c + b * a in single precision: one smoothing step.
float pchart_lerp(float a, float b, float c);

// Ends a printed line: a half line feed on the HP printers, a line feed on the others.
void pchart_line_feed();
