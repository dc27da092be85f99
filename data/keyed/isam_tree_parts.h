// The steps that insertion and deletion share: new roots, parent words, splitting a node and carrying a key up.
#pragma once

#include "data/keyed/isam_tree.h"

int isam_new_root(IsamPages& io, IsamTrees t);
bool isam_set_parent(IsamPages& io, int child, int parent);
bool isam_split_node(IsamPages& io, int page, int right);
// Puts the key with its pointer into the node at path step `level`, splitting it and its ancestors as needed.
bool isam_insert_in_node(IsamPages& io, IsamTrees t, const IsamPath& path, int level, const char* key, int pointer,
                         int position);
