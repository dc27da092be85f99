// The keyboard buffer: keys arrive from the window or a key script and wait here until a program reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/pc/machine.h"

// Puts a key at the end of the buffer (dropped when the buffer is full, as on the PC).
void pc_push_key(uint16_t word, uint8_t shift = 0);

// Takes the next key, waiting for one when none is there. The wait sleeps; with a key script it plays script steps.
KeyEvent pc_read_key();

// The next key without taking it, or nothing. Each look counts as a poll of the keyboard.
std::optional<KeyEvent> pc_peek_key();

// Waits up to the given machine milliseconds for a key to be waiting; true when one is. With a key script the wait
// takes no real time: an `idle` step moves the clock on by the whole wait, and other steps supply keys.
bool pc_wait_key_ms(int64_t milliseconds);

// From now on the next wait for a key ends the program, as a key script that has run out does (status 3): for
// tests of what a run that ends at a window, with nobody there to answer it, leaves behind.
void pc_end_at_next_wait();

// Where keys come from when none is waiting and no key script runs: a test supplies its own. The source returns
// true when it has pushed a key (or a mouse event); a source that has none ends the program (tests throw).
using PcInputSource = std::function<bool(bool timed)>;
void pc_set_input_source(PcInputSource source);
bool pc_has_input_source();

// The key word that typing this character gives.
KeyEvent pc_key_from_char(char ch);

// The key word of a key name of the key scripts (`Enter`, `Ctrl-Left`, `F1`, a letter...), or nothing.
std::optional<KeyEvent> pc_key_from_name(std::string_view name);
