// See run_program.h.
#include "run_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string built(const std::string& name) {
    const char* bin = std::getenv("KRN_BIN");
    return std::string(bin ? bin : "build/bin") + "/" + name;
}

ProgramRun run_program(const std::string& program, const std::string& arguments, const std::string& keys) {
    // No window and no machine of the test's own: the program starts a chain of its own.
    std::string command = "env -u KRN_MACHINE_FD -u DISPLAY -u WAYLAND_DISPLAY KRN_CLOCK=1992-12-31T17:00:00 ";
    if (!keys.empty()) command += "KRN_KEYS=" + keys + " ";
    command += program + " " + arguments + " >run.out 2>run.err";
    ProgramRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp("run.out");
    run.err = slurp("run.err");
    return run;
}
