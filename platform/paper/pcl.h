// The HP LaserJet and DeskJet: PCL text with the cursor placed by rows and columns or in decipoints and dots,
// raster graphics at the resolution the commands select, margins, half line feeds and page ejects.
#pragma once

#include <cstdint>
#include <span>

#include "platform/paper/sheets.h"

void paper_print_pcl(std::span<const uint8_t> bytes, Printout& out);
