// The engine's start and end, its memory and its error hook.
#include <cstdlib>
#include <new>

#include "platform/dbase/engine.h"
#include "platform/dos/files.h"

// Keeps the engine's single state and gives the engine's other sources their memory, their failure
// reports and their look-up of tables and indexes. A table or index number is a position in a
// vector of optional slots, so a number past the end and an empty slot both look up as null.
// dbf_start resets the state and sets the hooks, which memory blocks then use both when taken and
// when given back; dbf_end closes everything but leaves the hooks in place.
DbEngine db_engine;

DbBytes::DbBytes(int size) : size_(size) {
    const auto& hooks = db_engine.hooks;
    void* block = hooks.alloc ? hooks.alloc(size) : std::malloc(static_cast<size_t>(size));
    if (!block) throw std::bad_alloc();
    data_ = static_cast<uint8_t*>(block);
}

DbBytes::~DbBytes() {
    if (!data_) return;
    const auto& hooks = db_engine.hooks;
    if (hooks.release)
        hooks.release(data_);
    else
        std::free(data_);
}

DbBytes::DbBytes(DbBytes&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
}

DbBytes& DbBytes::operator=(DbBytes&& other) noexcept {
    if (this != &other) {
        // The old block moves into a local that releases it when this scope ends, after the new
        // block is in place.
        DbBytes gone(std::move(*this));
        data_ = other.data_;
        size_ = other.size_;
        other.data_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

int db_fail(int code, std::string_view detail) {
    db_engine.last_error = code;
    dos_errno = 0;
    if (!db_engine.hooks.error) return -1;
    const std::string text(detail);
    const int result = db_engine.hooks.error(code, text.c_str());
    // A hook that returns 0 or more still yields -1, so callers that test for a negative result
    // see the failure.
    return result < 0 ? result : -1;
}

DbTable* db_table(int number) {
    if (number < 0 || number >= static_cast<int>(db_engine.tables.size())) return nullptr;
    auto& slot = db_engine.tables[static_cast<size_t>(number)];
    return slot ? &*slot : nullptr;
}

DbTable* db_current_table() {
    return db_table(db_engine.current);
}

DbIndex* db_index(int number) {
    if (number < 0 || number >= static_cast<int>(db_engine.indexes.size())) return nullptr;
    auto& slot = db_engine.indexes[static_cast<size_t>(number)];
    return slot ? &*slot : nullptr;
}

int dbf_start(const DbRoom& room, const DbHooks& hooks) {
    // A second start first closes what is open, as the reset below would drop the file handles
    // unclosed.
    if (db_engine.started) dbf_end();
    db_engine = DbEngine{};
    db_engine.hooks = hooks;
    try {
        db_engine.tables.reserve(static_cast<size_t>(room.tables > 0 ? room.tables : 1));
        db_engine.indexes.reserve(static_cast<size_t>(room.indexes > 0 ? room.indexes : 1));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    db_engine.started = true;
    return 0;
}

int dbf_end() {
    dbf_close_all();
    const DbHooks hooks = db_engine.hooks;
    db_engine.tables.clear();
    db_engine.indexes.clear();
    db_engine.started = false;
    db_engine.hooks = hooks;  // blocks still held by a caller go back the way they came
    return 0;
}

int dbf_last_error() {
    return db_engine.last_error;
}
