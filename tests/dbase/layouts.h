// Tables and indexes laid out by hand, byte by byte, from the published dBASE III layouts, and an engine started
// with a hook that records the errors it reports.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbase/dbase.h"

using Bytes = std::vector<uint8_t>;

inline void put_le(Bytes& b, size_t at, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct HandField {
    const char* name;
    char type;
    int width, decimals;
};

// A table: 32-byte header, a 32-byte descriptor per field, 0Dh, records behind their deletion flag, 1Ah.
inline Bytes hand_table(const std::vector<HandField>& fields, const std::vector<std::string>& records,
                        const std::string& deleted = "") {
    int record_length = 1;
    for (const auto& f : fields) record_length += f.width;
    const int header_length = 32 + 32 * static_cast<int>(fields.size()) + 1;
    Bytes b(static_cast<size_t>(header_length), 0);
    b[0] = 0x03;
    b[1] = 92, b[2] = 12, b[3] = 31;
    put_le(b, 4, static_cast<uint32_t>(records.size()), 4);
    put_le(b, 8, static_cast<uint32_t>(header_length), 2);
    put_le(b, 10, static_cast<uint32_t>(record_length), 2);
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t d = 32 + 32 * i;
        std::memcpy(&b[d], fields[i].name, std::strlen(fields[i].name));
        b[d + 11] = static_cast<uint8_t>(fields[i].type);
        b[d + 16] = static_cast<uint8_t>(fields[i].width);
        b[d + 17] = static_cast<uint8_t>(fields[i].decimals);
    }
    b[static_cast<size_t>(header_length - 1)] = 0x0D;
    for (size_t r = 0; r < records.size(); ++r) {
        std::string rec = records[r];
        rec.resize(static_cast<size_t>(record_length - 1), ' ');
        b.push_back(r < deleted.size() && deleted[r] == '*' ? '*' : ' ');
        b.insert(b.end(), rec.begin(), rec.end());
    }
    b.push_back(0x1A);
    return b;
}

// One entry of an index page: the child page (0 in a leaf), the record number (0 in an inner page), the key.
struct HandEntry {
    uint32_t child;
    uint32_t record;
    std::string key;
};

inline std::string double_key(double v) {
    std::string k(8, '\0');
    std::memcpy(k.data(), &v, 8);
    return k;
}

// An index: a header page (root, page count, key length, keys a page, key type, entry size, unique, expression)
// and pages of a count and entries. An inner page lists its keys and then one last entry with only a pointer.
inline Bytes hand_index(uint32_t root, int key_length, int key_type, const char* expression,
                        const std::vector<std::pair<uint32_t, std::vector<HandEntry>>>& pages) {
    const int entry_size = (key_length + 8 + 3) / 4 * 4;
    uint32_t count = 1;
    for (const auto& p : pages) count = std::max(count, p.first + 1);
    Bytes b(count * 512, 0);
    put_le(b, 0, root, 4);
    put_le(b, 4, count, 4);
    put_le(b, 12, static_cast<uint32_t>(key_length), 2);
    put_le(b, 14, static_cast<uint32_t>(508 / entry_size), 2);
    put_le(b, 16, static_cast<uint32_t>(key_type), 2);
    put_le(b, 18, static_cast<uint32_t>(entry_size), 2);
    std::memcpy(&b[24], expression, std::strlen(expression));
    for (const auto& [number, entries] : pages) {
        const size_t page = number * 512;
        uint32_t keys = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const size_t at = page + 4 + i * static_cast<size_t>(entry_size);
            put_le(b, at, entries[i].child, 4);
            put_le(b, at + 4, entries[i].record, 4);
            std::memcpy(&b[at + 8], entries[i].key.data(), std::min<size_t>(entries[i].key.size(), key_length));
            if (!entries[i].key.empty()) ++keys;
        }
        put_le(b, page, keys, 4);
    }
    return b;
}

// The engine with an error hook that keeps the codes it was given.
struct EngineFixture {
    static std::vector<int>& errors() {
        static std::vector<int> codes;
        return codes;
    }
    static int record(int code, const char*) {
        errors().push_back(code);
        return -1;
    }
    EngineFixture() {
        errors().clear();
        dbf_start(DbRoom{}, DbHooks{.error = record});
    }
    ~EngineFixture() { dbf_end(); }
};
