// Running a built program of the system in a folder with a key script, as a user would from a shell.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;     // exit status; -1 when it did not end normally
    std::string errors;  // what it wrote on stderr
    std::string output;  // what it wrote on stdout
};

// The folder of the built programs (KRN_BIN, set for every test).
std::string built_program(const std::string& name);

// Runs the program in the folder with the key script's lines as KRN_KEYS (no window), the clock at the given time,
// and the extra environment. Waits at most the given seconds.
ProgramRun run_with_keys(const std::string& folder, const std::string& program, const std::vector<std::string>& args,
                         const std::string& script, const std::map<std::string, std::string>& environment = {},
                         const char* clock = "1992-12-31T17:00:00", int seconds = 60);

// The whole of a file, as bytes; empty when there is none.
std::string file_text(const std::filesystem::path& path);
// The files with this extension (".prn", ".pdf") that the programs kept in the folder's printouts/, in no order.
std::vector<std::filesystem::path> kept_printouts(const std::string& folder, const char* extension);
