// A made-up sample folder for running one module program by key script: the module's message files beside it and,
// in place of the menu, a stand-in that notes the command line it was chained with in menu-args.txt.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/programs.h"

// The three kinds of chart screen, as the settings page names them.
struct ChartDisplay {
    const char* name;
    int type, colour_flag;
};
inline constexpr ChartDisplay chart_displays[] = {{"Hercules", 1, 0}, {"640 x 200", 2, 1}, {"EGA", 5, 1}};

struct SampleModuleFolder {
    static constexpr const char clock_time[] = "2026-06-16T18:00:00";

    TempFolder folder;
    std::string data = folder.path() + "/data";
    std::string program;
    std::vector<std::string> args;

    SampleModuleFolder(std::string module, std::vector<std::string> module_args,
                       std::initializer_list<const char*> message_files)
        : program(std::move(module)), args(std::move(module_args)) {
        namespace fs = std::filesystem;
        const ProgramRun made = run_with_keys(folder.path(), built_program("krn-sample"),
                                              {"data", "--date", "2026-06-12"}, "", {}, clock_time);
        EXPECT_EQ(made.status, 0) << made.errors;
        for (const char* m : message_files) fs::copy_file(built_program(m), data + "/" + m);
        std::ofstream(data + "/KRN.EXE") << "#!/bin/sh\necho \"$@\" > menu-args.txt\n";
        fs::permissions(data + "/KRN.EXE", fs::perms::owner_all);
    }
    // With the module's own arguments unless others are given.
    ProgramRun run(const std::string& script, const std::vector<std::string>& module_args = {}) const {
        return run_with_keys(data, built_program(program), module_args.empty() ? args : module_args, script, {},
                             clock_time);
    }
    // The chart screens' display type and colour flag in the settings page (bytes 3 and 4): 1 Hercules, 2 the
    // 640 x 200 screen, 5 EGA.
    void use_display(int type, int colour_flag) const {
        std::fstream page(data + "/ZEQPARMS.IDX", std::ios::in | std::ios::out | std::ios::binary);
        page.seekp(3);
        page.put(static_cast<char>(type));
        page.put(static_cast<char>(colour_flag));
    }
    std::string read(const std::string& name) const { return file_text(data + "/" + name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(data + "/" + name); }
    // A text row (1 to 25) of a screen dump.
    std::string row(const std::string& dump, int n) const {
        std::istringstream in(read(dump));
        std::string line;
        for (int i = 0; i < n && std::getline(in, line); ++i) {
        }
        return line;
    }
};

// Runs the script in a fresh folder on each chart display and expects the two pictures of each pair to be the same,
// every pixel.
template <class Folder>
void expect_same_pictures(const std::string& script, std::initializer_list<std::pair<const char*, const char*>> pairs) {
    for (const ChartDisplay& d : chart_displays) {
        Folder f;
        f.use_display(d.type, d.colour_flag);
        const ProgramRun run = f.run(script);
        ASSERT_EQ(run.status, 0) << d.name << " " << run.errors;
        for (const auto& [a, b] : pairs) {
            EXPECT_FALSE(f.read(a).empty()) << d.name << " " << a;
            EXPECT_TRUE(f.read(a) == f.read(b)) << d.name << ": " << b << " is not " << a;
        }
    }
}
