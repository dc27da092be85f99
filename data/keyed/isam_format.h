// The two files of a keyed file: page 1 of the index, its node pages and the limits that keep a node's parts apart.
#pragma once

#include <cstdint>

// Page 1 of <name>.IDX.
namespace isam_header {
constexpr int opened_date = 0;   // "MM/DD/YY", no terminator
constexpr int opened_time = 10;  // "HH:MM:SS", no terminator
constexpr int next_page = 18;    // next never-used node page
constexpr int free_page = 20;    // head of the free page list
constexpr int next_record = 22;  // next never-used record number
constexpr int free_record = 24;  // head of the free record list
constexpr int reserved = 26;
constexpr int roots = 28;  // root page of key tree k at 28 + 2k
constexpr int signature = 108;
constexpr int signature_size = 6;
constexpr int created_date = 114;
constexpr uint8_t signature_bytes[signature_size] = {0xF6, 0xB7, 0xDB, 0x9A, 0xC6, 0xFB};
}  // namespace isam_header

// Every further page of <name>.IDX: a leaf or an inner node of one key tree.
namespace isam_node {
constexpr int kind = 0;        // 0 leaf, 1 inner node
constexpr int offsets = 0;     // key offset i at byte i, i = 1..n+1
constexpr int pointers = 84;   // pointer i at 84 + 2i, i = 0..n
constexpr int count = 249;     // n
constexpr int left = 250;      // left sibling page
constexpr int parent = 252;    // parent page, 0 for the root
constexpr int right = 254;     // right sibling page
constexpr int key_base = 255;  // key i starts at key_base + offset i
constexpr int leaf = 0, inner = 1;
}  // namespace isam_node

namespace isam_limit {
constexpr int trees = 11;
constexpr int max_keys = 81;       // offsets 1..82 end below the pointers
constexpr int key_end = 230;       // key bytes end at offset 230 at most (byte 485)
constexpr int half = 128;          // split point and under-full mark
constexpr int key_length = 59;     // characters of a key, without its NUL
constexpr int max_number = 32767;  // page and record numbers are positive 16-bit values
constexpr int max_depth = 20;      // deeper than any tree of 32767 pages: a deeper path loops
constexpr int page_size = 512;
constexpr int slots = 3;
}  // namespace isam_limit
