// Starting the next program of a chain in place of this one (or, for the menu, as a child that it waits for); the
// machine's memory and the key script carry on.
#include "platform/dos/exec.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/path.h"
#include "platform/pc/program.h"

namespace {

// The host file of a program, or a DOS error number when there is none that can run.
int find_program(std::string_view program, std::string& host) {
    host = dos_host_path(program);
    struct stat st {};
    if (host.empty() || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return dos_error::not_found;
    if (access(host.c_str(), X_OK) != 0) return dos_error::bad_format;
    return 0;
}

// The program name and the words of the command tail: the next program's argument vector.
std::vector<std::string> argument_words(std::string_view program, std::string_view arguments) {
    std::vector<std::string> words{std::string(program)};
    std::istringstream in{std::string(arguments)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return argv;
}

int exec_error() {
    switch (errno) {
        case ENOENT:
            return dos_error::not_found;
        case ENOEXEC:
        case EACCES:
            return dos_error::bad_format;
        case ENOMEM:
        case E2BIG:
            return dos_error::no_memory;
        case EMFILE:
        case ENFILE:
            return dos_error::too_many_files;
        default:
            return dos_error::access_denied;
    }
}

}  // namespace

int dos_exec(std::string_view program, std::string_view arguments) {
    std::string host;
    if (const int error = find_program(program, host)) return error;
    std::vector<std::string> words = argument_words(program, arguments);
    std::vector<char*> argv = pointers(words);
    pc_before_exit();
    execv(host.c_str(), argv.data());
    return exec_error();
}

int dos_run_and_wait(std::string_view program, std::string_view arguments) {
    std::string host;
    if (const int error = find_program(program, host)) return -error;
    std::vector<std::string> words = argument_words(program, arguments);
    std::vector<char*> argv = pointers(words);
    const pid_t pid = fork();
    if (pid < 0) return -dos_error::no_memory;
    if (pid == 0) {
        execv(host.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    dos_files_changed_elsewhere();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -dos_error::access_denied;
}
