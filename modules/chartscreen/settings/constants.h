// The indicator constants of the chart screen's rows: for the selected row, its parameters shown with their
// defaults and current values on the message line and edited there; a change computes the row again.
#pragma once

// 1 when a value changed. symbols_changed is set when the relative-strength index or group symbol changed.
int cscr_edit_constants(int cursor, int selected_row, int page, char* index_symbol, char* group_symbol,
                        int& symbols_changed);

#include <cstdint>
#include <span>

#include "charts/series/tic_params.h"

// One entry field of a constants prompt: where it stands, what it edits and what it accepts.
struct ConstantField {
    int slash;                 // which '/' of the prompt text (0, 1, 2) the current value follows
    char type;                 // 'I' a whole number, 'M' a number with decimals, 'T' a symbol
    int width;                 // characters
    int16_t* value = nullptr;  // the constant it edits, in the screen's set (TicParams, MktParams)
    int low = 0, high = 0;
    int default_value = 0;
    float* hundredths = nullptr;  // an 'M' field: the float it edits, value / 100
};

// How two fields of a prompt must stand to each other.
enum class FieldOrder : int8_t { none, second_above_first, second_below_first };

// A row's constants: its prompt and fields, and the help pages of F1.
struct ConstantRow {
    int page, row;  // value page 0 or 1, selectable row 1..15
    const char* prompt;
    std::span<const ConstantField> fields;
    FieldOrder order = FieldOrder::none;
    std::span<const int> help;
    // day_pair: two counts, the second above the first; Esc keeps what was typed and ends the prompt, Left in
    // the second goes back to the first. A blank gap before a slash of the prompt shows the current value.
    enum Special : int8_t { plain, bollinger, index_symbol, group_symbol, day_pair } special = plain;
};

extern const std::span<const ConstantRow> ticker_constant_rows;

// Shows the row's prompt on the message line and edits its fields; returns 1 when a value changed, which is then
// stored. symbol is the symbol a symbol row edits (9 characters), symbol_changed set when it changed.
int cscr_edit_constant_row(const ConstantRow& row, char* symbol, int& symbol_changed);
// "This indicator has no constants. Press any key to continue." until a key; 0.
int cscr_no_constants();

// The row of a page and selectable row, or nullptr when it has no constants.
const ConstantRow* cscr_constant_row(std::span<const ConstantRow> rows, int page, int row);
// True when the values satisfy the field's limits and the prompt's order rule.
bool cscr_constants_valid(const ConstantRow& row, std::span<const int> values);
// "Number of days [" + default (a blank before a one-digit default) + "/".
const char* cscr_days_prompt(int default_value);
