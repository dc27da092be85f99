// The BIOS services of the machine, one routine an interrupt; pc_bios_interrupt dispatches to them.
#pragma once

#include "platform/pc/registers.h"

// Each returns false for a function it does not serve.
bool pc_bios_video(IntRegs& regs);     // 10h
bool pc_bios_keyboard(IntRegs& regs);  // 16h
bool pc_bios_printer(IntRegs& regs);   // 17h
bool pc_bios_mouse(IntRegs& regs);     // 33h
