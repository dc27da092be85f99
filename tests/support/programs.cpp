// Running built programs for the tests of whole programs.
#include "tests/support/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// Runs a built program as a child process with a key script, waits for it under a time limit and
// hands back its exit status and what it wrote. The two output streams go through hidden files in
// the run folder, which file_text reads once the child has ended. built_program gives the path of
// a program, and kept_printouts lists what a run left in printouts/.
std::string built_program(const std::string& name) {
    const char* bin = std::getenv("KRN_BIN");
    return std::string(bin ? bin : "build/bin") + "/" + name;
}

ProgramRun run_with_keys(const std::string& folder, const std::string& program, const std::vector<std::string>& args,
                         const std::string& script, const std::map<std::string, std::string>& environment,
                         const char* clock, int seconds) {
    const std::string keys = folder + "/.keys.txt", out = folder + "/.stdout.txt", err = folder + "/.stderr.txt";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the child starts.
    std::ofstream(keys) << script;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("KRN_KEYS", keys.c_str(), 1);
        unsetenv("KRN_MACHINE_FD");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (clock) setenv("KRN_CLOCK", clock, 1);
        // Set last, so that the caller's values win over the clock and the variables removed
        // above.
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; the caller then sees status 127.
        _exit(127);
    }
    ProgramRun run;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            // Collects the killed child. Its status now tells of a signal, not an exit, so
            // run.status stays -1 after a timeout.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.errors = file_text(err);
    run.output = file_text(out);
    return run;
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::filesystem::path> kept_printouts(const std::string& folder, const char* extension) {
    namespace fs = std::filesystem;
    std::vector<fs::path> found;
    const fs::path dir = fs::path(folder) / "printouts";
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == extension) found.push_back(e.path());
    return found;
}
