// Keeping the whole graphics screen while a box is drawn over it: in the card's spare video memory where there is
// some, else in a temporary file. One screen is kept at a time.
#pragma once

#include <cstdint>

#include "platform/dos/files.h"

namespace screen_save_way {
constexpr int none = 0, temp_file = 1, ega_latches = 2, memory_copy = 3;
}

struct GfxScreenSave {
    int way = screen_save_way::none;
    uint16_t screen_seg = 0, copy_seg = 0;  // the picture and the place it is kept
    int bytes = 0;                          // per plane for the EGA copy
    DosStream* file = nullptr;              // the CGA picture's temporary file
    bool saved = false;
};

extern GfxScreenSave gfx_screen_saved;

// 1 when the current graphics mode can be kept and was kept, else 0 (nothing kept).
int gfx_screen_save();
// 1 after the kept screen was written back (it is then forgotten), 0 when none was kept or the copy failed.
int gfx_screen_restore();
