// Starting the next program of a chain in place of this one.
#pragma once

#include <string_view>

// Replaces this program with the named one (found in the current folder, whatever its case), handing it the
// argument text as its command tail. Returns only on failure, with the DOS error number: 2 not found,
// 8 not a program, 12 no memory, 24 too many files, or 5 for anything else.
int dos_exec(std::string_view program, std::string_view arguments);
