// DOS names on the Linux file system: every drive's root is KRN_ROOT, names are 8.3 and found whatever their case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The host path of a DOS path. `C:\TICK\IBM.DTA`, `\TICK\IBM.DTA` and `TICK\IBM.DTA` all name
// KRN_ROOT/TICK/IBM.DTA (relative names from the current folder, which is the root unless a program moved).
// Each part is cut to 8.3 and matched against the folder without regard to case; a part that does not exist is
// given in upper case, as a new file's name. Returns an empty text for a name that cannot be a file (empty).
std::string dos_host_path(std::string_view dos_path);

// The root of all drives (KRN_ROOT or the current folder at start).
std::string dos_root();

// A symbol, account id or option code is one name, never a path: true when it holds `/`, `\`, `:` or a control
// character, so that it names no file.
bool dos_name_unsafe(std::string_view name);

// The folder listings that the lookups keep follow the program's own changes: take the begin before creating,
// renaming or deleting the entry at a host path, and give the end whether the entry is there afterwards.
struct DosFolderChange {
    std::string folder, name;
    bool known = false;  // the folder's listing was whole when the change began
    uint64_t device = 0, inode = 0;
    int64_t modified_s = 0, modified_ns = 0;  // the folder's time when the change began
};
DosFolderChange dos_folder_change_begin(const std::string& host_path);
void dos_folder_change_end(const DosFolderChange& change, bool present);
