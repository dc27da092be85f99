// The two scripts a user starts with: ./run on a data folder, twice, with and without a display, and the package
// install under it when packages are missing. Each runs from a copy of the tree whose build is the one under test,
// with cmake and the package tools replaced by stand-ins on the PATH, so nothing is built or installed here.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char clock_time[] = "2026-06-16T18:00:00";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void write_script(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << text;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// A copy of the tree's two scripts beside the build under test, and a folder of stand-in commands.
struct Clone {
    TempFolder folder;
    fs::path root = fs::path(folder.path()) / "clone";
    fs::path tools = fs::path(folder.path()) / "stand-ins";
    std::string data = folder.path() + "/data";
    Clone() {
        fs::create_directories(root / "tools/setup");
        fs::copy_file(fs::path(KRN_SOURCE_DIR) / "run", root / "run");
        fs::copy_file(fs::path(KRN_SOURCE_DIR) / "tools/setup/install", root / "tools/setup/install");
        fs::copy_file(fs::path(KRN_SOURCE_DIR) / "tools/setup/packages", root / "tools/setup/packages");
        fs::create_directory_symlink(fs::path(built_program("KRN")).parent_path().parent_path(), root / "build");
        write_script(tools / "cmake", "exit 0\n");
    }
    std::map<std::string, std::string> environment(const std::map<std::string, std::string>& more = {}) const {
        std::map<std::string, std::string> env = more;
        env["PATH"] = tools.string() + ":" + std::getenv("PATH");
        return env;
    }
    // ./run DATA with the key script driving the menu; an empty script means no display and no script.
    ProgramRun run(const std::string& script) const {
        auto env = environment();
        if (script.empty()) env["KRN_KEYS"] = "";
        return run_with_keys(folder.path(), (root / "run").string(), {data}, script, env, clock_time);
    }
    std::string read(const std::string& name) const { return file_text(data + "/" + name); }
    void all_installed() const { write_script(tools / "dpkg-query", "printf 'install ok installed'\n"); }
};

}  // namespace

TEST(RunScript, ASecondRunKeepsWhatTheUserChanged) {
    Clone c;
    c.all_installed();
    // The first run writes the sample, then the user sets a new opening time and tags a ticker on its chart.
    const ProgramRun first = c.run(
        "key End\nkey Enter\ntype 09:45\nkey Esc\nkey Enter\nkey Esc\n"
        "key Home\nkey Enter\ntype ARVB\nkey Enter\ntype T\nkey Esc\nkey Esc\nkey Esc\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_TRUE(contains(first.output, "Writing sample data")) << first.output;
    EXPECT_EQ(first.errors, "");
    const std::string settings = c.read("ZEQPARMS.IDX"), tags = c.read("TICK/TAGLIST.LST");
    ASSERT_TRUE(contains(tags, "ARVB\r\n")) << tags;

    // A link left from a build that is gone is made anew; a file of the user's own is left as it is.
    fs::remove(c.data + "/KRNMOD5.EXE");
    fs::create_symlink(c.folder.path() + "/gone/KRNMOD5", c.data + "/KRNMOD5.EXE");
    fs::remove(c.data + "/KRNMOD8.MSG");
    std::ofstream(c.data + "/KRNMOD8.MSG") << "mine";
    const ProgramRun second = c.run("key End\nkey Enter\nscreen form.txt\nkey Esc\nkey Enter\nkey Esc\nkey Esc\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_FALSE(contains(second.output, "Writing sample data")) << second.output;
    EXPECT_EQ(second.errors, "");
    EXPECT_TRUE(contains(c.read("form.txt"), "Market opens at:   09:45")) << c.read("form.txt");
    EXPECT_EQ(c.read("KRNCOMM.IDX").substr(34, 10), "09:4516:00");
    EXPECT_EQ(c.read("ZEQPARMS.IDX"), settings);
    EXPECT_EQ(c.read("TICK/TAGLIST.LST"), tags);
    EXPECT_EQ(fs::read_symlink(c.data + "/KRNMOD5.EXE"), c.root / "build/bin/KRNMOD5");
    EXPECT_EQ(c.read("KRNMOD8.MSG"), "mine");
}

TEST(RunScript, WithoutADisplayItPrintsAndDrawsTheChartOfTheFirstTicker) {
    Clone c;
    c.all_installed();
    const ProgramRun run = c.run("");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(contains(run.output, "There is no display here, so the menu cannot open.")) << run.output;
    // The first ticker in the ticker folder, the indexes apart, is ARVB.
    EXPECT_TRUE(contains(run.output, "the printed chart of ARVB: " + c.data + "/printouts/0001.pdf")) << run.output;
    EXPECT_TRUE(contains(run.output, "the chart screen of ARVB: " + c.data + "/chart-ARVB.png")) << run.output;
    EXPECT_TRUE(contains(file_text(c.data + "/printouts/0001.prn"), "ARVB"));
    EXPECT_EQ(file_text(c.data + "/printouts/0001.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(c.read("chart-ARVB.png").substr(1, 3), "PNG");
    // A second run prints the next page and keeps the first.
    const ProgramRun again = c.run("");
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_TRUE(contains(again.output, c.data + "/printouts/0002.pdf")) << again.output;
    EXPECT_TRUE(fs::exists(c.data + "/printouts/0001.pdf"));
}

TEST(RunScript, MissingPackagesAreInstalledThroughSudoWithoutQuestions) {
    Clone c;
    // Nothing is installed, the user is not root, and sudo clears the environment as it does by default.
    write_script(c.tools / "dpkg-query", "exit 1\n");
    write_script(c.tools / "id", "echo 1000\n");
    const std::string log = c.folder.path() + "/commands.log";
    write_script(c.tools / "sudo", "echo \"sudo $*\" >> " + log + "\nexec env -i PATH=\"$PATH\" \"$@\"\n");
    write_script(c.tools / "apt-get", "echo \"apt-get $* [${DEBIAN_FRONTEND:-}]\" >> " + log + "\n");
    const ProgramRun run =
        run_with_keys(c.folder.path(), (c.root / "tools/setup/install").string(), {}, "", c.environment());
    ASSERT_EQ(run.status, 0) << run.errors;

    std::string packages;
    std::ifstream list(fs::path(KRN_SOURCE_DIR) / "tools/setup/packages");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') packages += (packages.empty() ? "" : " ") + line;
    EXPECT_EQ(run.errors, "Installing: " + packages + "\n");
    const std::string commands = file_text(log);
    EXPECT_TRUE(contains(commands, "apt-get update -qq")) << commands;
    EXPECT_TRUE(contains(commands, "apt-get install -y -qq " + packages + " [noninteractive]\n")) << commands;
    EXPECT_TRUE(contains(commands, "sudo ")) << commands;

    // With everything installed it says nothing and calls no package tool.
    c.all_installed();
    fs::remove(log);
    const ProgramRun quiet =
        run_with_keys(c.folder.path(), (c.root / "tools/setup/install").string(), {}, "", c.environment());
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.errors, "");
    EXPECT_FALSE(fs::exists(log));
}
