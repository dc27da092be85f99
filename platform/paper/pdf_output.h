// Writes the sheets of a printout as the pages of a PDF file: each sheet's dots as one bilevel image over the page,
// its text in Courier on top.
#pragma once

#include <string>

#include "platform/paper/sheets.h"

// Empty when written, else what went wrong.
std::string paper_write_pdf(const Printout& printout, const std::string& path);
