// Each write of an operation failing in turn, as on a full disk: the run must end, the failure must be shown, and
// every file of the folder must afterwards be as it was or as the same run without the failure leaves it, never a
// mixture of the two; also when the run ends at the window of the failure.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "damage_folder.h"

namespace {

using namespace damage;

// The files of a folder by name, less what the key scripts and the printer leave there. A copy that a rewrite left
// behind counts.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const std::string& folder) {
    Snapshot files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.is_symlink()) continue;
        const std::string name = fs::relative(e.path(), folder).string();
        const bool harness =
            name.starts_with(".screen") || name == ".keys.txt" || name == ".stdout.txt" || name == ".stderr.txt";
        if (harness || name.starts_with("printouts") || name.ends_with(".EXE")) continue;
        files[name] = file_text(e.path());
    }
    return files;
}

// The script with the text screen kept before each step and each Esc, and a few more Escs at the end, so that two runs
// can be told apart by what they showed, also in a window that comes up while the program ends.
std::string with_screens(const std::string& script) {
    std::istringstream in(script + "key Esc 3\n");
    std::string out, line;
    int n = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb, name;
        int count = 1;
        words >> verb >> name >> count;
        // Escs one by one, for a window that one of them brings up; other repeated keys in one go.
        if (verb != "key" || name != "Esc") count = 1;
        for (int i = 0; i < count; ++i)
            out += "screen .screen" + std::to_string(n++) + ".txt\n" +
                   (verb == "key" && name == "Esc" ? "key Esc" : line) + "\n";
    }
    return out;
}

std::vector<std::string> screens(const std::string& folder) {
    std::vector<std::string> shown;
    for (int n = 0; fs::exists(folder + "/.screen" + std::to_string(n) + ".txt"); ++n)
        shown.push_back(file_text(folder + "/.screen" + std::to_string(n) + ".txt"));
    return shown;
}

struct WriteCase {
    const char* operation;
    const char* program;
    std::vector<std::string> args;
    const char* script;
    // Sets the folder up for the operation, beyond the sample.
    void (*prepare)(const CaseFolder&) = nullptr;
    // Files made from the user's data again at each generation, which count as unfinished, and are not used,
    // while the marker file is missing.
    const char* derived = nullptr;
    const char* finished_marker = nullptr;
};

void option_positions(const CaseFolder& f) {
    f.write("OPTION/GLMROPT.DAT", std::string(64, '\0'));  // GLMR's options are then checked and compacted
}

void bundle_of_reports(const CaseFolder& f) {
    f.write("REPORT/REPORT.CTR", "YNNNNNNNNNYYNNNNNNNN\r\n");
    f.write("REPORT/GENRPTS.IDX", "Y\r\n");
}

const WriteCase cases[] = {
    {"a split",
     "KRNMOD8",
     {"T", "1584"},
     "type BRNK\nkey Enter\ntype S\nkey Enter\ntype 2\nkey Enter\ntype Y\nkey Esc 3\n"},
    {"a trend line",
     "KRNMOD8",
     {"T", "1584"},
     "type BRNK\nkey Enter\ntype M\nkey Shift-Home\nkey Shift-Left 30\nkey Shift-Up 5\nkey Shift-End\ntype V\n"
     "key Esc 3\n"},
    {"the ticker constants",
     "KRNMOD8",
     {"T", "1584"},
     "type BRNK\nkey Enter\nkey Ctrl-Enter\ntype 10\ntype 25\ntype 9\nkey Enter\nkey Esc\ntype LUMX\nkey Enter\n"
     "key Esc 3\n"},
    {"the general options and the tag list",
     "KRNMOD8",
     {"T", "1584"},
     "type BRNK\nkey Enter\ntype T\ntype G\ntype A\nkey Esc 3\n"},
    {"the market options", "KRNMOD8A", {"T", "1552"}, "key a\nkey g\nkey Esc 3\n"},
    {"the market constants",
     "KRNMOD8A",
     {"T", "1552"},
     "key Ctrl-Enter\ntype 10\ntype 25\ntype 9\nkey Enter\nkey Esc 3\n"},
    {"the Zuzeza index constants",
     "KRNMOD8B",
     {"T", "1568"},
     "key Ctrl-Enter\nkey Backspace 3\ntype 9\nkey Enter\nkey Backspace 3\ntype 12\nkey Enter\nkey Esc 3\n"},
    {"the communications settings",
     "KRNMOD5",
     {"T", "304"},
     "key Esc\nkey Enter\ntype user01\ntype pass02\nkey Esc\nkey Enter\nkey Esc\nkey Enter\nkey Esc 3\n"},
    {"the report bundle selection", "RPTSEL", {"T", "416"}, "key Space\nkey Down\nkey Space\nkey Esc 3\n"},
    {"the portfolio report tables and their indexes",
     "PFTRPTS",
     {"T", "849"},
     "key Esc 3\n",
     nullptr,
     "REPORT/KRNPFT",
     "REPORT/CPFT.DBF"},
    {"a bundle of reports",
     "KRNMOD3B",
     {"T", "864"},
     "key Esc 3\n",
     bundle_of_reports,
     "REPORT/KRNPFT",
     "REPORT/CPFT.DBF"},
    {"an option file compaction", "KRNMOD9B", {"allchk"}, "key Esc 3\n", option_positions},
};

// A stand-in for the menu, so that every write counted is the program's own.
void without_menu(const CaseFolder& f) {
    fs::remove(fs::path(f.path()) / "KRN.EXE");
    f.write("KRN.EXE", "#!/bin/sh\nexit 0\n");
    fs::permissions(fs::path(f.path()) / "KRN.EXE", fs::perms::owner_all);
}

struct Outcome {
    ProgramRun run;
    Snapshot files;
    std::vector<std::string> shown;
};

// Reading the screens back costs more than the run, so they are kept only when asked for.
// With `ends_at_window` the run ends at the first wait for a key after the failed write, as when nobody answers the
// window that it brings up.
Outcome run_case(const WriteCase& c, std::optional<int> failing_write, bool keep_screens = false,
                 Snapshot* before = nullptr, bool ends_at_window = false) {
    CaseFolder folder;
    without_menu(folder);
    if (c.prepare) c.prepare(folder);
    if (before) *before = snapshot(folder.path());
    std::map<std::string, std::string> environment;
    if (failing_write) environment["KRN_FAIL_WRITE"] = std::to_string(*failing_write);
    if (ends_at_window) environment["KRN_FAIL_WRITE_ENDS"] = "1";
    Outcome o;
    const std::string script = keep_screens ? with_screens(c.script) : c.script + std::string("key Esc 3\n");
    o.run = folder.run(c.program, c.args, script, environment);
    o.files = snapshot(folder.path());
    o.shown = screens(folder.path());
    return o;
}

// The files that are neither as they were nor as the run without failure left them.
std::string mixtures(const WriteCase& c, const Snapshot& before, const Snapshot& after_success, const Snapshot& after) {
    const bool unfinished = c.finished_marker && !after.contains(c.finished_marker);
    std::string found;
    std::map<std::string, int> names;
    for (const auto* s : {&before, &after_success, &after})
        for (const auto& [name, bytes] : *s) names[name] = 0;
    for (const auto& [name, unused] : names) {
        auto version = [&name](const Snapshot& s) -> std::optional<std::string> {
            const auto it = s.find(name);
            return it == s.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        if (unfinished && name.starts_with(c.derived)) continue;
        if (version(after) != version(before) && version(after) != version(after_success)) found += name + " ";
    }
    return found;
}

bool write_failed(const Outcome& o) {
    return o.run.errors.find("KRN_FAIL_WRITE: write") != std::string::npos;
}

// How many writes the operation makes: the last n whose failure is noted, found by doubling and then halving.
int writes_of(const WriteCase& c) {
    int low = 0, high = 1;  // write `low` happens, write `high` is still to be tried
    while (write_failed(run_case(c, high))) {
        low = high;
        high *= 2;
        if (high > 1 << 20) return -1;
    }
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (write_failed(run_case(c, middle)) ? low : high) = middle;
    }
    return low;
}

// The writes to fail: the first and the last few, where files are opened, renamed and closed, and an even spread
// between them; every one of them in a long run.
std::vector<int> writes_to_fail(int writes) {
    std::vector<int> picked;
    const int spread = 8 * scale();
    for (int n = 1; n <= writes; ++n)
        if (n <= 6 || n > writes - 6 || writes <= 16 + spread || (n * spread) / writes != ((n - 1) * spread) / writes)
            picked.push_back(n);
    return picked;
}

class FailingWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FailingWrites, EachWriteFailingInTurnLeavesTheOldOrTheNewAndIsShown) {
    const WriteCase& c = GetParam();
    if (!built(c.program)) GTEST_SKIP() << c.program << " is not built";
    Snapshot before;
    const Outcome success = run_case(c, std::nullopt, true, &before);
    ASSERT_EQ(bad_ending(success.run), "") << c.operation;
    ASSERT_NE(success.files, before) << c.operation << " changed nothing";
    const int writes = writes_of(c);
    ASSERT_GT(writes, 0) << c.operation << " made no write, or never ended its writes";
    for (const int n : writes_to_fail(writes)) {
        Outcome failed = run_case(c, n);
        const std::string label =
            std::string(c.operation) + ", write " + std::to_string(n) + " of " + std::to_string(writes) + " failing";
        EXPECT_EQ(bad_ending(failed.run), "") << label;
        EXPECT_EQ(mixtures(c, before, success.files, failed.files), "") << label;
        // A run that did not get as far as the one without failure must have said so.
        if (failed.files != success.files) {
            failed = run_case(c, n, true);
            EXPECT_TRUE(failed.shown != success.shown || failed.run.status != success.run.status)
                << label << ": the failure was not shown";
        }
    }
    // Nobody answers the window: the files must be whole while it is up.
    int ended_at_window = 0;
    for (const int n : writes_to_fail(writes)) {
        const Outcome ended = run_case(c, n, false, nullptr, true);
        const std::string label = std::string(c.operation) + ", the run ending at the window of write " +
                                  std::to_string(n) + " of " + std::to_string(writes);
        EXPECT_EQ(bad_ending(ended.run), "") << label;
        EXPECT_EQ(mixtures(c, before, success.files, ended.files), "") << label;
        if (ended.run.errors.find("krn: the run ends at this wait") != std::string::npos) ++ended_at_window;
    }
    EXPECT_GT(ended_at_window, 0) << c.operation << ": no run ended at a window";
    // One past the last write the run is the one without failure.
    const Outcome past = run_case(c, writes + 1);
    EXPECT_FALSE(write_failed(past)) << c.operation;
    EXPECT_EQ(past.files, success.files) << c.operation;
}

// The rows 8 of the screens that show the file-error window: one a window, as each waits for its key.
std::vector<std::string> error_windows(const std::vector<std::string>& shown) {
    std::vector<std::string> titles;
    for (const std::string& screen : shown) {
        std::istringstream rows(screen);
        std::vector<std::string> row(25);
        for (auto& r : row) std::getline(rows, r);
        if (row[12].find("Press any key to exit help message.") != std::string::npos) titles.push_back(row[8]);
    }
    return titles;
}

void without_tic_plt(const CaseFolder& f) {
    for (const auto& e : fs::recursive_directory_iterator(f.path()))
        if (e.path().filename() == "TIC.PLT") fs::remove(e.path());
}

// A price file rewritten for a split, and the indicator constants written into a new TIC.PLT: whichever write
// fails, one window says so, and where it names a file, it is the user's file rather than a copy of it.
TEST(FailingWrites, OneFailedWriteShowsOneWindowNamingTheUsersFile) {
    struct OneWindowCase {
        WriteCase operation;
        const char* file;  // the file whose name a window may show
    };
    WriteCase constants = cases[2];
    constants.prepare = without_tic_plt;
    const OneWindowCase one_window_cases[] = {{cases[0], "BRNK.DTA"}, {constants, "TIC.PLT"}};
    for (const OneWindowCase& c : one_window_cases) {
        if (!built(c.operation.program)) GTEST_SKIP() << c.operation.program << " is not built";
        const int writes = writes_of(c.operation);
        ASSERT_GT(writes, 0) << c.operation.operation;
        int named = 0;
        for (const int n : writes_to_fail(writes)) {
            const Outcome failed = run_case(c.operation, n, true);
            const std::vector<std::string> windows = error_windows(failed.shown);
            const std::string label = std::string(c.operation.operation) + ", write " + std::to_string(n) + " of " +
                                      std::to_string(writes) + " failing";
            EXPECT_LE(windows.size(), 1u) << label << ":\n"
                                          << (windows.size() > 1 ? windows[0] + "\n" + windows[1] : "");
            const std::string stem = std::string(c.file).substr(0, std::string(c.file).find('.'));
            for (const std::string& title : windows) {
                if (title.find(stem) == std::string::npos) continue;
                EXPECT_NE(title.find(c.file), std::string::npos) << label << ": " << title;
                ++named;
            }
            if (HasFailure()) break;
        }
        EXPECT_GT(named, 0) << c.operation.operation << ": no window named " << c.file;
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, FailingWrites, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             std::string name = std::to_string(info.index) + "_";
                             for (const char* p = info.param.operation; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
