// The cross-hair loop of the chart's key wait. Everything it draws is put back from the pixels saved under it.
#include "modules/chartscreen/draw/crosshair.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/images/images.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/system_calls.h"
#include "graphics/mouse/mouse.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/layout.h"

// Runs a key wait that also polls the mouse and moves a cross-hair over the price panel.
// cscr_mouse_wait draws the cross-hair, takes one key or mouse event, and lets the move and anchor
// helpers change the position held in crosshair before it draws again. Drawing and hiding work as
// a pair: cscr_show_crosshair saves the pixels it covers, and cscr_hide_crosshair puts them back
// at the same position. The position must therefore not change while drawn is set. Finished trend
// lines go into chart_trend_lines, and chart_geometry must be set before any of this runs.
Crosshair crosshair;

namespace {

constexpr int left_x = 40, right_x = 480;

// The buffer is sized for the image before the pixels are read into it. A filled buffer also tells
// put_back that there is something to restore.
void save(std::vector<uint8_t>& buffer, int x1, int y1, int x2, int y2) {
    buffer.assign(static_cast<size_t>(gfx_image_size(x1, y1, x2, y2)), 0);
    gfx_get_image(x1, y1, x2, y2, buffer);
}

// Emptying the buffer afterwards means a second call draws nothing.
void put_back(std::vector<uint8_t>& buffer, int x, int y) {
    if (!buffer.empty()) gfx_put_image(x, y, buffer, put_op::copy);
    buffer.clear();
}

// The x range 42 to 479 is exactly what cscr_day_at_x maps to days 20 to 165 without clamping, and
// y stays one row inside the panel's edges.
void keep_inside() {
    Crosshair& c = crosshair;
    c.x = std::clamp(c.x, left_x + 2, right_x - 1);
    c.y = std::clamp(c.y, chart_geometry.price_top + 1, chart_geometry.price_bottom - 1);
}

// The read-out box goes where it hides no price bar: top left, bottom left, top right, bottom right.
void place_box(int width, int height) {
    const ChartGeometry& g = chart_geometry;
    const ChartFrame& f = chart_frame;
    // A row of 0 stands for a day without a bar and is skipped; otherwise such a day would always
    // block the top corner.
    auto room_top = [&](int k1, int k2) {
        for (int k = k1; k <= k2; ++k)
            if (f.day_high_y[k] != 0 && f.day_high_y[k] <= g.price_top + height) return false;
        return true;
    };
    auto room_bottom = [&](int k1, int k2) {
        for (int k = k1; k <= k2; ++k)
            if (f.day_low_y[k] != 0 && f.day_low_y[k] >= g.price_bottom - height) return false;
        return true;
    };
    Crosshair& c = crosshair;
    // The box spans height rows from its top, so at the bottom its last row is price_bottom - 1,
    // just inside the panel.
    const int top = g.price_top + 1, bottom = g.price_bottom - height;
    c.box_x = left_x + 1;
    c.box_y = top;
    // Days 20 to 92 are the left half of the drawn days and 93 to 165 the right half. Each half is
    // tested whole, even where the box is narrower.
    if (room_top(20, 92)) return;
    if (room_bottom(20, 92)) {
        c.box_y = bottom;
        return;
    }
    c.box_x = right_x - width;
    if (room_top(93, 165)) return;
    // If no corner has room the box stays top right, over the bars.
    if (room_bottom(93, 165)) c.box_y = bottom;
}

// Sizes the box from the text with two pixels of margin on each side, then saves what lies below
// it before filling. The cross-hair's lines are already drawn, so the saved pixels include parts
// of them.
void draw_box() {
    Crosshair& c = crosshair;
    char text[40];
    cscr_readout_text(c.x, c.y, text, sizeof text);
    const int width = static_cast<int>(std::strlen(text)) * c.font_width + 4;
    const int height = c.font_height + 4;
    place_box(width, height);
    save(c.under_box, c.box_x, c.box_y, c.box_x + width - 1, c.box_y + height - 1);
    gfx_rectangle(c.box_x, c.box_y, c.box_x + width - 1, c.box_y + height - 1, cscr_colour(201), 1, -1);
    gfx_rectangle(c.box_x, c.box_y, c.box_x + width - 1, c.box_y + height - 1, cscr_colour(222), 0, -1);
    // The text background belongs to the shared graphics state, so it is put back for whatever
    // writes text next.
    const int saved_bg = gfx_state.text_bg;
    gfx_set_text_background(cscr_colour(201));
    gfx_text_at(0, text, cscr_colour(222), c.box_x + 2, c.box_y + 2 + gfx_state.fonts[0].ascent);
    gfx_set_text_background(saved_bg);
}

// Shift-Home and the left button: set or release the anchor of a new trend line.
void anchor() {
    // Works as a toggle. It draws no band itself; cscr_show_crosshair does that once a move has
    // hidden the cross-hair. With both places taken it refuses at once with a beep, before a line
    // is begun that could not be kept.
    Crosshair& c = crosshair;
    if (c.anchored) {
        gfx_rubber_band_erase();
        c.anchored = false;
        return;
    }
    if (chart_trend_lines.line[0].day1 != 0 && chart_trend_lines.line[1].day1 != 0) {
        sys_beep();
        return;
    }
    c.anchored = true;
    c.anchor_x = c.x, c.anchor_y = c.y;
}

// Shift-End and the right button: the line from the anchor to the cross-hair takes the first free place.
void end_line() {
    Crosshair& c = crosshair;
    if (!c.anchored) return;
    gfx_rubber_band_erase();
    // Cleared before cscr_hide_crosshair runs below, so that the band is not erased a second time.
    c.anchored = false;
    TrendLine* free_line = nullptr;
    for (TrendLine& l : chart_trend_lines.line)
        if (l.day1 == 0) {
            free_line = &l;
            break;
        }
    if (!free_line) {
        sys_beep();
        return;
    }
    // Pixels become a date and a price here, so the stored line does not depend on the screen
    // layout. The ends are kept in the order they were set, even when the line runs right to left.
    const int k1 = cscr_day_at_x(c.anchor_x), k2 = cscr_day_at_x(c.x);
    *free_line = {chart_series.day[window_first_index + k1], cscr_price_at_y(c.anchor_y),
                  chart_series.day[window_first_index + k2], cscr_price_at_y(c.y)};
    // The cross-hair goes first: if the line were drawn over it, putting back the saved pixels
    // later would cut gaps into the line.
    cscr_hide_crosshair();
    cscr_draw_trend_line(free_line->day1, free_line->price1, free_line->day2, free_line->price2, trend_line_colour);
}

// Hides at the old position before changing it, because the saved pixels are put back at c.x and
// c.y. The loop in cscr_mouse_wait draws it again. A zero move returns early and leaves the
// picture untouched.
void move_by(int dx, int dy) {
    Crosshair& c = crosshair;
    if (dx == 0 && dy == 0) return;
    cscr_hide_crosshair();
    c.x += dx, c.y += dy;
    keep_inside();
}

bool shift_held() {
    return (kbd_shift_state() & 3) != 0;
}

}  // namespace

// Each day is three pixels wide, with day 20 starting at x = 42. For x = 260 this gives 218 / 3 +
// 20 = 92; x = 480 would give 166 and is clamped to 165.
int cscr_day_at_x(int x) {
    return std::clamp((x - 42) / 3 + 20, 20, 165);
}

// The inverse of cscr_price_y, apart from its truncation to whole rows. With grid_step 20,
// range_low 100 and price_per_dot 0.5, row 200 gives 100 + 20 * 0.5 / 10 = 101.
float cscr_price_at_y(int y) {
    const ChartSeries& s = chart_series;
    return s.range_low + (11 * chart_geometry.layout.grid_step - static_cast<float>(y)) * s.price_per_dot / 10;
}

void cscr_readout_text(int x, int y, char* out, int size) {
    const DayNumber day = chart_series.day[window_first_index + cscr_day_at_x(x)];
    int d = 0, m = 0, year = 0;
    cal_day_to_dmy(day, d, m, year);
    char date[24];
    date_format(date, year, m, d, 3);
    // The price is padded on the right to seven characters, so 12.5 and 1234.5 take the same width
    // and the box does not change size between them. Text beyond size is cut off.
    std::snprintf(out, static_cast<size_t>(size), "%s, %-7.2f", date, cscr_price_at_y(y));
}

// Both strips are saved before either line is drawn, so neither holds a piece of the cross-hair.
// The box and then the band come last, which fixes the order in which cscr_hide_crosshair must
// work.
void cscr_show_crosshair() {
    Crosshair& c = crosshair;
    if (!c.on || c.drawn) return;
    const ChartGeometry& g = chart_geometry;
    keep_inside();
    save(c.under_across, left_x, c.y, right_x, c.y);
    save(c.under_down, c.x, g.price_top, c.x, g.price_bottom);
    gfx_draw_line(left_x, c.y, right_x, c.y, cscr_colour(222));
    gfx_draw_line(c.x, g.price_top, c.x, g.price_bottom, cscr_colour(222));
    draw_box();
    if (c.anchored) gfx_rubber_band_line(c.anchor_x, c.anchor_y, c.x, c.y, cscr_colour(trend_line_colour));
    c.drawn = true;
}

void cscr_hide_crosshair() {
    Crosshair& c = crosshair;
    if (!c.drawn) return;
    if (c.anchored) gfx_rubber_band_erase();
    // Reverse order of drawing. The pixels under the box contain pieces of both lines; put back
    // last, they would leave those pieces on the chart.
    put_back(c.under_box, c.box_x, c.box_y);
    put_back(c.under_down, c.x, chart_geometry.price_top);
    put_back(c.under_across, left_x, c.y);
    c.drawn = false;
}

void cscr_set_crosshair(bool on) {
    if (!on) {
        if (crosshair.anchored) {
            // Hidden while anchored is still set, since that flag is what makes
            // cscr_hide_crosshair erase the band. The call after this block then finds nothing
            // drawn and returns.
            cscr_hide_crosshair();
            crosshair.anchored = false;
        }
        cscr_hide_crosshair();
    }
    crosshair.on = on;
}

// Needs the layout to be set, because the starting row is the middle of the price panel. The flags
// are reset without restoring any pixels, so no cross-hair may be on the screen. The on flag keeps
// its value.
void cscr_mouse_init() {
    Crosshair& c = crosshair;
    c.mouse = gfx_mouse_reset() != 0;
    if (c.mouse) gfx_mouse_hide();
    int proportional = 0, space = 0, h_gap = 0, v_gap = 0, height = 8, width = 8, ascent = 0;
    if (gfx_font_metrics(0, proportional, space, h_gap, v_gap, height, width, ascent) == 0 && height > 0)
        c.font_height = height, c.font_width = width > 0 ? width : 8;
    c.drawn = false;
    c.anchored = false;
    c.x = 260;
    c.y = (chart_geometry.price_top + chart_geometry.price_bottom) / 2;
}

void cscr_mouse_done() {
    // Must come before the buffers are released, as they hold the pixels still to be put back.
    cscr_hide_crosshair();
    Crosshair& c = crosshair;
    c.under_across.clear(), c.under_down.clear(), c.under_box.clear();
    c.under_across.shrink_to_fit(), c.under_down.shrink_to_fit(), c.under_box.shrink_to_fit();
    if (c.mouse) gfx_mouse_reset();
}

int cscr_mouse_wait(int16_t& key) {
    Crosshair& c = crosshair;
    int code = 0;
    // With the cross-hair off there is nothing to move, so the wait blocks in the key read and the
    // mouse is not polled.
    if (!c.on) {
        const int extended = kbd_read_key(code);
        key = static_cast<int16_t>(code);
        return extended;
    }
    for (;;) {
        cscr_show_crosshair();
        const int extended = kbd_poll_key(code);
        if (extended >= 0) {
            if (extended == 1 && shift_held()) {
                const uint32_t tick = gfx_peek_word(0x40, 0x6C);
                // The same key within two timer ticks counts as held down: 15 pixels or five days
                // across instead of one day, and five rows instead of one. If the counter starts
                // again from a lower value, the unsigned difference is huge and the slow step is
                // used.
                const bool held = code == c.last_move_key && tick - c.last_move_tick <= 2;
                const int across = held ? 15 : 3, down = held ? 5 : 1;
                bool own = true;
                switch (code) {
                    case key::up:
                        move_by(0, -down);
                        break;
                    case key::down:
                        move_by(0, down);
                        break;
                    case key::left:
                        move_by(-across, 0);
                        break;
                    case key::right:
                        move_by(across, 0);
                        break;
                    case key::home:
                        anchor();
                        break;
                    case key::end:
                        end_line();
                        break;
                    default:
                        own = false;
                }
                c.last_move_key = code, c.last_move_tick = tick;
                if (own) continue;
            }
            // The caller gets the key with the chart's own pixels back in place, so it can draw
            // without regard to the cross-hair.
            cscr_hide_crosshair();
            key = static_cast<int16_t>(code);
            return extended;
        }
        if (c.mouse) {
            int16_t dx = 0, dy = 0, count = 0, bx = 0, by = 0;
            gfx_mouse_motion(dx, dy);
            c.mickeys_x += dx, c.mickeys_y += dy;
            const int px = c.mickeys_x / 8, py = c.mickeys_y / 8;
            // The remainder is carried over so that slow motion is not lost: 13 units move one
            // pixel and leave 5, and -13 move one back and leave -5.
            c.mickeys_x -= px * 8, c.mickeys_y -= py * 8;
            move_by(px, py);
            // Buttons are looked at after the motion, so an anchor or line end lands where the
            // cross-hair has just been moved.
            if (gfx_mouse_button_release(0, count, bx, by) > 0) {
                anchor();
                continue;
            }
            if (gfx_mouse_button_release(1, count, bx, by) > 0) {
                end_line();
                continue;
            }
            if (px || py) continue;
        }
        // Reached when neither a key, a button nor a whole pixel of motion came in; the pause
        // keeps the loop from spinning.
        time_wait(0, 0, 0, 5);
    }
}
