// Key scripts: a program's input and screen dumps taken step by step from a text file (KRN_KEYS).
#pragma once

#include <cstdint>
#include <string>

// True when a key script drives this chain.
bool pc_script_active();

// Plays script steps until one supplies a key (returns true) or the script ends (the program is ended). `timed`
// says that the program waits with a time limit, so an `idle` step is taken as that wait running out (returns false).
bool pc_script_step(bool timed, int64_t timed_ms);

// Called on each look at the keyboard during a running job: plays a pending `busy` step when its count is reached.
void pc_script_poll();

// Starts a script for this machine from the file (the first program of a chain).
void pc_script_start(const std::string& path);
