// Saving the whole screen to a file and reading it back, in the amount and plane order of each mode, and the word
// copies to and from video memory that wait for the retrace on a CGA colour card.
#include <algorithm>
#include <vector>

#include "graphics/images/images.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/system_calls.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"

namespace {

// A save or restore looks up the current mode's layout, checks the text page, opens the DOS file
// and runs one pass, or four for planar modes. Before each planar pass the save picks the plane to
// read through graphics controller register 4, and the restore picks the plane to write through
// sequencer register 2. Both put the write registers back before they return from an opened file.
// Text pages travel through a 1 KB buffer and the word copies that wait for the retrace; the
// public video copies share those.
constexpr int kb = 1024;

struct ScreenFileLayout {
    int amount;  // bytes a pass
    int passes;  // 4: one pass a plane
    uint16_t segment;
    int page_size;  // text modes: bytes a page
    int pages;
};

// The amounts are rounded up to whole KB above what a plane shows: mode 16 has 80 x 350 = 28000
// visible bytes and moves 28 KB = 28672. A page count of 0 turns off the page check in the
// callers.
ScreenFileLayout layout_of(int mode) {
    const uint16_t seg = gfx_state.screen_seg;
    switch (mode) {
        case 1:
            return {2 * kb, 1, 0xB800, 2 * kb, 8};
        case 2:
        case 3:
            return {4 * kb, 1, 0xB800, 4 * kb, 4};
        case 4:
        case 5:
        case 6:
            return {16 * kb, 1, seg, 0, 0};
        case 7:
            return {4 * kb, 1, 0xB000, 0, 0};
        case 13:
            return {8 * kb, 4, seg, 0, 0};
        case 14:
            return {16 * kb, 4, seg, 0, 0};
        case 15:
        case 16:
            return {28 * kb, 4, seg, 0, 0};
        case 17:
            return {38 * kb, 1, seg, 0, 0};
        case 18:
        case 40:
        case 80:
            return {38 * kb, 4, seg, 0, 0};
        case 19:
        case 65:
            return {64 * kb, 1, seg, 0, 0};
        case 20:
        case 64:
            return {32 * kb, 1, seg, 0, 0};
        case 41:
        case 83:
        case 84:
        case 88:
        case 98:
        case 99:
        case 106:
        case 121:
            return {60 * kb, 4, seg, 0, 0};
        case 66:
            return {64 * kb, 1, seg, 0, 0};
        default:
            return {0, 1, seg, 0, 0};
    }
}

// Mode 7 is not counted here: it has no page check and moves directly between its segment and the
// file.
bool text_mode(int mode) {
    return mode >= 0 && mode <= 3;
}

void gc_set(int reg, int value) {
    pc_port_out(0x3CE, static_cast<uint8_t>(reg));
    pc_port_out(0x3CF, static_cast<uint8_t>(value));
}

void seq_set(int reg, int value) {
    pc_port_out(0x3C4, static_cast<uint8_t>(reg));
    pc_port_out(0x3C5, static_cast<uint8_t>(value));
}

// After a restore only plane 3 would accept writes; this brings back plain replacement, all eight
// bits of a byte and all four planes for the drawing routines.
void reset_planar_registers() {
    gc_set(3, 0);
    gc_set(8, 0xFF);
    seq_set(2, 0x0F);
}

// Bits 4 and 5 of the BIOS equipment word hold the initial video mode, 3 meaning monochrome. A
// word of 0x20 gives 2, so segment 0xB800 gets the retrace waits; 0x30 gives 3 and does not.
bool cga_colour_card(uint16_t segment) {
    const int equipment = pc_peek_word(0x40, bda::equipment);
    return segment == 0xB800 && ((equipment >> 4) & 3) != 3;
}

// Copies words in blocks that fit the retrace of a CGA colour card, where writing outside it shows snow.
template <typename CopyWords>
void copy_in_retrace(uint16_t segment, int words, CopyWords&& copy) {
    if (!cga_colour_card(segment)) {
        copy(0, words);
        return;
    }
    // The status register lies 6 above the CRT controller's index port: 0x3D4 gives 0x3DA. Bit
    // 0x08 reports the vertical retrace, bit 0x01 that the display is not being drawn.
    const uint16_t status = static_cast<uint16_t>(pc_peek_word(0x40, bda::crtc_port) + 6);
    auto wait_for = [&](uint8_t bit) {
        // The limit on tries keeps a status bit that never comes from hanging the program; the
        // copy then goes on without it.
        for (int tries = 0; tries < 100000 && !(pc_port_in(status) & bit); ++tries) {
        }
    };
    int done = 0;
    wait_for(0x08);
    // The status is read again before each word, so this part ends with the vertical retrace even
    // if fewer than 240 words were moved.
    while (done < words && done < 240 && (pc_port_in(status) & 0x08)) {
        copy(done, 1);
        ++done;
    }
    while (done < words) {
        wait_for(0x01);
        // When the first part moved 240 of 512 words, the remaining 272 go in blocks of 94, 94 and
        // 84.
        const int n = std::min(94, words - done);
        copy(done, n);
        done += n;
    }
}

void copy_words_to(uint16_t segment, int words, uint16_t offset, const uint8_t* source) {
    copy_in_retrace(segment, words, [&](int from, int n) {
        // Positions count words, so they are doubled to bytes. The cast wraps the address at 64 KB
        // and keeps it inside the segment.
        for (int i = from * 2; i < (from + n) * 2; ++i) pc_poke(segment, static_cast<uint16_t>(offset + i), source[i]);
    });
}

void copy_words_from(uint16_t segment, int words, uint16_t offset, uint8_t* destination) {
    copy_in_retrace(segment, words, [&](int from, int n) {
        for (int i = from * 2; i < (from + n) * 2; ++i)
            destination[i] = pc_peek(segment, static_cast<uint16_t>(offset + i));
    });
}

// A write or read of `count` bytes: its DOS error, or -3 when fewer bytes moved.
template <typename Transfer>
int checked(Transfer&& transfer, int count) {
    int16_t done = 0;
    if (int rc = transfer(done)) return rc;
    // The count comes back in a signed 16-bit value: a full 32 KB transfer reads as -32768, so
    // both sides are compared as unsigned.
    return static_cast<uint16_t>(done) != static_cast<uint16_t>(count) ? -3 : 0;
}

int save_pass(int mode, const ScreenFileLayout& l, int handle, int page, std::vector<uint8_t>& buffer) {
    if (text_mode(mode)) {
        for (int at = 0; at < l.amount; at += kb) {
            // Page 2 of mode 3 starts at 2 x 4096 = 8192, so its second block is read from 9216.
            copy_words_from(l.segment, 512, static_cast<uint16_t>(page * l.page_size + at), buffer.data());
            if (int rc = checked([&](int16_t& done) { return gfx_dos_write(handle, kb, buffer.data(), done); }, kb))
                return rc;
        }
        return 0;
    }
    if (mode >= 4 && mode <= 14)
        return checked([&](int16_t& done) { return gfx_dos_write_seg(handle, l.amount, 0, l.segment, done); },
                       l.amount);
    if (mode == 20) {
        for (int block = 0; block < 32; ++block) {
            copy_words_from(l.segment, 512, static_cast<uint16_t>(block * kb), buffer.data());
            if (int rc = checked([&](int16_t& done) { return gfx_dos_write(handle, kb, buffer.data(), done); }, kb))
                return rc;
        }
        return 0;
    }
    // Quarters are cut to whole KB: 38 KB gives 9 KB each, which covers 36 KB up to offset 0x9000.
    // The 2 KB left over are written after the loop.
    const int quarter = l.amount / (4 * kb) * kb;
    for (int round = 0; round < (mode == 66 ? 2 : 1); ++round) {
        for (int q = 0; q < 4; ++q)
            if (int rc = checked(
                    [&](int16_t& done) {
                        return gfx_dos_write_seg(handle, quarter, static_cast<uint16_t>(q * quarter), l.segment, done);
                    },
                    quarter))
                return rc;
    }
    if (l.amount == 38 * kb)
        return checked([&](int16_t& done) { return gfx_dos_write_seg(handle, 2 * kb, 0x9000, l.segment, done); },
                       2 * kb);
    return 0;
}

// Reads may be cut differently from the writes of save_pass, because the file is sequential; only
// the order and the total of each pass must agree. For 38 KB that is 2 x 19456 here against 4 x
// 9216 + 2048 there.
int restore_pass(int mode, const ScreenFileLayout& l, int handle, int page, std::vector<uint8_t>& buffer) {
    int16_t done = 0;
    if (text_mode(mode)) {
        for (int at = 0; at < l.amount; at += kb) {
            const int rc = gfx_dos_read(handle, kb, buffer.data(), done);
            if (rc) return rc;
            // A short read still shows the whole words it delivered before -3 is returned; 101
            // bytes put 50 words on the screen.
            copy_words_to(l.segment, done / 2, static_cast<uint16_t>(page * l.page_size + at), buffer.data());
            if (done != kb) return -3;
        }
        return 0;
    }
    const int half = l.amount / 2;
    for (int round = 0; round < (mode == 66 ? 2 : 1); ++round) {
        for (int h = 0; h < 2; ++h)
            if (int rc = checked(
                    [&](int16_t& done) {
                        return gfx_dos_read_seg(handle, half, static_cast<uint16_t>(h * half), l.segment, done);
                    },
                    half))
                return rc;
    }
    return 0;
}

}  // namespace

int gfx_save_screen_file(const char* name, int page) {
    const int mode = gfx_state.mode;
    const ScreenFileLayout l = layout_of(mode);
    // The page is checked before the file is created, so a bad page leaves an existing file
    // untouched.
    if (l.pages && (page < 0 || page >= l.pages)) return -2;
    int16_t handle = 0;
    if (int rc = gfx_dos_create(name, 32, handle)) return rc;
    std::vector<uint8_t> buffer(kb);
    for (int pass = 0; pass < l.passes; ++pass) {
        if (l.passes == 4) gc_set(4, pass);
        if (int rc = save_pass(mode, l, handle, page, buffer)) {
            // The transfer error is returned and the result of this close is dropped.
            gfx_dos_close(handle);
            if (l.passes == 4) reset_planar_registers();
            return rc;
        }
    }
    if (l.passes == 4) reset_planar_registers();
    return gfx_dos_close(handle);
}

int gfx_restore_screen_file(const char* name, int page) {
    const int mode = gfx_state.mode;
    const ScreenFileLayout l = layout_of(mode);
    if (l.pages && (page < 0 || page >= l.pages)) return -2;
    int16_t handle = 0;
    if (int rc = gfx_dos_open(name, 0, handle)) return rc;
    std::vector<uint8_t> buffer(kb);
    int result = 0;
    for (int pass = 0; pass < l.passes && result == 0; ++pass) {
        // The mask has one bit a plane, 1, 2, 4 and 8, so each pass reaches one plane, in the
        // order in which the save wrote them.
        if (l.passes == 4) seq_set(2, 1 << pass);
        result = restore_pass(mode, l, handle, page, buffer);
    }
    if (result) {
        gfx_dos_close(handle);
        if (l.passes == 4) reset_planar_registers();
        return result;
    }
    const int rc = gfx_dos_close(handle);
    if (l.passes == 4) reset_planar_registers();
    // The screen is reported as changed even when the close fails, since all passes have already
    // reached video memory.
    pc_touch_screen();
    return rc;
}

// The count is in words but the offset in bytes, so the source must hold 2 x words bytes.
void gfx_copy_to_video(int words, uint16_t offset, const void* source) {
    copy_words_to(gfx_state.screen_seg, words, offset, static_cast<const uint8_t*>(source));
}

void gfx_copy_from_video(int words, uint16_t offset, void* destination) {
    copy_words_from(gfx_state.screen_seg, words, offset, static_cast<uint8_t*>(destination));
}
