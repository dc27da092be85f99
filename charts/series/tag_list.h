// The tag list: the symbols the user tagged for charting, a circular doubly linked list kept in TAGLIST.LST.
#pragma once

struct TagListNode {
    char symbol[9];  // 8 characters and the NUL
    char number[5];  // decimal text of the node's place, 1 to n
    TagListNode* next;
    TagListNode* prev;
};

namespace tag_list_file {
constexpr char name[] = "TAGLIST.LST";
constexpr int symbol_length = 8;
}  // namespace tag_list_file

// Reads TAGLIST.LST from the ticker path, one symbol a line; a missing file gives an empty list. Lines longer than a
// symbol are skipped. On return the cursor is the head.
void tick_load_tag_list(TagListNode*& head, TagListNode*& cursor);
// Adds the symbol after the cursor unless the list holds it already (case counts), and numbers the list again.
void tick_add_tag(const char* symbol, TagListNode*& head, TagListNode*& cursor);
void tick_free_tag_list(TagListNode*& head, TagListNode*& cursor);
