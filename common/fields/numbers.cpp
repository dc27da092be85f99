// The number forms of number fields: the limits, and thousands commas for the display.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/fields/fields.h"

namespace {

// Applies a number field's limits to its text and lays the number out for display. Both public
// functions rewrite the caller's buffer in place and stay within the size given. Limits change the
// entry itself and belong before the result is stored; commas are for a display copy, since atof
// would stop at the first one.
void copy_limit(const char* limit, char* text, int size) {
    if (size <= 0) return;
    std::strncpy(text, limit, static_cast<size_t>(size - 1));
    text[size - 1] = 0;
}

}  // namespace

const double* fld_clamp_value(const char* upper, const char* lower, char* text, int size) {
    // One value shared by all calls: the next call overwrites it, so callers must copy the number
    // before calling again.
    static double value;
    const double entered = std::atof(text);
    if (upper && *upper && entered > std::atof(upper))
        copy_limit(upper, text, size);
    else if (lower && *lower && entered < std::atof(lower))
        copy_limit(lower, text, size);
    // Read again because the text may now be a limit's: with the upper limit "100", "250" becomes
    // "100" and the value 100.
    value = std::atof(text);
    return &value;
}

int fld_format_commas(char* text, int width) {
    const int cells = width - 1;
    if (cells <= 0) return 0;
    std::string number = text;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) number.erase(0, 1);
    if (number != "0" && number != "0.00") {
        const size_t nonzero = number.find_first_not_of('0');
        number.erase(0, nonzero == std::string::npos ? number.size() : nonzero);
    }
    const size_t point = std::min(number.find('.'), number.size());
    std::string whole = number.substr(0, point);
    // Works from the right so that the places still to come do not shift: "1234567" gets a comma
    // at 4, then at 1, giving "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
    std::string shown = (negative ? "-" : "") + whole + number.substr(point);
    if (static_cast<int>(shown.size()) > cells) shown = text;  // without commas it fits, as it was typed there
    if (static_cast<int>(shown.size()) > cells) shown.erase(0, shown.size() - static_cast<size_t>(cells));
    const std::string aligned = std::string(static_cast<size_t>(cells) - shown.size(), ' ') + shown;
    std::memcpy(text, aligned.c_str(), aligned.size() + 1);
    return 0;
}
