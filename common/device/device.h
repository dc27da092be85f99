// The device layer: the software-interrupt entry and the small routines over the BIOS video, keyboard, printer
// and speaker services. Everything above reaches the machine through these routines.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pc/printer.h"
#include "platform/pc/registers.h"

// Software interrupts -------------------------------------------------------------------------------------------

// Raises interrupt `number` with the input block and fills the output block (which may be the same block).
// 0 when the carry came back clear, else the returned AX, or 99 when that AX is 0. Number 0 raises nothing.
int sys_interrupt(int number, const IntRegs& in, IntRegs& out);
// The segment part of a far pointer, for the DS or ES word of a register block.
int sys_far_segment(const void* pointer);

// Equipment ------------------------------------------------------------------------------------------------------

// Returns the video bits 0-3 of the equipment word; the out-values as their names say (memory in KB).
int sys_equipment(int& printers, int& game_adapter, int& serial_ports, int& floppy_drives, int& colour, int& memory_kb);
int sys_colour_adapter();
int sys_mono_adapter();

// Speaker --------------------------------------------------------------------------------------------------------

int sys_beep();                   // sys_tone(500, 4)
int sys_tone(int hz, int ticks);  // sounds hz (0 = silence) for ticks clock ticks, then switches the speaker off
void sys_speaker(int divisor);    // 0 = off
// Work after a mode change; empty.
void sys_mode_set_hook();

// Colours --------------------------------------------------------------------------------------------------------

// The attribute byte of a foreground and background pair: a foreground of 16 or more blinks.
uint8_t scr_attribute(int fg, int bg);

// Video: all on the active display page -------------------------------------------------------------------------

void scr_set_video_mode(int bios_mode);
int scr_set_screen_mode(int screen_mode, int palette, int background);
void scr_get_mode(int& mode, int& columns, int& page);
void scr_set_cursor(int row, int col);
void scr_get_cursor(int& row, int& col);
void scr_cursor_right();
int scr_cursor_left();
int scr_cursor_shape(int hide, int start_line, int end_line);
void scr_put_cells(int count, char ch, int fg, int bg);
void scr_put_chars(int count, char ch);
void scr_put_text(const char* text, int fg, int bg);
int scr_print_at(int row, int col, int fg, int bg, const char* text);
int scr_print_centred(const char* text, int fg, int bg);
int scr_clear();
int scr_clear_colour(int fg, int bg);
int scr_scroll_window(int lines, int fg, int bg, int top, int left, int bottom, int right, int down);
int scr_blank_cells(int row, int col, int count);
void scr_read_video(int cells, int offset, void* destination);
void scr_write_video(int cells, int offset, const void* source);
int scr_save_rect(int top, int left, int bottom, int right, void* saved);
int scr_restore_rect(int top, int left, int bottom, int right, const void* saved);
// The number of text columns of the current mode (40 in BIOS modes 0 and 1, else 80).
int scr_columns();

// Keyboard -------------------------------------------------------------------------------------------------------

namespace key {
// Plain codes (extended flag 0).
constexpr int ctrl_d = 4, backspace = 8, ctrl_enter = 10, ctrl_k = 11, enter = 13, ctrl_p = 16, ctrl_r = 18, esc = 27,
              plus = 43, ctrl_backspace = 127;
// Extended codes (flag 1).
constexpr int ctrl_c = 3, f1 = 59, home = 71, up = 72, pgup = 73, left = 75, right = 77, end = 79, down = 80, pgdn = 81,
              ins = 82, del = 83, ctrl_left = 115, ctrl_right = 116, ctrl_end = 117, ctrl_pgdn = 118, ctrl_home = 119,
              ctrl_pgup = 132;
}  // namespace key

int kbd_read_key(int& code);  // waits; returns the extended flag
int kbd_key_waiting();
int kbd_poll_key(int& code);  // -1 when no key is waiting
int kbd_flush();
int kbd_esc_pressed();
// The shift flags of the last key read (bit 0 right shift, 1 left shift, 2 ctrl, 3 alt).
int kbd_shift_state();

// Printer ports 0 to 2 -------------------------------------------------------------------------------------------

// A chart sends megabytes one byte at a time: the byte goes straight to the port, as the BIOS call would take it.
inline int prn_send_byte(int port, char byte) {
    if (port < 0 || port > 2) return -1;
    return pc_printer_send(port, static_cast<uint8_t>(byte));
}
// Bytes to a port, as prn_send_byte sends them one after another; the status after the last, or -1 for no port.
inline int prn_send_bytes(int port, std::span<const uint8_t> bytes) {
    if (port < 0 || port > 2) return -1;
    return pc_printer_send_run(port, bytes.data(), bytes.size());
}
int prn_status(int port);
void prn_send_text(const char* text);
int prn_send_cr();
int prn_send_lf();
int prn_send_ff();
int prn_send_esc();
int prn_send_si();
int prn_send_dc2();
int prn_send_esc2();
