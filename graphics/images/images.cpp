// Get and put image in the planar and the packed layouts, with the five combining operations.
#include "graphics/images/images.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/draw/draw.h"
#include "graphics/drivers/drivers.h"
#include "graphics/modes/gfx_state.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"

namespace {

void gc_set(int reg, int value) {
    pc_port_out(0x3CE, static_cast<uint8_t>(reg));
    pc_port_out(0x3CF, static_cast<uint8_t>(value));
}

void seq_set(int reg, int value) {
    pc_port_out(0x3C4, static_cast<uint8_t>(reg));
    pc_port_out(0x3C5, static_cast<uint8_t>(value));
}

uint16_t read_word(std::span<const uint8_t> b, int at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

void write_word(std::span<uint8_t> b, int at, int v) {
    b[at] = static_cast<uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

bool one_byte_a_pixel(int mode) {
    return mode == 19 || mode == 94 || mode == 95 || mode == 102 || mode == 103;
}

// Row width in bits of one plane for a rectangle of this many pixels in the current mode.
int row_bits(int pixels) {
    const int mode = gfx_state.mode;
    if (mode <= 5) return pixels * 2;
    if (one_byte_a_pixel(mode)) return pixels * 8;
    if (mode >= 30 && mode <= 32) return pixels * 4;
    return pixels;
}

// The bits `shift` .. of a run of screen bytes, moved to bit 0 (the most significant bit first).
uint8_t shifted(const uint8_t* row, int bytes_on_row, int at, int shift) {
    auto byte = [&](int i) -> unsigned { return i >= 0 && i < bytes_on_row ? row[i] : 0; };
    if (shift == 0) return static_cast<uint8_t>(byte(at));
    return static_cast<uint8_t>((byte(at) << shift) | (byte(at + 1) >> (8 - shift)));
}

uint8_t combine(int op, uint8_t screen, uint8_t byte, uint8_t mask) {
    switch (op) {
        case put_op::xor_op:
            return static_cast<uint8_t>(screen ^ (byte & mask));
        case put_op::copy:
            return static_cast<uint8_t>(screen ^ ((screen ^ byte) & mask));
        case put_op::inverted_copy:
            return static_cast<uint8_t>(screen ^ ((screen ^ static_cast<uint8_t>(~byte)) & mask));
        case put_op::or_op:
            return static_cast<uint8_t>(screen | (byte & mask));
        default:
            return static_cast<uint8_t>(screen & (byte | ~mask));
    }
}

// Writes one image row of `bits` bits into screen bytes starting `shift` bits into byte 0 of `row`; only the
// first `bytes_on_row` bytes of the row belong to the screen.
void put_row(uint8_t* row, int bytes_on_row, int shift, const uint8_t* source, int bits, int op) {
    const int source_bytes = (bits + 7) / 8;
    // A copy that starts on a byte boundary is a plain byte copy: the last byte goes in whole, with the bits
    // beyond the image that the buffer carries from its get.
    if (op == put_op::copy && shift == 0) {
        std::memcpy(row, source, static_cast<size_t>(std::min(source_bytes, bytes_on_row)));
        return;
    }
    const int last_bit = shift + bits - 1;
    for (int b = 0; b <= last_bit / 8 && b < bytes_on_row; ++b) {
        uint8_t mask = 0xFF;
        if (b == 0) mask &= static_cast<uint8_t>(0xFF >> shift);
        if (b == last_bit / 8) mask &= static_cast<uint8_t>(0xFF << (7 - last_bit % 8));
        const unsigned hi = b - 1 >= 0 && b - 1 < source_bytes ? source[b - 1] : 0;
        const unsigned lo = b < source_bytes ? source[b] : 0;
        const uint8_t value =
            shift ? static_cast<uint8_t>((hi << (8 - shift)) | (lo >> shift)) : static_cast<uint8_t>(lo);
        row[b] = combine(op, row[b], value, mask);
    }
}

constexpr uint8_t planar_function[5] = {0x18, 0x00, 0x00, 0x10, 0x08};

}  // namespace

int32_t gfx_image_size(int x1, int y1, int x2, int y2) {
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    const int32_t w = x2 - x1 + 1, h = y2 - y1 + 1;
    return (w * gfx_state.bits_per_pixel + 7) / 8 * h * gfx_state.planes + 4;
}

int gfx_get_image(int x1, int y1, int x2, int y2, std::span<uint8_t> image) {
    gfx_convert_point(x1, y1);
    gfx_convert_point(x2, y2);
    if (x1 < 0) x2 -= x1, x1 = 0;
    if (y1 < 0) y2 -= y1, y1 = 0;
    if (!gfx_state.get_image) return -1;
    return gfx_state.get_image(x1, y1, x2, y2, image);
}

int gfx_put_image(int x, int y, std::span<const uint8_t> image, int op) {
    gfx_convert_point(x, y);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (!gfx_state.put_image) return -1;
    return gfx_state.put_image(x, y, image, op);
}

int gfx_get_image_planar(int x1, int y1, int x2, int y2, std::span<uint8_t> image) {
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    if (w <= 0 || h <= 0) return -1;
    const int plane_bytes = (w + 7) / 8;
    if (image.size() < 4 + static_cast<size_t>(plane_bytes) * 4 * h) return -1;
    write_word(image, 0, row_bits(w));
    write_word(image, 2, h);
    Machine& m = pc_machine();
    const int row_bytes = ega_row_bytes();
    // Bytes past the right edge of the screen read as blank.
    const int bytes_on_row = (gfx_state.width + 7) / 8;
    size_t at = 4;
    for (int r = 0; r < h; ++r) {
        const int y = y1 + r;
        for (int p = 0; p < 4; ++p) {
            gc_set(4, p);
            for (int i = 0; i < plane_bytes; ++i) {
                image[at++] =
                    y < gfx_state.height ? shifted(m.planes[p] + y * row_bytes, bytes_on_row, x1 / 8 + i, x1 % 8) : 0;
            }
        }
    }
    gc_set(4, 3);
    gc_set(3, 0);
    return 0;
}

int gfx_put_image_planar(int x, int y, std::span<const uint8_t> image, int op) {
    if (op < 0 || op > 4 || image.size() < 4) return -1;
    const int w = read_word(image, 0), h = read_word(image, 2);
    const int plane_bytes = (w + 7) / 8;
    if (image.size() < 4 + static_cast<size_t>(plane_bytes) * 4 * h) return -1;
    Machine& m = pc_machine();
    const int row_bytes = ega_row_bytes();
    const int bytes_on_row = (gfx_state.width + 7) / 8 - x / 8;
    std::vector<uint8_t> inverted(static_cast<size_t>(plane_bytes));
    for (int r = 0; r < h && y + r < gfx_state.height; ++r) {
        for (int p = 0; p < 4; ++p) {
            seq_set(2, 1 << p);
            gc_set(3, planar_function[op]);
            const uint8_t* source = image.data() + 4 + (static_cast<size_t>(r) * 4 + p) * plane_bytes;
            if (op == put_op::inverted_copy) {
                for (int i = 0; i < plane_bytes; ++i) inverted[i] = static_cast<uint8_t>(~source[i]);
                source = inverted.data();
            }
            // The controller's function does the combining: copy, and the inverted bytes, go in under the masks.
            const int as = op == put_op::inverted_copy ? put_op::copy : op;
            uint8_t* row = m.planes[p] + (y + r) * row_bytes + x / 8;
            if (as == put_op::copy && x % 8 == 0) {
                // The controller writes whole bytes under the first and last masks even here.
                const int last_bit = w - 1;
                for (int b = 0; b <= last_bit / 8 && b < bytes_on_row; ++b) {
                    const uint8_t mask = b == last_bit / 8 ? static_cast<uint8_t>(0xFF << (7 - last_bit % 8)) : 0xFF;
                    row[b] = combine(put_op::copy, row[b], source[b], mask);
                }
            } else {
                put_row(row, bytes_on_row, x % 8, source, w, as);
            }
        }
    }
    gc_set(3, 0);
    gc_set(8, 0xFF);
    seq_set(2, 0x0F);
    pc_touch_screen();
    return 0;
}

namespace {

uint8_t* packed_row(int x, int y) {
    Machine& m = pc_machine();
    const uint16_t offset = gfx_state.drivers.pixel_address ? gfx_state.drivers.pixel_address(x, y) : 0;
    if (gfx_state.screen_seg == 0xB000) return m.low_video + offset;
    if (gfx_state.screen_seg == 0xB800) return m.low_video + 0x8000 + offset;
    return m.planes[0] + offset;
}

int packed_shift(int x) {
    const int mode = gfx_state.mode;
    if (mode < 6) return (x % 4) * 2;
    if (one_byte_a_pixel(mode)) return 0;
    return x % 8;
}

// Bytes from the start of the row's first byte of pixel x to the right edge of the screen.
int packed_bytes_left(int x) {
    const int bits = row_bits(gfx_state.width) - row_bits(x);
    return (bits + packed_shift(x) + 7) / 8;
}

}  // namespace

int gfx_get_image_packed(int x1, int y1, int x2, int y2, std::span<uint8_t> image) {
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    if (w <= 0 || h <= 0) return -1;
    const int bits = row_bits(w), bytes = (bits + 7) / 8;
    if (image.size() < 4 + static_cast<size_t>(bytes) * h) return -1;
    write_word(image, 0, bits);
    write_word(image, 2, h);
    const int shift = packed_shift(x1);
    const int on_row = x1 < gfx_state.width ? packed_bytes_left(x1) : 0;
    size_t at = 4;
    for (int r = 0; r < h; ++r) {
        const bool on_screen = y1 + r < gfx_state.height;
        const uint8_t* row = on_screen ? packed_row(x1, y1 + r) : nullptr;
        for (int i = 0; i < bytes; ++i) image[at++] = on_screen ? shifted(row, on_row, i, shift) : 0;
    }
    return 0;
}

int gfx_put_image_packed(int x, int y, std::span<const uint8_t> image, int op) {
    if (op < 0 || op > 4 || image.size() < 4) return -1;
    const int bits = read_word(image, 0), h = read_word(image, 2);
    const int bytes = (bits + 7) / 8;
    if (image.size() < 4 + static_cast<size_t>(bytes) * h) return -1;
    if (x >= gfx_state.width) return 0;
    const int shift = packed_shift(x);
    const int on_row = packed_bytes_left(x);
    for (int r = 0; r < h && y + r < gfx_state.height; ++r)
        put_row(packed_row(x, y + r), on_row, shift, image.data() + 4 + static_cast<size_t>(r) * bytes, bits, op);
    pc_touch_screen();
    return 0;
}
