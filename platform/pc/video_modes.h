// The video modes the machine knows: their geometry and where their memory lies.
#pragma once

#include <cstdint>

enum class VideoLayout : uint8_t { text, cga2, cga4, planar, hercules, none };

struct VideoModeInfo {
    int number;
    VideoLayout layout;
    int width, height;  // pixels (text: columns x rows of cells)
    int columns;
    int char_height;   // 0 = the adapter's text font
    bool cga_colours;  // 200-line modes: palette values read as a CGA monitor does
};

// The geometry of a BIOS mode number, or nullptr when the machine has no such mode.
const VideoModeInfo* pc_video_mode_info(int mode);

// The mode the screen shows now: the BIOS mode, or Hercules graphics when the card was switched to it.
VideoModeInfo pc_current_video_mode();

// The text cell height of the adapter in text modes.
int pc_text_char_height();

// The 0x00RRGGBB colour of an EGA palette value (6 bits rgbRGB), or of a 4-bit CGA colour.
uint32_t pc_ega_colour(uint8_t value, bool cga_monitor);
uint32_t pc_cga_colour(int index);
