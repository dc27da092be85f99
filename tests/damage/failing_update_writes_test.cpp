// The Zuzeza index update with each of its writes failing in turn, the run going on or ending at the window of the
// failure: ACCESS.DAT must afterwards be as it was or as the update leaves it when stopped with Esc between two
// stocks, and the same update run again must make it what one run without failure makes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/dates/calendar.h"
#include "damage_folder.h"

namespace {

using namespace damage;

constexpr char access_file[] = "TICK/ACCESS.DAT";

void put_word(std::string& bytes, size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

// Byte offset of a day's record: 20 records of 25 bytes to a block, from block 2 on, by the day's trading index.
size_t record_at(DayNumber day) {
    const int k = cal_trading_index(day) - cal_trading_index(0);
    return static_cast<size_t>(k / 20 + 1) * 512 + static_cast<size_t>(25 * (k % 20));
}

int stocks_on(const std::string& file, DayNumber day) {
    const size_t at = record_at(day);
    if (at + 2 > file.size()) return 0;
    return static_cast<uint8_t>(file[at]) | static_cast<uint8_t>(file[at + 1]) << 8;
}

// Four tickers at the end of 1992, with an index file last brought up to date on 31 March: the file ends with that
// day's block, whose later records are empty, and the update from 1 April to the market date takes two passes
// either way.
class UpdateFolder {
  public:
    UpdateFolder() {
        const ProgramRun made = run_with_keys(folder_.path(), built_program("krn-sample"),
                                              {"d", "--tickers", "4", "--date", "1992-12-31"}, "", {}, clock_time);
        EXPECT_EQ(made.status, 0) << made.errors;
        for (const char* m : {"KRNMOD8A.MSG", "KRNMOD8B.MSG"}) fs::copy_file(built_program(m), path() + "/" + m);
        folder_.write("d/KRN.EXE", "#!/bin/sh\nexit 0\n");
        fs::permissions(path() + "/KRN.EXE", fs::perms::owner_all);
        std::string file = read(access_file);
        const DayNumber last = cal_dmy_to_day(31, 3, 1992);
        const size_t end_of_day = record_at(last) + 25;
        const size_t end_of_block = (end_of_day + 511) / 512 * 512;
        EXPECT_LE(end_of_block, file.size());
        file.resize(end_of_block);
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(end_of_day), file.end(), '\0');
        put_word(file, 2, last);
        put_word(file, 4, last);
        folder_.write(std::string("d/") + access_file, file);
    }
    std::string path() const { return folder_.path() + "/d"; }
    std::string read(const std::string& name) const { return file_text(path() + "/" + name); }

  private:
    TempFolder folder_;
};

// The files of the folder by name, less what the key scripts leave there: a copy left behind by a rewrite counts.
std::map<std::string, std::string> files_of(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string name = fs::relative(e.path(), folder).string();
        if (name.starts_with(".")) continue;
        files[name] = file_text(e.path());
    }
    return files;
}

struct UpdateRun {
    ProgramRun run;
    std::map<std::string, std::string> files;
};

// The update forwards, or backwards from the last day.
std::vector<std::string> update_args(bool backwards) {
    std::vector<std::string> args = {"T", "1569", "19920401", "19921231"};
    if (backwards) args.push_back("B");
    return args;
}

UpdateRun run_update(const UpdateFolder& f, bool backwards, const std::string& script,
                     std::map<std::string, std::string> env = {}) {
    UpdateRun u;
    u.run = run_with_keys(f.path(), built_program("KRNMOD8B"), update_args(backwards), script, env, clock_time,
                          run_seconds);
    u.files = files_of(f.path());
    return u;
}

bool write_failed(const ProgramRun& run) {
    return run.errors.find("KRN_FAIL_WRITE: write") != std::string::npos;
}

// The run without failure, and the index file that Esc, confirmed at each look at the keyboard in turn, leaves:
// as it was, and as each complete pass leaves it. Made once a direction.
struct Baseline {
    std::map<std::string, std::string> before;
    UpdateRun whole;
    std::set<std::string> stops;
};

const Baseline& baseline(bool backwards) {
    static std::map<bool, Baseline> made_for;
    if (const auto known = made_for.find(backwards); known != made_for.end()) return known->second;
    Baseline& made = made_for[backwards];
    UpdateFolder fresh;
    made.before = files_of(fresh.path());
    made.whole = run_update(fresh, backwards, "");
    const std::string& done = made.whole.files[access_file];
    for (int look = 1; look < 100; ++look) {
        UpdateFolder f;
        const UpdateRun stopped = run_update(f, backwards, "busy " + std::to_string(look) + " Esc\ntype Y\n");
        made.stops.insert(stopped.files.at(access_file));
        if (stopped.files.at(access_file) == done) break;
    }
    return made;
}

class FailingUpdateWrites : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(FailingUpdateWrites, EachWriteFailingLeavesTheFileAsBeforeOrAsAStopBetweenStocksLeavesIt) {
    if (!built("KRNMOD8B")) GTEST_SKIP() << "KRNMOD8B is not built";
    const auto [backwards, ends] = GetParam();
    const Baseline& b = baseline(backwards);
    ASSERT_EQ(bad_ending(b.whole.run), "");
    ASSERT_EQ(b.whole.run.status, 0) << b.whole.run.errors;
    const std::string& done = b.whole.files.at(access_file);
    ASSERT_NE(done, b.before.at(access_file)) << "the update changed nothing";
    ASSERT_TRUE(b.stops.contains(b.before.at(access_file)));
    ASSERT_TRUE(b.stops.contains(done));
    ASSERT_GE(b.stops.size(), 3u) << "the update took one pass only";
    // The first pass fills the end of the range that the run starts from.
    const DayNumber oldest = cal_dmy_to_day(1, 4, 1992), newest = cal_dmy_to_day(31, 12, 1992);
    for (const std::string& stop : b.stops) {
        if (stop == done || stop == b.before.at(access_file)) continue;
        EXPECT_NE(stocks_on(stop, backwards ? newest : oldest), 0) << "after one pass";
        EXPECT_EQ(stocks_on(stop, backwards ? oldest : newest), 0) << "after one pass";
    }
    std::map<std::string, std::string> others = b.before;
    others.erase(access_file);

    int writes = 0;
    std::set<std::string> carried_on;  // the states from which a second run was tried
    for (int n = 1;; ++n) {
        UpdateFolder f;
        std::map<std::string, std::string> env{{"KRN_FAIL_WRITE", std::to_string(n)}};
        if (ends) env["KRN_FAIL_WRITE_ENDS"] = "1";
        UpdateRun failed = run_update(f, backwards, "key Esc 3\n", env);
        const std::string label = "write " + std::to_string(n) + " failing";
        ASSERT_EQ(bad_ending(failed.run), "") << label;
        if (!write_failed(failed.run)) {
            EXPECT_EQ(failed.files, b.whole.files) << label << ": past the last write";
            break;
        }
        ASSERT_LT(n, 1000) << "the update never ended its writes";
        writes = n;
        // The update waits for no key after its passes: a run that ended at a wait ended at the failure's window.
        if (ends) {
            EXPECT_NE(failed.run.errors.find("krn: the run ends at this wait"), std::string::npos)
                << label << ": the failure was not shown";
        }
        // Nothing but the index file changes, and that only to a state that a stop could have left.
        ASSERT_TRUE(failed.files.contains(access_file)) << label;
        const std::string left = failed.files[access_file];
        failed.files.erase(access_file);
        EXPECT_EQ(failed.files, others) << label;
        EXPECT_TRUE(b.stops.contains(left)) << label << ": a mixture";
        // Run again, the update makes the file of the run without failure. A second run depends only on the file
        // it starts from, so each state is tried once.
        if (!carried_on.insert(left).second) continue;
        const UpdateRun again = run_update(f, backwards, "");
        EXPECT_EQ(again.run.status, 0) << label << "\n" << again.run.errors;
        EXPECT_TRUE(again.files.at(access_file) == done) << label << ": run again, the file differs";
    }
    EXPECT_GT(writes, 4);
}

INSTANTIATE_TEST_SUITE_P(Runs, FailingUpdateWrites, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Backwards" : "Forwards") +
                                    (std::get<1>(info.param) ? "EndingAtTheWindow" : "GoingOn");
                         });

}  // namespace
