// Number texts of the reports by display type letter.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/reports/reports.h"

namespace {

// Whole part and 32nds, reduced: "12 3/8", "1/2", "-1/4"; the fraction is dropped when the text is too wide.
// Copies a text into out, cut to its size.
void put_out(char* out, const std::string& text) {
    // At most 47 characters are copied, which leaves the last byte of out for the terminator.
    const size_t n = std::min(text.size(), static_cast<size_t>(number_text_size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

// Works on the "%.4f" text: cutting it at the point leaves the signed whole part in text and the
// four decimals as an integer from 0 to 9999.
void format_32nds(double value, char* out, int width) {
    char text[400];
    std::snprintf(text, sizeof text, "%.4f", value);
    char* point = std::strchr(text, '.');
    if (!point) {
        put_out(out, text);
        return;
    }
    *point = 0;
    const int n = std::atoi(point + 1);
    // One 32nd is 312.5 ten-thousandths, so n * 0.0032 counts 32nds and the 0.5 rounds to the
    // nearest: 12.375 gives 3750, then 12, reduced below to 3/8.
    int numerator = static_cast<int>(n * 0.0032 + 0.5), denominator = 32;
    char fraction[480];
    if (numerator == 0) {
        put_out(out, text);
        return;
    }
    // Decimals from .9844 up round to a full 32/32, so the value is printed as the next whole
    // number: 2.99 gives "3".
    if (numerator == 32) {
        std::snprintf(fraction, sizeof fraction, "%.0f", value);
        put_out(out, fraction);
        return;
    }
    while (numerator % 2 == 0) numerator /= 2, denominator /= 2;
    // Between -1 and 1 the whole part would read "0" or "-0", so only the fraction is written,
    // with its own minus sign.
    if (value > 0 && value < 1)
        std::snprintf(fraction, sizeof fraction, "%d/%d", numerator, denominator);
    else if (value < 0 && value > -1)
        std::snprintf(fraction, sizeof fraction, "-%d/%d", numerator, denominator);
    else
        std::snprintf(fraction, sizeof fraction, "%s %d/%d", text, numerator, denominator);
    put_out(out, fraction);
    if (static_cast<int>(std::strlen(out)) > width)
        if (char* blank = std::strchr(out, ' ')) *blank = 0;
}

}  // namespace

char* txt_format_number(double value, const char* type, char* out, int width) {
    out[0] = 0;
    const char letter = type ? type[0] : 0;
    switch (letter) {
        case '4':
        case '6':
        case 'D':
        case 'I': {
            const int decimals = letter == '4' ? 4 : letter == '6' ? 6 : letter == 'D' ? 2 : 0;
            char text[400];
            std::snprintf(text, sizeof text, "%.*f", decimals, value);
            put_out(out, text);
            break;
        }
        case 'F':
            format_32nds(value, out, width);
            break;
        default:
            return out;
    }
    // A negative width turns this cut off. Digits before the point are all kept: 1234.56 at width
    // 5 becomes "1234".
    if (width >= 0 && static_cast<int>(std::strlen(out)) > width) {
        if (char* point = std::strchr(out, '.'))
            *point = 0;
        else
            out[width] = 0;
    }
    return out;
}
