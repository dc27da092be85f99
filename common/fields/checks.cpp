// The per-type checks that a character typed into a prompt field must pass.
#include <cctype>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/fields/fields.h"
#include "common/texts/texts.h"

namespace {

// Decides whether one typed character may enter a field, and upper-cases it through the reference
// where the type wants that. fld_check_char picks the rule by type letter and returns accept,
// refuse or, for dates, whatever date_entry_check answers; for a picture field it calls itself
// again with the letter of the current position. No state is kept here: the answer rests on the
// character, its position and the text as it stands before the character goes in.
constexpr int accept = 0, refuse = 1;

bool is_letter_or_digit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int count_of(char c, const char* text) {
    int n = 0;
    for (; *text; ++text) n += *text == c;
    return n;
}

// Digits, and a minus only as the first character and only once; money fields also take one point.
bool number_accepts(char c, int pos, const char* text, bool point) {
    if (txt_is_digit(c)) return true;
    if (c == '-') return pos == 0 && count_of('-', text) == 0;
    return point && c == '.' && count_of('.', text) == 0;
}

}  // namespace

// With a minus in the text, a letter or digit must stand one or two places behind a minus, or
// directly behind the at sign: after "ABC-AB" a further letter is refused, since positions 5 and 4
// hold B and A. Without a minus, an at sign in the text leaves room for one letter or digit right
// behind it. c is upper-cased once the first tests pass, even if a later one refuses it.
bool fld_ticker_accepts(char& c, int pos, const char* text) {
    const bool alnum = is_letter_or_digit(c);
    const int dashes = count_of('-', text), ats = count_of('@', text);
    if (!alnum) {
        if (c == '#' || c == '$') {
            if (pos != 0) return false;
        } else if (c == '-') {
            if (pos == 0 || dashes >= 2) return false;
        } else if (c == '@') {
            if (pos == 0 || ats > 0) return false;
        } else {
            return false;
        }
    }
    c = upper(c);
    const int length = static_cast<int>(std::strlen(text));
    // Positions before the start of the text hold neither a minus nor an at sign.
    auto at = [&](int p) { return p >= 0 && p < length ? text[p] : '\0'; };
    if (c == '-' && at(pos - 1) == '-' && dashes == 1) return false;
    if (dashes > 0 && alnum) {
        if (at(pos - 1) == '-' || at(pos - 2) == '-') return true;
        if (ats == 0) return false;
        return at(pos - 1) == '@';
    }
    if (alnum && ats > 0) return at(pos - 1) == '@';
    return true;
}

int fld_check_char(const FieldDesc& field, char type, char& c, int pos, char* text) {
    switch (type) {
        case field_any:
        case field_plain:
            return accept;
        case field_upper:
        case field_extend:
            c = upper(c);
            return accept;
        case field_alnum:
            c = upper(c);
            return is_letter_or_digit(c) ? accept : refuse;
        case field_choice:
            c = upper(c);
            // strchr also finds the terminating NUL, so a zero character has to be ruled out
            // first.
            return field.valid && c != 0 && std::strchr(field.valid, c) ? accept : refuse;
        case field_date:
            return date_entry_check(c, pos, text);
        case field_integer:
        case field_right:
            return txt_is_digit(c) ? accept : refuse;
        case field_number:
            return number_accepts(c, pos, text, false) ? accept : refuse;
        case field_money:
            return number_accepts(c, pos, text, true) ? accept : refuse;
        case field_ticker:
            return fld_ticker_accepts(c, pos, text) ? accept : refuse;
        case field_picture: {
            const char* picture = field.picture ? field.picture : "";
            // A P inside the picture would make the call below repeat itself with the same
            // position for ever, so it is refused, as is a position behind the picture's end.
            if (pos >= static_cast<int>(std::strlen(picture)) || picture[pos] == field_picture) return refuse;
            return fld_check_char(field, picture[pos], c, pos, text);
        }
        default:
            return refuse;
    }
}
