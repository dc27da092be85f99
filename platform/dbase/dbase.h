// The table engine: dBASE III tables (.DBF) and their indexes (.NDX), read and written as the published layouts
// lie on disk. It keeps one current table, chosen by number; each table reads in its natural record order or in
// the order of one of its open indexes.
//
// Results: 0 success, 3 the end of the table (or an empty table), negative after the error hook has shown the
// failure. The hook gets the engine's error code (dbf_error) and a text naming what failed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The engine's error codes that its hook shows.
namespace dbf_error {
constexpr int creating = 100, opening = 120, reading = 140, seeking = 150, writing = 160, closing = 180,
              not_a_database = 200, no_database = 240, record_too_large = 260, unknown_field = 270, building = 300,
              not_an_index = 320, index_record_missing = 335, key_too_long = 370, no_index = 380, null_expression = 510,
              wrong_type = 550, unknown_value = 580, bad_reference = 700, no_memory = 900;
}

// What the engine calls on a failure and for its memory. The error hook returns a negative value that the
// failing call passes up (or ends the program); a null hook makes every failure return -1 in silence.
struct DbHooks {
    int (*error)(int code, const char* detail) = nullptr;
    void* (*alloc)(int size) = nullptr;  // null: the run-time's own
    void (*release)(void* block) = nullptr;
};

// Starting sizes of the engine's tables; it grows past them when a caller needs more.
struct DbRoom {
    int tables = 2, indexes = 6, blocks = 12, expression_bytes = 3000, buffer_size = 0;
};

// One field of a table to create: the engine fills in the offset within the record (the deletion flag is 0).
struct DbFieldSpec {
    char name[11];
    char type;  // C character, N number, D date (CCYYMMDD), L logical
    int16_t width;
    int16_t decimals;
    int16_t offset;
};

// A field reference names a table and one of its fields; it stays valid until that table closes.
using DbFieldRef = int32_t;

// Engine ---------------------------------------------------------------------------------------------------------

int dbf_start(const DbRoom& room, const DbHooks& hooks);  // 0, or non-zero when the memory is not there
int dbf_end();                                            // closes everything and gives the memory back; 0
int dbf_last_error();                                     // the code of the last failure, 0 before any

// Tables ---------------------------------------------------------------------------------------------------------

int dbf_open(std::string_view path);  // table number >= 0 (now current), or negative
// Creates (or replaces) a table with these fields and opens it as current; the offsets are filled in.
int dbf_create(std::string_view path, std::span<DbFieldSpec> fields);
int dbf_close();            // the current table and its indexes
int dbf_close_all();        // every table and index
int dbf_select(int table);  // makes it current; the previous current number (-1 when none)
int dbf_current();

int dbf_top();                // first record in the current order: 0, 3 when there is none
int dbf_bottom();             // last record in the current order
int dbf_skip(int32_t count);  // 0, or 3 after moving past either end
int dbf_eof();                // non-zero after a move past the last record
int dbf_bof();                // non-zero after a move before the first record
int dbf_go(int32_t record);   // 0 positioned on that record
int32_t dbf_recno();          // the current record's number (count + 1 at the end)
int32_t dbf_record_count();

// Seek a key in the order of the current index: 0 the whole key matched, 1 a key that begins with the text,
// 2 positioned on the next higher key, 3 at the end. Character keys take the text as it stands, date keys a
// date text (CCYYMMDD or MM/DD/YY[YY]) and numeric keys a number text.
int dbf_seek(std::string_view key);

int dbf_append_blank();  // a blank record at the end, now the current record
int dbf_write();         // writes the current record (also done before any move)

// Fields ---------------------------------------------------------------------------------------------------------

DbFieldRef dbf_field_ref(std::string_view name);  // of the current table; negative when it has no such field
std::string dbf_field_text(DbFieldRef field);     // full width, blank padded; blanks at the end of the table
double dbf_field_double(DbFieldRef field);
int16_t dbf_field_int(DbFieldRef field);
int dbf_field_width(DbFieldRef field);

// Replacing a field changes the current record; a number too wide for its field is stored as asterisks.
int dbf_replace_text(DbFieldRef field, std::string_view text);  // blank padded, cut to the width
int dbf_replace_double(DbFieldRef field, double value);
int dbf_replace_int(DbFieldRef field, long value);
int dbf_replace_char(DbFieldRef field, char ch);

// Indexes --------------------------------------------------------------------------------------------------------

// An index belongs to the table that is current when it is opened or created, and becomes that table's order.
// Expressions are field names joined by `+`: character fields in a row, or numbers added, or one date.
int ndx_create(std::string_view path, std::string_view expression, int unique);  // built at once
int ndx_open(std::string_view path);  // ".NDX" is added when the name has no extension
int ndx_select(int index);            // the index gives its table's order; -1 gives the natural order
int ndx_rebuild();                    // the current table's order index, from the table's records
int ndx_close(int index);
std::string ndx_expression(int index);
