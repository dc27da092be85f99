// The market indicator constants on the screen: each row of the two value pages that has constants, with its
// prompt, limits and defaults over MktParams, and the writing of MKT.PLT when the run changed one.
#pragma once

#include <span>

#include "modules/chartscreen/settings/constants.h"

extern const std::span<const ConstantRow> market_constant_rows;

// Writes the constants as block 1 of MKT.PLT in the market path, creating the file when missing. 0 written; 1 the
// file did not open (the file-error window has said so) or the write failed.
int mscr_write_mkt_plt();
