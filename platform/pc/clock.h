// The machine clock: the local date and time that the programs see.
//
// It starts at the real local time, or at KRN_CLOCK, and runs in real time; under a key script it stands still
// except for the waits that the script lets run out.
#pragma once

#include <cstdint>

struct PcDateTime {
    int year, month, day, weekday;  // weekday 0 = Sunday, as DOS gives it
    int hour, minute, second, hundredths;
};

PcDateTime pc_now();

// Sets the clock of a new chain: from a KRN_CLOCK text (1992-12-31T17:00:00), or the real local time when null.
void pc_clock_start(const char* text);

// Milliseconds of machine time since the chain began.
int64_t pc_clock_ms();

// Moves the machine clock on (the timed waits of a key script, tones).
void pc_clock_advance(int64_t milliseconds);

// BIOS ticks since midnight, 18.2 a second, as the BIOS data area holds them.
uint32_t pc_ticks();

// Waits for the given number of machine milliseconds (tones, the speaker): no real time under a key script.
void pc_sleep_ms(int64_t milliseconds);
