// Removing a key from a key tree. Inner nodes come in two forms: in the leftmost nodes pointer 0 leads to the
// keys below key 1; in a node made as the right half of a split, key 1 repeats the separator above the node and
// pointer 0 is never followed. Deletion keeps each node in its form, so every lower bound stays where a search
// expects it: children are only merged with a neighbour under the same parent, a removed first child hands its
// lower bound to the next child, and an inner node left with one child borrows one from a neighbour.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/keyed/isam_tree.h"
#include "data/keyed/isam_tree_parts.h"

namespace {

struct Deletion {
    IsamPages& io;
    IsamTrees trees;
    IsamPath path;
    // The lower bound of the keys each path step holds; none for the leftmost nodes.
    bool bounded[isam_limit::max_depth] = {};
    std::string bound[isam_limit::max_depth];

    IsamNode* node(int level) { return isam_page(io, path.page[level]); }
};

// 1 when key 1 of an inner node repeats its lower bound (pointer 0 unused), else 0: the pointer of its first child.
int first_child(const IsamNode& n, bool bounded, const std::string& bound) {
    return bounded && node_count(n) > 0 && std::strcmp(node_key(n, 1), bound.c_str()) <= 0 ? 1 : 0;
}

int first_child_at(Deletion& d, int level) {
    return first_child(*d.node(level), d.bounded[level], d.bound[level]);
}

bool find_bounds(Deletion& d) {
    for (int level = 0; level + 1 < d.path.depth; ++level) {
        const IsamNode* n = d.node(level);
        if (!n) return false;
        const int c = d.path.child[level];
        d.bounded[level + 1] = c == 0 ? d.bounded[level] : true;
        d.bound[level + 1] = c == 0 ? d.bound[level] : std::string(node_key(*n, c));
    }
    return true;
}

struct Lists {
    std::vector<std::string> keys;
    std::vector<int> pointers;
    int end() const {
        std::vector<const char*> k;
        for (const auto& s : keys) k.push_back(s.c_str());
        return node_end_of(k.data(), static_cast<int>(k.size()));
    }
    bool fits() const { return int(keys.size()) <= isam_limit::max_keys && end() < isam_limit::key_end; }
    void assign_to(IsamNode& n) const {
        std::vector<const char*> k;
        for (const auto& s : keys) k.push_back(s.c_str());
        node_assign(n, k.data(), static_cast<int>(k.size()), pointers.data());
    }
};

// The keys and pointers of two neighbours under one parent as one node: `keep` followed by `absorb`, whose lower
// bound `separator` becomes the key in front of its first child.
Lists merged(const IsamNode& keep, const IsamNode& absorb, const std::string& separator) {
    Lists l;
    for (int i = 1; i <= node_count(keep); ++i) l.keys.emplace_back(node_key(keep, i));
    for (int i = 0; i <= node_count(keep); ++i) l.pointers.push_back(node_pointer(keep, i));
    if (node_kind(keep) == isam_node::leaf) {
        for (int i = 1; i <= node_count(absorb); ++i) {
            l.keys.emplace_back(node_key(absorb, i));
            l.pointers.push_back(node_pointer(absorb, i));
        }
        l.pointers[0] = node_pointer(absorb, 0);  // the next leaf
        return l;
    }
    const int first = first_child(absorb, true, separator);
    l.keys.push_back(separator);
    for (int i = first + 1; i <= node_count(absorb); ++i) l.keys.emplace_back(node_key(absorb, i));
    for (int i = first; i <= node_count(absorb); ++i) l.pointers.push_back(node_pointer(absorb, i));
    return l;
}

// Merges the node on page `absorb` into the one on page `keep`, its left neighbour (isam_merge_nodes).
bool isam_merge_nodes(Deletion& d, int keep, int absorb, const Lists& l) {
    IsamNode* k = isam_page(d.io, keep);
    IsamNode* a = isam_page(d.io, absorb);
    if (!k || !a) return false;
    const int after = node_right(*a);
    const int old_count = node_count(*k);
    const bool inner = node_kind(*k) == isam_node::inner;
    l.assign_to(*k);
    node_set_word(*k, isam_node::right, after);
    isam_touch(d.io, keep);
    if (after != 0) {
        IsamNode* next = isam_page(d.io, after);
        if (!next) return false;
        node_set_word(*next, isam_node::left, keep);
        isam_touch(d.io, after);
    }
    if (inner)
        for (int i = old_count + 1; i <= node_count(*k); ++i)
            if (!isam_set_parent(d.io, node_pointer(*k, i), keep)) return false;
    isam_free_page(d.io, absorb);
    return true;
}

// Gives key i of the node at `level` a new text, splitting the node when the longer text does not fit.
bool replace_separator(Deletion& d, int level, int i, const std::string& text) {
    IsamNode* n = d.node(level);
    if (!n) return false;
    const int grows = static_cast<int>(text.size()) - node_key_length(*n, i);
    if (node_end(*n) + grows <= isam_limit::key_end) {
        node_replace_key(*n, i, text.c_str());
        isam_touch(d.io, d.path.page[level]);
        return true;
    }
    const int pointer = node_pointer(*n, i);
    isam_node_remove(*n, i, i);
    isam_touch(d.io, d.path.page[level]);
    return isam_insert_in_node(d.io, d.trees, d.path, level, text.c_str(), pointer, i);
}

bool fix_inner(Deletion& d, int level);

// Merges the neighbours on pages `left` and `right` at `level`, between which key `separator` of their parent
// stands, when the two fit in one node: the parent loses that key and is fixed in turn. Nothing when they do not
// fit (two leaves: their keys and key bytes; inner nodes: with the separator brought down); else whether the tree
// is sound.
std::optional<bool> merge_neighbours(Deletion& d, int level, int left, int right, int separator) {
    IsamNode* a = isam_page(d.io, left);
    IsamNode* b = isam_page(d.io, right);
    IsamNode* p = d.node(level - 1);
    if (!a || !b || !p) return false;
    Lists l;
    if (node_kind(*a) == isam_node::leaf || node_kind(*b) == isam_node::leaf) {
        const bool fits = node_kind(*a) == node_kind(*b) && node_end(*a) + node_end(*b) < isam_limit::key_end &&
                          node_count(*a) + node_count(*b) <= isam_limit::max_keys;
        if (!fits) return std::nullopt;
        l = merged(*a, *b, "");
    } else {
        l = merged(*a, *b, node_key(*p, separator));
        if (!l.fits()) return std::nullopt;
    }
    if (!isam_merge_nodes(d, left, right, l)) return false;
    isam_node_remove(*p, separator, separator);
    isam_touch(d.io, d.path.page[level - 1]);
    return fix_inner(d, level - 1);
}

// An inner node with one child whose neighbour is too full to merge with: one child moves across.
bool borrow_child(Deletion& d, int level) {
    const int page = d.path.page[level];
    IsamNode* x = d.node(level);
    IsamNode* p = d.node(level - 1);
    if (!x || !p) return false;
    const int c = d.path.child[level - 1];
    const int first_x = first_child(*x, d.bounded[level], d.bound[level]);
    if (c + 1 <= node_count(*p)) {
        const int right = node_pointer(*p, c + 1);
        IsamNode* r = isam_page(d.io, right);
        if (!r) return false;
        const std::string separator = node_key(*p, c + 1);
        const int first_r = first_child(*r, true, separator);
        if (node_count(*r) < first_r + 1) return true;
        const int moved = node_pointer(*r, first_r);
        const std::string new_bound = node_key(*r, first_r + 1);
        node_insert_at(*x, node_count(*x) + 1, separator.c_str(), moved);
        isam_node_remove(*r, 1, first_r);
        isam_touch(d.io, page);
        isam_touch(d.io, right);
        return isam_set_parent(d.io, moved, page) && replace_separator(d, level - 1, c + 1, new_bound);
    }
    const int first_p = first_child(*p, d.bounded[level - 1], d.bound[level - 1]);
    if (c - 1 < first_p) return true;
    const int left = node_pointer(*p, c - 1);
    IsamNode* s = isam_page(d.io, left);
    if (!s || node_count(*s) < 2) return s != nullptr;
    const int ns = node_count(*s);
    const int moved = node_pointer(*s, ns);
    const std::string moved_bound = node_key(*s, ns);
    const std::string separator = node_key(*p, c);
    isam_node_remove(*s, ns, ns);
    if (first_x == 0) {
        const int old_first = node_pointer(*x, 0);
        node_insert_at(*x, 1, separator.c_str(), old_first);
        node_set_pointer(*x, 0, moved);
    } else {
        node_insert_at(*x, 1, moved_bound.c_str(), moved);
    }
    isam_touch(d.io, page);
    isam_touch(d.io, left);
    return isam_set_parent(d.io, moved, page) && replace_separator(d, level - 1, c, moved_bound);
}

// After an inner node lost a child: the root with one child hands the tree to it; another node with one child
// or with few key bytes merges with a neighbour under the same parent, or borrows a child.
bool fix_inner(Deletion& d, int level) {
    const int page = d.path.page[level];
    IsamNode* x = d.node(level);
    if (!x) return false;
    if (level == 0) {
        if (node_kind(*x) != isam_node::inner || node_count(*x) > 0) return true;
        const int child = node_pointer(*x, 0);
        IsamNode* c = isam_page(d.io, child);
        if (!c) return false;
        node_set_word(*c, isam_node::parent, 0);
        node_set_word(*c, isam_node::left, 0);
        node_set_word(*c, isam_node::right, 0);
        isam_touch(d.io, child);
        d.trees.roots[d.trees.tree] = static_cast<int16_t>(child);
        isam_set_header_word(d.io, isam_header::roots + 2 * d.trees.tree, child);
        isam_free_page(d.io, page);
        return true;
    }
    const int children = node_count(*x) - first_child_at(d, level) + 1;
    if (children >= 2 && node_end(*x) > isam_limit::half) return true;
    IsamNode* p = d.node(level - 1);
    if (!p) return false;
    const int c = d.path.child[level - 1];
    if (c + 1 <= node_count(*p))
        if (const auto done = merge_neighbours(d, level, page, node_pointer(*p, c + 1), c + 1)) return *done;
    if (c - 1 >= first_child_at(d, level - 1))
        if (const auto done = merge_neighbours(d, level, node_pointer(*p, c - 1), page, c)) return *done;
    return children >= 2 || borrow_child(d, level);
}

// A child whose lower bound went down to `bound`: in a node whose key 1 repeated the old bound, pointer 0 takes
// over from pointer 1, and so on down to the leaves, where a lower bound is not stored.
bool lower_bound(Deletion& d, int page, const std::string& old_bound) {
    for (int depth = 0; depth < isam_limit::max_depth; ++depth) {
        IsamNode* n = isam_page(d.io, page);
        if (!n) return false;
        if (node_kind(*n) == isam_node::leaf) return true;
        if (node_count(*n) > 0 && std::strcmp(node_key(*n, 1), old_bound.c_str()) <= 0) {
            isam_node_remove(*n, 1, 0);
            isam_touch(d.io, page);
        }
        page = node_pointer(*n, 0);
    }
    isam_report_broken(d.io);
    return false;
}

// Takes an emptied page out of the chain of its level, between `before` and `after`, and frees it. A leaf's left
// neighbour also takes over its pointer to the next leaf.
bool unlink_page(Deletion& d, int page, int before, int after, bool leaf) {
    if (before != 0) {
        IsamNode* b = isam_page(d.io, before);
        if (!b) return false;
        node_set_word(*b, isam_node::right, after);
        if (leaf) node_set_pointer(*b, 0, after);
        isam_touch(d.io, before);
    }
    if (after != 0) {
        IsamNode* a = isam_page(d.io, after);
        if (!a) return false;
        node_set_word(*a, isam_node::left, before);
        isam_touch(d.io, after);
    }
    isam_free_page(d.io, page);
    return true;
}

// Takes child c out of the node at `level`, its page already gone. A node left with no child goes too; a removed
// first child hands its lower bound to the next child.
bool remove_child(Deletion& d, int level, int c) {
    const int page = d.path.page[level];
    IsamNode* x = d.node(level);
    if (!x) return false;
    const int first = first_child_at(d, level);
    if (node_count(*x) - first + 1 <= 1) {
        if (level == 0) {
            // The tree has no keys left: its root becomes an empty leaf.
            const int none[] = {0};
            node_assign(*x, nullptr, 0, none);
            x->b[isam_node::kind] = isam_node::leaf;
            isam_touch(d.io, page);
            return true;
        }
        if (!unlink_page(d, page, node_left(*x), node_right(*x), false)) return false;
        return remove_child(d, level - 1, d.path.child[level - 1]);
    }
    if (c == first) {
        const std::string old_bound = node_key(*x, first + 1);
        isam_node_remove(*x, first + 1, first);
        isam_touch(d.io, page);
        if (!lower_bound(d, node_pointer(*x, first), old_bound)) return false;
    } else {
        isam_node_remove(*x, c, c);
        isam_touch(d.io, page);
    }
    return fix_inner(d, level);
}

// A leaf that lost its last key leaves the tree and the chain of leaves.
bool remove_empty_leaf(Deletion& d, int level) {
    const int page = d.path.page[level];
    IsamNode* leaf = d.node(level);
    if (!leaf) return false;
    if (!unlink_page(d, page, node_left(*leaf), node_right(*leaf), true)) return false;
    return remove_child(d, level - 1, d.path.child[level - 1]);
}

// The leaf's first key went: the lower bounds stored above it take the new first key (isam_rename_key). Either
// all of them change or, when one does not fit its node, none: the old bounds still bound the subtree rightly.
void isam_rename_key(Deletion& d, int leaf_level, const std::string& key) {
    std::vector<std::pair<int, int>> places;
    for (int level = leaf_level - 1; level >= 0; --level) {
        const IsamNode* n = d.node(level);
        if (!n) return;
        const int c = d.path.child[level];
        if (c >= 1) places.emplace_back(level, c);
        if (c > first_child_at(d, level)) break;
        if (level == 0) places.clear();  // the leftmost leaf: nothing above bounds it
    }
    for (const auto& [level, i] : places) {
        const IsamNode* n = d.node(level);
        if (node_end(*n) + int(key.size()) - node_key_length(*n, i) > isam_limit::key_end) return;
    }
    for (const auto& [level, i] : places) {
        node_replace_key(*d.node(level), i, key.c_str());
        isam_touch(d.io, d.path.page[level]);
        d.bound[level + 1] = key;  // key i is the lower bound of the child on the path
    }
}

// A leaf with few key bytes merges with its right or else its left neighbour under the same parent.
bool merge_leaf(Deletion& d, int level) {
    const int page = d.path.page[level];
    IsamNode* leaf = d.node(level);
    IsamNode* p = d.node(level - 1);
    if (!leaf || !p) return false;
    if (node_end(*leaf) > isam_limit::half) return true;
    const int c = d.path.child[level - 1];
    if (c + 1 <= node_count(*p))
        if (const auto done = merge_neighbours(d, level, page, node_pointer(*p, c + 1), c + 1)) return *done;
    if (c - 1 >= first_child_at(d, level - 1))
        if (const auto done = merge_neighbours(d, level, node_pointer(*p, c - 1), page, c)) return *done;
    return true;
}

}  // namespace

int isam_delete_key(IsamPages& io, IsamTrees trees, const char* key, IsamSearch& s) {
    s = isam_search(io, trees, key);
    if (!s.ok || !s.found) return 0;
    Deletion d{io, trees, s.path, {}, {}};
    if (!find_bounds(d)) return 0;
    const int level = s.path.depth - 1;
    const int page = s.path.page[level];
    IsamNode* leaf = d.node(level);
    if (!leaf) return 0;
    isam_node_remove(*leaf, s.position, s.position);
    isam_touch(io, page);
    bool sound = true;
    if (level > 0) {
        if (node_count(*leaf) == 0) {
            sound = remove_empty_leaf(d, level);
        } else {
            if (s.position == 1) isam_rename_key(d, level, node_key(*leaf, 1));
            sound = merge_leaf(d, level);
        }
    }
    // The current position lies just before the key that followed the deleted one.
    s.leaf = io.pages[page];
    --s.position;
    return sound && !io.failed ? s.record : 0;
}
