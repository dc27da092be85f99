// The tag list: the symbols the user tagged for charting, a circular doubly linked list kept in TAGLIST.LST.
#include "charts/series/tag_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/files/files.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"

namespace {

void renumber(TagListNode* head) {
    unsigned n = 1;
    TagListNode* node = head;
    do {
        std::snprintf(node->number, sizeof node->number, "%u", n++ % 10000u);  // four digits fit
        node = node->next;
    } while (node != head);
}

TagListNode* new_node(const char* symbol) {
    auto* node = static_cast<TagListNode*>(mem_calloc(1, sizeof(TagListNode), 1));
    std::memcpy(node->symbol, symbol, sizeof node->symbol);
    return node;
}

// Takes one line of the file: its line end goes, and a line too long for a symbol is left out.
void add_line(std::string& line, bool too_long, TagListNode*& head, TagListNode*& cursor) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!too_long && static_cast<int>(line.size()) <= tag_list_file::symbol_length) {
        tick_add_tag(line.c_str(), head, cursor);
    }
    line.clear();
}

}  // namespace

void tick_add_tag(const char* symbol, TagListNode*& head, TagListNode*& cursor) {
    char text[sizeof TagListNode::symbol] = {};
    std::strncpy(text, symbol, tag_list_file::symbol_length);
    if (head == nullptr) {
        TagListNode* node = new_node(text);
        node->next = node->prev = node;
        head = cursor = node;
        renumber(head);
        return;
    }
    TagListNode* node = cursor;
    do {
        if (std::strcmp(node->symbol, text) == 0) return;
        node = node->next;
    } while (node != cursor);
    TagListNode* added = new_node(text);
    added->prev = cursor;
    added->next = cursor->next;
    cursor->next->prev = added;
    cursor->next = added;
    cursor = added;
    renumber(head);
}

void tick_load_tag_list(TagListNode*& head, TagListNode*& cursor) {
    head = cursor = nullptr;
    const std::string path = std::string(settings.ticker_path) + tag_list_file::name;
    FileStream file(dos_fopen(path, "rt"));
    if (file_check_fopen(file.stream, path.c_str(), 1) != 0 || file.stream == nullptr) return;
    std::string line;
    bool too_long = false;
    int c;
    while ((c = dos_fgetc(file.stream)) != EOF) {
        if (c == '\n') {
            add_line(line, too_long, head, cursor);
            too_long = false;
        } else if (line.size() > static_cast<size_t>(tag_list_file::symbol_length)) {
            too_long = true;  // a trailing CR may still follow a full symbol, so one character more is kept
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty() || too_long) add_line(line, too_long, head, cursor);
    cursor = head;
}

void tick_free_tag_list(TagListNode*& head, TagListNode*& cursor) {
    if (head != nullptr) {
        TagListNode* node = head;
        do {
            TagListNode* next = node->next;
            mem_free(node, 1);
            node = next;
        } while (node != head);
    }
    head = cursor = nullptr;
}
