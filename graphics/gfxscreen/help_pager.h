// The help pager of the chart screens: pages of the program's help file shown in their boxes over the graphics
// screen, PgDn and PgUp going round a list of page numbers, with a prompt line at the bottom.
#pragma once

#include <span>

// Shows the pages of the list (entries of 0 or less are passed over) until Esc, which restores the screen, and
// returns 0; F1 in mode 1 leaves the box standing and returns 1. The mode (0 to 3) places the prompt line; mode 2
// keeps no copy of the screen. Returns 0 at once when the help file does not open or holds none of the pages.
int cscr_show_help_pages(std::span<const int> pages, int mode, const char* prompt);
