// Three-byte unsigned counts, little-endian.
#include "common/records/uint24.h"

int32_t rec_get_uint24(const void* buffer, int offset) {
    const auto* b = static_cast<const unsigned char*>(buffer) + offset;
    return b[0] + 256 * b[1] + 65536 * b[2];
}

void rec_put_uint24(void* buffer, int offset, int32_t value) {
    auto* b = static_cast<unsigned char*>(buffer) + offset;
    const int32_t low = value % 65536;
    b[0] = static_cast<unsigned char>(low % 256);
    b[1] = static_cast<unsigned char>(low / 256);
    b[2] = static_cast<unsigned char>(value / 65536);
}
