// Keys, offsets and pointers inside one node page: the layout table at bytes 1-82 places each NUL-terminated key
// in the key area from byte 256, the pointers sit at 84 + 2i.
#include "data/keyed/isam_node.h"

#include <string>
#include <vector>

#include "common/records/records.h"

// The cast keeps a stored word with its top bit set positive: bytes FF FF come back as 65535, not
// -1, so range checks on page numbers see a large value.
int node_word(const IsamNode& n, int offset) {
    return static_cast<uint16_t>(rec_get_word(n.b, offset));
}

void node_set_word(IsamNode& n, int offset, int value) {
    rec_put_int16(n.b, offset, value);
}

// Walks the layout table as neighbouring offset pairs that must rise from 1 to at most 230. Keys
// "AB" and "C" give offsets 1, 4, 6. An empty node passes without a look at its table, since
// node_offset never reads it then.
bool node_sound(const IsamNode& n) {
    const int count = node_count(n);
    // The count is tested before the loop because the loop reads entry count + 1, which stays
    // below the pointers only up to 81 keys.
    if (node_kind(n) > isam_node::inner || count > isam_limit::max_keys) return false;
    if (count == 0) return true;
    if (n.b[isam_node::offsets + 1] != 1) return false;
    for (int i = 1; i <= count; ++i) {
        const int from = n.b[isam_node::offsets + i], to = n.b[isam_node::offsets + i + 1];
        if (to <= from || to > isam_limit::key_end) return false;
        // The key must end at its NUL and hold no earlier one: its length is what the table says.
        const auto* key = n.b + isam_node::key_base + from;
        // The NUL test comes first so that strlen is sure to stop inside the key's own bytes.
        if (key[to - from - 1] != 0 || std::strlen(reinterpret_cast<const char*>(key)) != size_t(to - from - 1))
            return false;
    }
    return true;
}

bool node_has_room(const IsamNode& n, int length) {
    // Strictly less leaves one byte for the NUL: with the end at 225 a key of 4 characters fits
    // and ends at 230, one of 5 does not.
    return node_count(n) < isam_limit::max_keys && node_end(n) + length < isam_limit::key_end;
}

NodeSearch isam_node_search(const IsamNode& n, const char* key) {
    NodeSearch s;
    int lo = 1, hi = node_count(n), mid = 0, last = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        last = std::strcmp(key, node_key(n, mid));
        if (last == 0) {
            s.found = true;
            s.position = mid;
            // A key equal to a separator goes to the pointer on its right, because a split copies
            // the right node's first key up as the separator.
            s.child = mid;
            return s;
        }
        if (last < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // lo is now the first key greater than the one sought, or count + 1. With keys B, D, F a
    // search for E gives position 3 and child 2.
    s.position = lo;
    // With no probe (an empty node) the key can only go to pointer 0.
    s.child = mid == 0 ? 0 : (last < 0 ? mid - 1 : mid);
    return s;
}

namespace {

// The node's keys and pointers as lists, the form in which they are rebuilt.
struct NodeLists {
    std::vector<std::string> keys;
    std::vector<int> pointers;
};

// Copies the key texts out, because node_assign clears the page before it writes the keys back.
// There is one more pointer than keys.
NodeLists lists_of(const IsamNode& n) {
    NodeLists l;
    for (int i = 1; i <= node_count(n); ++i) l.keys.emplace_back(node_key(n, i));
    for (int i = 0; i <= node_count(n); ++i) l.pointers.push_back(node_pointer(n, i));
    return l;
}

void assign_lists(IsamNode& n, const NodeLists& l) {
    std::vector<const char*> keys;
    for (const auto& k : l.keys) keys.push_back(k.c_str());
    node_assign(n, keys.data(), static_cast<int>(keys.size()), l.pointers.data());
}

}  // namespace

// Kind and the left, parent and right links are kept. The keys must not point into this node, and
// must already be known to fit.
void node_assign(IsamNode& n, const char* const* keys, int count, const int* pointers) {
    std::memset(n.b + isam_node::offsets + 1, 0, isam_node::pointers - 1);
    std::memset(n.b + isam_node::pointers, 0, isam_node::count - isam_node::pointers);
    std::memset(n.b + isam_node::key_base + 1, 0, isam_limit::page_size - isam_node::key_base - 1);
    int offset = 1;
    for (int i = 1; i <= count; ++i) {
        n.b[isam_node::offsets + i] = static_cast<uint8_t>(offset);
        const size_t length = std::strlen(keys[i - 1]) + 1;
        std::memcpy(n.b + isam_node::key_base + offset, keys[i - 1], length);
        offset += static_cast<int>(length);
    }
    // The extra entry marks where the last key ends; node_end and node_key_length rely on it.
    if (count > 0) n.b[isam_node::offsets + count + 1] = static_cast<uint8_t>(offset);
    for (int i = 0; i <= count; ++i) node_set_pointer(n, i, pointers[i]);
    n.b[isam_node::count] = static_cast<uint8_t>(count);
}

int node_end_of(const char* const* keys, int count) {
    int offset = 1;
    for (int i = 0; i < count; ++i) offset += static_cast<int>(std::strlen(keys[i])) + 1;
    return offset;
}

// Pointer 0 stays in place: inserting at position 2 turns pointers p0, p1, p2 into p0, p1, new,
// p2.
void node_insert_at(IsamNode& n, int position, const char* key, int pointer) {
    NodeLists l = lists_of(n);
    l.keys.insert(l.keys.begin() + (position - 1), key);
    l.pointers.insert(l.pointers.begin() + position, pointer);
    assign_lists(n, l);
}

void isam_node_remove(IsamNode& n, int key_index, int pointer_index) {
    NodeLists l = lists_of(n);
    l.keys.erase(l.keys.begin() + (key_index - 1));
    l.pointers.erase(l.pointers.begin() + pointer_index);
    assign_lists(n, l);
}

// A text of another length shifts all later offsets, hence the rebuild. The key is copied before
// the page is cleared, so it may come from this same node.
void node_replace_key(IsamNode& n, int i, const char* key) {
    NodeLists l = lists_of(n);
    l.keys[i - 1] = key;
    assign_lists(n, l);
}
