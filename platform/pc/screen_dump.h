// The picture of the screen in every mode, for the window and for screen dumps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;  // one pixel a screen pixel
    std::vector<uint32_t> rgb;  // 0x00RRGGBB, row after row
};

// Draws the current screen. blink_phase selects the hidden half of blinking text and the cursor (window only).
Picture pc_render(bool blink_phase = false, bool show_cursor = false);

// The text screen as 25 lines of UTF-8 (code page 437 shown as its Unicode characters).
std::string pc_text_screen();

// Writes the picture as a PNG file; false on failure.
bool pc_write_png(const Picture& picture, const std::string& path);

// The Unicode character of a code page 437 byte.
char32_t cp437_to_unicode(uint8_t ch);
// The UTF-8 text of a code page 437 string.
std::string cp437_to_utf8(const std::string& text);
