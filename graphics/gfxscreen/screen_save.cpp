// Saving and restoring the whole graphics screen. EGA cards copy all four planes at once through their latches
// into the video memory behind the picture; the Hercules card copies page 0 into page 1; the CGA, which has no
// spare memory, writes its picture to a temporary file.
#include "graphics/gfxscreen/screen_save.h"

#include <vector>

#include "graphics/modes/gfx_state.h"
#include "graphics/modes/system_calls.h"
#include "platform/pc/memory_map.h"

GfxScreenSave gfx_screen_saved;

namespace {

struct SaveLayout {
    int mode, way;
    uint16_t screen_seg, copy_seg;
    int bytes;
};

// The Hercules picture reaches byte 32405 of its page (the last row of the fourth bank), so the whole page is
// copied.
constexpr SaveLayout save_layouts[] = {
    {6, screen_save_way::temp_file, 0xB800, 0, 16383},
    {14, screen_save_way::ega_latches, 0xA000, 0xA400, 16000},
    {15, screen_save_way::ega_latches, 0xA000, 0xA800, 28000},
    {16, screen_save_way::ega_latches, 0xA000, 0xA800, 28000},
    {20, screen_save_way::memory_copy, 0xB000, 0xB800, 32768},
};

constexpr uint16_t gc_index = 0x3CE, gc_data = 0x3CF;
constexpr uint8_t gc_mode = 5;

void set_write_mode(int mode) {
    pc_port_out(gc_index, gc_mode);
    pc_port_out(gc_data, static_cast<uint8_t>(mode));
}

// Each read loads the four latches and each write in write mode 1 stores them: one pass copies every plane.
void latch_copy(uint16_t from, uint16_t to, int bytes) {
    set_write_mode(1);
    for (int i = 0; i < bytes; ++i) {
        gfx_peek_byte(from, static_cast<uint16_t>(i));
        gfx_poke_byte(0, to, static_cast<uint16_t>(i));
    }
    set_write_mode(0);
}

void memory_copy(uint16_t from, uint16_t to, int bytes) {
    for (int i = 0; i < bytes; ++i)
        gfx_poke_byte(gfx_peek_byte(from, static_cast<uint16_t>(i)), to, static_cast<uint16_t>(i));
}

void forget_file(GfxScreenSave& s) {
    if (s.file) dos_fclose(s.file);  // the temporary file goes with its close
    s.file = nullptr;
}

bool save_to_file(GfxScreenSave& s) {
    s.file = dos_tmpfile();
    if (!s.file) return false;
    std::vector<uint8_t> picture(static_cast<size_t>(s.bytes));
    for (int i = 0; i < s.bytes; ++i) picture[i] = gfx_peek_byte(s.screen_seg, static_cast<uint16_t>(i));
    if (dos_fwrite(picture.data(), 1, picture.size(), s.file) != picture.size()) {
        forget_file(s);
        return false;
    }
    return true;
}

bool restore_from_file(GfxScreenSave& s) {
    std::vector<uint8_t> picture(static_cast<size_t>(s.bytes));
    dos_rewind(s.file);
    const bool whole = dos_fread(picture.data(), 1, picture.size(), s.file) == picture.size();
    if (whole)
        for (int i = 0; i < s.bytes; ++i) gfx_poke_byte(picture[i], s.screen_seg, static_cast<uint16_t>(i));
    forget_file(s);
    return whole;
}

}  // namespace

int gfx_screen_save() {
    GfxScreenSave& s = gfx_screen_saved;
    forget_file(s);
    s.saved = false;
    const SaveLayout* layout = nullptr;
    for (const auto& l : save_layouts)
        if (l.mode == gfx_state.mode) layout = &l;
    if (!layout) return 0;
    s.way = layout->way;
    s.screen_seg = layout->screen_seg;
    s.copy_seg = layout->copy_seg;
    s.bytes = layout->bytes;
    switch (s.way) {
        case screen_save_way::temp_file:
            if (!save_to_file(s)) return 0;
            break;
        case screen_save_way::ega_latches:
            latch_copy(s.screen_seg, s.copy_seg, s.bytes);
            break;
        default:
            memory_copy(s.screen_seg, s.copy_seg, s.bytes);
    }
    s.saved = true;
    return 1;
}

int gfx_screen_restore() {
    GfxScreenSave& s = gfx_screen_saved;
    if (!s.saved) return 0;
    s.saved = false;
    switch (s.way) {
        case screen_save_way::temp_file:
            return restore_from_file(s) ? 1 : 0;
        case screen_save_way::ega_latches:
            latch_copy(s.copy_seg, s.screen_seg, s.bytes);
            return 1;
        default:
            memory_copy(s.copy_seg, s.screen_seg, s.bytes);
            return 1;
    }
}
