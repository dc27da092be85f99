// Whether a keyed list is on file: both its .DAT and its .IDX.
#include <cstdio>
#include <string>

#include "common/reports/reports.h"
#include "platform/dos/files.h"

int file_check_list(const char* directory, char* name, int name_size) {
    const std::string base = std::string(directory) + name;
    const bool present = dos_file_exists(base + ".DAT") && dos_file_exists(base + ".IDX");
    dos_errno = 0;
    if (!present) return -1;
    std::snprintf(name, static_cast<size_t>(name_size), "%s", base.c_str());
    return 0;
}
