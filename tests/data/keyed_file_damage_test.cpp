/*
 * Builds small keyed lists through the isam commands, closes them, damages bytes of LIST.IDX and
 * opens them again to see how later commands behave. Index pages are 512 bytes and numbered from
 * 1, so page p starts at (p - 1) * 512 and page 1 is the header. The edits are made while the list
 * is closed. An Esc is queued before a command expected to show an error window, and an empty key
 * queue afterwards proves that the window came.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/keyed/isam.h"
#include "tests/support/harness.h"

namespace {

const int offsets[3] = {0, 0, 16};

// Runs one command on slot 0 with a single 16-byte field. For S and G the result is a record
// number, or 0 on failure; for O, 0 means success.
int command(char c, const std::string& key, int tree = 0) {
    char text[60] = {};
    std::strncpy(text, key.c_str(), 59);
    char field[17] = {};
    char* buffers[2] = {nullptr, field};
    return isam_execute(0, tree, c, text, 1, buffers, offsets, isam_identity_map, 16);
}

int open_list() {
    return command('O', "LIST");
}
void close_list() {
    command('C', "LIST");
}

void put_word(std::string& bytes, size_t at, int value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}
// The casts to uint8_t keep bytes from 0x80 up from being sign-extended where char is signed.
int word(const std::string& bytes, size_t at) {
    return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8;
}

// A list of two leaves under a root, closed again.
void make_two_level_list() {
    ASSERT_EQ(open_list(), 0);
    for (int i = 0; i < 40; ++i) command('S', "KEY" + std::to_string(10000 + i));
    close_list();
}

class DamagedIndex : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    // Slot 0 is shared by the tests, so it is closed here, before the folder member is destroyed.
    // Some tests arrive with it already closed.
    void TearDown() override { close_list(); }
    // Runs the commands on the damaged files and expects one file-error window and no change to either file.
    template <typename F>
    void expect_refused(int windows, F&& body) {
        // Both files are read after the list was opened, so the comparison covers just what the
        // body does. The header page is left out of the index comparison.
        const std::string index = folder.read("LIST.IDX"), data = folder.read("LIST.DAT");
        machine.key("Esc", windows);
        body();
        EXPECT_EQ(machine.keys_left(), 0u) << "each command showed the file-error window";
        EXPECT_TRUE(folder.read("LIST.IDX").substr(512) == index.substr(512)) << "index pages unchanged";
        EXPECT_TRUE(folder.read("LIST.DAT") == data) << "data file unchanged";
    }
};

}  // namespace

TEST_F(DamagedIndex, AnIndexWithPagesButNoSignatureIsRefusedUntouched) {
    make_two_level_list();
    std::string index = folder.read("LIST.IDX");
    index[108] = 0;
    folder.write("LIST.IDX", index);
    const std::string data = folder.read("LIST.DAT");
    machine.key("Esc");
    EXPECT_EQ(open_list(), 9);
    EXPECT_EQ(machine.keys_left(), 0u);
    EXPECT_TRUE(folder.read("LIST.IDX") == index);
    EXPECT_TRUE(folder.read("LIST.DAT") == data);
    EXPECT_EQ(command('S', "NEW"), 0) << "the slot stayed closed";
}

TEST_F(DamagedIndex, AnIndexWithoutPagesIsSetUp) {
    folder.write("LIST.IDX", std::string(512, '\0'));
    ASSERT_EQ(open_list(), 0);
    EXPECT_EQ(folder.read("LIST.IDX").substr(108, 6), "\xF6\xB7\xDB\x9A\xC6\xFB");
    EXPECT_EQ(command('S', "A"), 1);
}

TEST_F(DamagedIndex, APagePastTheEndIsNeverWrittenBack) {
    make_two_level_list();
    std::string index = folder.read("LIST.IDX");
    const int root = word(index, 28);
    // Child pointers are words from byte 84 of a page, so the second child is at 84 + 2.
    const int right_leaf = word(index, (root - 1) * 512 + 84 + 2);
    ASSERT_EQ(right_leaf, 3);
    // Cut the file after page 2: the right leaf and the root are gone.
    folder.write("LIST.IDX", index.substr(0, 2 * 512));
    // Opening still succeeds on the cut file; the missing root is noticed when a command has to
    // read it.
    ASSERT_EQ(open_list(), 0);
    expect_refused(2, [] {
        EXPECT_EQ(command('G', "KEY10030"), 0);
        EXPECT_EQ(command('S', "KEY99999"), 0);
    });
    EXPECT_EQ(folder.read("LIST.IDX").size(), 1024u);
}

TEST_F(DamagedIndex, ScrambledCountsAndOffsetsGiveNoData) {
    make_two_level_list();
    for (int at : {249, 1, 5}) {
        std::string index = folder.read("LIST.IDX");
        const std::string good = index;
        index[512 + at] = char(200);  // page 2, the left leaf
        folder.write("LIST.IDX", index);
        ASSERT_EQ(open_list(), 0);
        // The three keys sort into the left leaf, KEY00001 before its first key, so each command
        // meets the damaged page and shows its own window.
        expect_refused(3, [&] {
            EXPECT_EQ(command('G', "KEY10001"), 0) << at;
            EXPECT_EQ(command('S', "KEY00001"), 0) << at;
            EXPECT_EQ(command('D', "KEY10002"), 0) << at;
        });
        close_list();
        folder.write("LIST.IDX", good);
    }
}

TEST_F(DamagedIndex, LoopingLeafLinksEndTheWalk) {
    make_two_level_list();
    std::string index = folder.read("LIST.IDX");
    // The right leaf points back to the left one as its right sibling.
    put_word(index, 2 * 512 + 254, 2);
    put_word(index, 2 * 512 + 84, 2);
    folder.write("LIST.IDX", index);
    ASSERT_EQ(open_list(), 0);
    machine.key("Esc");
    int walked = 0;
    // The list has 40 keys; the bound of 1000 turns an endless walk into a failed test rather than
    // a hang.
    for (int r = command('F', ""); r > 0 && walked < 1000; r = command('N', "")) ++walked;
    EXPECT_LT(walked, 1000);
    EXPECT_EQ(machine.keys_left(), 0u);
}

TEST_F(DamagedIndex, LoopingChildPointersEndTheSearch) {
    make_two_level_list();
    std::string index = folder.read("LIST.IDX");
    const int root = word(index, 28);
    const int count = uint8_t(index[(root - 1) * 512 + 249]);
    // A page with count keys has count + 1 children, so the last pointer is at 84 + 2 * count:
    // with one key in the root, at 86. KEY99999 is above every stored key and so follows this
    // pointer.
    put_word(index, (root - 1) * 512 + 84 + 2 * count, root);  // the root is its own last child
    folder.write("LIST.IDX", index);
    ASSERT_EQ(open_list(), 0);
    expect_refused(1, [] { EXPECT_EQ(command('S', "KEY99999"), 0); });
}

TEST_F(DamagedIndex, RunningOutOfRecordNumbersIsAFailedStoreThatIsShown) {
    ASSERT_EQ(open_list(), 0);
    EXPECT_EQ(command('S', "A"), 1);
    close_list();
    std::string index = folder.read("LIST.IDX");
    // Word 22 of the header is the next record number, here set to the largest signed 16-bit
    // value. Storing B needs a new number; rewriting A does not.
    put_word(index, 22, 32767);
    folder.write("LIST.IDX", index);
    ASSERT_EQ(open_list(), 0);
    const std::string before = folder.read("LIST.IDX");
    machine.key("Esc");
    EXPECT_EQ(command('S', "B"), 0);
    EXPECT_EQ(machine.keys_left(), 0u) << "the full file is shown";
    EXPECT_TRUE(folder.read("LIST.IDX").substr(512) == before.substr(512));
    EXPECT_EQ(command('G', "B"), 0);
    EXPECT_EQ(command('S', "A"), 1) << "an existing key is still rewritten";
}

TEST_F(DamagedIndex, RunningOutOfPageNumbersIsAFailedStoreThatIsShown) {
    ASSERT_EQ(open_list(), 0);
    // The 81 one-character keys run from '!' (33) to 'q' (113) and fill one leaf. "~~" sorts after
    // them and would need a new page, whose number comes from header word 18.
    for (int i = 0; i < 81; ++i) command('S', std::string(1, char(33 + i)));
    close_list();
    std::string index = folder.read("LIST.IDX");
    put_word(index, 18, 32767);
    folder.write("LIST.IDX", index);
    ASSERT_EQ(open_list(), 0);
    const std::string before = folder.read("LIST.IDX");
    machine.key("Esc");
    EXPECT_EQ(command('S', "~~"), 0) << "the full leaf cannot split";
    EXPECT_EQ(machine.keys_left(), 0u) << "the full file is shown";
    EXPECT_TRUE(folder.read("LIST.IDX").substr(512) == before.substr(512));
    EXPECT_EQ(command('G', "~~"), 0);
    EXPECT_EQ(command('G', "!"), 1);
    // Records 1 to 81 are in use, so the next number must still be 82 after the failed store.
    EXPECT_EQ(word(folder.read("LIST.IDX"), 22), 82) << "no record was taken";
}
