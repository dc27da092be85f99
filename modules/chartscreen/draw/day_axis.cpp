// The chart's small digit font, its date labels, the day axis with week ticks and month marks, and the numbers of
// the price scale.
#include <algorithm>
#include <cstdlib>

#include "common/dates/calendar.h"
#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/layout.h"

namespace {

// Five rows of four pixels a digit, the leftmost pixel in bit 3; the 1 is two pixels wide.
constexpr uint8_t digit_rows[10][5] = {{0x6, 0x9, 0x9, 0x9, 0x6}, {0x4, 0xC, 0x4, 0x4, 0x4}, {0xE, 0x1, 0x6, 0x8, 0xF},
                                       {0xE, 0x1, 0x6, 0x1, 0xE}, {0x9, 0x9, 0xF, 0x1, 0x1}, {0xF, 0x8, 0xE, 0x1, 0xE},
                                       {0x6, 0x8, 0xE, 0x9, 0x6}, {0xF, 0x1, 0x2, 0x4, 0x4}, {0x6, 0x9, 0x6, 0x9, 0x6},
                                       {0x6, 0x9, 0x7, 0x1, 0x6}};

// The glyph's width plus its gap: two columns after most digits, but one after the narrow 1.
int advance(int digit) {
    return digit == 1 ? 3 : 6;
}
int glyph_width(int digit) {
    return digit == 1 ? 2 : 4;
}

// The digit must be 0 to 9, as it indexes the table directly. Returns the x at which the next
// digit starts.
int draw_digit(int x, int y, int colour, int digit) {
    for (int r = 0; r < 5; ++r) {
        const uint8_t bits = digit_rows[digit][r];
        // Runs of set pixels become lines, single ones pixels.
        for (int c = 0; c < 4;) {
            if (!(bits & (8 >> c))) {
                ++c;
                continue;
            }
            // For example, 0xE becomes one line over columns 0 to 2, while 0x9 becomes two single
            // pixels at columns 0 and 3.
            int end = c;
            while (end + 1 < 4 && (bits & (8 >> (end + 1)))) ++end;
            if (end == c)
                gfx_put_pixel(x + c, y + r, colour);
            else
                gfx_draw_line(x + c, y + r, x + end, y + r, colour);
            c = end + 1;
        }
    }
    return x + advance(digit);
}

// The digits of n (n >= 0), with at least min_digits of them.
int digits_of(int32_t n, int min_digits, int out[12]) {
    // Digits come out lowest first and are reversed at the end, so padding zeros added before that
    // land in front: 7 with two digits gives 7, 0 and then 0, 7. Zero itself yields one digit
    // because the loop body runs before its test.
    int count = 0;
    do {
        out[count++] = static_cast<int>(n % 10);
        n /= 10;
    } while (n > 0 && count < 11);
    while (count < min_digits) out[count++] = 0;
    std::reverse(out, out + count);
    return count;
}

int draw_digits(int x, int y, int colour, int32_t n, int min_digits) {
    int d[12];
    const int count = digits_of(n, min_digits, d);
    for (int i = 0; i < count; ++i) x = draw_digit(x, y, colour, d[i]);
    return x;
}

// Includes the gap after the last digit: 12 measures 3 + 6 = 9. Callers that need the visible
// width take the gap off.
int digits_width(int32_t n, int min_digits) {
    int d[12];
    const int count = digits_of(n, min_digits, d);
    int w = 0;
    for (int i = 0; i < count; ++i) w += advance(d[i]);
    return w;
}

// Four pixels on the middle row of the digits, then one clear column.
int dash(int x, int y, int colour) {
    gfx_draw_line(x, y + 2, x + 3, y + 2, colour);
    return x + 5;
}

}  // namespace

int cscr_draw_number(int x, int y, int colour, int32_t n) {
    // Zero and negative numbers draw nothing and do not move x.
    if (n <= 0) return x;
    return draw_digits(x, y, colour, n, 1);
}

// Right-aligned: x is the column of the last visible pixel. The gap after the last digit is taken
// off first, so 25 at x = 32 is 6 + 6 - 2 = 10 wide and starts at 23. The minus sign lies left of
// the returned start.
int cscr_draw_signed_number(int x, int y, int colour, int32_t n) {
    const int32_t magnitude = n < 0 ? -n : n;
    int d[12];
    const int count = digits_of(magnitude, 1, d);
    int width = 0;
    for (int i = 0; i < count; ++i) width += advance(d[i]);
    width -= advance(d[count - 1]) - glyph_width(d[count - 1]);
    const int start = x - width + 1;
    if (n < 0) gfx_draw_line(start - 5, y + 2, start - 2, y + 2, colour);
    draw_digits(start, y, colour, magnitude, 1);
    return start;
}

// The year shows its last two digits, 00 to 09 with their zero.
int cscr_draw_date_label(int x, int y, DayNumber day, int colour) {
    int d = 0, m = 0, year = 0;
    cal_day_to_dmy(day, d, m, year);
    x = cscr_draw_number(x, y, colour, m);
    x = dash(x, y, colour);
    x = cscr_draw_number(x, y, colour, d);
    x = dash(x, y, colour);
    return draw_digits(x, y, colour, year % 100, 2);
}

int cscr_date_label_width(DayNumber day) {
    int d = 0, m = 0, year = 0;
    cal_day_to_dmy(day, d, m, year);
    // Must add up the same pieces that cscr_draw_date_label draws, with 5 for each dash. For
    // 12-25-95 that is 9 + 5 + 12 + 5 + 12 - 2 = 41, so a label placed at 439 ends at column 479.
    return digits_width(m, 1) + 5 + digits_width(d, 1) + 5 + digits_width(year % 100, 2) - 2;
}

void cscr_draw_day_axis(int weekly, DayNumber first, DayNumber last, std::span<const DayNumber> days) {
    const int y = chart_geometry.axis_y;
    const int colour = cscr_colour(200);
    gfx_draw_line(42, y, 480, y, colour);
    const int weekday = cal_weekday(first);
    // Ticks are 15 pixels apart, five days of three pixels. Weekday 2 puts the first tick at 52,
    // three days after the first day at 43; 0 and values above 4 put it on the first day itself.
    const int x0 = weekday == 0 || weekday > 4 ? 43 : 58 - 3 * weekday;
    for (int x = x0; x <= 480; x += 15) {
        gfx_put_pixel(x, y + 1, colour);
        gfx_put_pixel(x, y + 2, colour);
    }
    cscr_draw_date_label(1, y + 9, first, colour);
    // The last label ends before the value column.
    cscr_draw_date_label(std::min(470, 480 - cscr_date_label_width(last)), y + 9, last, colour);

    // Far enough back that the first month change found always passes the spacing test for weekly
    // bars.
    int last_mark = -100;
    for (int i = 200; i < static_cast<int>(days.size()); ++i) {
        // Day 200 lands at x = 43. Day 345 gives 478 and ends the loop, so the newest day gets no
        // month mark.
        const int x = 3 * i - 557;
        if (x >= 478) break;
        int d1 = 0, m1 = 0, y1 = 0, d0 = 0, m0 = 0, y0 = 0;
        cal_day_to_dmy(days[i], d1, m1, y1);
        // Looks one day back, so days must also hold element 199.
        cal_day_to_dmy(days[i - 1], d0, m0, y0);
        if (m1 == m0 || days[i] == 0) continue;
        // Month marks on weekly bars need at least four bars, or 12 pixels, between them to leave
        // room for the number.
        if (weekly && i - last_mark <= 3) continue;
        gfx_draw_line(x, y + 1, x, y + 4, colour);
        // Near the right edge the number is dropped but its mark stays.
        if (x + 2 + digits_width(m1, 1) <= 482) cscr_draw_number(x + 2, y + 4, colour, m1);
        last_mark = i;
        if (!weekly) i += 14;  // the next look is 15 days on
    }
}

void cscr_draw_price_scale(float low, float high) {
    const float step = chart_geometry.layout.grid_step;
    const int rows[3] = {cscr_trunc(step - 1), cscr_trunc(6 * step - 1), cscr_trunc(11 * step - 1)};
    // Each old number is wiped first, five rows high like the digits, since a shorter new one
    // would not cover it.
    for (int y : rows) gfx_rectangle(0, y, 32, y + 4, cscr_colour(201), 1, -1);
    const int32_t h = static_cast<int32_t>(high + 0.5f);
    const int32_t l = static_cast<int32_t>(low + 0.5f);
    cscr_draw_signed_number(32, rows[0], cscr_colour(200), h);
    // The middle value comes from the rounded ends with integer division: 110 and 99 show 104.
    cscr_draw_signed_number(32, rows[1], cscr_colour(200), (h + l) / 2);
    cscr_draw_signed_number(32, rows[2], cscr_colour(200), l);
}
