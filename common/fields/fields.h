// Prompt fields: the descriptor of one entry field of a text screen, the line editor that edits it on its row with
// the prompt on row 24, and the number forms of number fields.
#pragma once

#include <cstdint>

// The check that each typed character of a field passes.
enum FieldType : char {
    field_any = 'A',      // any printable; Ctrl-Left and Ctrl-Right move by words
    field_upper = 'U',    // any printable, upper-cased; moves by words
    field_extend = 'E',   // any printable, upper-cased; typing at the first position keeps the old text
    field_plain = 'S',    // any printable
    field_alnum = 'B',    // letters and digits, upper-cased
    field_choice = 'C',   // one of the valid characters (letters upper-cased first)
    field_date = 'D',     // a date in the settings' order, its delimiters filled in
    field_integer = 'I',  // digits
    field_right = 'R',    // digits, shown right-justified
    field_number = 'N',   // digits and a leading minus, shown with thousands commas
    field_money = 'M',    // as N with one decimal point
    field_ticker = 'T',   // a ticker symbol
    field_picture = 'P',  // per position the picture's letter; the mask's punctuation is filled in
};

// One field of an entry screen. The field indices are for the screen's own loop; the editor does not move between
// fields.
struct FieldDesc {
    int row = 0;
    int col = 0;
    int up = -1;  // -1: leave the screen
    int right = 0;
    int down = 0;
    int left = 0;
    int required = 0;  // non-zero: the field may not be left empty
    int width = 0;     // buffer size with the NUL: the field shows width - 1 cells
    char type = field_any;
    char zero = 0;
    int help_page = 0;                  // shown on F1
    char* result = nullptr;             // receives the edited text (width bytes)
    char* initial = nullptr;            // shown and edited at the start (width bytes)
    const char* mask = nullptr;         // shown under the entry
    const char* picture = nullptr;      // type P: a FieldType letter per position
    const char* valid = nullptr;        // type C: the characters allowed
    const char* upper_limit = nullptr;  // types I, N, M, R: the largest value as text, empty for none
    const char* lower_limit = nullptr;  // the smallest value as text
    const char* prompt = nullptr;       // shown centred on row 24 while the field is edited
    double value = 0;                   // types I, N, M, R: the number entered, after the limits
    char secret = 0;                    // not 0: shown in place of every character of the text, while typed too
};

// Edits the field; returns the extended flag of the key that ended the edit and stores its code in key.
int scr_edit_field(FieldDesc& field, int& key);
// Blanks width - 1 cells at row, col, writes the mask there when not empty, then the text over it.
void scr_show_field(int row, int col, int fg, int bg, int width, const char* mask, const char* text);
// The text as a secret field shows it: one secret character for each of its characters (out holds size bytes).
char* fld_secret_text(char* out, int size, const char* text, char secret);
// Gives each of the first count fields zeroed result and initial buffers of its width; frees them again.
int scr_fields_alloc(FieldDesc* fields, int count);
int scr_fields_free(FieldDesc* fields, int count);

// The text's number after the limits: above the upper limit the text becomes the upper limit's text, below the
// lower limit the lower one's (at most size - 1 characters). An empty limit is none.
const double* fld_clamp_value(const char* upper, const char* lower, char* text, int size);
// Rewrites a number text right-aligned in width - 1 characters with commas between groups of three digits before
// the point. A text whose commas would not fit is right-aligned without them.
int fld_format_commas(char* text, int width);

// The checks of a typed character c at position pos of the text; c may be upper-cased. Results: 0 accept, 1 refuse,
// 2 accept after the date check corrected the text (the field's mask is redrawn).
int fld_check_char(const FieldDesc& field, char type, char& c, int pos, char* text);
bool fld_ticker_accepts(char& c, int pos, const char* text);

// The day number of a date field's result, read as dates typed into fields are.
int32_t fld_date_value(const FieldDesc& field);
