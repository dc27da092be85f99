// A two-stage program for the window tests: each stage writes a line through the BIOS, logs every key it reads to
// PROBE.LOG, and leaves on Enter or Esc; the first stage then starts the second in its place. A "stubborn" second
// stage never leaves by itself, as a screen that ignores Esc. The key m logs the mouse; t sounds a short tone.
// A "graphics" stage draws in EGA mode 16, then after a key in Hercules mode 20, and leaves after one more key.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "graphics/draw/draw.h"
#include "graphics/modes/modes.h"
#include "platform/dos/exec.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/program.h"
#include "platform/pc/registers.h"

namespace {

void teletype(const std::string& text) {
    for (char c : text) {
        IntRegs r{};
        r.ah = 0x0E;
        r.al = static_cast<uint8_t>(c);
        r.bl = 0x07;
        pc_bios_interrupt(0x10, r);
    }
}

void log_line(const std::string& line) {
    if (FILE* f = std::fopen("PROBE.LOG", "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

void log_mouse() {
    IntRegs r{};
    r.al = 3;
    pc_bios_interrupt(0x33, r);
    const int buttons = r.bl & 0xFF, x = regs_cx(r), y = regs_dx(r);
    r = IntRegs{};
    r.al = 5;
    pc_bios_interrupt(0x33, r);
    log_line("mouse " + std::to_string(x) + " " + std::to_string(y) + " buttons " + std::to_string(buttons) +
             " presses " + std::to_string(regs_bx(r)));
}

// 1193180 / 1356 = 880 Hz for a moment, through the timer and the speaker gate.
void tone() {
    pc_port_out(0x43, 0xB6);
    pc_port_out(0x42, 1356 & 0xFF);
    pc_port_out(0x42, 1356 >> 8);
    pc_port_out(0x61, pc_port_in(0x61) | 3);
    pc_sleep_ms(150);
    pc_port_out(0x61, pc_port_in(0x61) & ~3);
    log_line("tone done");
}

// Mode 16: the top left quarter white (colour 15); mode 20: the bottom right quarter lit.
void graphics_stage() {
    gfx_select_ega_driver();
    gfx_set_mode(16, 0, 0);
    gfx_rectangle(0, 0, 319, 174, 15, 1, -1);
    log_line("mode 16");
    pc_read_key();
    gfx_select_hercules_driver(2);
    gfx_set_mode(20, 0, 0);
    gfx_rectangle(360, 174, 719, 347, 1, 1, -1);
    log_line("mode 20");
    pc_read_key();
    gfx_set_mode(7, 0, 0);
    log_line("end graphics");
    pc_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string stage = argc > 1 ? argv[1] : "1";
    const std::string next = argc > 2 ? argv[2] : "2";
    log_line("start " + stage + " " + std::to_string(getpid()));
    if (stage == "graphics") graphics_stage();
    teletype(stage == "1" ? "Stage one: type, then Enter\r\n" : "Stage two: \x01 blinks below\r\n");
    if (stage != "1") {
        // A blinking cell, so the window has more than the cursor to blink.
        IntRegs r{};
        r.ah = 0x09, r.al = '*', r.bl = static_cast<int16_t>(0x8E), r.cl = 1;
        pc_bios_interrupt(0x10, r);
    }
    for (bool first = true;; first = false) {
        const KeyEvent k = pc_read_key();
        if (first) log_line("display " + std::to_string(pc_machine().display_pid));
        char text[32];
        std::snprintf(text, sizeof text, "key %s %04X %02X", stage.c_str(), k.word, k.shift);
        log_line(text);
        if (k.word & 0xFF) teletype(std::string(1, static_cast<char>(k.word & 0xFF)));
        if ((k.word & 0xFF) == 'm') log_mouse();
        if ((k.word & 0xFF) == 't') tone();
        if (stage == "stubborn") continue;
        if (k.word == 0x1C0D || k.word == 0x011B) break;
    }
    log_line("end " + stage);
    if (stage == "1") {
        const int error = dos_exec("PROBE", next);
        log_line("exec failed " + std::to_string(error));
        pc_exit(2);
    }
    pc_exit(0);
}
