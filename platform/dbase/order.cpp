// Moving through a table: in its natural record order, or in the order of the index that the table has chosen.
#include "platform/dbase/engine.h"

namespace {

DbIndex* order_of(DbTable& table) {
    return db_index(table.order);
}

// Past the last record: the record buffer is blank.
int at_end(DbTable& table) {
    if (const int r = db_read_record(table, table.count + 1)) return r;
    return 3;
}

// Ready to walk the order: the table's changes are in the index and the table is positioned.
int prepare(DbTable*& table, DbIndex*& index) {
    table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, "");
    if (const int r = db_flush(*table)) return r;
    index = order_of(*table);
    if (index)
        if (const int r = ndx_refresh(*index)) return r;
    return 0;
}

int land(DbTable& table, int result, int32_t recno) {
    if (result < 0) return result;
    if (result == 3) return at_end(table);
    return db_read_record(table, recno);
}

int edge(bool first) {
    DbTable* table;
    DbIndex* index;
    if (const int r = prepare(table, index)) return r;
    int32_t recno = first ? 1 : table->count;
    int result = table->count > 0 ? 0 : 3;
    if (index) result = first ? ndx_first(*index, recno) : ndx_last(*index, recno);
    result = land(*table, result, recno);
    if (result == 3) table->bof = true;  // an empty table is at both ends
    return result;
}

int step(DbTable& table, DbIndex* index, int direction) {
    if (!index) {
        const int32_t next = table.recno + direction;
        if (next > table.count) return at_end(table);
        if (next < 1) {
            if (table.count > 0) db_read_record(table, 1);
            table.bof = true;
            return 3;
        }
        return db_read_record(table, next);
    }
    int32_t recno = 0;
    int result;
    if (index->trail.empty()) {
        // The index has no position yet: find the table's record in it first.
        if (table.eof) {
            if (direction > 0) return 3;
            return land(table, ndx_last(*index, recno), recno);
        }
        if ((result = ndx_locate(*index, table.recno)) != 0) return land(table, result, 0);
    }
    result = ndx_step(*index, direction, recno);
    if (result != 3 || direction > 0) return land(table, result, recno);
    result = land(table, ndx_first(*index, recno), recno);
    if (result >= 0) table.bof = true;
    return result < 0 ? result : 3;
}

}  // namespace

int dbf_top() {
    return edge(true);
}

int dbf_bottom() {
    return edge(false);
}

int dbf_skip(int32_t count) {
    DbTable* table;
    DbIndex* index;
    if (const int r = prepare(table, index)) return r;
    if (table->recno == 0) {
        // Not yet positioned: start from the top.
        if (const int r = dbf_top()) return r;
        if (count > 0) --count;
    }
    const int direction = count < 0 ? -1 : 1;
    for (int32_t n = count < 0 ? -count : count; n > 0; --n) {
        if (direction > 0 && table->eof) return 3;
        if (const int r = step(*table, index, direction)) return r;
    }
    return 0;
}

int dbf_eof() {
    const DbTable* table = db_current_table();
    return table ? table->eof : 1;
}

int dbf_bof() {
    const DbTable* table = db_current_table();
    return table ? table->bof : 1;
}

int dbf_go(int32_t record) {
    DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, "");
    if (DbIndex* index = order_of(*table)) index->trail.clear();
    if (record < 1 || record > table->count) {
        const int r = at_end(*table);
        return r < 0 ? r : 3;
    }
    return db_read_record(*table, record);
}

int32_t dbf_recno() {
    const DbTable* table = db_current_table();
    return table ? table->recno : 0;
}

int dbf_seek(std::string_view key) {
    DbTable* table;
    DbIndex* index;
    if (const int r = prepare(table, index)) return r;
    if (!index) return db_fail(dbf_error::no_index, table->path);
    int32_t recno = 0;
    const int result = ndx_find(*index, key, recno);
    if (result < 0 || result == 3) return land(*table, result, recno);
    if (const int r = db_read_record(*table, recno)) return r;
    return result;
}
