// Taking fields out of record buffers and putting them in: the byte order and encodings of every data file.
#include "common/records/records.h"

#include <cmath>
#include <cstring>

namespace {

const unsigned char* bytes_of(const void* buffer, int offset) {
    return static_cast<const unsigned char*>(buffer) + offset;
}
unsigned char* bytes_of(void* buffer, int offset) {
    return static_cast<unsigned char*>(buffer) + offset;
}

// The largest count of cents that three bytes hold: 167772.15.
constexpr int32_t max_cents = 0xFFFFFF;

}  // namespace

int16_t rec_get_int16(const void* buffer, int offset) {
    const unsigned char* b = bytes_of(buffer, offset);
    const int low = b[0], high = b[1];
    // The writer stores the high byte of a negative value one above two's complement; undo that here.
    if (high < 128) return static_cast<int16_t>(high * 256 + low);
    return static_cast<int16_t>(static_cast<uint16_t>((high - 1) * 256 + low));
}

void rec_put_int16(void* buffer, int offset, int value) {
    const int v = static_cast<int16_t>(value);
    unsigned char* b = bytes_of(buffer, offset);
    // Both bytes are quotient and remainder truncated toward zero, so a negative high byte is not borrowed from.
    b[0] = static_cast<unsigned char>((v % 256) & 0xFF);
    b[1] = static_cast<unsigned char>((v / 256) & 0xFF);
}

int16_t rec_get_word(const void* buffer, int offset) {
    const unsigned char* b = bytes_of(buffer, offset);
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | b[1] << 8));
}

void rec_put_word(void* buffer, int offset, int value) {
    unsigned char* b = bytes_of(buffer, offset);
    const auto v = static_cast<uint16_t>(value);
    b[0] = static_cast<unsigned char>(v & 0xFF);
    b[1] = static_cast<unsigned char>(v >> 8);
}

int32_t rec_get_long(const void* buffer, int offset) {
    const unsigned char* b = bytes_of(buffer, offset);
    const uint32_t v = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                       static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    return static_cast<int32_t>(v);
}

void rec_put_long(void* buffer, int offset, int32_t value) {
    unsigned char* b = bytes_of(buffer, offset);
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i) & 0xFF);
}

const float* rec_get_price(const void* buffer, int offset) {
    static float price;
    const unsigned char* b = bytes_of(buffer, offset);
    const int32_t cents = b[0] | b[1] << 8 | b[2] << 16;
    // The scale is the single-precision 0.01, so 1234 cents read back as the float nearest 1234 x 0.0099999998.
    price = static_cast<float>(cents) * 0.01f;
    return &price;
}

void rec_put_price(void* buffer, int offset, float value) {
    const double scaled = (static_cast<double>(value) + 0.005) * 100.0;
    // Three bytes hold 0 to 167772.15; anything outside (and NaN) is clamped rather than wrapped.
    int32_t cents = 0;
    if (scaled >= max_cents)
        cents = max_cents;
    else if (scaled > 0)
        cents = static_cast<int32_t>(std::trunc(scaled));
    unsigned char* b = bytes_of(buffer, offset);
    b[0] = static_cast<unsigned char>(cents % 65536 % 256);
    b[1] = static_cast<unsigned char>(cents % 65536 / 256);
    b[2] = static_cast<unsigned char>(cents / 65536);
}

void rec_put_text(void* buffer, int offset, const char* text, int width) {
    if (width <= 0) return;
    unsigned char* b = bytes_of(buffer, offset);
    // A text longer than the field is cut to it, so nothing lands in the next field.
    const size_t length = strnlen(text, static_cast<size_t>(width));
    std::memcpy(b, text, length);
    std::memset(b + length, 0, static_cast<size_t>(width) - length);
}

void rec_put_chars(void* buffer, int offset, const char* text) {
    std::memcpy(bytes_of(buffer, offset), text, std::strlen(text));
}

void rec_get_text(const void* buffer, int offset, int width, char* destination) {
    const char* b = reinterpret_cast<const char*>(bytes_of(buffer, offset));
    const size_t length = width > 0 ? strnlen(b, static_cast<size_t>(width)) : 0;
    std::memcpy(destination, b, length);
    destination[length] = 0;
}
