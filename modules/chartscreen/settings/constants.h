// The indicator constants of the chart screen's rows: for the selected row, its parameters shown with their
// defaults and current values on the message line and edited there; a change computes the row again.
#pragma once

// 1 when a value changed. symbols_changed is set when the relative-strength index or group symbol changed.
int cscr_edit_constants(int cursor, int selected_row, int page, char* index_symbol, char* group_symbol,
                        int& symbols_changed);

#include <array>
#include <cstdint>
#include <span>

#include "charts/series/tic_params.h"

// How a field of a prompt must stand to the field before it.
enum class FieldOrder : int8_t { none, second_above_first, second_below_first };

// One entry field of a constants prompt: where it stands, what it edits and what it accepts.
struct ConstantField {
    int slash;                 // which '/' of the prompt text (0, 1, 2) the current value follows
    char type;                 // 'I' a whole number, 'M' a number with decimals, 'T' a symbol
    int width;                 // characters
    int16_t* value = nullptr;  // the constant it edits, in the screen's set (TicParams, MktParams)
    int low = 0, high = 0;
    int default_value = 0;
    float* hundredths = nullptr;          // an 'M' field: the float it edits, value / 100
    FieldOrder order = FieldOrder::none;  // against the field before it
};

struct ConstantRow;
// A kind of constants prompt: shows its text with the row's current values on the message line and edits the
// row's fields; 1 when a value changed, which is then stored. symbol is the symbol a symbol row edits (9
// characters), symbol_changed set when it changed.
using ConstantPrompt = int (*)(const ConstantRow& row, char* symbol, int& symbol_changed);

// A row's constants: the prompt that edits them, its fields, and the help pages of F1.
struct ConstantRow {
    int page, row;  // value page 0 or 1, selectable row 1..15
    ConstantPrompt prompt;
    std::span<const ConstantField> fields;
    std::span<const int> help;
    const char* text = nullptr;  // the prompt text of a row whose prompt has none of its own
    // Which symbol a symbol row edits: the index's defaults to "SPX", the group's to none.
    enum Special : int8_t { plain, index_symbol, group_symbol } special = plain;
};

extern const std::span<const ConstantRow> ticker_constant_rows;

// The prompts of the constants screen; the fields of each kind are made below.
int cscr_prompt_days(const ConstantRow& row, char* symbol, int& symbol_changed);  // "Number of days [" ...
int cscr_prompt_smoothing(const ConstantRow& row, char* symbol, int& symbol_changed);
int cscr_prompt_channel(const ConstantRow& row, char* symbol, int& symbol_changed);
int cscr_prompt_volume_osc(const ConstantRow& row, char* symbol, int& symbol_changed);
int cscr_prompt_bollinger(const ConstantRow& row, char* symbol, int& symbol_changed);
int cscr_prompt_zigzag(const ConstantRow& row, char* symbol, int& symbol_changed);
int cscr_prompt_symbol_days(const ConstantRow& row, char* symbol, int& symbol_changed);

// How a prompt edits its fields: in turn, each checked against its limits and order (plain), or as two day
// counts where Esc keeps what was typed and ends the prompt, Left in the second goes back to the first, and a
// blank gap before a slash of the text shows the current value (day_pair).
enum class PromptRules : int8_t { plain, day_pair };
// The one editor behind every prompt: the text with the current values, the fields edited and stored.
int cscr_edit_prompt(const ConstantRow& row, const char* text, PromptRules rules, char* symbol, int& symbol_changed);

// Edits the row with its prompt; 1 when a value changed.
int cscr_edit_constant_row(const ConstantRow& row, char* symbol, int& symbol_changed);
// "This indicator has no constants. Press any key to continue." until a key; 0.
int cscr_no_constants();

// The row of a page and selectable row, or nullptr when it has no constants.
const ConstantRow* cscr_constant_row(std::span<const ConstantRow> rows, int page, int row);
// True when the values satisfy the field's limits and each field's order against the one before.
bool cscr_constants_valid(const ConstantRow& row, std::span<const int> values);
// "Number of days [" + default (a blank before a one-digit default) + "/".
const char* cscr_days_prompt(int default_value);

// The fields of each kind of prompt over a screen's own set of constants, with the limits and defaults that the
// ticker and market screens share. A count of days is as wide as the digits of its maximum.
constexpr int cscr_digits(int value) {
    return value >= 100 ? 3 : value >= 10 ? 2 : 1;
}
constexpr std::array<ConstantField, 1> cscr_days_field(int16_t* days, int high, int default_value) {
    return {{{0, 'I', cscr_digits(high), days, 1, high, default_value}}};
}
constexpr std::array<ConstantField, 3> cscr_smoothing_fields(int16_t* fast, int16_t* slow, int16_t* signal) {
    return {{{0, 'I', 2, fast, 1, 98, 12},
             {1, 'I', 2, slow, 2, 99, 25, nullptr, FieldOrder::second_above_first},
             {2, 'I', 2, signal, 1, 99, 9}}};
}
constexpr std::array<ConstantField, 2> cscr_volume_osc_fields(int16_t* c1, int16_t* c2) {
    return {{{0, 'I', 2, c1, 2, 99, 25}, {1, 'I', 2, c2, 1, 98, 10, nullptr, FieldOrder::second_below_first}}};
}
// The width is a float of its own, edited in hundredths.
constexpr std::array<ConstantField, 2> cscr_bollinger_fields(float* width, int16_t* days) {
    return {{{0, 'M', 4, nullptr, 100, 500, 200, width}, {1, 'I', 3, days, 2, 180, 20}}};
}
constexpr std::array<ConstantField, 1> cscr_zigzag_field(int16_t* percent) {
    return {{{0, 'I', 2, percent, 1, 15, 5}}};
}

// The fields of the constants that the ticker and market screens share, limits and defaults alike, over the set p
// of either screen (TicParams or MktParams); a screen's table names its rows and what else it has.
template <typename Params, Params& p>
struct SharedConstantFields {
    static constexpr auto macd = cscr_smoothing_fields(&p.macd_fast, &p.macd_slow, &p.macd_signal);
    static constexpr auto dm = cscr_days_field(&p.dm_period, 55, 14);
    static constexpr auto adx = cscr_days_field(&p.adx_period, 55, 14);
    static constexpr auto vol_accum = cscr_days_field(&p.vol_accum_period, 60, 21);
    static constexpr auto obv_pct = cscr_days_field(&p.obv_pct_period, 60, 21);
    static constexpr auto volume_index = cscr_days_field(&p.volume_index_period, 60, 21);  // P-Vol and N-Vol
    static constexpr auto volume = cscr_days_field(&p.volume_period, 200, 21);
    static constexpr auto split_volume = cscr_days_field(&p.split_vol_period, 60, 19);
    static constexpr auto moving_average = cscr_days_field(&p.ma_period, 200, 21);
    static constexpr auto rsi = cscr_days_field(&p.rsi_period, 165, 7);
    static constexpr auto volume_osc = cscr_volume_osc_fields(&p.vol_osc_c1, &p.vol_osc_c2);
    static constexpr auto bollinger = cscr_bollinger_fields(&p.bollinger_width, &p.bollinger_days);
    static constexpr auto sksd = cscr_days_field(&p.sksd_period, 10, 3);
    static constexpr auto stochastic = cscr_days_field(&p.stoch_period, 165, 21);
    static constexpr auto zigzag = cscr_zigzag_field(&p.zigzag_percent);
};
