// Starting the window: the first program of a chain that touches the screen starts krn-display beside it.
#include "platform/pc/display_link.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/program.h"
#include "platform/pc/script.h"

namespace {

// The environment variable wins; otherwise the window program is looked for in the directory of
// the running executable.
std::string display_program() {
    if (const char* p = std::getenv("KRN_DISPLAY_PROGRAM")) return p;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("krn-display") : (self.parent_path() / "krn-display").string();
}

bool display_alive(const Machine& m) {
    // Signal 0 sends nothing and only tests whether the process can be signalled. The pid must be
    // positive, since kill treats 0 as the caller's process group.
    return m.display_pid > 0 && kill(m.display_pid, 0) == 0;
}

}  // namespace

// The static flag makes this cheap to call before each key wait: the checks run until one
// succeeds, then never again in this process.
void pc_need_screen() {
    static bool checked = false;
    if (checked) return;
    Machine& m = pc_machine();
    if (pc_script_active() || pc_has_input_source()) {
        checked = true;
        return;
    }
    if (display_alive(m)) {
        checked = true;
        return;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as absent.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        pc_report("This program needs a screen: there is no display, and no key script is given (KRN_KEYS).");
        pc_exit(1);
    }
    const std::string program = display_program();
    m.chain_pid = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    if (pid < 0) {
        pc_report("This program could not open its window.");
        pc_exit(1);
    }
    m.display_pid = pid;
    checked = true;
}
