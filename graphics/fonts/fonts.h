// Bitmap text on the graphics screen: eight font slots, the built-in board fonts, font files, metrics, and text in
// eight directions with four glyph rotations and whole-number magnification.
#pragma once

#include <cstdint>

namespace font_error {
constexpr int loaded = 0, bad_slot = -1, in_use = -2, not_opened = -3, unknown_kind = -4, short_header = -5,
              no_memory = -6, seek_failed = -7, short_glyphs = -8;
}

// Directions move the pen: 0 right, 1 left, 2 down, 3 up, 4 up-right, 5 down-left, 6 down-right, 7 up-left.
// Rotations turn each glyph: 0 upright, 2 a quarter turn anticlockwise, 4 a half turn, 6 a quarter turn clockwise.

// `name` is upper-cased in place. With font_source 2, 3 or 4 it points to a font image in memory instead.
int gfx_font_load(int slot, char* name);
int gfx_font_unload(int slot);
int gfx_font_metrics(int slot, int& proportional, int& space_advance, int& h_gap, int& v_gap, int& height, int& width,
                     int& ascent);
int gfx_font_glyph_index(int slot, int ch);

int gfx_text_at(int slot, const char* text, int colour, int x, int y);
int gfx_text_at_vertical(int slot, const char* text, int colour, int x, int y);
int gfx_draw_string(int slot, const char* text, int direction, int colour, int rotation);
int gfx_draw_char(int slot, int ch, int direction, int colour, int rotation);
int gfx_draw_glyph(int slot, int ch, int x, int y, int colour, int rotation);
int gfx_text_core(int slot, const char* text, int x, int y, int direction, int colour, int rotation, int16_t& end_x,
                  int16_t& end_y, int flag);
void gfx_char_advance(int16_t& dx, int16_t& dy, int slot, int ch, int glyph, int direction, int rotation);
int gfx_text_extent(int slot, const char* text, int direction, int length);
int gfx_set_text_background(int colour);
int gfx_pad_left(int n, int ch, char* text);
void gfx_reverse_string(char* text);

// The fast text blitter: upright, unmagnified glyphs written straight into video memory from (x, y) on the
// baseline; leaves the pen in blit_end_x and blit_end_y.
void gfx_blit_text(int slot, const char* text, int length, int x, int y, int colour);
// The byte of glyph row `row`, byte `column` of glyph `glyph` of a slot: 0 outside the font's memory.
uint8_t gfx_glyph_byte(int slot, int glyph, int row, int column);
