// The character sets of the printers' upper halves (code page 437 on the dot-matrix printers, Roman-8 on the HP
// printers), mapped to the single-byte encoding of the PDF's Courier. Line and block graphics become the nearest
// ASCII character.
#pragma once

#include <cstdint>

enum class Charset { pc437, roman8 };

// The PDF code of a printable byte, or 0 for a byte that prints nothing (a control code).
uint8_t paper_char_code(uint8_t byte, Charset charset);
