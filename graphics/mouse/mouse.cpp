// The rubber-band line and the mouse calls (interrupt 33h).
#include "graphics/mouse/mouse.h"

#include "common/device/device.h"
#include "graphics/draw/draw.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/system_calls.h"

namespace {

// The line on the screen now; all zero before the first and after an erase, which in XOR mode draws nothing.
struct RubberBand {
    int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0, colour = 0;
};
// There is one band for the whole program. Its ends are stored as they stand after
// gfx_convert_point, so they can be redrawn later without converting them again.
RubberBand rubber_band;

IntRegs mouse_call(int function, int bx = 0) {
    IntRegs r{};
    regs_set_ax(r, static_cast<uint16_t>(function));
    regs_set_bx(r, static_cast<uint16_t>(bx));
    sys_interrupt(0x33, r, r);
    return r;
}

}  // namespace

int gfx_rubber_band_line(int x1, int y1, int x2, int y2, int colour) {
    GfxState& g = gfx_state;
    const int saved_mode = g.write_mode;
    const int16_t world = g.world_on;
    // Done while world_on still has the caller's value; it is set to 0 only afterwards, for
    // drawing ends that are already converted.
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    g.world_on = 0;
    gfx_set_write_mode(1);
    RubberBand& r = rubber_band;
    // XOR removes the old line only if it is repeated with the same ends and colour, hence the
    // stored colour rather than the new one.
    gfx_draw_line_styled(r.x1, r.y1, r.x2, r.y2, r.colour);
    gfx_draw_line_styled(x1, y1, x2, y2, colour);
    g.world_on = world;
    r = {static_cast<int16_t>(x1), static_cast<int16_t>(x2), static_cast<int16_t>(y1), static_cast<int16_t>(y2),
         static_cast<int16_t>(colour)};
    return gfx_set_write_mode(saved_mode);
}

void gfx_rubber_band_erase() {
    GfxState& g = gfx_state;
    const int saved_mode = g.write_mode;
    const int16_t world = g.world_on;
    g.world_on = 0;
    gfx_set_write_mode(1);
    const RubberBand& r = rubber_band;
    gfx_draw_line_styled(r.x1, r.y1, r.x2, r.y2, r.colour);
    // Without this the next gfx_rubber_band_line would draw the erased line back.
    rubber_band = {};
    gfx_set_write_mode(saved_mode);
    g.world_on = world;
}

int gfx_mouse_reset() {
    // No driver: the interrupt vector of 33h is empty.
    if (gfx_peek_byte(0x0000, 0x00CC) == 0) return 0;
    // An installed driver answers FFFFh, which the cast makes -1: test for nonzero, not for a
    // positive value.
    return static_cast<int16_t>(regs_ax(mouse_call(0x0000)));
}

void gfx_mouse_hide() {
    mouse_call(0x0002);
}

// The driver counts movement since the previous call and then starts again from 0, so each reading
// must be added up by the caller. The counts are signed: FFFBh is -5.
int gfx_mouse_motion(int16_t& dx, int16_t& dy) {
    const IntRegs r = mouse_call(0x000B);
    dx = static_cast<int16_t>(regs_cx(r));
    dy = static_cast<int16_t>(regs_dx(r));
    return dy;
}

// The count covers releases since the last query for this button, and x and y are where the last
// of them happened.
int gfx_mouse_button_release(int button, int16_t& count, int16_t& x, int16_t& y) {
    const IntRegs r = mouse_call(0x0006, button);
    count = static_cast<int16_t>(regs_bx(r));
    x = static_cast<int16_t>(regs_cx(r));
    y = static_cast<int16_t>(regs_dx(r));
    return count;
}
