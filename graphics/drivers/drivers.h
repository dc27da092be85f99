// The routines of the three screen drivers. Each writes the video memory of its card in the card's own layout and
// honours the write mode; what lies off the screen is not drawn.
#pragma once

#include <cstdint>

// EGA/VGA planar modes (and the one-byte-a-pixel banked modes) at A000h.
void ega_pixel(int x, int y, int colour);
int ega_read_pixel(int x, int y);
void ega_horizontal_line(int x1, int x2, int y, int colour);
void ega_vertical_line(int x, int y1, int y2, int colour);
void ega_diagonal_line(int x1, int y1, int x2, int y2, int colour);
void ega_sloped_line(int x1, int y1, int x2, int y2, int colour);
uint16_t ega_pixel_address(int x, int y);
// Bytes of one pixel row in one plane for the current mode.
int ega_row_bytes();

// CGA at B800h: two interleaved banks, one or two bits a pixel.
void cga_pixel(int x, int y, int colour);
int cga_read_pixel_2(int x, int y);
int cga_read_pixel_4(int x, int y);
void cga_horizontal_line(int x1, int x2, int y, int colour);
void cga_vertical_line(int x, int y1, int y2, int colour);
uint16_t cga_pixel_address(int x, int y);

// Hercules at B000h: four interleaved banks, one bit a pixel.
void hercules_pixel(int x, int y, int colour);
int hercules_read_pixel(int x, int y);
void hercules_horizontal_line(int x1, int x2, int y, int colour);
void hercules_vertical_line(int x, int y1, int y2, int colour);
void hercules_diagonal_line(int x1, int y1, int x2, int y2, int colour);
void hercules_sloped_line(int x1, int y1, int x2, int y2, int colour);
uint16_t hercules_pixel_address(int x, int y);

// Sets the pixels x .. x+7 of row y whose bits are 1 in `bits` (leftmost in bit 7) to the colour, in the layout
// of the driver that `screen_seg` names (the text blitter's byte writer).
void gfx_write_bits(int x, int y, uint8_t bits, int colour);
void packed_write_bits(int x, int y, uint8_t bits, int colour);
// Draws the rows y1 .. y2 from x1 to x2 as the horizontal line routine would, a plane at a time where it can.
void gfx_fill_rows(int x1, int x2, int y1, int y2, int colour);
// Puts the graphics controller back as the pixel routine leaves it: bit mask FFh, write mode 0, function 0.
void ega_reset_controller();

// True when (x, y) lies on the screen of the current mode.
bool gfx_on_screen(int x, int y);

// Combines `pattern` into a byte under `mask` in the write mode of the state: replace or XOR.
inline uint8_t gfx_combine(uint8_t byte, uint8_t mask, uint8_t pattern, bool xor_mode) {
    return xor_mode ? static_cast<uint8_t>(byte ^ (pattern & mask))
                    : static_cast<uint8_t>((byte & ~mask) | (pattern & mask));
}

// The Bresenham walk shared by the drivers and the line routines: endpoints ordered by x, y-major when dy > dx;
// the error starts at 0 and moves the minor axis when it exceeds half the major extent.
template <typename Plot>
void gfx_bresenham(int x1, int y1, int x2, int y2, Plot&& plot) {
    if (x2 < x1) {
        int t = x1;
        x1 = x2, x2 = t;
        t = y1, y1 = y2, y2 = t;
    }
    const int dx = x2 - x1;
    const int dy = y2 >= y1 ? y2 - y1 : y1 - y2;
    const int step = y2 >= y1 ? 1 : -1;
    int x = x1, y = y1, error = 0;
    if (dy > dx) {
        for (int i = 0; i <= dy; ++i) {
            plot(x, y);
            y += step;
            error += dx;
            if (error > dy / 2) error -= dy, ++x;
        }
    } else {
        for (int i = 0; i <= dx; ++i) {
            plot(x, y);
            ++x;
            error += dy;
            if (error > dx / 2) error -= dx, y += step;
        }
    }
}
