// Taking symbols off the circular tag list.
#include <gtest/gtest.h>

#include <string>

#include "modules/chartscreen/program/chart_loop.h"

namespace {

std::string walk(const TagListNode* head) {
    std::string out;
    if (!head) return out;
    const TagListNode* n = head;
    do {
        out += std::string(n->number) + ":" + n->symbol + " ";
        n = n->next;
    } while (n != head);
    return out;
}

}  // namespace

TEST(TagList, UntagRemovesTheCursorsNodeAndNumbersTheRestAgain) {
    TagListNode* head = nullptr;
    TagListNode* cursor = nullptr;
    for (const char* s : {"AAA", "BBB", "CCC"}) tick_add_tag(s, head, cursor);
    ASSERT_EQ(walk(head), "1:AAA 2:BBB 3:CCC ");
    cursor = head;  // the head goes: the next node becomes the head and the cursor
    cscr_untag(head, cursor);
    EXPECT_EQ(walk(head), "1:BBB 2:CCC ");
    EXPECT_STREQ(cursor->symbol, "BBB");
    cursor = head->next;
    cscr_untag(head, cursor);
    EXPECT_EQ(walk(head), "1:BBB ");
    EXPECT_STREQ(cursor->symbol, "BBB");
    cscr_untag(head, cursor);
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(cursor, nullptr);
}
