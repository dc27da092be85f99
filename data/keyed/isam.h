// The keyed file manager: lists kept as a B+-tree index <name>.IDX over fixed-length records in <name>.DAT,
// reached through one command routine and three slots, each holding one open keyed file.
#pragma once

#include <cstdint>

#include "data/keyed/isam_format.h"

struct IsamFile {
    int index_handle = 0;
    int data_handle = 0;
    int16_t roots[isam_limit::trees] = {};
    int open = 0;
    char base_name[60] = {};
    int position = 0;  // of the current key in the current leaf, from 1
    uint8_t current_node[isam_limit::page_size] = {};
    int current_page = 0;
    int leaf_steps = 0;  // leaves crossed by N and P since the last search
};

extern IsamFile isam_slots[isam_limit::slots];

// Buffer i holds field i: the field map every caller passes.
extern const int isam_identity_map[22];

// Runs one command on a slot: O open, C close, G and R get, F first, L last, N next, P previous, S store,
// U update a record by number (passed as key_tree), D delete key and record, Z delete key only, Q add a second
// key for a tree-0 key, Y search with the nearest key. The result is a record number, or 0.
int isam_execute(int slot, int key_tree, char command, char* key_text, int count, char* const* buffers,
                 const int* offsets, const int* field_map, int record_length);
