// Geometry of the video modes and the colours of the palettes.
#include "platform/pc/video_modes.h"

#include "platform/pc/machine.h"

namespace {

// Rows are found by number and not by index, so gaps such as 8 to 0x0C do no harm. The 0 heights
// of modes 0 to 3 are filled in by pc_current_video_mode, while mode 7 has a fixed 14.
constexpr VideoModeInfo modes[] = {
    {0, VideoLayout::text, 40, 25, 40, 0, true},          {1, VideoLayout::text, 40, 25, 40, 0, true},
    {2, VideoLayout::text, 80, 25, 80, 0, true},          {3, VideoLayout::text, 80, 25, 80, 0, true},
    {4, VideoLayout::cga4, 320, 200, 40, 8, true},        {5, VideoLayout::cga4, 320, 200, 40, 8, true},
    {6, VideoLayout::cga2, 640, 200, 80, 8, true},        {7, VideoLayout::text, 80, 25, 80, 14, false},
    {0x0D, VideoLayout::planar, 320, 200, 40, 8, true},   {0x0E, VideoLayout::planar, 640, 200, 80, 8, true},
    {0x0F, VideoLayout::planar, 640, 350, 80, 14, false}, {0x10, VideoLayout::planar, 640, 350, 80, 14, false},
    {0x11, VideoLayout::planar, 640, 480, 80, 16, false}, {0x12, VideoLayout::planar, 640, 480, 80, 16, false},
};

constexpr uint32_t cga_palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace

const VideoModeInfo* pc_video_mode_info(int mode) {
    for (const auto& m : modes)
        if (m.number == mode) return &m;
    return nullptr;
}

int pc_text_char_height() {
    switch (pc_machine().adapter) {
        case Adapter::cga:
            return 8;
        case Adapter::ega:
        case Adapter::hercules:
            return 14;
        default:
            return 16;
    }
}

VideoModeInfo pc_current_video_mode() {
    const Machine& m = pc_machine();
    // Tested before the BIOS mode, which would otherwise decide. Number 20 has no row in the
    // table, so pc_video_mode_info does not find it.
    if (m.herc_mode & 0x02) return {20, VideoLayout::hercules, 720, 348, 90, 0, false};
    // Bit 7 is not part of the mode number: 0x83 finds mode 3.
    const VideoModeInfo* info = pc_video_mode_info(m.bda[bda::video_mode] & 0x7F);
    if (!info) return {m.bda[bda::video_mode], VideoLayout::none, 640, 200, 80, 8, true};
    // A copy, so that filling in the font height leaves the shared table alone.
    VideoModeInfo result = *info;
    if (result.layout == VideoLayout::text && result.char_height == 0) result.char_height = pc_text_char_height();
    return result;
}

uint32_t pc_cga_colour(int index) {
    return cga_palette[index & 15];
}

uint32_t pc_ega_colour(uint8_t value, bool cga_monitor) {
    // Bit 4 is the intensity and moves down to bit 3; bits 3 and 5 are ignored. 0x14 becomes 4 | 8
    // = 12, light red.
    if (cga_monitor) return cga_palette[(value & 7) | ((value >> 1) & 8)];
    // Without a CGA monitor the same 0x14 has red at 0xAA and green at 0x55: 0xAA5500, brown.
    auto level = [&](int hi, int lo) { return ((value >> hi) & 1) * 0xAA + ((value >> lo) & 1) * 0x55; };
    return static_cast<uint32_t>(level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3));
}
