// The B+-trees of a keyed file: search, first and last, stepping through the leaves, insertion and deletion.
#pragma once

#include <string>

#include "data/keyed/isam_pages.h"

// The pages a search passed through, from the root (depth 0) down to the leaf.
struct IsamPath {
    int depth = 0;  // number of steps; the leaf is step depth - 1
    int page[isam_limit::max_depth] = {};
    int child[isam_limit::max_depth] = {};  // pointer index followed below this page (inner nodes only)
};

struct IsamSearch {
    bool ok = false;  // the pages could be read and are sound
    bool found = false;
    int record = 0;
    int position = 1;  // of the key found or of the insertion point, in the leaf
    IsamNode leaf;
    std::string nearest;  // the key at the insertion point, empty past the leaf's last key
    IsamPath path;
};

// The slot's view of its trees, for the routines that change a root.
struct IsamTrees {
    int16_t* roots;  // eleven
    int tree;
};

IsamSearch isam_search(IsamPages& io, IsamTrees trees, const char* key);
// First or last key of a tree: its record number (0 for an empty tree), the leaf and position.
int isam_first(IsamPages& io, IsamTrees trees, IsamNode& leaf, int& page, int& position);
int isam_last(IsamPages& io, IsamTrees trees, IsamNode& leaf, int& page, int& position);
// The key after or before the position in the current leaf, crossing into the sibling leaves; 0 at the end.
// `steps` counts the leaves crossed since the last search, so that looping sibling links end in a report.
int isam_next(IsamPages& io, IsamNode& leaf, int& page, int& position, int& steps);
int isam_prev(IsamPages& io, IsamNode& leaf, int& page, int& position, int& steps);
// Inserts a key that the search did not find, pointing to the record; false when the tree could not be changed.
bool isam_insert_key(IsamPages& io, IsamTrees trees, IsamSearch& s, const char* key, int record);
// Removes the key when present: its record number, else 0. The tree stays sound in every case.
int isam_delete_key(IsamPages& io, IsamTrees trees, const char* key, IsamSearch& s);
