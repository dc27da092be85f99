/*
 * Exercises the tag list, a ring of doubly linked nodes reached through a head and a cursor that
 * the caller owns and passes to each call. Symbols come from a text file or are added one at a
 * time, and entries() walks the ring once to turn it into comparable strings.
 */
#include "charts/series/tag_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace {

// Owns the nodes and frees them when the test ends.
struct TagList {
    TagListNode* head = nullptr;
    TagListNode* cursor = nullptr;
    ~TagList() { tick_free_tag_list(head, cursor); }

    // The symbols with their numbers from the head, and checks that the links agree both ways.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        if (!head) return out;
        const TagListNode* n = head;
        do {
            EXPECT_EQ(n->next->prev, n);
            out.push_back(std::string(n->number) + " " + n->symbol);
            // The limit of 100 ends the walk if broken links never lead back to the head.
            n = n->next;
        } while (n != head && out.size() < 100);
        return out;
    }
};

std::vector<std::string> loaded(const std::string& text) {
    TempFolder folder;
    parm_set_defaults();
    folder.write("TAGLIST.LST", text);
    TagList list;
    tick_load_tag_list(list.head, list.cursor);
    // Loading leaves the cursor on the head, or both null for an empty list.
    EXPECT_EQ(list.cursor, list.head);
    return list.entries();
}

using Entries = std::vector<std::string>;

}  // namespace

// Duplicates are matched by case, so "ibm" is a second entry. Eight characters still fit; a longer
// line is dropped and uses up no number, which makes XY number 2.
TEST(TagList, ReadsOneSymbolALineAndKeepsEachOnce) {
    const struct {
        const char* text;
        Entries expected;
    } cases[] = {
        {"IBM\nAAPL\nIBM\n", {"1 IBM", "2 AAPL"}},
        {"IBM\nibm\n", {"1 IBM", "2 ibm"}},
        {"IBM\r\nMSFT\r\n", {"1 IBM", "2 MSFT"}},
        {"IBM\nMSFT", {"1 IBM", "2 MSFT"}},                        // the last line keeps its last character
        {"ABCDEFGH\nABCDEFGHIJKL\nXY\n", {"1 ABCDEFGH", "2 XY"}},  // too long for a symbol: left out whole
        {"IBM\nABCDEFGHIJ", {"1 IBM"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(loaded(c.text), c.expected) << c.text;
}

TEST(TagList, AMissingFileIsAnEmptyList) {
    TempFolder folder;
    parm_set_defaults();
    TagList list;
    list.head = list.cursor = reinterpret_cast<TagListNode*>(1);  // replaced, not freed
    tick_load_tag_list(list.head, list.cursor);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.cursor, nullptr);
}

TEST(TagList, AddsAfterTheCursorAndNumbersFromTheHead) {
    TagList list;
    // Each add moves the cursor to the new node, so A, B and C follow one another. With the cursor
    // back on A, D goes in second and B and C move up to 3 and 4.
    tick_add_tag("A", list.head, list.cursor);
    tick_add_tag("B", list.head, list.cursor);
    tick_add_tag("C", list.head, list.cursor);
    list.cursor = list.head;
    tick_add_tag("D", list.head, list.cursor);
    EXPECT_EQ(list.entries(), (Entries{"1 A", "2 D", "3 B", "4 C"}));
    EXPECT_STREQ(list.cursor->symbol, "D");
    tick_add_tag("B", list.head, list.cursor);
    EXPECT_STREQ(list.cursor->symbol, "D") << "a symbol already there changes nothing";
    EXPECT_EQ(list.entries().size(), 4u);
}
