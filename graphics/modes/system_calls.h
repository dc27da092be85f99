// The BIOS and DOS calls of the graphics library: equipment, memory words, and files by handle.
#pragma once

#include <cstdint>

void gfx_equipment_info(int& memory_kb, int& printers, int& game_port, int& serial_ports, int& diskettes,
                        int& colour_display);
int gfx_is_colour_display();
int gfx_is_mono_display();

uint8_t gfx_peek_byte(uint16_t segment, uint16_t offset);
uint16_t gfx_peek_word(uint16_t segment, uint16_t offset);
void gfx_poke_byte(uint8_t value, uint16_t segment, uint16_t offset);
void gfx_poke_word(uint16_t value, uint16_t segment, uint16_t offset);
uint16_t gfx_far_segment(const void* pointer);

// Each returns 0 or the DOS error code.
int gfx_dos_open(const char* name, int access, int16_t& handle);  // access 0-3, else -1
int gfx_dos_create(const char* name, int attributes, int16_t& handle);
int gfx_dos_close(int handle);
int gfx_dos_read(int handle, int count, void* buffer, int16_t& done);
int gfx_dos_read_seg(int handle, int count, uint16_t offset, uint16_t segment, int16_t& done);
int gfx_dos_write(int handle, int count, const void* buffer, int16_t& done);
int gfx_dos_write_seg(int handle, int count, uint16_t offset, uint16_t segment, int16_t& done);
int gfx_dos_seek(int handle, int method, int32_t offset, int32_t& position);  // method 0-3, else -1
int gfx_file_size(const char* name, int32_t& size);
