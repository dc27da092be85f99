// Formatting and reading price texts. The whole part of a price is shown as it is, with its sign, up to the
// largest 32-bit count; volume totals reach far beyond 65535.
#include "data/prices/price_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/device/device.h"
#include "common/settings/settings.h"

// Turns prices into display texts and typed texts back into prices. tick_format_price works on the
// magnitude, takes its whole part, lets a decimals or fraction formatter round the rest and puts
// the sign in front last. tick_parse_price walks the text once as a small state machine and judges
// the collected numbers at the end; a text that is no price leaves 0 and a message on row 24. The
// error codes index this message table directly, so its order has to stay that of
// price_entry_error.
const char* const price_entry_messages[5] = {
    "",
    "Invalid character present.",
    "Integer portion of transaction too large.",
    "Fraction portion of transaction incomplete.",
    "Fraction portion of transaction is an invalid entry.",
};

namespace {

constexpr double largest_whole = 4294967295.0;

// The whole part, truncated toward zero and kept within 32 unsigned bits so that every text fits its buffer.
uint32_t whole_part(double price) {
    // The negated test also catches NaN, which fails every comparison and would otherwise reach
    // the cast.
    if (!(price >= 0)) return 0;
    if (price >= largest_whole) return 4294967295u;
    return static_cast<uint32_t>(price);
}

void format_decimals(double price, uint32_t w, int places, char* out) {
    const double scale = places == 2 ? 100 : 10000;
    const double half = places == 2 ? 0.005 : 0.00005;
    // Rounds to the nearest step by adding half a step before the floor: 12.347 with two places
    // gives 0.352 * 100, so h is 35 and the text 12.35.
    const double h = std::floor((price - w + half) * scale);
    if (h >= scale) {
        // Rounding can fill the whole unit: 7.996 gives h = 100 and becomes 8.00. The sum is made
        // in 64 bits because w + 1 would wrap to 0 at the largest w.
        std::sprintf(out, "%llu.%s", static_cast<unsigned long long>(w) + 1, places == 2 ? "00" : "0000");
        return;
    }
    std::sprintf(out, "%u.%0*d", w, places, h > 0 ? static_cast<int>(h) : 0);
}

void format_fraction(double price, uint32_t w, char* out) {
    // Nearest 32nd: 12.75 gives n = 24, which the loop below halves to 3 while d falls from 32 to
    // 4, for the text "12 3/4". A price that rounds to zero leaves the text empty.
    int n = static_cast<int>((price - w) * 32 + 0.5);
    if (n >= 32) {
        std::sprintf(out, "%llu", static_cast<unsigned long long>(w) + 1);
        return;
    }
    *out = 0;
    if (w != 0) std::sprintf(out, "%u", w);
    if (n < 1) return;
    int d = 32;
    while (n % 2 == 0) {
        n /= 2;
        d /= 2;
    }
    std::sprintf(out + std::strlen(out), "%s%d/%d", w != 0 ? " " : "", n, d);
}

void show_entry_error(int error) {
    const int fg = settings.colour[211], bg = settings.colour[212];
    char blank[81];
    std::memset(blank, ' ', 80);
    blank[80] = 0;
    // The whole row is blanked first, so that a shorter message leaves nothing of a longer one.
    scr_print_at(24, 0, fg, bg, blank);
    const char* text = price_entry_messages[error];
    scr_print_at(24, (80 - static_cast<int>(std::strlen(text))) / 2, fg, bg, text);
}

}  // namespace

char* tick_format_price(double price, const char* display, char* out) {
    const bool negative = price < 0;
    const double magnitude = std::fabs(price);
    const uint32_t w = whole_part(magnitude);
    char text[24] = {};
    switch (*display) {
        case 'I':
            std::sprintf(text, "%u", w);
            break;
        case 'D':
            format_decimals(magnitude, w, 2, text);
            break;
        case '4':
            format_decimals(magnitude, w, 4, text);
            break;
        case 'F':
            format_fraction(magnitude, w, text);
            break;
        default:
            break;
    }
    // The sign needs a text to stand before: -0.01 in fraction form rounds to an empty text and
    // gets no lone minus.
    std::sprintf(out, "%s%s", negative && *text ? "-" : "", text);
    return out;
}

void tick_parse_price(double& result, const char* text, int& error) {
    enum { whole = 1, whole_blank, fraction, decimals, invalid };
    int state = whole;
    // c collects the number being read, w keeps the finished whole part and n the numerator. For
    // "12 3/4" the blank moves 12 to w, the stroke moves 3 to n and c ends as 4, giving 12.75.
    double c = 0, w = 0, n = 0, scale = 1;
    error = price_entry_error::none;
    const char* p = text;
    while (*p == ' ') ++p;
    for (; *p && !error; ++p) {
        const char ch = *p;
        if (ch >= '0' && ch <= '9') {
            if (state == decimals) {
                scale *= 10;
                c += (ch - '0') / scale;
            } else {
                c = c * 10 + (ch - '0');
            }
        } else if (ch == ' ') {
            if (state == whole) {
                w = c;
                c = 0;
                state = whole_blank;
            }
        } else if (ch == ',') {
        } else if (ch == '.') {
            if (state == whole) {
                w = c;
                c = 0;
                state = decimals;
            } else {
                state = invalid;
            }
        } else if (ch == '/') {
            // One stroke, after a whole number only: a second one, or one behind decimals, makes no price.
            if (state == decimals || state == fraction || state == invalid) {
                state = invalid;
            } else {
                n = c;
                c = 0;
                state = fraction;
            }
        } else {
            error = price_entry_error::invalid_character;
        }
    }
    result = 0;
    // The whole part must fit the largest whole number that a price text shows.
    const double whole_read = state == whole ? c : w;
    // An invalid state is left out here, so that it is reported as an invalid character and not as
    // a size error.
    if (!error && state != invalid && whole_read > largest_whole) error = price_entry_error::integer_too_large;
    if (!error) {
        switch (state) {
            case whole:
                result = c;
                break;
            case whole_blank:
                result = w;
                break;
            case decimals:
                result = w + c;
                break;
            case invalid:
                error = price_entry_error::invalid_character;
                break;
            case fraction: {
                if (n > 9999) error = price_entry_error::integer_too_large;
                // Only odd 32nds and their reductions below one whole are fractions.
                const bool small = n <= 31 && c <= 32;
                const int num = small ? static_cast<int>(n) : 0, den = small ? static_cast<int>(c) : 0;
                const bool power = den == 2 || den == 4 || den == 8 || den == 16 || den == 32;
                if (!small || n != num || c != den || num % 2 == 0 || num < 1 || !power || num >= den)
                    error = price_entry_error::fraction_invalid;
                else
                    result = w + static_cast<double>(num) / den;
                break;
            }
        }
    }
    if (error) {
        result = 0;
        show_entry_error(error);
    }
}
