// The engine's own state and the file layouts it reads and writes; shared by the engine's sources only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/dbase.h"

// The table file: a 32-byte header, 32-byte field descriptors, 0Dh, then the records, each behind a deletion
// flag byte (blank, or `*` for a deleted record), and 1Ah at the end.
namespace dbf_layout {
constexpr int header_size = 32;
constexpr int version = 0;  // 03h, 83h with a memo file
constexpr int updated = 1;  // year - 1900, month, day
constexpr int record_count = 4;
constexpr int header_length = 8;
constexpr int record_length = 10;
constexpr int descriptor_size = 32;
constexpr int field_name = 0;  // 11 bytes, NUL padded
constexpr int field_type = 11;
constexpr int field_width = 16;
constexpr int field_decimals = 17;
constexpr uint8_t terminator = 0x0D;
constexpr uint8_t end_of_file = 0x1A;
constexpr int max_record = 4000;
constexpr int max_fields = 128;
}  // namespace dbf_layout

// The index file: pages of 512 bytes. Page 0 is the header; each other page holds a count and entries of a
// child page pointer, a record number and the key. A leaf's entries name records; an inner page with n keys has
// n + 1 pointers, each key the highest of the subtree to its left.
namespace ndx_layout {
constexpr int page_size = 512;
constexpr int root = 0;
constexpr int page_count = 4;
constexpr int key_length = 12;
constexpr int keys_per_page = 14;
constexpr int key_type = 16;  // 0 character, 1 numeric or date (a double)
constexpr int entry_size = 18;
constexpr int unique = 23;
constexpr int expression = 24;
constexpr int expression_size = 488;
constexpr int entries = 4;  // behind the page's count of keys
constexpr int entry_child = 0;
constexpr int entry_record = 4;
constexpr int entry_key = 8;
constexpr int max_key = 100;
constexpr int max_depth = 32;
}  // namespace ndx_layout

// A block of the engine's memory, taken through the memory hooks.
class DbBytes {
  public:
    DbBytes() = default;
    explicit DbBytes(int size);
    ~DbBytes();
    DbBytes(DbBytes&& other) noexcept;
    DbBytes& operator=(DbBytes&& other) noexcept;
    DbBytes(const DbBytes&) = delete;
    DbBytes& operator=(const DbBytes&) = delete;
    uint8_t* data() const { return data_; }
    int size() const { return size_; }

  private:
    uint8_t* data_ = nullptr;
    int size_ = 0;
};

struct DbField {
    std::string name;
    char type;
    int width, decimals, offset;
};

struct DbTable {
    std::string path;
    int handle = -1;
    std::vector<DbField> fields;
    int header_length = 0, record_length = 0;
    int32_t count = 0;
    DbBytes record;
    int32_t recno = 0;  // 0 before the first positioning
    bool eof = false, bof = false, changed = false;
    std::vector<int> indexes;  // open indexes, in the order they were opened
    int order = -1;            // the index that gives the order, -1 natural
};

// One level of the path from the root to the current entry.
struct NdxLevel {
    uint32_t page;
    int pos;
    int count;
    bool leaf;
    DbBytes bytes;
};

struct DbIndex {
    std::string path;
    int handle = -1;
    int table = -1;
    uint32_t root = 0, pages = 0;
    uint32_t file_pages = 0;  // whole pages in the file, counted when it is opened
    int key_length = 0, entry_size = 0, keys_per_page = 0;
    bool numeric = false, unique = false;
    std::string expression;
    bool stale = false;           // the table changed since it was built
    std::vector<NdxLevel> trail;  // root to leaf; empty: no position in the index
    // Leaves entered since the walk last changed direction: a sound tree has no more than pages.
    int walk_direction = 0;
    uint32_t leaf_moves = 0;
};

struct DbEngine {
    bool started = false;
    DbHooks hooks;
    std::vector<std::optional<DbTable>> tables;
    std::vector<std::optional<DbIndex>> indexes;
    int current = -1;
    int last_error = 0;
};

extern DbEngine db_engine;

// Calls the error hook: the value to pass up (negative).
int db_fail(int code, std::string_view detail);
DbTable* db_current_table();
DbIndex* db_index(int number);
DbTable* db_table(int number);

// Records.
int db_read_record(DbTable& table, int32_t recno);  // positions the table on it: 0 or negative
void db_blank_record(DbTable& table);
int db_flush(DbTable& table);                                    // writes a changed record back
int db_find_field(const DbTable& table, std::string_view name);  // its index, or -1

// Keys of an index built from an expression; the key bytes of one record.
struct DbKeyPlan {
    std::vector<int> fields;
    bool numeric = false, date = false;
    int length = 0;
};
int db_plan_key(const DbTable& table, std::string_view expression, DbKeyPlan& plan, bool report = true);  // 0 or < 0
bool db_plan_key_quiet(const DbTable& table, std::string_view expression, DbKeyPlan& plan);  // true when it reads
void db_record_key(const DbTable& table, const DbKeyPlan& plan, uint8_t* key);
int32_t db_julian_day(std::string_view date_text);  // 0 for a blank or unreadable date

// Index order.
int ndx_write_tree(DbIndex& index, const DbTable& table, const DbKeyPlan& plan);  // builds the file
int ndx_refresh(DbIndex& index);                // rebuilds a stale index: 0 or negative
int ndx_first(DbIndex& index, int32_t& recno);  // 0, 3 when empty, negative
int ndx_last(DbIndex& index, int32_t& recno);
int ndx_step(DbIndex& index, int direction, int32_t& recno);         // 0, 3 past the end, negative
int ndx_find(DbIndex& index, std::string_view key, int32_t& recno);  // the seek results
int ndx_locate(DbIndex& index, int32_t recno);                       // puts the path on that record
void ndx_close_file(DbIndex& index);
