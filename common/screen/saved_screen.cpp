// The guard that keeps a screen rectangle in a counted buffer while something is drawn over it. On a graphics
// screen, where the text routines draw into the picture, it keeps the pixel rows under the rectangle instead.
#include <cstdint>

#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/screen/screen.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/video_modes.h"

namespace {

constexpr uint16_t gc_port = 0x3CE, seq_port = 0x3C4;

uint8_t read_reg(uint16_t port, uint8_t index) {
    pc_port_out(port, index);
    return pc_port_in(static_cast<uint16_t>(port + 1));
}

void write_reg(uint16_t port, uint8_t index, uint8_t value) {
    pc_port_out(port, index);
    pc_port_out(static_cast<uint16_t>(port + 1), value);
}

// The pixel rows that the text rows of the rectangle cover, as the BIOS draws text into a graphics screen.
struct PixelRows {
    VideoModeInfo vm;
    int y0 = 0, y1 = -1;

    explicit PixelRows(int top, int bottom) : vm(pc_current_video_mode()) {
        const int height = vm.char_height ? vm.char_height : 8;
        y0 = top * height;
        y1 = (bottom + 1) * height - 1;
        if (y1 >= vm.height) y1 = vm.height - 1;
    }
    bool graphics() const { return vm.layout != VideoLayout::text && vm.layout != VideoLayout::none; }
    int row_bytes() const {
        switch (vm.layout) {
            case VideoLayout::planar:
                return 4 * (vm.width / 8);
            case VideoLayout::hercules:
                return 2 * 90;  // both pages: the one shown is not known here
            default:
                return 80;
        }
    }
    int bytes() const { return y1 >= y0 ? (y1 - y0 + 1) * row_bytes() : 0; }
};

void copy_bytes(uint16_t segment, uint16_t offset, int count, uint8_t*& buffer, bool save) {
    for (int i = 0; i < count; ++i, ++buffer) {
        const uint16_t at = static_cast<uint16_t>(offset + i);
        if (save)
            *buffer = pc_peek(segment, at);
        else
            pc_poke(segment, at, *buffer);
    }
}

// The EGA planes one at a time: plane p read through the read map, written through the map mask in write mode 0.
void copy_planes(const PixelRows& r, uint8_t* buffer, bool save) {
    const uint8_t gc_index = pc_port_in(gc_port), seq_index = pc_port_in(seq_port);
    const uint8_t set_reset_enable = read_reg(gc_port, 1), function = read_reg(gc_port, 3);
    const uint8_t read_map = read_reg(gc_port, 4), mode = read_reg(gc_port, 5), bit_mask = read_reg(gc_port, 8);
    const uint8_t map_mask = read_reg(seq_port, 2);
    write_reg(gc_port, 1, 0), write_reg(gc_port, 3, 0), write_reg(gc_port, 5, 0), write_reg(gc_port, 8, 0xFF);
    const int line = r.vm.width / 8;
    for (int p = 0; p < 4; ++p) {
        write_reg(gc_port, 4, static_cast<uint8_t>(p));
        write_reg(seq_port, 2, static_cast<uint8_t>(1 << p));
        for (int y = r.y0; y <= r.y1; ++y) copy_bytes(0xA000, static_cast<uint16_t>(y * line), line, buffer, save);
    }
    write_reg(gc_port, 1, set_reset_enable), write_reg(gc_port, 3, function), write_reg(gc_port, 4, read_map);
    write_reg(gc_port, 5, mode), write_reg(gc_port, 8, bit_mask), write_reg(seq_port, 2, map_mask);
    pc_port_out(gc_port, gc_index);
    pc_port_out(seq_port, seq_index);
}

void copy_pixel_rows(const PixelRows& r, void* saved, bool save) {
    auto* buffer = static_cast<uint8_t*>(saved);
    switch (r.vm.layout) {
        case VideoLayout::planar:
            copy_planes(r, buffer, save);
            return;
        case VideoLayout::hercules:
            for (int y = r.y0; y <= r.y1; ++y) {
                const uint16_t offset = static_cast<uint16_t>((y & 3) * 0x2000 + (y / 4) * 90);
                copy_bytes(0xB000, offset, 90, buffer, save);
                copy_bytes(0xB800, offset, 90, buffer, save);
            }
            return;
        default:  // the CGA's two banks of even and odd rows
            for (int y = r.y0; y <= r.y1; ++y)
                copy_bytes(0xB800, static_cast<uint16_t>((y & 1) * 0x2000 + (y / 2) * 80), 80, buffer, save);
    }
}

}  // namespace

SavedScreen::SavedScreen(int top, int left, int bottom, int right)
    : top_(top), left_(left), bottom_(bottom), right_(right), buffer_(nullptr) {
    const PixelRows rows(top, bottom);
    if (rows.graphics()) {
        pixel_bytes_ = rows.bytes();
        buffer_ = mem_malloc(pixel_bytes_ > 0 ? pixel_bytes_ : 1, 0);
        copy_pixel_rows(rows, buffer_, true);
        return;
    }
    buffer_ = mem_malloc((bottom - top + 1) * (right - left + 1) * 2, 0);
    scr_save_rect(top_, left_, bottom_, right_, buffer_);
}

SavedScreen::~SavedScreen() {
    restore();
}

void SavedScreen::restore() {
    if (!buffer_) return;
    if (pixel_bytes_ < 0) {
        scr_restore_rect(top_, left_, bottom_, right_, buffer_);
    } else {
        // Rows kept in another mode would not fit this one's memory: they are dropped.
        const PixelRows rows(top_, bottom_);
        if (rows.graphics() && rows.bytes() == pixel_bytes_) copy_pixel_rows(rows, buffer_, false);
    }
    mem_free(buffer_, 0);
    buffer_ = nullptr;
}
