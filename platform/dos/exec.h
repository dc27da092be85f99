// Starting the next program of a chain in place of this one.
#pragma once

#include <string_view>

// Replaces this program with the named one (found in the current folder, whatever its case), handing it the
// argument text as its command tail. Returns only on failure, with the DOS error number: 2 not found,
// 8 not a program, 12 no memory, 24 too many files, or 5 for anything else.
int dos_exec(std::string_view program, std::string_view arguments);

// Starts the named program as exec does, but as a child, and waits for it to end: the way the menu runs the one
// program that returns by ending. Returns its exit status, or minus the DOS error number when it could not start.
int dos_run_and_wait(std::string_view program, std::string_view arguments);
