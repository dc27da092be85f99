// Fields of fixed-layout records: little-endian integers, NUL-padded texts and 3-byte prices in cents.
#pragma once

#include <cstdint>

int16_t rec_get_int16(const void* buffer, int offset);
void rec_put_int16(void* buffer, int offset, int value);
int16_t rec_get_word(const void* buffer, int offset);
// The plain two's-complement word that rec_get_word reads (records written whole, such as the holiday file).
void rec_put_word(void* buffer, int offset, int value);
int32_t rec_get_long(const void* buffer, int offset);
// Four bytes, low byte first: the counterpart of rec_get_long.
void rec_put_long(void* buffer, int offset, int32_t value);
const float* rec_get_price(const void* buffer, int offset);
void rec_put_price(void* buffer, int offset, float value);
void rec_put_text(void* buffer, int offset, const char* text, int width);
void rec_put_chars(void* buffer, int offset, const char* text);
void rec_get_text(const void* buffer, int offset, int width, char* destination);

// A text field of a file format: its offset and width in the record.
struct TextField {
    int offset;
    int width;
};
