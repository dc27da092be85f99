// The symbol grid editor: a list of symbols edited in a grid of cells on the text screen, one prompt field at the
// current cell. The chart selection list and the ownership report's symbols use it with tables of their own.
#pragma once

// What sets one grid apart from another.
struct SymbolGridLayout {
    int rows, columns;
    int top_row, left_col, column_step;  // cell (r, c) stands at top_row + r, left_col + column_step * c
    int cell_width;                      // cells blanked before each redraw
    int field_width;                     // the prompt field's buffer, its NUL included
    int help_page;
    const char* prompt;
    int entry_size;  // bytes of one entry of the list, its NUL included
    // A symbol that may be stored; else the not-found message is shown and the cell kept.
    bool (*valid)(const char* symbol);
    int not_found_message;
    int duplicate_message;  // another entry holds the same symbol
    int fg, bg;             // colour bytes of the cells
};

// Edits rows x columns entries of entry_size bytes each; an empty entry ends the list. Ends on Esc, on Enter
// with an empty field at an empty entry, or after the last cell was stored: 1 when Esc ended it, else 0.
int scr_edit_symbol_grid(const SymbolGridLayout& layout, char* entries);
