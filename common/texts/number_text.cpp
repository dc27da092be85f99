// Numbers as texts: two decimals rounded half up, and a whole number that must fit a width.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/texts/texts.h"

const char* txt_format_2_decimals(double value) {
    static char text[320];  // room for the largest double's whole part
    const bool negative = value < 0;
    double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude)) magnitude = 0;  // no figure to show
    double whole = std::floor(magnitude);
    int hundredths = static_cast<int>(std::trunc((magnitude - whole + 0.005) * 100));
    // A fraction that rounds up to a whole hundred carries into the whole part.
    if (hundredths >= 100) {
        whole += 1;
        hundredths = 0;
    }
    std::snprintf(text, sizeof text, "%s%.0f.%02d", negative ? "-" : "", whole, hundredths);
    return text;
}

int txt_int_fit(char* out, int value, int width) {
    char digits[8];
    const int length = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(static_cast<short>(value)));
    if (length > width) return 0;
    std::memcpy(out, digits, static_cast<size_t>(length) + 1);
    return length;
}
