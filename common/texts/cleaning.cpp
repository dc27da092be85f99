// Cleaning a text by a set of flags: blanks dropped or collapsed, only letters or digits kept, case changed.
#include <algorithm>
#include <string>

#include "common/texts/texts.h"

namespace {

// Only the 52 unaccented letters count, whatever the locale, so a byte above 127 is dropped by the
// letter filter.
bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <typename Keep>
void keep_only(std::string& text, Keep keep) {
    std::string kept;
    for (char c : text)
        if (keep(c)) kept += c;
    text = kept;
}

}  // namespace

// No step lengthens the text, so a destination with room for the source and its NUL is enough.
char* txt_clean(char* destination, const char* source, int flags) {
    // Working on a copy lets the destination be the source itself.
    std::string text = source;
    // A value of 256 or more switches on all eight flags. The letter and digit filters then cancel
    // each other out and the result is an empty text.
    flags = flags >= 256 ? 0xFF : flags & 0xFF;
    if (flags & clean::drop_blanks) keep_only(text, [](char c) { return c != ' '; });
    if (flags & clean::letters_only) keep_only(text, [](char c) { return is_letter(c) || c == ' '; });
    if (flags & clean::digits_only) keep_only(text, [](char c) { return txt_is_digit(c) || c == ' '; });
    // For a text of blanks alone the search gives npos; the minimum turns that into the full
    // length, so everything goes.
    if (flags & clean::leading) text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    if (flags & clean::trailing) {
        const size_t last = text.find_last_not_of(' ');
        text.erase(last == std::string::npos ? 0 : last + 1);
    }
    // The first blank of a run stays, also at the start: three blanks before "A" become one.
    if (flags & clean::collapse) {
        std::string collapsed;
        for (char c : text)
            if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') collapsed += c;
        text = collapsed;
    }
    for (char& c : text) {
        if ((flags & clean::upper) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // This test sees the result of the one above, so with both case flags set the letters end
        // in lower case.
        if ((flags & clean::lower) && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    text.copy(destination, text.size());
    destination[text.size()] = 0;
    return destination;
}
