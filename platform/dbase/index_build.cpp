// Building an index file from a table: every record's key in order (ties by record number), packed into full
// leaves with the inner pages above them, the root last.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dbase/engine.h"
#include "platform/dos/files.h"

namespace {

// Stores the value lowest byte first whatever the host's byte order, so 0x01020304 becomes 04 03
// 02 01.
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// One key to index. The key is exactly plan.length bytes, so the sort can compare keys byte for
// byte without checking lengths.
struct Entry {
    std::string key;
    int32_t recno;
};

// Needs a key of at least eight bytes, which a numeric plan guarantees. The copy avoids reading a
// double through a pointer that may not be aligned for it.
double as_double(const std::string& key) {
    double v;
    std::memcpy(&v, key.data(), sizeof v);
    return v;
}

// A page under construction: its number and the highest key beneath it.
struct Built {
    uint32_t page;
    std::string high;
};

// The file image being built. Page 0 is kept for the header, so tree pages are numbered from 1.
struct Writer {
    const DbIndex& ix;
    std::vector<uint8_t> file;
    uint32_t next_page = 1;

    // Gives a zeroed page numbered next_page but does not advance the number: the caller does that
    // once the page is filled. The resize may move the buffer, so pointers into earlier pages must
    // not be used afterwards.
    uint8_t* new_page() {
        file.resize(static_cast<size_t>(next_page + 1) * ndx_layout::page_size, 0);
        return file.data() + static_cast<size_t>(next_page) * ndx_layout::page_size;
    }
    uint8_t* slot(uint8_t* page, int i) const { return page + ndx_layout::entries + i * ix.entry_size; }
};

}  // namespace

int ndx_write_tree(DbIndex& ix, const DbTable& source, const DbKeyPlan& plan) {
    DbTable& table = const_cast<DbTable&>(source);
    ix.key_length = plan.length;
    ix.numeric = plan.numeric;
    // Eight bytes of numbers go with each key, and the sum is rounded up to a multiple of 4: a
    // 10-byte key gives 20, an 8-byte key 16.
    ix.entry_size = (plan.length + 8 + 3) / 4 * 4;
    ix.keys_per_page = (ndx_layout::page_size - ndx_layout::entries) / ix.entry_size;

    // Every record's key, read without moving the table off its record.
    const int32_t was = table.recno;
    const bool eof = table.eof, bof = table.bof;
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(table.count));
    for (int32_t r = 1; r <= table.count; ++r) {
        if (const int e = db_read_record(table, r)) return e;
        Entry entry{std::string(static_cast<size_t>(plan.length), ' '), r};
        db_record_key(table, plan, reinterpret_cast<uint8_t*>(entry.key.data()));
        entries.push_back(std::move(entry));
    }
    // Puts the table back where it was. Reading record 0 would leave it past the end, so the
    // unpositioned state and both end flags are restored by hand.
    if (const int e = db_read_record(table, was)) return e;
    if (was == 0) table.recno = 0;
    table.eof = eof, table.bof = bof;

    const auto less = [&](const Entry& a, const Entry& b) {
        if (plan.numeric) return as_double(a.key) < as_double(b.key);
        return std::memcmp(a.key.data(), b.key.data(), a.key.size()) < 0;
    };
    // Entries were collected in record order, so a stable sort is what keeps equal keys in
    // ascending record number.
    std::stable_sort(entries.begin(), entries.end(), less);
    if (ix.unique) {
        // The first record of each key value stays.
        const auto same = [&](const Entry& a, const Entry& b) { return !less(a, b) && !less(b, a); };
        entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
    }

    Writer w{ix, {}, 1};
    const int per_page = ix.keys_per_page;
    std::vector<Built> level;
    size_t at = 0;
    // Runs at least once, so an empty table still gets a leaf, with a count of 0, to serve as the
    // root.
    do {
        uint8_t* page = w.new_page();
        const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(per_page), entries.size() - at));
        put32(page, static_cast<uint32_t>(n));
        for (int i = 0; i < n; ++i, ++at) {
            uint8_t* e = w.slot(page, i);
            put32(e + ndx_layout::entry_record, static_cast<uint32_t>(entries[at].recno));
            std::memcpy(e + ndx_layout::entry_key, entries[at].key.data(), entries[at].key.size());
        }
        level.push_back({w.next_page++, n ? entries[at - 1].key : std::string()});
    } while (at < entries.size());

    // Inner pages: each holds up to a page of pointers, the key of all but the last.
    while (level.size() > 1) {
        std::vector<Built> above;
        for (size_t first = 0; first < level.size();) {
            const size_t n = std::min<size_t>(static_cast<size_t>(per_page), level.size() - first);
            uint8_t* page = w.new_page();
            put32(page, static_cast<uint32_t>(n - 1));
            for (size_t i = 0; i < n; ++i) {
                uint8_t* e = w.slot(page, static_cast<int>(i));
                put32(e + ndx_layout::entry_child, level[first + i].page);
                const std::string& high = level[first + i].high;
                std::memcpy(e + ndx_layout::entry_key, high.data(), high.size());
            }
            above.push_back({w.next_page++, level[first + n - 1].high});
            first += n;
        }
        level = std::move(above);
    }

    // Taken only now, because each new page may have moved the buffer.
    uint8_t* head = w.file.data();
    ix.root = level.front().page;
    ix.pages = w.next_page;
    put32(head + ndx_layout::root, ix.root);
    put32(head + ndx_layout::page_count, ix.pages);
    put16(head + ndx_layout::key_length, ix.key_length);
    put16(head + ndx_layout::keys_per_page, ix.keys_per_page);
    put16(head + ndx_layout::key_type, ix.numeric ? 1 : 0);
    put16(head + ndx_layout::entry_size, ix.entry_size);
    head[ndx_layout::unique] = ix.unique ? 1 : 0;
    // A long expression is cut one byte short of its area, so a zero byte from the blank page
    // still ends it.
    std::memcpy(head + ndx_layout::expression, ix.expression.data(),
                std::min<size_t>(ix.expression.size(), ndx_layout::expression_size - 1));

    const int handle = dos_create_file(ix.path);
    if (handle < 0) return db_fail(dbf_error::building, ix.path);
    const int size = static_cast<int>(w.file.size());
    const bool written = dos_write(handle, w.file.data(), size) == size;
    // The close is tested first so that the handle is released even when the write failed.
    if (dos_close(handle) != 0 || !written) return db_fail(dbf_error::building, ix.path);
    return 0;
}
