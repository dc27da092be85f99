// The mouse driver: position, buttons, press and release counts, ranges and motion counters.
#include "platform/pc/mouse.h"

#include <algorithm>

#include "platform/pc/bios.h"
#include "platform/pc/machine.h"
#include "platform/pc/registers.h"
#include "platform/pc/script.h"

namespace {

MouseState& mouse() {
    return pc_machine().mouse;
}

// Runs after each change of position or range, so x and y stay within the limits, both ends
// included.
void clamp_position() {
    MouseState& m = mouse();
    m.x = std::clamp(m.x, m.min_x, m.max_x);
    m.y = std::clamp(m.y, m.min_y, m.max_y);
}

// A look at the mouse counts as waiting for input: a script step may move or click it.
void look() {
    // Callers do this before they read the state, so what a script step changes already shows in
    // the same answer.
    if (pc_script_active()) pc_script_poll();
}

}  // namespace

void pc_mouse_move(int dx, int dy) {
    PcLock lock;
    MouseState& m = mouse();
    m.x = static_cast<int16_t>(m.x + dx);
    m.y = static_cast<int16_t>(m.y + dy);
    // Motion counts eight to the pixel and ignores the range: at the right edge, dx 5 leaves x
    // alone but still adds 40.
    m.mickey_x = static_cast<int16_t>(m.mickey_x + dx * 8);
    m.mickey_y = static_cast<int16_t>(m.mickey_y + dy * 8);
    clamp_position();
    pc_notify();
}

void pc_mouse_at(int x, int y) {
    PcLock lock;
    MouseState& m = mouse();
    // The distance must be taken before x and y are overwritten; going from 100 to 103 adds 24.
    m.mickey_x = static_cast<int16_t>(m.mickey_x + (x - m.x) * 8);
    m.mickey_y = static_cast<int16_t>(m.mickey_y + (y - m.y) * 8);
    m.x = static_cast<int16_t>(x);
    m.y = static_cast<int16_t>(y);
    clamp_position();
    pc_notify();
}

void pc_mouse_button(int button, bool down) {
    PcLock lock;
    MouseState& m = mouse();
    const uint8_t bit = static_cast<uint8_t>(1 << button);
    // Only a change of state counts, so repeated reports of a held button add one press. The
    // button must be 0 or 1, the size of the arrays.
    if (down && !(m.buttons & bit)) {
        m.buttons |= bit;
        ++m.presses[button];
        // The position is stored with the press, so functions 5 and 6 can report it after the
        // mouse has moved on.
        m.press_x[button] = m.x, m.press_y[button] = m.y;
    } else if (!down && (m.buttons & bit)) {
        m.buttons &= static_cast<uint8_t>(~bit);
        ++m.releases[button];
        m.release_x[button] = m.x, m.release_y[button] = m.y;
    }
    pc_notify();
}

void pc_mouse_click(int button) {
    // The lock is released between the two calls, but a program that misses the held button still
    // finds the click in the counts.
    pc_mouse_button(button, true);
    pc_mouse_button(button, false);
}

bool pc_bios_mouse(IntRegs& r) {
    MouseState& m = mouse();
    const int function = regs_ax(r);
    // The mask keeps the index within the two-button arrays.
    const int button = regs_bx(r) & 1;
    switch (function) {
        case 0:
            regs_set_ax(r, m.installed ? 0xFFFF : 0);
            regs_set_bx(r, 2);
            m.visible = 0;
            return true;
        case 1:
            ++m.visible;
            return true;
        case 2:
            // Shows and hides nest: after two hides from 0 the count is -2, and it takes three
            // shows to pass 0.
            --m.visible;
            return true;
        case 3:
            look();
            regs_set_bx(r, m.buttons);
            regs_set_cx(r, static_cast<uint16_t>(m.x));
            regs_set_dx(r, static_cast<uint16_t>(m.y));
            return true;
        case 4:
            m.x = static_cast<int16_t>(regs_cx(r)), m.y = static_cast<int16_t>(regs_dx(r));
            clamp_position();
            return true;
        case 5:
        case 6: {
            look();
            const bool press = function == 5;
            regs_set_ax(r, m.buttons);
            regs_set_bx(r, press ? m.presses[button] : m.releases[button]);
            regs_set_cx(r, static_cast<uint16_t>(press ? m.press_x[button] : m.release_x[button]));
            regs_set_dx(r, static_cast<uint16_t>(press ? m.press_y[button] : m.release_y[button]));
            (press ? m.presses : m.releases)[button] = 0;
            return true;
        }
        case 7:
            m.min_x = static_cast<int16_t>(regs_cx(r)), m.max_x = static_cast<int16_t>(regs_dx(r));
            // A narrower range moves the mouse at once: x 600 with a new range of 0 to 319 becomes
            // 319.
            clamp_position();
            return true;
        case 8:
            m.min_y = static_cast<int16_t>(regs_cx(r)), m.max_y = static_cast<int16_t>(regs_dx(r));
            clamp_position();
            return true;
        case 0x0B:
            look();
            regs_set_cx(r, static_cast<uint16_t>(m.mickey_x));
            regs_set_dx(r, static_cast<uint16_t>(m.mickey_y));
            // Clearing the counters makes the next call report only newer motion. Leftward motion
            // goes out as a signed word, -8 as FFF8h.
            m.mickey_x = m.mickey_y = 0;
            return true;
        default:
            // An unknown function leaves the registers as they came.
            return false;
    }
}
