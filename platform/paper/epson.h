// The 9-pin and 24-pin dot-matrix printers: text in the pitch the commands select, bit-image graphics, line spacing,
// form feeds and continuous paper that runs on to the next sheet.
#pragma once

#include <cstdint>
#include <span>

#include "platform/paper/sheets.h"

// `pins24` selects the 24-pin printer's units (ESC "A" in 60ths, ESC "3" and ESC "J" in 180ths of an inch).
void paper_print_epson(std::span<const uint8_t> bytes, bool pins24, Printout& out);
