// Files found through the DOS directory search: whether one exists and how long it is.
#pragma once

#include <cstdint>

// The 43-byte record that a directory search fills.
namespace find_record {
constexpr int attribute = 21;
constexpr int time = 22;
constexpr int date = 24;
constexpr int size = 26;  // int32
constexpr int name = 30;  // 13 characters with the NUL
constexpr int length = 43;
}  // namespace find_record

// Read-only, hidden, system and archive: every plain file, never a directory or a volume label.
constexpr int find_plain_files = 0x27;

// 0 and the record filled, or the first error of the calls; the transfer area is always put back as it was.
int file_find_first(const char* path, int attributes, uint8_t* record);
// 1 when the path names a plain file, else 0.
int file_exists(const char* path);
// 0 and the size, or the search's error with the size untouched.
int file_size(const char* path, int32_t* size);
