// The real-mode addresses that programs read and write directly: video memory, the BIOS data area, the model byte,
// and the I/O ports of the display cards, the timer and the speaker.
#pragma once

#include <cstdint>

// Reads and writes one byte of the PC's memory. Segment A000h goes through the EGA graphics controller (latches,
// write modes, map mask and bit mask); B000h-BFFFh is the low video memory; 0040h is the BIOS data area.
// Other addresses read FFh and ignore writes.
uint8_t pc_peek(uint16_t segment, uint16_t offset);
void pc_poke(uint16_t segment, uint16_t offset, uint8_t value);
uint16_t pc_peek_word(uint16_t segment, uint16_t offset);
void pc_poke_word(uint16_t segment, uint16_t offset, uint16_t value);

// I/O ports.
uint8_t pc_port_in(uint16_t port);
void pc_port_out(uint16_t port, uint8_t value);

// The start of the colour or monochrome text buffer that the current equipment word selects.
uint16_t pc_text_segment();
