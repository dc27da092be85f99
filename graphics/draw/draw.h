// The drawing primitives: pixels, lines plain or with width, dash pattern and clipping, rectangles outlined,
// filled or hatched, the screen clear, and the write mode, line, clip and world settings.
#pragma once

#include <cstdint>

void gfx_put_pixel(int x, int y, int colour);
int gfx_draw_line(int x1, int y1, int x2, int y2, int colour);
void gfx_put_pixel_clipped(int x, int y, int colour);
void gfx_draw_line_styled(int x1, int y1, int x2, int y2, int colour);
void gfx_draw_dashed(int x1, int y1, int x2, int y2, int colour);
int gfx_get_pixel(int x, int y);

// The point where the line (e, f)-(g, h) crosses the edge (a, b)-(c, d), if it does.
bool gfx_edge_hit(int a, int b, int c, int d, int e, int f, int g, int h, int& x, int& y);

int gfx_rectangle(int x1, int y1, int x2, int y2, int colour, int fill, int pattern);
int gfx_fill_pattern(int x1, int y1, int x2, int y2, int border, int pattern);
void gfx_hatch_rising(int x1, int y1, int x2, int y2, int pattern);
void gfx_hatch_falling(int x1, int y1, int x2, int y2, int pattern);
void gfx_hatch_horizontal(int x1, int y1, int x2, int y2, int pattern);
void gfx_hatch_vertical(int x1, int y1, int x2, int y2, int pattern);
void gfx_lines_down(int x, int y, int x2, int y2, int colour, int n);
void gfx_lines_across(int x, int y, int x2, int y2, int colour, int n);
void gfx_clear_screen(int colour);

int gfx_set_write_mode(int mode);
int gfx_set_line_style(int mask);
int gfx_set_line_width(int width);
void gfx_clip_on();
void gfx_clip_off();
void gfx_set_clip_rect(int x1, int y1, int x2, int y2);
void gfx_set_world_coords(int on);
int gfx_world_to_device(int x, int y, int16_t& x_out, int16_t& y_out);
void gfx_move_to(int x, int y);

// Converts a point through the world hook when world coordinates are on (and a hook is installed).
void gfx_convert_point(int& x, int& y);
