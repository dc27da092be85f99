/*
 * Runs single commands on a keyed file in slot 0, then reads the raw index and data files to see
 * what they left on disk. Keyed wraps the call and its buffers, page_of decodes a 512-byte index
 * page without the library, and TreeCheck goes down from a root page and collects keys to compare
 * with a std::map. The slot remembers its place between calls, so N and P depend on the command
 * before them. The files are read while the slot is still open, so the checks rely on commands
 * having written their changes out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/keyed/isam.h"
#include "tests/support/harness.h"

namespace {

// A keyed file of 16-byte records with one field, opened in slot 0.
struct Keyed {
    char field[17] = {};
    // Fields count from 1, so entry 0 stays null. Entry 1 points into this same object: a copied
    // Keyed would still use the original's field.
    char* buffers[2] = {nullptr, field};
    int offsets[3] = {0, 0, 16};
    int slot = 0;

    // Returns the record number, or 0 when there is none; D gives 0 even when it deletes. The key
    // goes in through a writable buffer because some commands leave the key they landed on there,
    // which `found` hands back. Keys over 59 characters are cut so that the NUL stays.
    int run(char command, const std::string& key, int tree = 0, std::string* found = nullptr) {
        char text[60] = {};
        std::strncpy(text, key.c_str(), 59);
        const int r = isam_execute(slot, tree, command, text, 1, buffers, offsets, isam_identity_map, 16);
        if (found) *found = text;
        return r;
    }
    // Clears the shared field first, so a short value is followed by zeros. What the last read
    // left in `field` is lost.
    int store(const std::string& key, const std::string& value = "", int tree = 0) {
        std::memset(field, 0, sizeof field);
        std::strncpy(field, value.c_str(), 16);
        return run('S', key, tree);
    }
    // All keys of a tree in order, by F and N.
    std::vector<std::string> walk(int tree = 0) {
        std::vector<std::string> keys;
        std::string k;
        // Moves the slot's position to the end of the tree. The cap ends a walk that goes in
        // circles.
        for (int r = run('F', "", tree, &k); r > 0 && keys.size() < 100000; r = run('N', "", tree, &k))
            keys.push_back(k);
        return keys;
    }
};

// Low byte first. The casts keep bytes of 0x80 and more from being sign-extended: 0xF4 0x01 gives
// 500.
int word(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

// An independent reading of a node page.
struct Page {
    int kind = 0, count = 0, left = 0, parent = 0, right = 0;
    std::vector<std::string> keys;
    // One entry more than the keys. In a leaf, entry 0 is the next leaf and entry i the record of
    // the i-th key; in an inner node they are child pages.
    std::vector<int> pointers;
    int end = 1;
};

Page page_of(const std::string& file, int n) {
    const std::string b = file.substr((n - 1) * 512, 512);
    Page p;
    p.kind = uint8_t(b[0]);
    p.count = uint8_t(b[249]);
    p.left = word(b, 250);
    p.parent = word(b, 252);
    p.right = word(b, 254);
    for (int i = 1; i <= p.count; ++i) {
        // Byte i tells where key i starts and byte i + 1 where the next one would, counted from
        // byte 255. With 1 and 4, the key is two characters at byte 256 and its NUL is at 258.
        const int from = uint8_t(b[i]), to = uint8_t(b[i + 1]);
        p.keys.push_back(b.substr(255 + from, to - from - 1));
        EXPECT_EQ(b[255 + to - 1], 0) << "key " << i << " of page " << n << " ends at its NUL";
        p.end = to;
    }
    for (int i = 0; i <= p.count; ++i) p.pointers.push_back(word(b, 84 + 2 * i));
    return p;
}

// Checks every rule of a sound tree and returns its keys with their records, in leaf order.
struct TreeCheck {
    const std::string& file;
    std::set<int> seen;
    std::vector<int> leaves;  // in left-to-right order
    std::map<std::string, int> keys;
    int leaf_depth = -1;

    // Checks a page against the bounds its ancestors' keys give it, then its children from left to
    // right, which puts `leaves` in order. `low` is inclusive because a separator may equal the
    // first key to its right; `high` is exclusive. Null means no bound on that side.
    void node(int page, int parent, int depth, const std::string* low, const std::string* high) {
        // Ends the descent at a page already visited, so a loop of pointers gives a failure and
        // not endless recursion.
        ASSERT_TRUE(seen.insert(page).second) << "page " << page << " is reached twice";
        ASSERT_LT(depth, 20);
        const Page p = page_of(file, page);
        EXPECT_EQ(p.parent, parent) << "parent word of page " << page;
        EXPECT_LE(p.count, 81);
        EXPECT_LE(p.end, 230);
        for (int i = 1; i < p.count; ++i) EXPECT_LT(p.keys[i - 1], p.keys[i]) << "order in page " << page;
        for (const auto& k : p.keys) {
            if (low) {
                EXPECT_GE(k, *low) << "page " << page;
            }
            if (high) {
                EXPECT_LT(k, *high) << "page " << page;
            }
        }
        if (p.kind == 0) {
            if (leaf_depth < 0) leaf_depth = depth;
            EXPECT_EQ(depth, leaf_depth) << "leaves at one depth";
            EXPECT_EQ(p.pointers[0], p.right) << "next-leaf pointer of page " << page;
            if (parent) {
                EXPECT_GT(p.count, 0) << "no empty leaf below the root";
            }
            leaves.push_back(page);
            for (int i = 0; i < p.count; ++i) keys[p.keys[i]] = p.pointers[i + 1];
            return;
        }
        // Pointer 0 is live unless key 1 repeats the lower bound.
        const int first = low && p.count > 0 && p.keys[0] == *low ? 1 : 0;
        // One key with pointer 0 live makes two children. An inner root must have two, while a
        // lower node may be down to one.
        EXPECT_GE(p.count - first + 1, parent ? 1 : 2) << "children of page " << page;
        for (int i = first; i <= p.count; ++i) {
            // Child i lies between the keys on either side of it. The bounds point into `p`, which
            // lives until the recursion returns.
            const std::string* lo = i == 0 ? low : &p.keys[i - 1];
            const std::string* hi = i < p.count ? &p.keys[i] : high;
            node(p.pointers[i], page, depth + 1, lo, hi);
        }
    }

    void run(int root) {
        if (root == 0) return;
        node(root, 0, 0, nullptr, nullptr);
        // Sibling words can be compared once the descent has found the whole leaf order. The
        // outermost leaves must hold 0 on their open side.
        for (size_t i = 0; i < leaves.size(); ++i) {
            const Page p = page_of(file, leaves[i]);
            EXPECT_EQ(p.left, i ? leaves[i - 1] : 0) << "left sibling of page " << leaves[i];
            EXPECT_EQ(p.right, i + 1 < leaves.size() ? leaves[i + 1] : 0) << "right sibling of page " << leaves[i];
        }
    }
};

// Pages on the free list: none of them may be in a tree.
std::set<int> free_pages(const std::string& file) {
    std::set<int> pages;
    // Word 20 of the header page is the first free page, and the first word of a free page is the
    // number of the next; 0 ends the list.
    for (int p = word(file, 20); p != 0 && pages.size() < 100000; p = word(file, (p - 1) * 512)) pages.insert(p);
    return pages;
}

class KeyedFile : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    Keyed k;
    void SetUp() override { ASSERT_EQ(isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, 16), 0); }
    void TearDown() override { isam_execute(0, 0, 'C', name, 0, nullptr, nullptr, nullptr, 16); }
    char name[60] = "TICLIST";
    int root(int tree = 0) { return word(folder.read("TICLIST.IDX"), 28 + 2 * tree); }
};

}  // namespace

TEST_F(KeyedFile, OpeningCreatesBothFilesWithASignedHeader) {
    const std::string index = folder.read("TICLIST.IDX");
    ASSERT_EQ(index.size(), 512u);
    EXPECT_EQ(folder.read("TICLIST.DAT"), std::string(512, '\0'));
    EXPECT_EQ(index.substr(108, 6), "\xF6\xB7\xDB\x9A\xC6\xFB");
    EXPECT_EQ(word(index, 18), 2);
    EXPECT_EQ(word(index, 22), 1);
    EXPECT_EQ(index.substr(0, 8), "12/31/92");
    EXPECT_EQ(index.substr(10, 8), "17:00:00");
    EXPECT_EQ(index.substr(114, 8), "12/31/92");
    EXPECT_EQ(k.run('F', ""), 0);
    EXPECT_EQ(k.store("IBM", "first"), 1);
    EXPECT_EQ(root(), 2);
    EXPECT_EQ(folder.read("TICLIST.DAT").substr(0, 5), "first");
}

TEST_F(KeyedFile, KeysComeBackInOrderWithTheirFields) {
    EXPECT_EQ(k.store("B", "bee"), 1);
    EXPECT_EQ(k.store("A", "ay"), 2);
    EXPECT_EQ(k.store("E", "ee"), 3);
    std::string key;
    EXPECT_EQ(k.run('F', "", 0, &key), 2);
    EXPECT_EQ(key, "A");
    EXPECT_STREQ(k.field, "ay");
    EXPECT_EQ(k.run('N', "", 0, &key), 1);
    EXPECT_EQ(key, "B");
    EXPECT_EQ(k.run('N', "", 0, &key), 3);
    EXPECT_STREQ(k.field, "ee");
    EXPECT_EQ(k.run('N', "", 0, &key), 0);
    EXPECT_EQ(k.run('L', "", 0, &key), 3);
    EXPECT_EQ(k.run('P', "", 0, &key), 1);
    EXPECT_EQ(key, "B");
    EXPECT_EQ(k.run('G', "E"), 3);
    EXPECT_EQ(k.run('G', "C"), 0);
}

TEST_F(KeyedFile, StoringAgainRewritesAndDeletedRecordsAreReused) {
    EXPECT_EQ(k.store("A", "one"), 1);
    EXPECT_EQ(k.store("B", "two"), 2);
    EXPECT_EQ(k.store("A", "uno"), 1);
    k.run('G', "A");
    EXPECT_STREQ(k.field, "uno");
    EXPECT_EQ(k.run('D', "A"), 0);
    EXPECT_EQ(k.run('G', "A"), 0);
    const std::string data = folder.read("TICLIST.DAT");
    EXPECT_EQ(data.substr(0, 16), std::string(16, '\0')) << "a freed record is zeros with the old list head";
    EXPECT_EQ(word(folder.read("TICLIST.IDX"), 24), 1);
    // C takes record 1 off the free list. D then finds the list empty and gets the new number 3,
    // as 2 is still B's.
    EXPECT_EQ(k.store("C", "three"), 1);
    EXPECT_EQ(k.store("D", "four"), 3);
    EXPECT_EQ(k.run('D', "X"), 0);
}

TEST_F(KeyedFile, SearchHandsBackTheKeyAtTheInsertionPoint) {
    k.store("AA");
    k.store("CC");
    k.store("EE");
    std::string key;
    // BB is not there, so the result is 0, yet the slot now stands on CC, the next key up, and N
    // goes on from there to EE.
    EXPECT_EQ(k.run('Y', "BB", 0, &key), 0);
    EXPECT_EQ(key, "CC");
    EXPECT_EQ(k.run('N', "", 0, &key), 3);
    EXPECT_EQ(key, "EE");
    EXPECT_EQ(k.run('Y', "CC", 0, &key), 2);
    EXPECT_EQ(k.run('P', "", 0, &key), 1);
    EXPECT_EQ(key, "AA");
}

TEST_F(KeyedFile, SecondKeysPointToTheSameRecord) {
    k.store("IBM", "big blue");
    char second[17] = "INTL BUSINESS";
    char* buffers[2] = {nullptr, second};
    char key[60] = "IBM";
    // Q finds the record through IBM in tree 0 and enters the field's text as a key in tree 1, so
    // both keys lead to record 1.
    EXPECT_EQ(isam_execute(0, 1, 'Q', key, 1, buffers, k.offsets, isam_identity_map, 16), 1);
    EXPECT_EQ(k.run('G', "INTL BUSINESS", 1), 1);
    EXPECT_STREQ(k.field, "big blue");
    char missing[60] = "XYZ";
    EXPECT_EQ(isam_execute(0, 1, 'Q', missing, 1, buffers, k.offsets, isam_identity_map, 16), 0);
    EXPECT_EQ(k.walk(1), std::vector<std::string>{"INTL BUSINESS"});
}

TEST_F(KeyedFile, CommandsOutOfOrderDoNothing) {
    char other[60] = "OTHER";
    EXPECT_EQ(isam_execute(1, 0, 'G', other, 0, nullptr, nullptr, nullptr, 16), 0);
    EXPECT_EQ(isam_execute(0, 0, 'O', other, 0, nullptr, nullptr, nullptr, 16), 0);
    // A successful open returns 0 too, so the absence of the file is what shows that the busy slot
    // refused the open.
    EXPECT_FALSE(folder.exists("OTHER.IDX"));
    EXPECT_EQ(isam_execute(3, 0, 'O', other, 0, nullptr, nullptr, nullptr, 16), 0);
    EXPECT_EQ(k.store(""), 0);
    EXPECT_EQ(k.run('X', "A"), 0);
}

TEST_F(KeyedFile, EightyOneShortKeysFillALeafAndTheNextSplitsIt) {
    // A one-character key takes two bytes with its NUL, so 81 of them end at offset 163, well
    // under 230: here the count fills the page, not the key space.
    for (int i = 0; i < 81; ++i) k.store(std::string(1, char(33 + i)));
    Page leaf = page_of(folder.read("TICLIST.IDX"), root());
    EXPECT_EQ(leaf.kind, 0);
    EXPECT_EQ(leaf.count, 81);
    k.store("~~");
    const std::string index = folder.read("TICLIST.IDX");
    const Page top = page_of(index, root());
    ASSERT_EQ(top.kind, 1);
    ASSERT_EQ(top.count, 1);
    const Page left = page_of(index, top.pointers[0]), right = page_of(index, top.pointers[1]);
    EXPECT_EQ(top.keys[0], right.keys[0]);
    // Key i ends at offset 1 + 2i, so the 63rd ends at 127 and the other 19 of the 82 go right.
    EXPECT_EQ(left.count, 63) << "keys ending at offset 127 or before stay";
    EXPECT_EQ(right.count, 19);
    EXPECT_EQ(left.right, top.pointers[1]);
    EXPECT_EQ(right.left, top.pointers[0]);
}

TEST_F(KeyedFile, ALeafOfEightCharacterKeysSplitsAtOffset128) {
    // A key takes 9 bytes with its NUL: 25 end at offset 226, and a 26th would end at 235, past
    // the limit of 230. The left leaf keeps 14, ending at 1 + 14 * 9 = 127.
    for (int i = 0; i < 26; ++i) k.store("KEY" + std::to_string(10000 + i));
    const std::string index = folder.read("TICLIST.IDX");
    const Page top = page_of(index, root());
    const Page left = page_of(index, top.pointers[0]), right = page_of(index, top.pointers[1]);
    EXPECT_EQ(left.count, 14);
    EXPECT_EQ(left.end, 127);
    EXPECT_EQ(right.count, 12);
    EXPECT_EQ(top.keys[0], "KEY10014");
    // The bytes the left leaf gave away are zero.
    EXPECT_EQ(index.substr((top.pointers[0] - 1) * 512 + 255 + 127, 512 - 255 - 127), std::string(130, '\0'));
}

TEST_F(KeyedFile, TheFirstKeyOfALeafEndsBehindItsNul) {
    k.store("AB");
    const std::string b = folder.read("TICLIST.IDX").substr((root() - 1) * 512, 512);
    EXPECT_EQ(uint8_t(b[1]), 1);
    EXPECT_EQ(uint8_t(b[2]), 4);
    EXPECT_EQ(b.substr(256, 3), std::string("AB\0", 3));
    EXPECT_EQ(uint8_t(b[249]), 1);
    EXPECT_EQ(word(b, 86), 1);
}

TEST_F(KeyedFile, DeletingTheFirstKeyOfARightLeafRenamesItsSeparator) {
    // The split at the 26th key puts KEY10014 first in the right leaf and copies it into the root.
    // The four later keys go in behind it.
    for (int i = 0; i < 30; ++i) k.store("KEY" + std::to_string(10000 + i));
    const Page before = page_of(folder.read("TICLIST.IDX"), root());
    ASSERT_EQ(before.keys[0], "KEY10014");
    k.run('D', "KEY10014");
    const Page after = page_of(folder.read("TICLIST.IDX"), root());
    EXPECT_EQ(after.keys[0], "KEY10015");
}

TEST_F(KeyedFile, DeletingEveryKeyLeavesAnEmptyRootLeaf) {
    for (int i = 0; i < 200; ++i) k.store("K" + std::to_string(1000 + i));
    for (int i = 0; i < 200; ++i) k.run('D', "K" + std::to_string(1000 + i));
    const Page top = page_of(folder.read("TICLIST.IDX"), root());
    EXPECT_EQ(top.kind, 0);
    EXPECT_EQ(top.count, 0);
    EXPECT_EQ(k.run('F', ""), 0);
}

// Random stores and deletes of keys of mixed length, compared with std::map, the file checked after each phase.
class KeyedFileRun : public KeyedFile, public ::testing::WithParamInterface<int> {};

TEST_P(KeyedFileRun, AnySequenceOfCommandsKeepsASoundTree) {
    std::mt19937 random(GetParam());
    std::map<std::string, int> expected;
    auto random_key = [&] {
        // About one key in four may reach 59 characters, the longest that run passes on uncut.
        // Three such keys fill a page, so splits also happen at low counts.
        const int length = 1 + random() % (random() % 4 == 0 ? 59 : 12);
        std::string key;
        for (int i = 0; i < length; ++i) key += char('A' + random() % 26);
        return key;
    };
    auto check = [&](const char* phase) {
        SCOPED_TRACE(phase);
        const std::string index = folder.read("TICLIST.IDX");
        TreeCheck tree{index, {}, {}, {}, -1};
        tree.run(root());
        EXPECT_EQ(tree.keys, expected);
        // A page both reachable and free could be handed out again while the tree still uses it.
        for (int page : free_pages(index)) EXPECT_FALSE(tree.seen.count(page)) << "free page " << page << " in use";
        return tree.leaf_depth;
    };
    std::vector<std::string> pool;
    for (int i = 0; i < 1500; ++i) pool.push_back(random_key());
    for (const auto& key : pool) {
        const int record = k.store(key);
        ASSERT_GT(record, 0);
        expected[key] = record;
    }
    // Depth counts from 0 at the root, so 2 means inner nodes below an inner root.
    EXPECT_GE(check("stored"), 2) << "three levels deep";
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 400; ++i) {
            const std::string& key = pool[random() % pool.size()];
            // Two in three are deletions, so the tree shrinks over the rounds. A key already
            // deleted may be drawn again, and deleting it must change nothing.
            if (random() % 3) {
                k.run('D', key);
                expected.erase(key);
            } else {
                expected[key] = k.store(key);
            }
        }
        check("mixed");
        std::vector<std::string> keys;
        for (const auto& [key, record] : expected) keys.push_back(key);
        ASSERT_EQ(k.walk(), keys);
    }
    // Deleting in order, then in reverse order, empties the tree.
    std::vector<std::string> remaining;
    for (const auto& [key, record] : expected) remaining.push_back(key);
    for (size_t i = 0; i < remaining.size(); ++i) {
        // With an even number of keys the two forms meet on the same half: for four keys, i = 0 to
        // 3 deletes 3, 1, 1, 3. The loop below removes the rest.
        k.run('D', i % 2 ? remaining[i] : remaining[remaining.size() - 1 - i]);
    }
    expected.clear();
    for (const auto& key : remaining) k.run('D', key);
    check("emptied");
    EXPECT_EQ(k.run('F', ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyedFileRun, ::testing::Values(1992, 5, 23, 24));

// Three hundred random keys deleted in the order they were stored: the tree stays sound after every deletion.
TEST_F(KeyedFile, DeletingStoredKeysInOrderKeepsEveryStepSound) {
    // The seeds share one file: from the second on, the tree starts without keys but the file
    // keeps the pages of earlier seeds.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::string> keys;
        std::map<std::string, int> expected;
        for (int i = 0; i < 300; ++i) {
            std::string key;
            for (int n = 1 + random() % 10; n > 0; --n) key += char('0' + random() % 40);
            if (expected.count(key)) continue;
            keys.push_back(key);
            expected[key] = k.store(key);
        }
        for (const auto& key : keys) {
            k.run('D', key);
            expected.erase(key);
            const std::string index = folder.read("TICLIST.IDX");
            TreeCheck tree{index, {}, {}, {}, -1};
            tree.run(root());
            ASSERT_EQ(tree.keys, expected) << "seed " << seed << " after deleting " << key;
            // An EXPECT inside TreeCheck records a failure and goes on; this stops the test at the
            // first bad deletion and names its seed and key.
            ASSERT_FALSE(HasFailure()) << "seed " << seed << " after deleting " << key;
        }
    }
}

TEST_F(KeyedFile, UpdatesByNumberAndKeyOnlyDeletesLeaveRecords) {
    EXPECT_EQ(k.store("A", "alpha"), 1);
    // Two fields of 8 bytes; only buffer 1, mapped to field 2, is written.
    char second[9] = "SECOND\0\0";
    char* buffers[2] = {nullptr, second};
    const int offsets[4] = {0, 0, 8, 16};
    // Entry k names the field that buffer k goes to: buffer 1 to field 2, bytes 8 to 15.
    const int map[2] = {0, 2};
    char none[60] = {};
    EXPECT_EQ(isam_execute(0, 1, 'U', none, 1, buffers, offsets, map, 16), 1);
    EXPECT_EQ(folder.read("TICLIST.DAT").substr(0, 16), std::string("alpha\0\0\0SECOND\0\0", 16));
    EXPECT_EQ(isam_execute(0, 0, 'U', none, 1, buffers, offsets, map, 16), 2) << "a new record";
    EXPECT_EQ(k.walk(), std::vector<std::string>{"A"}) << "no key changes";

    // Z takes the key out of the tree but, unlike D, does not free the record. Record 1 is
    // therefore not reused, and B gets 3, after the 2 that U made.
    EXPECT_EQ(k.run('Z', "A"), 0);
    EXPECT_EQ(k.run('G', "A"), 0);
    EXPECT_EQ(folder.read("TICLIST.DAT").substr(0, 5), "alpha") << "the record stays";
    EXPECT_EQ(k.store("B"), 3) << "its number is not freed";
}
