// Which of the four printers a stream of printer bytes was made for, told from the commands in it.
#pragma once

#include <cstdint>
#include <span>

enum class PaperPrinter { nine_pin, twenty_four_pin, laserjet, deskjet };

// PCL commands make it an HP printer: a LaserJet when fonts or the horizontal motion are set, else a DeskJet.
// Otherwise 24-dot bit images make it a 24-pin printer; anything else prints as on a 9-pin printer.
PaperPrinter paper_guess_printer(std::span<const uint8_t> bytes);
const char* paper_printer_name(PaperPrinter printer);
