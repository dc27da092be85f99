// Running a built program in the current folder with a key script, as a user's chain would run.
#pragma once

#include <string>

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs KRN_BIN's program (or a path of the folder, ./NAME) with the arguments and the key script file, if any.
ProgramRun run_program(const std::string& program, const std::string& arguments, const std::string& keys = "");
// The folder of the built programs.
std::string built(const std::string& name);
