// Replacing this program with the next one of the chain; the machine's memory and the key script carry on.
#include "platform/dos/exec.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/path.h"
#include "platform/pc/program.h"

int dos_exec(std::string_view program, std::string_view arguments) {
    const std::string host = dos_host_path(program);
    struct stat st {};
    if (host.empty() || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return dos_error::not_found;
    if (access(host.c_str(), X_OK) != 0) return dos_error::bad_format;

    std::vector<std::string> words{std::string(program)};
    std::istringstream in{std::string(arguments)};
    for (std::string w; in >> w;) words.push_back(w);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    pc_before_exit();
    execv(host.c_str(), argv.data());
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
