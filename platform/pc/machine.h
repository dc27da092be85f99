// The state of the PC that the programs can see, kept in memory that every program of a chain shares.
//
// The layout is literal where a program can read it back: video memory in each adapter's own layout, the BIOS data
// area at its real offsets, the registers of the video cards. The first program of a chain creates it; every later
// program and the display window attach to the same memory, so the screen and the keyboard carry across the chain.
#pragma once

#include <cstdint>

namespace bda {
// Offsets into the BIOS data area at segment 0040h.
constexpr int equipment = 0x10;     // word: bits 4-5 initial video mode (11 = monochrome)
constexpr int memory_kb = 0x13;     // word
constexpr int shift_flags = 0x17;   // byte: 0 right shift, 1 left shift, 2 ctrl, 3 alt, 5 num lock
constexpr int video_mode = 0x49;    // byte
constexpr int columns = 0x4A;       // word
constexpr int page_size = 0x4C;     // word
constexpr int page_start = 0x4E;    // word
constexpr int cursor_pos = 0x50;    // 8 words, column in the low byte, row in the high byte
constexpr int cursor_end = 0x60;    // byte
constexpr int cursor_start = 0x61;  // byte
constexpr int active_page = 0x62;   // byte
constexpr int crtc_port = 0x63;     // word
constexpr int mode_select = 0x65;   // byte
constexpr int cga_palette = 0x66;   // byte (word in some uses)
constexpr int ticks = 0x6C;         // dword, 18.2 a second
constexpr int rows_less_one = 0x84;
constexpr int char_height = 0x85;  // word
constexpr int ega_info = 0x87;     // byte: bit 3 set = EGA not the active display
}  // namespace bda

// Which card stands in the machine; it decides the fonts of the text screen and the graphics modes that work.
enum class Adapter : uint8_t { vga = 0, ega = 1, cga = 2, hercules = 3 };

struct KeyEvent {
    uint16_t word;  // BIOS key word: scan code in the high byte, character in the low byte
    uint8_t shift;  // shift flags at the moment of the key
};

struct MouseState {
    int16_t x, y;  // pixel position
    int16_t min_x, max_x, min_y, max_y;
    int16_t mickey_x, mickey_y;  // motion counters since last read
    uint8_t buttons;             // bit 0 left, bit 1 right
    uint16_t presses[2], releases[2];
    int16_t press_x[2], press_y[2], release_x[2], release_y[2];
    int16_t visible;  // show count: visible when > 0
    uint8_t installed;
};

constexpr int key_queue_size = 64;
constexpr int script_path_size = 512;

struct Machine {
    uint32_t magic;
    uint32_t size;

    // Locking and waking: a process-shared mutex and condition variable (opaque storage here, see shared.cpp).
    alignas(16) unsigned char sync[128];

    uint8_t bda[256];
    uint8_t model_byte;  // F000:FFFE
    Adapter adapter;

    // A000h: the four EGA planes, 64 KB each, and the latches that a read loads.
    uint8_t planes[4][65536];
    uint8_t latch[4];
    // B000h to BFFFh: monochrome text and Hercules page 0 at B000:0000, colour text, CGA and Hercules page 1 at B800.
    uint8_t low_video[65536];

    // Card registers that have a visible effect; the rest are only kept.
    uint8_t gc_index, gc[16];                     // graphics controller 3CEh/3CFh
    uint8_t seq_index, seq[256];                  // sequencer 3C4h/3C5h
    uint8_t crtc_index, crtc[32];                 // CRT controller 3B4h/3D4h
    uint8_t attr_flipflop, attr_index, attr[32];  // attribute controller 3C0h: 0-15 palette, 17 overscan
    uint8_t misc_output;                          // 3C2h / 3CCh
    uint8_t herc_mode;                            // 3B8h: bit 1 graphics, bit 3 video on, bit 7 page 1
    uint8_t herc_config;                          // 3BFh
    uint8_t cga_mode_reg, cga_colour_reg;         // 3D8h, 3D9h
    uint8_t port61;                               // speaker gate
    uint16_t pit_divisor;                         // timer channel 2
    uint8_t pit_low_pending, pit_latch_low;
    uint8_t last_ports[16];  // a few other port writes, kept for tests

    // Keyboard: the BIOS buffer of waiting keys.
    KeyEvent keys[key_queue_size];
    uint32_t key_head, key_tail;
    uint32_t key_polls;  // looks at the keyboard since the program started (key scripts' busy steps)

    MouseState mouse;

    // Sound: the frequency sounding now, 0 for none.
    uint32_t tone_hz;

    // Clock: milliseconds of machine time since the chain began, and the wall-clock base in Unix seconds.
    int64_t clock_base_unix;  // local time of day at machine time 0, as seconds since 1970 (KRN_CLOCK)
    int64_t clock_offset_ms;  // machine time that scripted waits added on top of real time
    int64_t real_start_ms;    // monotonic milliseconds when the chain began (window mode)
    uint8_t virtual_time;     // 1: time moves only by scripted waits (key scripts)

    // Key script: its path and the next line to play, so a chain carries on where it was.
    char script_path[script_path_size];
    int32_t script_line;
    int32_t script_sub;     // characters of a `type` step or presses of a `key` step already given
    uint32_t script_polls;  // looks at the keyboard since the last step (for `busy`)
    uint8_t script_active;

    // The window: the display process and what it asks of the programs.
    int32_t display_pid;
    uint32_t frame_serial;  // changed whenever the picture may have changed
    uint8_t window_closed;  // the user closed the window: keys become Esc until the chain ends
    uint16_t esc_presses;   // Esc presses sent since the window was closed
    int32_t chain_pid;      // the running program of the chain
    uint8_t chain_done;     // the last program of the chain has ended
};

// The machine of this program: created on first use, or attached to the one that the chain hands on. Every device
// call asks for it, so the asking is inline.
extern Machine* pc_machine_pointer;
Machine& pc_machine_first_use();
inline Machine& pc_machine() {
    return pc_machine_pointer ? *pc_machine_pointer : pc_machine_first_use();
}

// True once pc_machine() has been called (used by tools that must not create one by accident).
bool pc_machine_ready();

// Locking and waking over the shared synchronisation block.
void pc_lock();
void pc_unlock();
void pc_notify();                   // wake every waiter: a key arrived, the picture changed
bool pc_wait_ms(int milliseconds);  // wait under the lock until notified or timed out; false on time-out

struct PcLock {
    PcLock() { pc_lock(); }
    ~PcLock() { pc_unlock(); }
    PcLock(const PcLock&) = delete;
    PcLock& operator=(const PcLock&) = delete;
};

// Tells the display that the picture may have changed.
void pc_touch_screen();

// Resets the machine to a freshly booted PC in 80 x 25 colour text (used at the start of a chain and by tests).
void pc_reset(Adapter adapter = Adapter::vga);

// For tests and tools: use this block of memory as the machine instead of shared memory.
void pc_use_private_machine();
