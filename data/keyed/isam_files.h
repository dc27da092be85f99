// Opening, checking and closing the two files of a keyed file.
#pragma once

#include "data/keyed/isam.h"

namespace isam_mode {
constexpr int both = 0, index = 1, data = 2;
}

// Opens or creates the slot's files; the index is checked and stamped and the roots loaded. 0 or the failure.
int isam_open_files(IsamFile& f, int mode);
int isam_close_files(IsamFile& f, int mode);
// A missing file is created with a zeroed first block. 0, or the failure of the open (reported).
int isam_open_or_create(const char* path, int& handle);
// Checks page 1 of an open index, initialises a new one, stamps the date and time and loads the roots.
int isam_check_header(int handle, const char* path, int16_t* roots);
