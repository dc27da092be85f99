// Index files: opening one as it lies on disk (any key type and depth, its expression not needed), walking and
// searching its tree a page a level, and opening, selecting and closing indexes on a table.
#include <cstring>
#include <string>

#include "platform/dbase/engine.h"
#include "platform/dos/files.h"

namespace {

uint32_t get32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int get16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}

// Entry i begins at 4 + i * entry_size. On an inner page i may equal the count: that last entry
// supplies only its child pointer, the one to the right of the highest key.
const uint8_t* entry(const DbIndex& ix, const NdxLevel& lv, int i) {
    return lv.bytes.data() + ndx_layout::entries + i * ix.entry_size;
}
uint32_t child(const DbIndex& ix, const NdxLevel& lv, int i) {
    return get32(entry(ix, lv, i) + ndx_layout::entry_child);
}

double key_double(const uint8_t* key) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(key[i]) << (8 * i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Compares a stored key with the search bytes: over the search's length for characters, as doubles for numbers.
int compare(const DbIndex& ix, const uint8_t* key, const std::string& search) {
    if (ix.numeric) {
        const double a = key_double(key), b = key_double(reinterpret_cast<const uint8_t*>(search.data()));
        return a < b ? -1 : a > b ? 1 : 0;
    }
    // The search must not be longer than the stored key. A shorter one compares equal to a key
    // that begins with it, which ndx_find relies on to tell a partial match from a whole one.
    return std::memcmp(key, search.data(), search.size());
}

int corrupt(const DbIndex& ix) {
    return db_fail(dbf_error::not_an_index, ix.path);
}

// Reads a page below the current path; a page outside the file, one already on the path (a loop) or one whose
// count does not fit the page is a damaged index.
int load_page(DbIndex& ix, uint32_t page, NdxLevel& level) {
    if (page == 0 || page >= ix.file_pages || ix.trail.size() >= static_cast<size_t>(ndx_layout::max_depth))
        return corrupt(ix);
    for (const NdxLevel& above : ix.trail)
        if (above.page == page) return corrupt(ix);
    level.page = page;
    level.bytes = DbBytes(ndx_layout::page_size);
    const int32_t at = static_cast<int32_t>(page) * ndx_layout::page_size;
    if (dos_seek(ix.handle, at, SEEK_SET) != at) return db_fail(dbf_error::seeking, ix.path);
    if (dos_read(ix.handle, level.bytes.data(), ndx_layout::page_size) != ndx_layout::page_size) return corrupt(ix);
    const uint32_t count = get32(level.bytes.data());
    const int room = (ndx_layout::page_size - ndx_layout::entries) / ix.entry_size;
    if (count > static_cast<uint32_t>(room)) return corrupt(ix);
    level.count = static_cast<int>(count);
    // A leaf is known by a zero child pointer in its first entry. The position is left unset for
    // the caller, who also puts the level on the path.
    level.leaf = child(ix, level, 0) == 0;
    // An inner page needs space for one more pointer than it has keys. With 16-byte entries a page
    // has room for 508 / 16 = 31, so 31 keys fit a leaf but only 30 an inner page.
    if (!level.leaf && level.count + 1 > room) return corrupt(ix);
    return 0;
}

// Goes down from a page to its first (or last) leaf entry.
int descend(DbIndex& ix, uint32_t page, bool first) {
    for (;;) {
        NdxLevel level;
        if (const int r = load_page(ix, page, level)) return r;
        if (level.leaf) {
            // An empty leaf gives position 0 with count 0, or -1 when entered from the far end;
            // both are out of range, and settle then moves on from there.
            level.pos = first ? 0 : level.count - 1;
            ix.trail.push_back(std::move(level));
            return 0;
        }
        level.pos = first ? 0 : level.count;
        page = child(ix, level, level.pos);
        ix.trail.push_back(std::move(level));
    }
}

// Moves the path on until it stands on a leaf entry: 0, or 3 when it ran off that end of the index.
int settle(DbIndex& ix, int direction) {
    // A step forward from entry 2 of a 3-entry leaf gives position 3, so the leaf is dropped, its
    // parent goes from pointer 0 to 1 and descend enters that child at its first entry. The loop
    // then tests again, since the new leaf may be empty.
    while (!ix.trail.empty()) {
        const NdxLevel& leaf = ix.trail.back();
        if (leaf.pos >= 0 && leaf.pos < leaf.count) return 0;
        ix.trail.pop_back();
        while (!ix.trail.empty()) {
            NdxLevel& up = ix.trail.back();
            up.pos += direction;
            if (up.pos >= 0 && up.pos <= up.count) break;
            ix.trail.pop_back();
        }
        if (ix.trail.empty()) return 3;
        // Pages shared by several parents would let a walk go round them without end.
        if (direction != ix.walk_direction) ix.walk_direction = direction, ix.leaf_moves = 0;
        if (++ix.leaf_moves > ix.file_pages) return corrupt(ix);
        if (const int r = descend(ix, child(ix, ix.trail.back(), ix.trail.back().pos), direction > 0)) return r;
    }
    return 3;
}

// The record of the entry the path stands on; one the table does not have is a damaged index.
int current_record(DbIndex& ix, int32_t& recno) {
    const NdxLevel& leaf = ix.trail.back();
    recno = static_cast<int32_t>(get32(entry(ix, leaf, leaf.pos) + ndx_layout::entry_record));
    const DbTable* table = db_table(ix.table);
    if (!table || recno < 1 || recno > table->count) {
        ix.trail.clear();
        return db_fail(dbf_error::index_record_missing, ix.path);
    }
    return 0;
}

int finish(DbIndex& ix, int r, int32_t& recno) {
    if (r != 0) {
        // With the path cleared, a later ndx_step returns 3 until the index is positioned again.
        ix.trail.clear();
        return r;
    }
    return current_record(ix, recno);
}

// Puts the path on the first entry whose key is not below the search bytes.
int find_raw(DbIndex& ix, const std::string& search) {
    ix.trail.clear();
    ix.leaf_moves = 0;
    uint32_t page = ix.root;
    for (;;) {
        NdxLevel level;
        if (const int r = load_page(ix, page, level)) return r;
        // Each inner key is the highest of the subtree to its left, so the first key not below the
        // search marks the child to enter. With inner keys 10 and 20, a search for 15 stops at i =
        // 1 and enters child 1; a search for 25 runs to i = 2, the last pointer.
        int i = 0;
        while (i < level.count && compare(ix, entry(ix, level, i) + ndx_layout::entry_key, search) < 0) ++i;
        level.pos = i;
        const bool leaf = level.leaf;
        if (!leaf) page = child(ix, level, i);
        ix.trail.push_back(std::move(level));
        // The position may be one past the leaf's last entry; settle then goes on to the next
        // leaf, or returns 3 when there is none.
        if (leaf) return settle(ix, 1);
    }
}

bool has_extension(std::string_view path) {
    const size_t slash = path.find_last_of("\\/:");
    const size_t dot = path.rfind('.');
    // A dot counts only after the last separator: C:\DATA.OLD\PRICES has no extension, so its
    // callers add .NDX.
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

int new_index_slot() {
    auto& indexes = db_engine.indexes;
    for (size_t i = 0; i < indexes.size(); ++i)
        if (!indexes[i]) return static_cast<int>(i);
    // Growing the vector can move the indexes, so a DbIndex pointer taken earlier must not be used
    // afterwards.
    indexes.emplace_back();
    return static_cast<int>(indexes.size() - 1);
}

// Reads and checks the header page.
int read_header(DbIndex& ix) {
    uint8_t head[ndx_layout::page_size];
    if (dos_read(ix.handle, head, sizeof head) != sizeof head) return corrupt(ix);
    const int32_t length = dos_file_length(ix.handle);
    ix.file_pages = length < 0 ? 0 : static_cast<uint32_t>(length / ndx_layout::page_size);
    ix.root = get32(head + ndx_layout::root);
    ix.pages = get32(head + ndx_layout::page_count);
    ix.key_length = get16(head + ndx_layout::key_length);
    ix.keys_per_page = get16(head + ndx_layout::keys_per_page);
    const int type = get16(head + ndx_layout::key_type);
    ix.entry_size = get16(head + ndx_layout::entry_size);
    ix.unique = head[ndx_layout::unique] != 0;
    ix.numeric = type != 0;
    const char* text = reinterpret_cast<const char*>(head + ndx_layout::expression);
    ix.expression.assign(text, strnlen(text, ndx_layout::expression_size));
    while (!ix.expression.empty() && ix.expression.back() == ' ') ix.expression.pop_back();
    // The page routines rely on these limits: an entry holds two 4-byte numbers before its key, an
    // entry size above 0 keeps the division in load_page valid, and a numeric key must be the 8
    // bytes that key_double reads.
    if (ix.key_length < 1 || ix.key_length > ndx_layout::max_key || type > 1 || (ix.numeric && ix.key_length != 8) ||
        ix.entry_size < ix.key_length + 8 || ix.entry_size > ndx_layout::page_size - ndx_layout::entries ||
        ix.root == 0)
        return corrupt(ix);
    return 0;
}

int register_index(DbIndex&& ix) {
    const int number = new_index_slot();
    DbTable* table = db_table(ix.table);
    db_engine.indexes[static_cast<size_t>(number)] = std::move(ix);
    table->indexes.push_back(number);
    table->order = number;
    return number;
}

int reopen(DbIndex& ix) {
    ix.handle = dos_open_file(ix.path, dos_open::read_only | dos_open::binary);
    if (ix.handle < 0) return db_fail(dbf_error::opening, ix.path);
    if (const int r = read_header(ix)) {
        dos_close(ix.handle);
        ix.handle = -1;
        return r;
    }
    return 0;
}

int build(DbIndex& ix) {
    const DbTable* table = db_table(ix.table);
    DbKeyPlan plan;
    // The expression is checked first, so a bad one returns with the existing file still open.
    // After writing, reopen reads the new header back, as the root, the page count and the key
    // sizes may have changed. If the writing fails, a stale index stays marked stale.
    if (const int r = db_plan_key(*table, ix.expression, plan)) return r;
    ndx_close_file(ix);
    if (const int r = ndx_write_tree(ix, *table, plan)) return r;
    ix.stale = false;
    return reopen(ix);
}

}  // namespace

void ndx_close_file(DbIndex& ix) {
    ix.trail.clear();
    if (ix.handle >= 0) dos_close(ix.handle);
    ix.handle = -1;
}

int ndx_refresh(DbIndex& ix) {
    if (!ix.stale) return 0;
    return build(ix);
}

int ndx_first(DbIndex& ix, int32_t& recno) {
    ix.trail.clear();
    ix.leaf_moves = 0;
    int r = descend(ix, ix.root, true);
    if (r == 0) r = settle(ix, 1);
    return finish(ix, r, recno);
}

int ndx_last(DbIndex& ix, int32_t& recno) {
    ix.trail.clear();
    ix.leaf_moves = 0;
    int r = descend(ix, ix.root, false);
    if (r == 0) r = settle(ix, -1);
    return finish(ix, r, recno);
}

int ndx_step(DbIndex& ix, int direction, int32_t& recno) {
    if (ix.trail.empty()) return 3;
    ix.trail.back().pos += direction;
    return finish(ix, settle(ix, direction), recno);
}

int ndx_find(DbIndex& ix, std::string_view text, int32_t& recno) {
    std::string search;
    if (ix.numeric) {
        const DbTable* table = db_table(ix.table);
        DbKeyPlan plan;
        // A date index takes a date text. Where the expression is not one of ours, only a text with slashes
        // is taken as a date, as eight digits could be either.
        bool date = text.find('/') != std::string_view::npos && db_julian_day(text) != 0;
        // An expression that can be read decides by itself and overrides the guess made from the
        // slashes.
        if (table && db_plan_key_quiet(*table, ix.expression, plan)) date = plan.date;
        const std::string copy(text);
        const double value = date ? db_julian_day(text) : std::strtod(copy.c_str(), nullptr);
        search.assign(reinterpret_cast<const char*>(&value), 8);
    } else {
        search.assign(text.substr(0, static_cast<size_t>(ix.key_length)));
    }
    int r = find_raw(ix, search);
    if (r != 0) return finish(ix, r, recno);
    if ((r = current_record(ix, recno))) return r;
    const uint8_t* key = entry(ix, ix.trail.back(), ix.trail.back().pos) + ndx_layout::entry_key;
    if (compare(ix, key, search) != 0) return 2;
    if (ix.numeric) return 0;
    // With a key length of 6, a search for ABC gives 0 on a stored ABC followed by three blanks,
    // and 1 on ABCX followed by two.
    for (int i = static_cast<int>(search.size()); i < ix.key_length; ++i)
        if (key[i] != ' ') return 1;
    return 0;
}

int ndx_locate(DbIndex& ix, int32_t recno) {
    DbTable* table = db_table(ix.table);
    DbKeyPlan plan;
    int32_t at = 0;
    int r;
    if (db_plan_key_quiet(*table, ix.expression, plan) && plan.length == ix.key_length) {
        std::string key(static_cast<size_t>(plan.length), ' ');
        // No record number is passed here: the key comes from the table's record as it stands, so
        // the table must already be on recno.
        db_record_key(*table, plan, reinterpret_cast<uint8_t*>(key.data()));
        r = find_raw(ix, key);
        // Several records can share a key, so the entries with this key are stepped through until
        // the record number matches; a different key ends the search and the full walk below takes
        // over.
        while (r == 0 && (r = current_record(ix, at)) == 0 && at != recno) {
            const uint8_t* k = entry(ix, ix.trail.back(), ix.trail.back().pos) + ndx_layout::entry_key;
            if (compare(ix, k, key) != 0) break;
            r = ndx_step(ix, 1, at);
        }
        if (r < 0) return r;
        if (r == 0 && at == recno) return 0;
    }
    // Without a usable expression the record is looked for from the start.
    for (r = ndx_first(ix, at); r == 0; r = ndx_step(ix, 1, at))
        if (at == recno) return 0;
    return r;
}

int ndx_open(std::string_view path) {
    DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, path);
    DbIndex ix;
    ix.path = std::string(path) + (has_extension(path) ? "" : ".NDX");
    ix.table = db_engine.current;
    // The index is registered only after its header has passed, so a failed open takes no slot and
    // leaves the table's order as it was.
    if (const int r = reopen(ix)) return r;
    return register_index(std::move(ix));
}

int ndx_create(std::string_view path, std::string_view expression, int unique) {
    DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, path);
    if (const int r = db_flush(*table)) return r;
    DbIndex ix;
    ix.path = std::string(path) + (has_extension(path) ? "" : ".NDX");
    ix.table = db_engine.current;
    ix.expression = expression;
    // The mask keeps the argument from being negative, which toupper does not allow, for bytes of
    // 80h and above where char is signed.
    for (char& c : ix.expression) c = static_cast<char>(std::toupper(c & 0xFF));
    ix.unique = unique != 0;
    if (const int r = build(ix)) return r;
    return register_index(std::move(ix));
}

int ndx_select(int index) {
    if (index < 0) {
        DbTable* table = db_current_table();
        if (!table) return db_fail(dbf_error::no_database, "");
        table->order = -1;
        return 0;
    }
    DbIndex* ix = db_index(index);
    if (!ix) return db_fail(dbf_error::bad_reference, std::to_string(index));
    // The order changes on the table the index belongs to, which need not be the current one.
    // Dropping the path leaves the index without a position until it is positioned again.
    db_table(ix->table)->order = index;
    ix->trail.clear();
    return 0;
}

int ndx_rebuild() {
    DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, "");
    DbIndex* ix = db_index(table->order);
    if (!ix) return db_fail(dbf_error::no_index, table->path);
    if (const int r = db_flush(*table)) return r;
    return build(*ix);
}

int ndx_close(int index) {
    DbIndex* ix = db_index(index);
    if (!ix) return 0;
    // A stale index is rebuilt before it is closed, so that its file matches the table. If that
    // fails, the closing still goes through and the failure is passed up at the end.
    const int result = ndx_refresh(*ix);
    ndx_close_file(*ix);
    if (DbTable* table = db_table(ix->table)) {
        std::erase(table->indexes, index);
        // The list is in opening order, so the order falls to the newest index left: with 0, 2 and
        // 1 opened in turn, closing 1 selects 2, and closing the last one left gives the natural
        // order.
        if (table->order == index) table->order = table->indexes.empty() ? -1 : table->indexes.back();
    }
    db_engine.indexes[static_cast<size_t>(index)].reset();
    return result;
}

std::string ndx_expression(int index) {
    const DbIndex* ix = db_index(index);
    return ix ? ix->expression : std::string();
}
