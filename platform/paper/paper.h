// Printer bytes to a PDF: the stand-in for the four printers.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/paper/printer_guess.h"
#include "platform/paper/sheets.h"

// The sheets that the printer the bytes were made for would print.
Printout paper_print(std::span<const uint8_t> bytes);
// Reads IN, writes OUT; empty when done, else what went wrong.
std::string paper_convert(const std::string& in, const std::string& out);
