// The lower panel by table: each selectable row of a value page is a row that names its panel routine, colours
// and series; one routine draws any row. The ticker chart has two pages of fifteen; the market and Zuzeza screens
// give tables of their own, with their own routines where a panel is theirs alone.
#pragma once

#include <span>

#include "modules/chartscreen/draw/lower_panels.h"

enum class PanelKind : unsigned char {
    lines,         // series 1 (and 2), colours, reference
    histogram,     // series 1
    oscillator,    // series 1 with the levels of `levels`
    volume,        // series 1 is the average
    average_bars,  // series 1 is the moving average
    split_volume,
    bollinger,   // series 1 the band average, series 2 the half-width
    other_bars,  // series 1, 2, 3 the high, low and close; check by history index
    candle_zoom,
    own,  // the row's own routine
};

using PanelSource = PanelSeries (*)();

struct Panel {
    const char* title;  // as the value column labels the row
    PanelKind kind;
    int count = 1;                     // lines: one or two series
    int colour1 = 230, colour2 = 231;  // colour bytes
    int reference = 0;                 // lines: 0 none, 1 the 25 line, 2 zero (not drawn), 3 the 100 line
    int levels = 0;                    // oscillator: 0 the 80 and 20 levels, 1 the 70 and 30 levels
    PanelSource series1 = nullptr, series2 = nullptr, series3 = nullptr, check = nullptr;
    bool needs_volume = false;  // not selectable for an index
    void (*own)(const Panel& panel, int cursor) = nullptr;
};

// Where a page's selection jumps over the rows an index does not have: moving down onto `down_onto` lands on
// `down_to`, and so on; 0 for no such rule.
struct IndexSkips {
    int down_onto[2], down_to[2], up_onto[2], up_to[2], redraw_on, redraw_to;
};

struct PanelPage {
    std::span<const Panel> rows;  // selectable rows 1 to 15
    IndexSkips index_skips;
};

// Draws the row's panel for the cursor day (the lower panel cleared first); the cursor style goes to the zoom.
void cscr_draw_panel(const Panel& panel, int cursor, int cursor_style);

// The selected row after a delta (-1, 0, +1) on a page, with an index's rows skipped; wraps over 1..15.
int cscr_next_row(const PanelPage& page, int row, int delta, bool index_symbol);
