// A two-stage program for the window tests: each stage writes a line through the BIOS, logs every key it reads to
// PROBE.LOG, and leaves on Enter or Esc; the first stage then starts the second in its place. A "stubborn" second
// stage never leaves by itself, as a screen that ignores Esc.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/dos/exec.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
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

}  // namespace

int main(int argc, char** argv) {
    const std::string stage = argc > 1 ? argv[1] : "1";
    const std::string next = argc > 2 ? argv[2] : "2";
    log_line("start " + stage + " " + std::to_string(getpid()));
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
