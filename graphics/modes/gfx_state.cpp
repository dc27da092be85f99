// The graphics state and its snapshot.
#include "graphics/modes/gfx_state.h"

#include "common/device/device.h"

// Keeps the drawing state, resets it to a default-built GfxState and fills a caller's snapshot
// from it.
GfxState gfx_state;

void gfx_reset_state() {
    gfx_state = GfxState{};
}

int gfx_get_state(GfxSnapshot& s) {
    GfxState& g = gfx_state;
    // Mode 0 counts as not yet known: BIOS service 0x0F reports the mode, and the answer is stored
    // for later callers too.
    if (g.mode == 0) {
        IntRegs r{};
        r.ah = 0x0F;
        sys_interrupt(0x10, r, r);
        g.mode = static_cast<int16_t>(r.al & 0xFF);
    }
    s = GfxSnapshot{g.mode,       g.width,      g.height,     g.colours,        g.world_on,       g.world_x1,
                    g.world_y1,   g.world_x2,   g.world_y2,   g.dev_x1,         g.dev_y1,         g.dev_x2,
                    g.dev_y2,     g.clip_on,    g.clip_x1,    g.clip_y1,        g.clip_x2,        g.clip_y2,
                    g.write_mode, g.line_width, g.line_style, g.bytes_per_line, g.bits_per_pixel, g.planes};
    return 0;
}
