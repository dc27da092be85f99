// Finding keys in a key tree and adding them: the search from the root to a leaf, the ends of a tree, the walk
// through the leaves by their sibling links, and insertion with the split of full nodes up to a new root.
#include "data/keyed/isam_tree.h"

#include <vector>

#include "data/keyed/isam_tree_parts.h"

int isam_new_root(IsamPages& io, IsamTrees t) {
    const int page = isam_alloc_page(io);
    if (page == 0) return 0;
    t.roots[t.tree] = static_cast<int16_t>(page);
    isam_set_header_word(io, isam_header::roots + 2 * t.tree, page);
    return page;
}

bool isam_set_parent(IsamPages& io, int child, int parent) {
    IsamNode* node = isam_page(io, child);
    if (!node) return false;
    node_set_word(*node, isam_node::parent, parent);
    isam_touch(io, child);
    return true;
}

IsamSearch isam_search(IsamPages& io, IsamTrees t, const char* key) {
    IsamSearch s;
    int page = t.roots[t.tree];
    if (page == 0) page = isam_new_root(io, t);
    if (page == 0) return s;
    for (int depth = 0; depth < isam_limit::max_depth; ++depth) {
        const IsamNode* node = isam_page(io, page);
        if (!node) return s;
        s.path.page[depth] = page;
        s.path.depth = depth + 1;
        const NodeSearch ns = isam_node_search(*node, key);
        if (node_kind(*node) == isam_node::inner) {
            s.path.child[depth] = ns.child;
            page = node_pointer(*node, ns.child);
            continue;
        }
        s.ok = true;
        s.found = ns.found;
        s.position = ns.position;
        s.record = ns.found ? node_pointer(*node, ns.position) : 0;
        s.leaf = *node;
        s.nearest = ns.position <= node_count(*node) ? node_key(*node, ns.position) : "";
        return s;
    }
    isam_report_broken(io);
    return s;
}

namespace {

// Down from the root along pointer 0 or pointer n to a leaf.
int descend_to_leaf(IsamPages& io, IsamTrees t, bool last, IsamNode& leaf, int& page) {
    page = t.roots[t.tree];
    if (page == 0) return 0;
    for (int depth = 0; depth < isam_limit::max_depth; ++depth) {
        const IsamNode* node = isam_page(io, page);
        if (!node) return 0;
        if (node_kind(*node) == isam_node::leaf) {
            leaf = *node;
            return page;
        }
        page = node_pointer(*node, last ? node_count(*node) : 0);
    }
    isam_report_broken(io);
    return 0;
}

// The sibling leaf in one direction that holds keys; 0 when there is none or the links are broken.
int step_leaf(IsamPages& io, IsamNode& leaf, int& page, bool right, int& steps) {
    for (;;) {
        const int next = right ? node_right(leaf) : node_left(leaf);
        if (next == 0) return 0;
        // More leaves than the file has pages: the links go round in a circle.
        if (++steps > isam_file_pages(io)) {
            isam_report_broken(io);
            return 0;
        }
        const IsamNode* node = isam_page(io, next);
        if (!node) return 0;
        if (node_kind(*node) != isam_node::leaf) {
            isam_report_broken(io);
            return 0;
        }
        leaf = *node;
        page = next;
        if (node_count(leaf) > 0) return page;
    }
}

}  // namespace

int isam_first(IsamPages& io, IsamTrees t, IsamNode& leaf, int& page, int& position) {
    if (descend_to_leaf(io, t, false, leaf, page) == 0) return 0;
    int steps = 0;
    if (node_count(leaf) == 0 && step_leaf(io, leaf, page, true, steps) == 0) return 0;
    position = 1;
    return node_pointer(leaf, 1);
}

int isam_last(IsamPages& io, IsamTrees t, IsamNode& leaf, int& page, int& position) {
    if (descend_to_leaf(io, t, true, leaf, page) == 0) return 0;
    int steps = 0;
    if (node_count(leaf) == 0 && step_leaf(io, leaf, page, false, steps) == 0) return 0;
    position = node_count(leaf);
    return node_pointer(leaf, position);
}

int isam_next(IsamPages& io, IsamNode& leaf, int& page, int& position, int& steps) {
    if (position < 0) position = 0;
    if (position + 1 <= node_count(leaf)) {
        ++position;
        return node_pointer(leaf, position);
    }
    if (step_leaf(io, leaf, page, true, steps) == 0) return 0;
    position = 1;
    return node_pointer(leaf, 1);
}

int isam_prev(IsamPages& io, IsamNode& leaf, int& page, int& position, int& steps) {
    if (position > node_count(leaf) + 1) position = node_count(leaf) + 1;
    if (position - 1 >= 1) {
        --position;
        return node_pointer(leaf, position);
    }
    if (step_leaf(io, leaf, page, false, steps) == 0) return 0;
    position = node_count(leaf);
    return node_pointer(leaf, position);
}

// Moves keys u+1..n of a full node to the new page `right`, u being the number of leading keys that end at
// offset 128 or before. The right node's pointer 0 is the left node's former pointer 0: for a leaf that is the
// next leaf; an inner node never routes a key there, since its first key is the separator above it.
bool isam_split_node(IsamPages& io, int page, int right) {
    IsamNode* left = isam_page(io, page);
    if (!left) return false;
    const int n = node_count(*left);
    int u = 0;
    while (u < n && node_offset(*left, u + 2) <= isam_limit::half) ++u;
    u = std::max(1, std::min(u, n - 1));
    std::vector<std::string> keys;
    for (int i = 1; i <= n; ++i) keys.emplace_back(node_key(*left, i));
    std::vector<int> pointers;
    for (int i = 0; i <= n; ++i) pointers.push_back(node_pointer(*left, i));
    const int former_right = node_right(*left);

    IsamNode& r = io.pages[right];
    std::vector<const char*> right_keys;
    for (int i = u; i < n; ++i) right_keys.push_back(keys[i].c_str());
    std::vector<int> right_pointers{pointers[0]};
    for (int i = u + 1; i <= n; ++i) right_pointers.push_back(pointers[i]);
    node_assign(r, right_keys.data(), n - u, right_pointers.data());
    r.b[isam_node::kind] = left->b[isam_node::kind];
    node_set_word(r, isam_node::left, page);
    node_set_word(r, isam_node::parent, node_parent(*left));
    node_set_word(r, isam_node::right, former_right);

    std::vector<const char*> left_keys;
    for (int i = 0; i < u; ++i) left_keys.push_back(keys[i].c_str());
    node_assign(*left, left_keys.data(), u, pointers.data());
    node_set_word(*left, isam_node::right, right);
    if (node_kind(*left) == isam_node::leaf) node_set_pointer(*left, 0, right);
    isam_touch(io, page);
    isam_touch(io, right);
    if (former_right != 0) {
        IsamNode* after = isam_page(io, former_right);
        if (!after) return false;
        node_set_word(*after, isam_node::left, right);
        isam_touch(io, former_right);
    }
    if (node_kind(r) == isam_node::inner)
        for (int i = 1; i <= n - u; ++i)
            if (!isam_set_parent(io, node_pointer(r, i), right)) return false;
    return true;
}

bool isam_insert_in_node(IsamPages& io, IsamTrees t, const IsamPath& path, int level, const char* key, int pointer,
                         int position) {
    const int page = path.page[level];
    IsamNode* node = isam_page(io, page);
    if (!node) return false;
    const bool inner = node_kind(*node) == isam_node::inner;
    const int length = static_cast<int>(std::strlen(key));
    if (node_has_room(*node, length)) {
        node_insert_at(*node, position, key, pointer);
        isam_touch(io, page);
        return !inner || isam_set_parent(io, pointer, page);
    }
    const int right = isam_alloc_page(io);
    if (right == 0 || !isam_split_node(io, page, right)) return false;
    IsamNode& r = io.pages[right];
    const int target = std::strcmp(key, node_key(r, 1)) < 0 ? page : right;
    IsamNode& into = io.pages[target];
    node_insert_at(into, isam_node_search(into, key).position, key, pointer);
    if (inner && !isam_set_parent(io, pointer, target)) return false;
    const std::string separator = node_key(r, 1);
    if (level > 0)
        return isam_insert_in_node(io, t, path, level - 1, separator.c_str(), right, path.child[level - 1] + 1);
    const int root = isam_alloc_page(io);
    if (root == 0) return false;
    IsamNode& top = io.pages[root];
    const char* keys[] = {separator.c_str()};
    const int pointers[] = {page, right};
    node_assign(top, keys, 1, pointers);
    top.b[isam_node::kind] = isam_node::inner;
    t.roots[t.tree] = static_cast<int16_t>(root);
    isam_set_header_word(io, isam_header::roots + 2 * t.tree, root);
    return isam_set_parent(io, page, root) && isam_set_parent(io, right, root);
}

bool isam_insert_key(IsamPages& io, IsamTrees t, IsamSearch& s, const char* key, int record) {
    if (!s.ok || s.path.depth == 0) return false;
    const int level = s.path.depth - 1;
    if (!isam_insert_in_node(io, t, s.path, level, key, record, s.position)) return false;
    // The leaf now holding the key becomes the current node.
    const IsamSearch after = isam_search(io, t, key);
    if (!after.ok) return false;
    s.leaf = after.leaf;
    s.position = after.position;
    s.path = after.path;
    return !io.failed;
}
