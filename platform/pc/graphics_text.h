// Reading text back from a graphics screen: each character cell is matched against the machine's glyphs.
#pragma once

#include <string>

#include "platform/pc/screen_dump.h"

// The characters of one text row of the current graphics screen, in code page 437; a cell that matches no glyph
// in any pair of its colours reads as a blank.
std::string pc_graphics_text_row(int row);

// The same on a picture already drawn, with cells of the given height starting at pixel row y0.
std::string pc_picture_text_row(const Picture& picture, int y0, int cell_height);
