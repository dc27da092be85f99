// The settings that the primitives read: write mode, line style and width, clip rectangle, world coordinates and
// the current position.
#include "graphics/draw/draw.h"
#include "graphics/modes/gfx_state.h"

// Replaces the point in place, and leaves it alone when world coordinates are off or no hook is
// set, so callers need no test of their own. The hook's outputs start as the point cut to 16 bits,
// which is the result if the hook writes nothing.
void gfx_convert_point(int& x, int& y) {
    GfxState& g = gfx_state;
    if (!g.world_on || !g.world_hook) return;
    int16_t xo = static_cast<int16_t>(x), yo = static_cast<int16_t>(y);
    g.world_hook(x, y, xo, yo);
    x = xo, y = yo;
}

// On device subtypes 2 and 3 with a hook, the device alone is told; `write_mode` in the state
// keeps its old value.
int gfx_set_write_mode(int mode) {
    GfxState& g = gfx_state;
    if ((g.device_subtype == 2 || g.device_subtype == 3) && g.drivers.device_write_mode)
        return g.drivers.device_write_mode(mode);
    g.write_mode = static_cast<int16_t>(mode);
    return mode;
}

int gfx_set_line_style(int mask) {
    gfx_state.line_style = static_cast<int16_t>(mask);
    return mask;
}

int gfx_set_line_width(int width) {
    gfx_state.line_width = static_cast<int16_t>(width);
    return width;
}

void gfx_clip_on() {
    gfx_state.clip_on = 1;
}

void gfx_clip_off() {
    GfxState& g = gfx_state;
    g.clip_on = 0;
    // Zeroed too, so that a later gfx_set_world_coords(0) does not bring back clipping saved
    // earlier.
    g.saved_clip = 0;
    if (g.device_subtype != 0 && g.device_subtype != 3 && g.drivers.device_clip) g.drivers.device_clip(0, 0, 0, 0, 0);
}

void gfx_set_clip_rect(int x1, int y1, int x2, int y2) {
    GfxState& g = gfx_state;
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    g.clip_x1 = static_cast<int16_t>(x1), g.clip_y1 = static_cast<int16_t>(y1);
    g.clip_x2 = static_cast<int16_t>(x2), g.clip_y2 = static_cast<int16_t>(y2);
    if (g.device_subtype != 0 && g.device_subtype != 3 && g.drivers.device_clip)
        g.drivers.device_clip(g.clip_on, x1, y1, x2, y2);
}

// Turning world coordinates on forces clipping and remembers the old flag. From `clip_on` 0, on
// gives saved 0 and clip 1, then off gives clip 0 and saved -1. The -1 means nothing is saved, so
// a second off leaves clipping as it is.
void gfx_set_world_coords(int on) {
    GfxState& g = gfx_state;
    if (on) {
        g.world_on = 1;
        g.saved_clip = g.clip_on;
        g.clip_on = 1;
    } else {
        g.world_on = 0;
        if (g.saved_clip != -1) g.clip_on = g.saved_clip;
        g.saved_clip = -1;
    }
}

int gfx_world_to_device(int x, int y, int16_t& x_out, int16_t& y_out) {
    if (!gfx_state.world_hook) return -1;
    return gfx_state.world_hook(x, y, x_out, y_out);
}

void gfx_move_to(int x, int y) {
    GfxState& g = gfx_state;
    gfx_convert_point(x, y);
    g.cur_x = static_cast<int16_t>(x), g.cur_y = static_cast<int16_t>(y);
    if (g.device_class == 1 && g.drivers.plotter_move_to) g.drivers.plotter_move_to(x, y);
}
