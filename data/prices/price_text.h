// Prices as texts in the display form of their symbol: whole numbers, two or four decimals, or whole units and
// a fraction in 32nds reduced to lowest terms; and the reading of a typed price in any of these forms.
#pragma once

namespace price_entry_error {
constexpr int none = 0, invalid_character = 1, integer_too_large = 2, fraction_incomplete = 3, fraction_invalid = 4;
}

extern const char* const price_entry_messages[5];

// The output holds at least 20 characters.
char* tick_format_price(double price, const char* display, char* out);
// Reads the text; error 0, or 1, 2 or 4 after the message on row 24 (the result is then 0).
void tick_parse_price(double& result, const char* text, int& error);
