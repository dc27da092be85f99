// The top of a printed chart page, the same for the ticker chart and the market chart but for their words: the
// page header line and the closing-price title of the price panel.
#pragma once

#include "common/dates/calendar.h"

// The header line of a page. The dot-matrix printers get the spaced title centred over the chart; the LaserJet gets
// short_title (a few words and the symbol's name) centred on its top row.
void pchart_print_page_header(const char* spaced_title, const char* short_title, DayNumber first_shown,
                              DayNumber newest, int page);
// Title 0: the symbol, its name on the dot-matrix printers, and the closing price as formatted in price. A name
// too long for the title is cut, never the price.
void pchart_set_closing_title(const char* symbol, const char* name, char* price);
