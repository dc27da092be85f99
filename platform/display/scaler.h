// Sharp scaling of the screen picture to any window size: a whole-number upscale with the nearest pixel, then a
// smooth scale of what remains, so pixels stay crisp and only their edges are blended.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pc/screen_dump.h"

// One axis of the scale: for each target pixel, the two source pixels it lies between and the weight of the second
// (0 to 256). Where the target is a whole multiple of the source every weight is 0: plain nearest pixels.
struct ScaleAxis {
    std::vector<int> first, second;
    std::vector<uint16_t> weight;
};

ScaleAxis scale_axis(int source, int target);

// The largest 4:3 rectangle centred in a window.
struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
};
ViewRect view_in_window(int window_width, int window_height);

// The range of target pixels [from, to) that read any source pixel in [source_from, source_to).
void target_span(const ScaleAxis& axis, int source_from, int source_to, int& from, int& to);

// Scales the target rectangle [x0, x1) x [y0, y1) of the picture into out (out_pitch pixels a row).
void scale_rect(const Picture& source, const ScaleAxis& ax, const ScaleAxis& ay, uint32_t* out, int out_pitch, int x0,
                int x1, int y0, int y1);
