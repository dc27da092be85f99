// The value column's selectable rows: each row a table entry that says what it computes, which value of the cursor
// day it shows and how its signal marker is decided. One walk serves every screen's table.
#pragma once

#include <span>
#include <string>

#include "modules/chartscreen/compute/signal_markers.h"

constexpr int selectable_rows = 15;

// How a row shows its value: two decimals in 9 columns from column 70; a count in the same cell; two decimals in
// 6 columns from column 73 (the relative-strength rows); nothing; a signed whole number in the decimals' cell.
enum class ValueForm : int8_t { decimals, count, narrow, none, whole };

// What a marker rule sees: the day, whether the symbol names a group, and the states of the rows shown before it
// in this display (the Volume row follows the MACDI row's).
struct MarkerDay {
    int k;
    bool names_group;
    std::span<const MarkerState> earlier;
};

struct ValueRow {
    const char* label;
    void (*shared)();    // computed once a load, by whichever page shows first
    void (*own)();       // computed whenever this page's values are recomputed
    bool volume_based;   // neither computed nor shown for an index
    bool every_display;  // its own part is computed on every display
    ValueForm form;
    double (*value)(int k);
    MarkerState (*marker)(const MarkerDay&);
};

// One per value page; a load sets both, a moved window sets the other page's, and a display clears its own.
struct RecomputeFlags {
    int16_t page[2] = {1, 1};
};

struct ValueDay {
    int k;
    bool has_data;      // the day has a close; a day without one shows no value and no marker
    bool index_symbol;  // security type I
    bool names_group;
};

struct ValueCell {
    bool shown = false;  // false: the cell is only cleared
    std::string text;    // right-aligned in width
    int16_t column = 70, width = 9;
    bool has_marker = false;
    MarkerState marker = MarkerState::down;
};

// Computes the rows as the flags ask, then gives the cell of each row for the day; page is 0 or 1.
void cscr_value_page(std::span<const ValueRow> rows, int page, const ValueDay& day, RecomputeFlags& flags,
                     std::span<ValueCell> cells);
// After a constants change: the row's indicator again, its shared part included.
void cscr_compute_row(const ValueRow& row);
