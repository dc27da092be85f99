// A data folder of its own for a benchmark run: made on first use, the current folder from then on, and removed
// when the run ends.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline const std::string& bench_folder() {
    static char name[] = "/tmp/krn-bench-XXXXXX";
    static const std::string path = [] {
        if (!mkdtemp(name) || chdir(name) != 0) return std::string(".");
        std::atexit([] { std::filesystem::remove_all(name); });
        return std::string(name);
    }();
    return path;
}
