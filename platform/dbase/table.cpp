// Table files: opening and checking a header as it lies on disk, creating one from a field list, and reading,
// appending and writing records.
#include <cstring>
#include <string>

#include "platform/dbase/engine.h"
#include "platform/dos/files.h"
#include "platform/pc/clock.h"

namespace {

// The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
// otherwise run into the sign bit of an int.
uint32_t get32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int get16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// strchr also finds the string's own terminating zero, so a zero type has to be refused
// separately.
bool known_type(char type) {
    return std::strchr("CNDLMF", type) != nullptr && type != 0;
}

// Reads the field descriptors behind the header; false when they do not describe the record length.
bool parse_fields(const uint8_t* area, int size, int record_length, std::vector<DbField>& fields) {
    // Fields start at 1 because byte 0 of a record is its deletion mark.
    int offset = 1;
    // Stops at the terminator, or where a whole descriptor no longer fits in the area.
    for (int at = 0; at + dbf_layout::descriptor_size <= size; at += dbf_layout::descriptor_size) {
        const uint8_t* d = area + at;
        if (d[0] == dbf_layout::terminator) break;
        DbField field;
        const char* name = reinterpret_cast<const char*>(d + dbf_layout::field_name);
        // A name may fill all 11 bytes with no zero after it, hence the bounded length.
        field.name.assign(name, strnlen(name, 11));
        field.type = static_cast<char>(d[dbf_layout::field_type]);
        // For a character field, a width byte of 44 with a decimals byte of 1 means 256 + 44 =
        // 300.
        field.width = d[dbf_layout::field_width];
        field.decimals = d[dbf_layout::field_decimals];
        // Character fields may be wider than 255: the decimals byte then holds the high byte of the width.
        if (field.type == 'C') field.width += field.decimals << 8, field.decimals = 0;
        if (field.name.empty() || !known_type(field.type) || field.width == 0) return false;
        field.offset = offset;
        offset += field.width;
        fields.push_back(field);
        if (fields.size() > static_cast<size_t>(dbf_layout::max_fields)) return false;
    }
    // The widths plus the deletion mark must come to the record length exactly: fields of 10 and 5
    // need a record of 16. This keeps each field's offset and width inside the record buffer.
    return !fields.empty() && offset == record_length;
}

// Takes the first free slot before growing the list, so numbers of closed tables are used again
// while those of open tables stay put.
int new_table_slot() {
    auto& tables = db_engine.tables;
    for (size_t i = 0; i < tables.size(); ++i)
        if (!tables[i]) return static_cast<int>(i);
    tables.emplace_back();
    return static_cast<int>(tables.size() - 1);
}

// Takes over the table, makes it current and returns its number. The record buffer must already be
// allocated, because it is blanked here. Record number 0 means not yet positioned, which dbf_skip
// takes as a cue to start from the top.
int install(DbTable&& table) {
    const int number = new_table_slot();
    db_engine.tables[static_cast<size_t>(number)] = std::move(table);
    db_engine.current = number;
    DbTable& t = *db_current_table();
    db_blank_record(t);
    t.recno = 0;
    return number;
}

// Rewrites just the first eight bytes of the header, with the date of the change and the record
// count. The header and record lengths behind them are left alone.
int write_header_count(DbTable& table) {
    uint8_t head[8];
    const PcDateTime now = pc_now();
    head[0] = 0x03;
    head[1] = static_cast<uint8_t>(now.year - 1900);
    head[2] = static_cast<uint8_t>(now.month);
    head[3] = static_cast<uint8_t>(now.day);
    put32(head + 4, static_cast<uint32_t>(table.count));
    if (dos_seek(table.handle, 0, SEEK_SET) != 0 || dos_write(table.handle, head, 8) != 8)
        return db_fail(dbf_error::writing, table.path);
    return 0;
}

}  // namespace

// Finds a field by name, ignoring case and surrounding spaces, and gives its index or -1. Masking
// with 0xFF keeps characters above 127 in the range that toupper accepts.
int db_find_field(const DbTable& table, std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const std::string& f = table.fields[i].name;
        if (f.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < f.size() && same; ++k) same = std::toupper(f[k] & 0xFF) == std::toupper(name[k] & 0xFF);
        if (same) return static_cast<int>(i);
    }
    return -1;
}

// The deletion mark is blanked too, and a space there means the record is not deleted.
void db_blank_record(DbTable& table) {
    std::memset(table.record.data(), ' ', static_cast<size_t>(table.record_length));
}

// Loads a record and makes it the table's position. A number out of range is not an error: the
// buffer is blanked, eof is set and the result is still 0, so callers that care must check eof or
// the range themselves.
int db_read_record(DbTable& table, int32_t recno) {
    // Pending changes live in the buffer that is about to be overwritten, so they go to disk
    // first.
    if (const int r = db_flush(table)) return r;
    table.eof = table.bof = false;
    if (recno < 1 || recno > table.count) {
        db_blank_record(table);
        // Either side of the range ends in the same place: with 5 records, asking for 0 or for 6
        // leaves recno at 6.
        table.recno = table.count + 1;
        table.eof = true;
        return 0;
    }
    // Records are numbered from 1: with a 97-byte header and 20-byte records, record 3 starts at
    // 97 + 40 = 137.
    const int32_t at = table.header_length + (recno - 1) * table.record_length;
    if (dos_seek(table.handle, at, SEEK_SET) != at) return db_fail(dbf_error::seeking, table.path);
    if (dos_read(table.handle, table.record.data(), table.record_length) != table.record_length)
        return db_fail(dbf_error::reading, table.path);
    table.recno = recno;
    return 0;
}

// Writes the record buffer back if it was changed, and does nothing otherwise, so it can be called
// before any move.
int db_flush(DbTable& table) {
    if (!table.changed) return 0;
    table.changed = false;
    // Before the first record or past the last there is no place on disk for the buffer, so
    // changes made there are dropped.
    if (table.recno < 1 || table.recno > table.count) return 0;
    const int32_t at = table.header_length + (table.recno - 1) * table.record_length;
    if (dos_seek(table.handle, at, SEEK_SET) != at) return db_fail(dbf_error::seeking, table.path);
    if (dos_write(table.handle, table.record.data(), table.record_length) != table.record_length)
        return db_fail(dbf_error::writing, table.path);
    // A changed field may belong to a key, so the table's indexes are marked stale. The moving
    // functions call ndx_refresh before they use one.
    for (int i : table.indexes)
        if (DbIndex* index = db_index(i)) index->stale = true;
    return 0;
}

// Opens a table, makes it current and returns its number. Nothing is installed until the header,
// the fields and the file length have all been checked.
int dbf_open(std::string_view path) {
    DbTable table;
    table.path = path;
    table.handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    // A file that cannot be opened for writing is tried again for reading only.
    if (table.handle < 0) table.handle = dos_open_file(path, dos_open::read_only | dos_open::binary);
    if (table.handle < 0) return db_fail(dbf_error::opening, path);
    // Closes the file on every early return below.
    struct Closer {
        DbTable& t;
        ~Closer() {
            if (t.handle >= 0) dos_close(t.handle);
        }
    } closer{table};

    uint8_t head[dbf_layout::header_size];
    if (dos_read(table.handle, head, sizeof head) != sizeof head || (head[dbf_layout::version] & 0x07) != 3)
        return db_fail(dbf_error::not_a_database, path);
    const uint32_t count = get32(head + dbf_layout::record_count);
    table.header_length = get16(head + dbf_layout::header_length);
    table.record_length = get16(head + dbf_layout::record_length);
    // The header must hold at least one descriptor and its terminator, a record at least the
    // deletion mark and one byte, and the count must fit the signed 32-bit record numbers.
    if (table.header_length < dbf_layout::header_size + dbf_layout::descriptor_size + 1 || count > 0x7FFFFFFF ||
        table.record_length < 2)
        return db_fail(dbf_error::not_a_database, path);
    if (table.record_length > dbf_layout::max_record) return db_fail(dbf_error::record_too_large, path);

    std::vector<uint8_t> area(static_cast<size_t>(table.header_length - dbf_layout::header_size));
    if (dos_read(table.handle, area.data(), static_cast<int>(area.size())) != static_cast<int>(area.size()) ||
        !parse_fields(area.data(), static_cast<int>(area.size()), table.record_length, table.fields))
        return db_fail(dbf_error::not_a_database, path);
    table.count = static_cast<int32_t>(count);
    // Worked out in 64 bits because count times record length can pass the 32-bit range. The file
    // must hold all the records the header claims; an end mark after them is not required.
    const int64_t needed = table.header_length + static_cast<int64_t>(table.count) * table.record_length;
    if (dos_file_length(table.handle) < needed) return db_fail(dbf_error::reading, path);

    table.record = DbBytes(table.record_length);
    const int number = install(std::move(table));
    // The installed table now owns the handle, so the closer is disarmed; otherwise it would close
    // the file under the open table.
    closer.t.handle = -1;
    return number;
}

// Creates an empty table from the field list, makes it current and returns its number. The whole
// list is checked before the file is created, so a bad one does not touch the disk. Each spec gets
// its field's offset in the record written back.
int dbf_create(std::string_view path, std::span<DbFieldSpec> fields) {
    if (fields.empty() || fields.size() > static_cast<size_t>(dbf_layout::max_fields))
        return db_fail(dbf_error::not_a_database, path);
    DbTable table;
    table.path = path;
    int offset = 1;
    for (DbFieldSpec& spec : fields) {
        DbField field{std::string(spec.name, strnlen(spec.name, sizeof spec.name)), spec.type, spec.width,
                      spec.decimals, offset};
        for (char& c : field.name) c = static_cast<char>(std::toupper(c & 0xFF));
        // Dates and logicals have fixed sizes, so whatever width the caller gave is replaced.
        if (field.type == 'D') field.width = 8, field.decimals = 0;
        if (field.type == 'L') field.width = 1, field.decimals = 0;
        // Decimals must leave room for the point and one digit before it: a number of width 5 may
        // have up to 3, as in 9.999. Types F and M are refused here although dbf_open accepts
        // them.
        const bool fits = field.type == 'C'   ? field.width >= 1 && field.width <= 254 && field.decimals == 0
                          : field.type == 'N' ? field.width >= 1 && field.width <= 19 && field.decimals >= 0 &&
                                                    (field.decimals == 0 || field.decimals <= field.width - 2)
                                              : field.type == 'D' || field.type == 'L';
        // The table holds only the fields taken so far, so finding the name there means a
        // duplicate.
        if (field.name.empty() || !fits || db_find_field(table, field.name) >= 0)
            return db_fail(dbf_error::unknown_field, field.name);
        spec.offset = static_cast<int16_t>(offset);
        offset += field.width;
        table.fields.push_back(field);
    }
    if (offset > dbf_layout::max_record) return db_fail(dbf_error::record_too_large, path);
    table.record_length = offset;
    table.header_length = dbf_layout::header_size + dbf_layout::descriptor_size * static_cast<int>(fields.size()) + 1;

    // One byte longer than the header: the end mark takes the place where the first record will
    // go. The zero fill also pads the field names.
    std::vector<uint8_t> head(static_cast<size_t>(table.header_length + 1), 0);
    head[dbf_layout::version] = 0x03;
    put16(head.data() + dbf_layout::header_length, table.header_length);
    put16(head.data() + dbf_layout::record_length, table.record_length);
    for (size_t i = 0; i < table.fields.size(); ++i) {
        uint8_t* d = head.data() + dbf_layout::header_size + dbf_layout::descriptor_size * i;
        const DbField& f = table.fields[i];
        std::memcpy(d + dbf_layout::field_name, f.name.data(), f.name.size());
        d[dbf_layout::field_type] = static_cast<uint8_t>(f.type);
        d[dbf_layout::field_width] = static_cast<uint8_t>(f.width);
        d[dbf_layout::field_decimals] = static_cast<uint8_t>(f.decimals);
    }
    head[static_cast<size_t>(table.header_length - 1)] = dbf_layout::terminator;
    head[static_cast<size_t>(table.header_length)] = dbf_layout::end_of_file;

    table.handle = dos_create_file(path);
    if (table.handle < 0) return db_fail(dbf_error::creating, path);
    table.record = DbBytes(table.record_length);
    // The table is moved from here, so the code below works through the installed copy.
    const int number = install(std::move(table));
    DbTable& t = *db_current_table();
    if (dos_write(t.handle, head.data(), static_cast<int>(head.size())) != static_cast<int>(head.size())) {
        // Closing releases the handle and the slot again. The error is then reported with the
        // caller's path, since the installed table is gone.
        dbf_close();
        return db_fail(dbf_error::writing, path);
    }
    // The image left the date blank; this fills it in along with the zero count.
    if (const int r = write_header_count(t)) {
        dbf_close();
        return r;
    }
    return number;
}

// Adds a blank record and moves to it. The current record is flushed first, because blanking the
// buffer would lose its changes.
int dbf_append_blank() {
    DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, "");
    if (const int r = db_flush(*table)) return r;
    // This is where the old end mark lies: the new record overwrites it and brings its own, in a
    // single write.
    const int32_t at = table->header_length + table->count * table->record_length;
    db_blank_record(*table);
    std::vector<uint8_t> bytes(table->record.data(), table->record.data() + table->record_length);
    bytes.push_back(dbf_layout::end_of_file);
    if (dos_seek(table->handle, at, SEEK_SET) != at) return db_fail(dbf_error::seeking, table->path);
    if (dos_write(table->handle, bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size()))
        return db_fail(dbf_error::writing, table->path);
    // The count goes up only after the record is on disk, so a failed write leaves the table's
    // count and position as they were.
    ++table->count;
    table->recno = table->count;
    table->eof = table->bof = false;
    // Clearing the trail drops the index's position, so the next step looks up the table's record
    // again.
    for (int i : table->indexes)
        if (DbIndex* index = db_index(i)) index->stale = true, index->trail.clear();
    return write_header_count(*table);
}

// Saves the current record without moving; an unchanged record costs no disk access.
int dbf_write() {
    DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, "");
    return db_flush(*table);
}

// Closes the current table and its indexes, or returns 0 if there is none. A failure does not stop
// the rest: the slot is always freed and the first error is returned. Afterwards no table is
// current.
int dbf_close() {
    DbTable* table = db_current_table();
    if (!table) return 0;
    int result = db_flush(*table);
    // Walks a copy, so the table's own list can change while its indexes are being closed.
    for (int i : std::vector<int>(table->indexes)) {
        const int r = ndx_close(i);
        if (result == 0) result = r;
    }
    if (dos_close(table->handle) != 0 && result == 0) result = db_fail(dbf_error::closing, table->path);
    db_engine.tables[static_cast<size_t>(db_engine.current)].reset();
    db_engine.current = -1;
    return result;
}

int dbf_close_all() {
    int result = 0;
    for (size_t i = 0; i < db_engine.tables.size(); ++i) {
        if (!db_engine.tables[i]) continue;
        // dbf_close works on the current table, so each open one is selected in turn.
        db_engine.current = static_cast<int>(i);
        const int r = dbf_close();
        if (result == 0) result = r;
    }
    db_engine.current = -1;
    return result;
}

// Returns the table that was current, so the caller can select it again later; that is -1 if there
// was none. A bad number leaves the selection as it was.
int dbf_select(int table) {
    const int previous = db_engine.current;
    if (!db_table(table)) return db_fail(dbf_error::no_database, std::to_string(table));
    db_engine.current = table;
    return previous;
}

int dbf_current() {
    return db_engine.current;
}

int32_t dbf_record_count() {
    const DbTable* table = db_current_table();
    return table ? table->count : 0;
}
