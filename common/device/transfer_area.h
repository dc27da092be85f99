// The DOS transfer area that directory searches fill, and the printer reset.
#pragma once

// The far address of the transfer area; 0 or the interrupt's error.
int sys_get_dta(int* segment, int* offset);
int sys_set_dta(int segment, int offset);
// Initialises the printer on port 0 to 2 and returns its status byte; -1 for another port. Unlike prn_status, this
// resets the printer.
int prn_init_status(int port);
