// The texts of the value column's cells: a value in its display form, right-aligned in the cell's width.
#include "modules/chartscreen/compute/value_text.h"

#include <cmath>

#include "data/prices/price_text.h"

namespace {

std::string fitted(const std::string& text, int width) {
    if (static_cast<int>(text.size()) > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string cscr_value_text(double value, char display, int width) {
    if (std::isnan(value)) value = 0;
    const bool negative = value < 0;
    char buffer[32];
    const char form[2] = {display, 0};
    std::string text = tick_format_price(std::fabs(value), form, buffer);
    const auto wrap = [negative](const std::string& t) { return negative ? "(" + t + ")" : t; };
    if (static_cast<int>(wrap(text).size()) > width) {
        // The whole part stands before the point of a decimal form or the blank of a fraction; a fraction alone
        // has none.
        if (text.find('/') != std::string::npos && text.find(' ') == std::string::npos) text = "0";
        const size_t cut = text.find_first_of(". ");
        if (cut != std::string::npos) text.resize(cut);
    }
    return fitted(wrap(text), width);
}

std::string cscr_count_text(uint64_t n, int width) {
    return fitted(std::to_string(n), width);
}

uint64_t cscr_volume_tens(uint32_t volume) {
    return static_cast<uint64_t>(volume * 0.1 + 0.5);
}
