// Copies of screen rectangles into a caller's buffer and back, and screen files.
//
// An image buffer: int16 row width in bits of one plane, int16 height, then the rows from the top. A packed row is
// (bits + 7) / 8 bytes; a planar row holds plane 0, 1, 2 and 3, each (pixels + 7) / 8 bytes.
#pragma once

#include <cstdint>
#include <span>

namespace put_op {
constexpr int xor_op = 0, copy = 1, inverted_copy = 2, or_op = 3, and_op = 4;
}

int32_t gfx_image_size(int x1, int y1, int x2, int y2);
// Return 0, or -1 when the buffer is too small for the rectangle or the operation is unknown.
int gfx_get_image(int x1, int y1, int x2, int y2, std::span<uint8_t> image);
int gfx_put_image(int x, int y, std::span<const uint8_t> image, int op);

int gfx_get_image_planar(int x1, int y1, int x2, int y2, std::span<uint8_t> image);
int gfx_put_image_planar(int x, int y, std::span<const uint8_t> image, int op);
int gfx_get_image_packed(int x1, int y1, int x2, int y2, std::span<uint8_t> image);
int gfx_put_image_packed(int x, int y, std::span<const uint8_t> image, int op);

// Screen files: 0 or an error (-1 no memory, -2 page out of range, -3 short transfer, or the DOS error code);
// otherwise the result of the close.
int gfx_save_screen_file(const char* name, int page);
int gfx_restore_screen_file(const char* name, int page);

void gfx_copy_to_video(int words, uint16_t offset, const void* source);
void gfx_copy_from_video(int words, uint16_t offset, void* destination);
