// A made-up data folder with every program of the system linked in, copied afresh for each run, and the checks that
// a run of a built program on damaged files, random keys or a failing disk ended as it should: by itself, in time,
// and without a report from the sanitizers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace damage {

namespace fs = std::filesystem;

constexpr const char clock_time[] = "1992-12-31T17:00:00";
// Long enough for the slowest program under the sanitizers; a run that takes longer is taken as hung.
constexpr int run_seconds = 30;

inline const char* const programs[] = {"KRN",     "KRNMOD9D", "MKTCHART", "KRNMOD8", "KRNMOD8A", "KRNMOD8B",
                                       "PFTRPTS", "KRNMOD9B", "RPTSEL",   "KRNMOD5", "KRNMOD6B", "KRNMOD3B"};

inline bool built(const std::string& name) {
    return fs::exists(built_program(name));
}

// The folder as the sample tool writes it for the end of 1992, with the files that only the programs make (the
// general chart options, the communications settings, a chart control file and one printout of each printer),
// made once a test run and copied for each case.
class MasterFolder {
  public:
    static const MasterFolder& get() {
        static MasterFolder master;
        return master;
    }
    const std::string& path() const { return folder_.path(); }
    // The printer bytes that the chart program sent, by printer code.
    const std::map<std::string, std::string>& printouts() const { return printouts_; }

  private:
    MasterFolder() {
        const ProgramRun made =
            run_with_keys(path(), built_program("krn-sample"), {path(), "--date", "1992-12-31", "--tickers", "15"}, "");
        EXPECT_EQ(made.status, 0) << made.errors;
        for (const auto& e : fs::directory_iterator(built_program("")))
            if (e.path().extension() == ".MSG" || e.path().extension() == ".VAZ")
                fs::copy_file(e.path(), fs::path(path()) / e.path().filename());
        for (const char* p : programs)
            if (built(p)) fs::create_symlink(built_program(p), fs::path(path()) / (std::string(p) + ".EXE"));
        folder_.write("MARKET/DMARKET.CTR", "1D" + std::string(14, 'Y') + "D" + std::string(15, 'Y') + "N\r\n");
        run_with_keys(path(), built_program("KRNMOD8"), {"T", "1584"}, "type BRNK\nkey Enter\ntype A\nkey Esc 4\n", {},
                      clock_time);
        run_with_keys(path(), built_program("KRNMOD5"), {"X", "304"}, "key Esc\nkey Enter\nkey Esc\n", {}, clock_time);
        run_with_keys(path(), built_program("RPTSEL"), {"T", "416"}, "key Space\nkey Esc 4\n", {}, clock_time);
        keep_printouts();
        fs::remove_all(fs::path(path()) / "printouts");
        for (const char* name : {".keys.txt", ".stdout.txt", ".stderr.txt"}) fs::remove(fs::path(path()) / name);
    }
    void keep_printouts() {
        const std::string settings = folder_.read("ZEQPARMS.IDX");
        for (const char* printer : {"OTH", "P24", "HPL", "HPD"}) {
            std::string page = settings;
            page.replace(192, 3, printer);
            folder_.write("ZEQPARMS.IDX", page);
            fs::remove_all(fs::path(path()) / "printouts");
            run_with_keys(path(), built_program("KRNMOD9D"), {"T", "1617"}, "type BRNK\nkey Enter\nkey Esc 3\n",
                          {{"KRN_PAPER", "/bin/true"}}, clock_time);
            const auto kept = kept_printouts(path(), ".prn");
            if (!kept.empty()) printouts_[printer] = file_text(kept.front());
        }
        folder_.write("ZEQPARMS.IDX", settings);
    }
    TempFolder folder_;
    std::map<std::string, std::string> printouts_;
};

// A fresh copy of the master folder for one run.
class CaseFolder {
  public:
    CaseFolder() {
        fs::copy(MasterFolder::get().path(), folder_.path(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    const std::string& path() const { return folder_.path(); }
    std::string read(const std::string& name) const { return file_text(fs::path(path()) / name); }
    void write(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }
    ProgramRun run(const std::string& program, const std::vector<std::string>& args, const std::string& script,
                   std::map<std::string, std::string> environment = {}) const {
        // Printouts are kept as printer bytes; turning them into PDFs is krn-paper's own case.
        environment.emplace("KRN_PAPER", "/bin/true");
        return run_with_keys(path(), fs::path(path()) / (program + ".EXE"), args, script, environment, clock_time,
                             run_seconds);
    }

  private:
    TempFolder folder_;
};

// Why a run did not end as it should, or empty: it must end by itself in time, with no sanitizer report. Any exit
// status is an ending: a program may close with a failing status on files it cannot use.
inline std::string bad_ending(const ProgramRun& run) {
    if (run.status < 0) return "killed, or still running after " + std::to_string(run_seconds) + " s";
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"})
        if (run.errors.find(report) != std::string::npos) return "sanitizer report:\n" + run.errors.substr(0, 4000);
    return "";
}

// The bytes with `count` of them changed at positions and to values drawn from the seed.
inline std::string with_bytes_changed(std::string bytes, uint32_t seed, int count) {
    if (bytes.empty()) return bytes;
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        const size_t at = random() % bytes.size();
        bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1 + random() % 255));
    }
    return bytes;
}

// The ways each file is damaged: cut short at a few points and with bytes changed at positions from fixed seeds.
struct Damage {
    std::string name;
    std::string bytes;
};
inline std::vector<Damage> damaged_versions(const std::string& good, int seeds = 3) {
    std::vector<Damage> out;
    const size_t size = good.size();
    for (size_t cut : {size_t{0}, size_t{1}, size / 3, size / 2, size > 0 ? size - 1 : 0})
        if (cut < size) out.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    for (int s = 1; s <= seeds; ++s) {
        const uint32_t seed = 1000u + static_cast<uint32_t>(s);
        out.push_back({"seed " + std::to_string(seed) + " 1 byte", with_bytes_changed(good, seed, 1)});
        out.push_back({"seed " + std::to_string(seed) + " 16 bytes", with_bytes_changed(good, seed, 16)});
    }
    return out;
}

// How many times a test repeats its random parts: KRN_DAMAGE_SCALE=10 runs ten times as many seeds for a long run
// by hand.
inline int scale() {
    const char* s = std::getenv("KRN_DAMAGE_SCALE");
    const int n = s ? std::atoi(s) : 1;
    return n > 0 ? n : 1;
}

}  // namespace damage
