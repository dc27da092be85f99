// The mouse driver's services, and the rubber-band line: an XOR line that moves by being drawn again.
#pragma once

#include <cstdint>

int gfx_rubber_band_line(int x1, int y1, int x2, int y2, int colour);
void gfx_rubber_band_erase();

int gfx_mouse_reset();
void gfx_mouse_hide();
int gfx_mouse_motion(int16_t& dx, int16_t& dy);
int gfx_mouse_button_release(int button, int16_t& count, int16_t& x, int16_t& y);
