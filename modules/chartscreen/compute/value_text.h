// The texts of the value column's cells: a value in its display form, right-aligned in the cell's width.
#pragma once

#include <cstdint>
#include <string>

// A negative value shows as its size between "(" and ")". A text too wide for the cell drops its decimals (or its
// fraction); one still too wide fills the cell with '*' rather than run over the label or the screen's edge.
std::string cscr_value_text(double value, char display, int width);
// A count in decimal, right-aligned; '*' in every place when it does not fit.
std::string cscr_count_text(uint64_t n, int width);
// The Volume row's figure: the day's volume in tens, rounded, without overflow.
uint64_t cscr_volume_tens(uint32_t volume);
