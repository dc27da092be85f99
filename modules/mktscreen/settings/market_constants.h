// The market indicator constants on the screen: each row of the two value pages that has constants, with its
// prompt, limits and defaults over MktParams, and the writing of MKT.PLT when the run changed one.
#pragma once

#include <span>

#include "modules/chartscreen/settings/constants.h"

extern const std::span<const ConstantRow> market_constant_rows;

// The two-value day prompt of the market screens: the row's own text, the current values written into its gaps,
// and the fields edited as a pair of day counts, the second above the first.
int mscr_prompt_day_pair(const ConstantRow& row, char* symbol, int& symbol_changed);

// Writes the constants as block 1 of MKT.PLT in the market path, creating the file when missing. 0 written; 1 the
// file did not open (the file-error window has said so) or the write failed.
int mscr_write_mkt_plt();
