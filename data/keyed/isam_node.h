// One node page of a key tree in memory: its keys, offsets and pointers, read and changed in place.
#pragma once

#include <cstdint>
#include <cstring>

#include "data/keyed/isam_format.h"

struct IsamNode {
    uint8_t b[isam_limit::page_size] = {};
};

inline int node_kind(const IsamNode& n) {
    return n.b[isam_node::kind];
}
inline int node_count(const IsamNode& n) {
    return n.b[isam_node::count];
}
// Offset i of the layout table; an empty node's key bytes end at 1.
inline int node_offset(const IsamNode& n, int i) {
    return node_count(n) == 0 ? 1 : n.b[isam_node::offsets + i];
}
inline int node_end(const IsamNode& n) {
    return node_offset(n, node_count(n) + 1);
}
inline const char* node_key(const IsamNode& n, int i) {
    return reinterpret_cast<const char*>(n.b + isam_node::key_base + node_offset(n, i));
}
inline int node_key_length(const IsamNode& n, int i) {
    return node_offset(n, i + 1) - node_offset(n, i) - 1;
}
int node_word(const IsamNode& n, int offset);
void node_set_word(IsamNode& n, int offset, int value);
inline int node_pointer(const IsamNode& n, int i) {
    return node_word(n, isam_node::pointers + 2 * i);
}
inline void node_set_pointer(IsamNode& n, int i, int v) {
    node_set_word(n, isam_node::pointers + 2 * i, v);
}
inline int node_left(const IsamNode& n) {
    return node_word(n, isam_node::left);
}
inline int node_parent(const IsamNode& n) {
    return node_word(n, isam_node::parent);
}
inline int node_right(const IsamNode& n) {
    return node_word(n, isam_node::right);
}

// True when the layout table, the count and the key texts are consistent, so that no access leaves the page.
bool node_sound(const IsamNode& n);
// Room for one more key of `length` characters (without its NUL).
bool node_has_room(const IsamNode& n, int length);

struct NodeSearch {
    bool found = false;
    int position = 1;  // the key found, or the insertion point
    int child = 0;     // pointer index an inner node routes the key to
};
NodeSearch isam_node_search(const IsamNode& n, const char* key);

// Puts the key at `position` with its pointer as pointer `position`; later keys and pointers move up.
void node_insert_at(IsamNode& n, int position, const char* key, int pointer);
// Removes key `key_index` and pointer `pointer_index` (one of key_index - 1 and key_index); freed bytes become 0.
void isam_node_remove(IsamNode& n, int key_index, int pointer_index);
// Replaces the text of key i; the caller has made sure that the node has room for it.
void node_replace_key(IsamNode& n, int i, const char* key);
// Sets keys and pointers anew from lists: keys[0..count-1] become keys 1..count, pointers[0..count] pointers 0..count.
void node_assign(IsamNode& n, const char* const* keys, int count, const int* pointers);
// The end offset that node_assign would give these keys.
int node_end_of(const char* const* keys, int count);
