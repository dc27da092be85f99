// The end of a program that has run out of memory: eleven lines on the console, one key, status 0.
#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "platform/pc/program.h"

namespace {

// Each line is 68 characters, blank-padded, as the console shows them.
constexpr const char* fatal_lines[] = {
    "    FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM      ",
    "                                                                    ",
    "    You may free some memory by eliminating all memory resident     ",
    "    programs.                                                       ",
    "                                                                    ",
    "    In order to prevent file corruption, the program will terminate ",
    "    after you press a key.                                          ",
    "                                                                    ",
    "    We suggest you reboot after you press any key and before        ",
    "    proceeding with any other computer operation                    ",
    "                                                                    ",
};

// Console output as the standard output stream gives it: the BIOS teletype, a newline as CR LF.
void console_put(char ch) {
    IntRegs r{};
    r.ah = 0x0E;
    r.al = static_cast<unsigned char>(ch);
    sys_interrupt(0x10, r, r);
}

void console_line(const char* text) {
    console_put('\r');
    console_put('\n');
    for (const char* p = text; *p; ++p) console_put(*p);
}

}  // namespace

void mem_fatal_exit() {
    mem_release_reserve();
    scr_set_screen_mode(settings.screen_mode, 0, 0);
    scr_clear();
    for (const char* line : fatal_lines) console_line(line);
    int code;
    kbd_read_key(code);
    pc_exit(0);
}
