// Three-byte unsigned counts of option records: byte 0 + 256 x byte 1 + 65536 x byte 2.
#pragma once

#include <cstdint>

int32_t rec_get_uint24(const void* buffer, int offset);
// Stores value mod 65536 in the low two bytes and value / 65536 in the third.
void rec_put_uint24(void* buffer, int offset, int32_t value);
