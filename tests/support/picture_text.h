// Reading text back from a picture that a key script's screen step wrote, wherever its glyph cells lie: the chart
// screens draw their value columns off the rows of the text grid.
#pragma once

#include <string>
#include <vector>

#include "platform/pc/graphics_text.h"
#include "platform/pc/screen_dump.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

// The picture of a PNG file, one colour a pixel; empty when the file cannot be read.
inline Picture read_picture(const std::string& png) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    Picture picture;
    if (!pixels) return picture;
    picture.width = width, picture.height = height;
    for (int i = 0; i < width * height; ++i)
        picture.rgb.push_back(uint32_t{pixels[3 * i]} << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2]);
    stbi_image_free(pixels);
    return picture;
}

// The text of a row of cells from every pixel row of the picture down, in the cell height of its screen; empty when
// the file cannot be read.
inline std::vector<std::string> picture_text_rows(const std::string& png) {
    const Picture picture = read_picture(png);
    const int cell = picture.height >= 400 ? 16 : picture.height >= 350 ? 14 : 8;
    std::vector<std::string> rows;
    for (int y = 0; y + cell <= picture.height; ++y) rows.push_back(pc_picture_text_row(picture, y, cell));
    return rows;
}

// Whether the text stands anywhere in the picture.
inline bool picture_shows(const std::vector<std::string>& rows, const std::string& text) {
    for (const std::string& row : rows)
        if (row.find(text) != std::string::npos) return true;
    return false;
}
