// The value column's bracket, signal markers, arrows and rating frame.
#include "modules/chartscreen/draw/value_marks.h"

#include <algorithm>
#include <vector>

#include "charts/series/chart_series.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/layout.h"

namespace {

int bracket_row = 0;  // the text row of the bracket, 0 = none

int font_height() {
    const int h = gfx_state.fonts[0].cell_height;
    return h > 0 ? h : 8;
}

void draw_bracket(int text_row, int colour, float left_column) {
    int y1 = 0, y2 = 0;
    cscr_bracket_rows(text_row, y1, y2);
    const int x1 = cscr_text_x(left_column);
    const int x2 = cscr_trunc(80 * chart_geometry.layout.cell_w - 1);
    gfx_draw_line(x1, y1, x2, y1, colour);
    gfx_draw_line(x1, y2, x2, y2, colour);
    gfx_draw_line(x2, y1, x2, y2, colour);
}

// On the 640 x 200 screen the rows of text touch, and the bracket's lines run through the descenders of its own
// row and of the row above. There the pixels under the lines are kept while the bracket stands and put back when it
// moves, wherever it still stands; elsewhere its lines lie in blank pixel rows and are erased in the background.
struct UnderBracket {
    int row = 0;
    std::vector<int> x, y, under, drawn;
};
UnderBracket under_bracket;

bool lines_cross_text() {
    return chart_geometry.kind == 1;
}

void bracket_pixels(int text_row, std::vector<int>& xs, std::vector<int>& ys) {
    int y1 = 0, y2 = 0;
    cscr_bracket_rows(text_row, y1, y2);
    const int x1 = cscr_text_x(60.75f), x2 = cscr_trunc(80 * chart_geometry.layout.cell_w - 1);
    for (int y : {y1, y2})
        for (int x = x1; x <= x2; ++x) xs.push_back(x), ys.push_back(y);
    for (int y = y1 + 1; y < y2; ++y) xs.push_back(x2), ys.push_back(y);
}

// Draws the bracket at a text row; a pixel that still shows the bracket drawn there before keeps what lay under it.
void draw_bracket_keeping(int text_row) {
    if (!lines_cross_text()) {
        draw_bracket(text_row, cscr_colour(223), 60.75f);
        return;
    }
    UnderBracket next;
    next.row = text_row;
    bracket_pixels(text_row, next.x, next.y);
    const bool same = under_bracket.row == text_row && under_bracket.x.size() == next.x.size();
    for (size_t i = 0; i < next.x.size(); ++i) {
        const int now = gfx_get_pixel(next.x[i], next.y[i]);
        next.under.push_back(same && now == under_bracket.drawn[i] ? under_bracket.under[i] : now);
    }
    draw_bracket(text_row, cscr_colour(223), 60.75f);
    for (size_t i = 0; i < next.x.size(); ++i) next.drawn.push_back(gfx_get_pixel(next.x[i], next.y[i]));
    under_bracket = std::move(next);
}

void erase_bracket(int text_row) {
    if (!lines_cross_text() || under_bracket.row != text_row) {
        draw_bracket(text_row, cscr_colour(201), 60.5f);
        return;
    }
    const UnderBracket& u = under_bracket;
    for (size_t i = 0; i < u.x.size(); ++i)
        if (gfx_get_pixel(u.x[i], u.y[i]) == u.drawn[i]) gfx_put_pixel(u.x[i], u.y[i], u.under[i]);
    under_bracket = UnderBracket{};
}

// An arrow of 5 columns and 7 rows from its top at (x, y), pointing up or down.
void small_arrow(int x, int y, bool up, int colour) {
    gfx_draw_line(x + 2, y, x + 2, y + 6, colour);
    const int tip = up ? y : y + 6, dir = up ? 1 : -1;
    gfx_draw_line(x + 1, tip + dir, x + 3, tip + dir, colour);
    gfx_draw_line(x, tip + 2 * dir, x + 4, tip + 2 * dir, colour);
}

}  // namespace

// The bracket's lines lie in pixel rows that the chart font leaves blank where the rows allow it.
void cscr_bracket_rows(int text_row, int& y1, int& y2) {
    const int top = cscr_text_top(text_row);
    switch (chart_geometry.kind) {
        case 0:
            y1 = top - 1, y2 = top + 12;
            break;
        case 1:  // rows of text touch here: the lines take the rows of descenders
            y1 = top - 1, y2 = top + font_height() - 1;
            break;
        default:
            y1 = top, y2 = cscr_text_top(text_row + 1);
            break;
    }
}

int cscr_bracketed_row() {
    return bracket_row;
}

void cscr_bracket_row(int row, int base) {
    draw_bracket_keeping(row + base);
}

void cscr_move_row_bracket(int row, int base) {
    if (row == 0) {
        // The pixels under it stay known: a bracket drawn again where it still stands keeps them.
        bracket_row = 0;
        return;
    }
    if (bracket_row) erase_bracket(bracket_row);
    bracket_row = row + base;
    draw_bracket_keeping(bracket_row);
}

void cscr_draw_signal_marker(int row, int colour_a, int colour_b) {
    const ChartGeometry& g = chart_geometry;
    const bool cga = g.kind == 1;
    const int x0 = cscr_trunc(60.5 * g.layout.cell_w + 1);
    const int width = cga ? cscr_trunc((g.layout.cell_h - 1) * 2) : cscr_trunc(g.layout.cell_h);
    const int y0 = cscr_text_top(row + 7) + 1;
    const int height = cscr_trunc(g.layout.cell_h - 2);
    const int bottom = y0 + height - 1;
    const bool wedge =
        colour_a == marker_colour::wedge && (colour_b == marker_colour::up || colour_b == marker_colour::down);
    if (!wedge) {
        gfx_rectangle(x0, y0, x0 + width - 1, bottom, cscr_colour(colour_a), 1, -1);
        return;
    }
    const bool mono = cscr_monochrome();
    for (int c = 0; c < width; ++c) {
        const int counter = c - 2;
        int h = counter <= 6 ? counter : 11 - counter;
        h = std::max(h, 0);
        if (!cga)
            h *= 2;
        else if (h == 0)
            h = 1;
        const int x = x0 + c;
        if (colour_b == marker_colour::up) {
            const int split = std::max(bottom - h - 1, y0 - 1);  // rows split+1 .. bottom are the wedge
            gfx_draw_line(x, split + 1, x, bottom, cscr_colour(marker_colour::up));
            if (split >= y0)
                gfx_draw_line(x, y0, x, split, cscr_colour(mono ? marker_colour::down : marker_colour::wedge));
        } else {
            const int split = std::min(y0 + h - 1, bottom);  // rows y0 .. split are the wedge
            if (split >= y0) gfx_draw_line(x, y0, x, split, cscr_colour(marker_colour::down));
            if (split < bottom)
                gfx_draw_line(x, split + 1, x, bottom, cscr_colour(mono ? marker_colour::up : marker_colour::wedge));
        }
    }
}

void cscr_draw_direction_arrows(int direction) {
    const ChartGeometry& g = chart_geometry;
    const int y = cscr_text_top(23) + font_height() / 2;
    const int x0 = cscr_text_x(61);
    const int reach = g.kind == 1 ? 3 : 4;
    gfx_draw_line(x0 - 1, y, x0 + 20, y, cscr_colour(222));
    const int left = cscr_colour(direction == 0 ? 222 : 201), right = cscr_colour(direction == 0 ? 201 : 222);
    for (int i = 1; i <= reach; ++i) {
        gfx_put_pixel(x0 + i, y - i, left);
        gfx_put_pixel(x0 + i, y + i, left);
        gfx_put_pixel(x0 + 19 - i, y - i, right);
        gfx_put_pixel(x0 + 19 - i, y + i, right);
    }
}

void cscr_draw_change_arrows(int day_index) {
    const int x = cscr_text_x(70);
    const int i = day_index;
    const float* now[4] = {&chart_series.close[i], &chart_series.open[i], &chart_series.high[i], &chart_series.low[i]};
    const float* before[4] = {&chart_series.close[i - 1], &chart_series.open[i - 1], &chart_series.high[i - 1],
                              &chart_series.low[i - 1]};
    const int offset = std::max(0, (font_height() - 7) / 2);
    for (int r = 0; r < 4; ++r) {
        const int y = cscr_text_top(r + 1) + offset;
        // An unchanged row's "Unchanged" starts in the arrow's place; its cell was cleared when it was written.
        if (!(*now[r] > *before[r]) && !(*now[r] < *before[r])) continue;
        gfx_rectangle(x, y, x + 4, y + 6, cscr_colour(201), 1, -1);
        small_arrow(x, y, *now[r] > *before[r], cscr_colour(222));
    }
}

void cscr_draw_rating_lines() {
    const int colour = cscr_colour(200);
    const int x1 = cscr_text_x(65) + 3, x2 = cscr_text_x(78) + 4, middle = cscr_text_x(71) + 4;
    // Under the bracket of the last label row.
    const int y1 = cscr_text_top(23) + 1, y2 = std::min<int>(gfx_state.height - 1, cscr_text_top(24) + font_height());
    gfx_draw_line(x1, y1, x1, y2, colour);
    gfx_draw_line(x2, y1, x2, y2, colour);
    gfx_draw_line(x1, y2, x2, y2, colour);
    gfx_draw_line(middle, cscr_text_top(24), middle, y2, colour);
}

void cscr_draw_rating_frame() {
    cscr_draw_rating_lines();
    gfx_set_text_background(-1);
    gfx_text_at(0, "ER", cscr_colour(222), cscr_text_x(71), cscr_text_baseline(23));
}
