// The argument list of a program, built before its function runs, and its own file name.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/startup/startup.h"

ModuleArgs module_args;
DosVersion dos_version;

namespace {

char* heap_copy(std::string_view text) {
    auto* copy = static_cast<char*>(mem_malloc(static_cast<int>(text.size()) + 1, 0));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    return copy;
}

// The file name behind the last folder separator; the host's `/` counts as DOS's `\` does.
std::string_view file_name_of(std::string_view path) {
    const auto cut = path.find_last_of("\\/:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

void ask_dos_version() {
    IntRegs regs{};
    regs.ah = 0x30;
    sys_interrupt(0x21, regs, regs);
    dos_version.major = regs.al & 0xFF;
    dos_version.minor = regs.ah & 0xFF;
}

}  // namespace

const char* mod_program_name(const char* environment) {
    static const char empty[] = "";
    if (!environment) return empty;
    const char* p = environment;
    // The strings end with an empty one; a block that begins empty holds no strings.
    while (*p) p += std::strlen(p) + 1;
    ++p;
    const int count = static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8);
    if (count != 1) return empty;
    return heap_copy(file_name_of(p + 2));
}

void mod_build_args(int argc, char** argv) {
    ask_dos_version();
    // The host hands the tail over as words already; joined by blanks they are the tail that DOS would give.
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    std::vector<std::string_view> words;
    const std::string_view text = tail;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = std::min(text.find(' ', i), text.size());
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    module_args.count = static_cast<int>(words.size()) + 1;
    module_args.list = static_cast<char**>(mem_malloc(module_args.count * static_cast<int>(sizeof(char*)), 0));
    const bool named = dos_version.major >= 3 && argc > 0 && argv[0];
    module_args.list[0] = heap_copy(named ? file_name_of(argv[0]) : std::string_view{});
    for (size_t i = 0; i < words.size(); ++i) module_args.list[i + 1] = heap_copy(words[i]);
}
