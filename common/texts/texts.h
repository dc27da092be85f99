// Editing texts in fixed-size NUL-terminated buffers; counts and positions from 0, negative results for refused
// arguments in the order of the arguments.
#pragma once

#include <cctype>

int txt_insert_chars(int pos, int count, char ch, char* buffer);
int txt_append_chars(int count, char ch, char* buffer);
int txt_prepend(const char* text, char* buffer);
int txt_delete_at(int pos, int count, char* buffer);
int txt_delete_head(int count, char* buffer);
int txt_cut_tail(int count, char* buffer);
int txt_blank_tail(int count, char* buffer);
int txt_copy_max(const char* source, char* destination, int count, int destination_size);
int txt_substring(const char* source, char* destination, int start, int count, int destination_size);
int txt_tail_from(const char* source, char* destination, int start, int destination_size);
int txt_overwrite_at(const char* source, char* destination, int pos, int count, int destination_size);
int txt_fill_at(char ch, char* destination, int pos, int count, int destination_size);
int txt_right_justify(char* destination, const char* source, int count);
int txt_is_empty(const char* text);
int txt_find_char(char ch, const char* text);
int txt_find_text(const char* needle, const char* text);
char* txt_clean(char* destination, const char* source, int flags);
const char* txt_format_2_decimals(double value);
// The decimal text of a value if it fits the width: its length, else 0 with out untouched.
int txt_int_fit(char* out, int value, int width);
// Pads in front to the width; the text's buffer must hold width + 1.
char* txt_pad_to_width(char* text, char pad, int width);
// Moves the text right by count and fills the front with ch: count, or -1 for a negative count.
int txt_prepend_chars(int count, char ch, char* text);

// The character classes of typed texts: the decimal digits, and the punctuation of the C locale.
inline bool txt_is_digit(char c) {
    return c >= '0' && c <= '9';
}
inline bool txt_is_punct(char c) {
    return std::ispunct(static_cast<unsigned char>(c)) != 0;
}

namespace clean {
constexpr int drop_blanks = 1, letters_only = 2, digits_only = 4, leading = 8, trailing = 16, collapse = 32, upper = 64,
              lower = 128;
}
