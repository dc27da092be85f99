// The end of a program: the work that must happen first, and the handler that tests replace.
#include "platform/pc/program.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

PcExitHandler g_handler;

std::vector<std::function<void()>>& exit_work() {
    static std::vector<std::function<void()>> work;
    return work;
}

}  // namespace

void pc_at_exit(std::function<void()> work) {
    exit_work().push_back(std::move(work));
}

void pc_before_exit() {
    for (auto& work : exit_work()) work();
}

void pc_set_exit_handler(PcExitHandler handler) {
    g_handler = std::move(handler);
}

void pc_exit(int status) {
    if (g_handler) {
        g_handler(status);
        std::abort();  // a handler must not return
    }
    pc_before_exit();
    std::fflush(stdout);
    std::exit(status);
}

void pc_report(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
}

void pc_release_free_memory() {
    malloc_trim(0);
}

std::string pc_program_path() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("UNKNOWN");
}
