// Each file call of a keyed-file command failing in turn: the failure is shown, both files are afterwards as they
// were or as the same command leaves them without the failure, and after a failed command the slot reads the files
// as they stand, so that the same command tried again gives what it gives on the untouched files.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/keyed/isam.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"

namespace {

struct Files {
    std::string index, data;
    bool operator==(const Files&) const = default;
};

// One command on slot 0: U takes the record number as its tree, Q the field as the second key.
struct Step {
    char command;
    std::string key;
    int tree = 0;
    std::string field = "";
};

std::string describe(const Step& s) {
    return std::string(1, s.command) + " " + s.key + " tree " + std::to_string(s.tree) + " field " + s.field;
}

int word(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

struct Outcome {
    int result = 0;
    long calls = 0;
    Files after;
};

class FailingKeyedWrites : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    int offsets[3] = {0, 0, 16};

    void TearDown() override { close(); }

    Files files() const { return {folder.read("LIST.IDX"), folder.read("LIST.DAT")}; }
    void put(const Files& f) const {
        folder.write("LIST.IDX", f.index);
        folder.write("LIST.DAT", f.data);
    }
    void open() {
        char name[60] = "LIST";
        ASSERT_EQ(isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, 16), 0);
    }
    void close() {
        char name[60] = "LIST";
        isam_execute(0, 0, 'C', name, 0, nullptr, nullptr, nullptr, 16);
    }
    int run(const Step& s) {
        char text[60] = {};
        std::strncpy(text, s.key.c_str(), 59);
        char field[17] = {};
        std::strncpy(field, s.field.c_str(), 16);
        char* buffers[2] = {nullptr, field};
        return isam_execute(0, s.tree, s.command, text, 1, buffers, offsets, isam_identity_map, 16);
    }
    std::vector<std::string> walk() {
        std::vector<std::string> keys;
        Step step{'F', ""};
        for (int r = 0;; step.command = 'N') {
            char text[60] = {};
            char field[17] = {};
            char* buffers[2] = {nullptr, field};
            r = isam_execute(0, 0, step.command, text, 1, buffers, offsets, isam_identity_map, 16);
            if (r <= 0 || keys.size() > 10000) break;
            keys.emplace_back(text);
        }
        return keys;
    }
    // Enough Escs waiting for the file-error windows a failure brings up.
    void keys_for_windows() {
        if (machine.keys_left() < 8) machine.key("Esc", 8);
    }

    // The command on fresh copies of the files with file call n failing, as on a full disk.
    int run_failing(const Files& from, const Step& s, long n) {
        put(from);
        open();
        fail_file_call(static_cast<int>(n), dos_error::no_space);
        const int result = run(s);
        fail_file_call(0, 0);
        return result;
    }

    Outcome clean(const Files& from, const Step& s) {
        put(from);
        open();
        const long start = dos_file_calls();
        Outcome o;
        o.result = run(s);
        o.calls = dos_file_calls() - start;
        close();
        o.after = files();
        return o;
    }

    // Fails file call n of the command for n = 1 .. as many as the command makes. `keys` are the keys of tree 0
    // in `from`, checked by a walk when `walk_keys`. Returns the outcome without a failure.
    Outcome fail_each_call(const Files& from, const Step& s, const std::vector<std::string>& keys, bool walk_keys) {
        SCOPED_TRACE(describe(s));
        const Outcome ok = clean(from, s);
        EXPECT_FALSE(ok.after == from) << "the command changes the files";
        int old_files = 0;
        for (long n = 1; n <= ok.calls; ++n) {
            SCOPED_TRACE("failing call " + std::to_string(n));
            keys_for_windows();
            const size_t waiting = machine.keys_left();
            const int result = run_failing(from, s, n);
            EXPECT_LT(machine.keys_left(), waiting) << "the failure is shown";
            const Files now = files();
            if (now == from) {
                ++old_files;
                if (s.command != 'D' && s.command != 'Z') {
                    EXPECT_EQ(result, 0) << "the command reports no record";
                }
                if (walk_keys) {
                    EXPECT_EQ(walk(), keys) << "the slot reads the old files";
                }
                keys_for_windows();
                EXPECT_EQ(run(s), ok.result) << "tried again";
                close();
                EXPECT_TRUE(files() == ok.after) << "tried again, the command does what it does on untouched files";
            } else {
                EXPECT_TRUE(now == ok.after) << "the files are the old or the new, never a mixture";
                close();
            }
            if (HasFailure()) break;
        }
        EXPECT_GT(old_files, 0) << "some failure came before the files were changed";
        if (!HasFailure()) ends_at_each_window(from, s, ok);
        return ok;
    }

    // The run ends at the window of each failing call (no key comes): the files must already be the old or the
    // new ones while the window is up.
    void ends_at_each_window(const Files& from, const Step& s, const Outcome& ok) {
        for (long n = 1; n <= ok.calls; ++n) {
            SCOPED_TRACE("the run ending at the window of failing call " + std::to_string(n));
            machine.forget_keys();
            EXPECT_THROW(run_failing(from, s, n), InputExhausted) << "the failure is shown";
            fail_file_call(0, 0);
            const Files now = files();
            EXPECT_TRUE(now == from || now == ok.after) << "the files are the old or the new, never a mixture";
            // The run ended there: its handles go, as at the end of a program.
            for (const int h : {isam_slots[0].index_handle, isam_slots[0].data_handle})
                if (h >= 5) dos_close(h);
            isam_slots[0] = IsamFile{};
            if (HasFailure()) break;
        }
    }

    // A list of keys stored one by one, closed again.
    Files list_of(const std::vector<std::string>& keys) {
        open();
        for (const auto& key : keys) EXPECT_GT(run({'S', key, 0, key.substr(0, 16)}), 0) << key;
        close();
        return files();
    }
};

std::vector<std::string> numbered_keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("KEY" + std::to_string(10000 + i));
    return keys;
}

}  // namespace

// 25 keys of 8 characters fill one leaf to offset 225; the 26th splits it and makes a new root above the halves.
TEST_F(FailingKeyedWrites, AnInsertThatSplitsTheRootLeaf) {
    const std::vector<std::string> keys = numbered_keys(25);
    const Files from = list_of(keys);
    const Outcome ok = fail_each_call(from, {'S', "KEY10025", 0, "new"}, keys, true);
    EXPECT_EQ(ok.after.index.size(), from.index.size() + 2 * 512) << "a right leaf and a root";
}

// 26 keys stand in two leaves; without one of them both fit in one, which becomes the root again.
TEST_F(FailingKeyedWrites, ADeleteThatMergesTheLeaves) {
    const std::vector<std::string> keys = numbered_keys(26);
    const Files from = list_of(keys);
    const Outcome ok = fail_each_call(from, {'D', "KEY10000"}, keys, true);
    EXPECT_NE(word(ok.after.index, 20), 0) << "pages went onto the free list";
    EXPECT_NE(word(ok.after.index, 24), 0) << "the record went onto the free list";
}

TEST_F(FailingKeyedWrites, UpdatesAndStoresOverAKey) {
    // 32 records of 16 bytes fill the data file's first 512 bytes.
    const std::vector<std::string> keys = numbered_keys(32);
    const Files from = list_of(keys);
    fail_each_call(from, {'U', "", 3, "changed"}, keys, true);
    // A record number of 0 makes a new record: the data file grows and page 1 counts it.
    const Outcome added = fail_each_call(from, {'U', "", 0, "added"}, keys, true);
    EXPECT_EQ(added.after.data.size(), from.data.size() + 16);
    fail_each_call(from, {'S', "KEY10007", 0, "again"}, keys, true);
    fail_each_call(from, {'Q', "KEY10007", 1, "SECOND"}, keys, true);
    fail_each_call(from, {'Z', "KEY10007"}, keys, true);
}

// Stores, deletes, updates and second keys over a few hundred keys of mixed length, in three levels: each command
// with each of its file calls failing in turn.
TEST_F(FailingKeyedWrites, ARunOfCommandsOverAFewHundredKeys) {
    std::mt19937 random(1992);
    auto random_key = [&] {
        std::string key;
        for (int n = 1 + random() % 40; n > 0; --n) key += char('A' + random() % 26);
        return key;
    };
    std::map<std::string, int> stored;
    std::vector<std::string> order;
    while (order.size() < 300)
        if (const std::string key = random_key(); stored.emplace(key, 0).second) order.push_back(key);
    Files from = list_of(order);
    // The root and the first node below it are inner nodes (kind byte 1): three levels.
    const int root = word(from.index, 28);
    const int below = word(from.index, (root - 1) * 512 + 84);
    ASSERT_EQ(from.index[(root - 1) * 512], 1);
    ASSERT_EQ(from.index[(below - 1) * 512], 1);
    for (const auto& key : order) {
        open();
        stored[key] = run({'G', key});
        close();
    }
    auto some_key = [&] {
        auto it = stored.begin();
        std::advance(it, random() % stored.size());
        return it->first;
    };
    for (int i = 0; i < 40 && !HasFailure(); ++i) {
        std::vector<std::string> keys;
        for (const auto& [key, record] : stored) keys.push_back(key);
        Step step{'S', ""};
        switch (random() % 5) {
            case 0:
                do step.key = random_key();
                while (stored.count(step.key));
                step.field = step.key.substr(0, 16);
                break;
            case 1:
                step = {'D', some_key()};
                break;
            case 2:
                step = {'U', "", stored[some_key()], "updated"};
                break;
            case 3:
                step = {'Q', some_key(), 1, random_key().substr(0, 16)};
                break;
            default:
                step = {'D', some_key()};
        }
        const Outcome ok = fail_each_call(from, step, keys, i % 8 == 0);
        if (step.command == 'S') stored[step.key] = ok.result;
        if (step.command == 'D') stored.erase(step.key);
        from = ok.after;
    }
}

// The disk fills one byte into a new record past the end of the data file: the byte goes again.
TEST_F(FailingKeyedWrites, AFullDiskLeavesNoPieceOfANewRecord) {
    const std::vector<std::string> keys = numbered_keys(32);
    const Files from = list_of(keys);
    ASSERT_EQ(from.data.size(), 512u);
    open();
    keys_for_windows();
    const size_t waiting = machine.keys_left();
    fill_disk_after(1);
    EXPECT_EQ(run({'S', "KEY10032", 0, "new"}), 0);
    fill_disk_after(0);
    EXPECT_LT(machine.keys_left(), waiting) << "the full disk is shown";
    EXPECT_TRUE(files() == from);
    EXPECT_EQ(walk(), keys);
}

// A store that was written, whose files then failed to close or open again: the next commands work on the files
// as they stand, with no close and open in between.
TEST_F(FailingKeyedWrites, TheCommandAfterAFailedFlushFindsTheStoredKey) {
    const std::vector<std::string> keys = numbered_keys(3);
    const Files from = list_of(keys);
    const Outcome ok = clean(from, {'S', "KEY10003", 0, "new"});
    std::vector<std::string> after = keys;
    after.push_back("KEY10003");
    int flushes_failed = 0;
    for (long n = 1; n <= ok.calls; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        keys_for_windows();
        const int result = run_failing(from, {'S', "KEY10003", 0, "new"}, n);
        if (result == 0) {
            close();
            continue;
        }
        ++flushes_failed;
        keys_for_windows();
        EXPECT_EQ(walk(), after);
        EXPECT_EQ(run({'G', "KEY10003"}), result);
        EXPECT_GT(run({'S', "KEY10004", 0, "next"}), 0);
        close();
        EXPECT_EQ(files().index.size(), ok.after.index.size());
    }
    EXPECT_GT(flushes_failed, 0) << "some failure came after the store was written";
}
