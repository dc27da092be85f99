// Interrupt 21h, the DOS services that the programs call through the software-interrupt entry; other interrupts
// go on to the BIOS of the machine.
#pragma once

#include "platform/pc/registers.h"

IntResult dos_interrupt(int number, IntRegs& regs);

// The DOS version the machine reports (3.30).
constexpr int dos_major_version = 3, dos_minor_version = 30;
