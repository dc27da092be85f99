// Field references and the values of the current record's fields, read and replaced.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dbase/engine.h"

namespace {

// A reference is the table number plus one in its high word and the field's index in its low word.
struct Resolved {
    DbTable* table = nullptr;
    const DbField* field = nullptr;
};

// Undoes the packing of dbf_field_ref: table 1 with field 3 packs to (2 << 16) | 3 = 131075, and
// the shift less one gives table 1 again. The added one keeps 0 from naming a field, and negative
// failure codes are refused along with it. When the reference does not resolve, field is null,
// which is what callers test.
Resolved resolve(DbFieldRef ref) {
    Resolved r;
    if (ref <= 0) return r;
    r.table = db_table((ref >> 16) - 1);
    const int index = ref & 0xFFFF;
    if (!r.table || index >= static_cast<int>(r.table->fields.size())) return {};
    r.field = &r.table->fields[static_cast<size_t>(index)];
    return r;
}

Resolved resolve_or_fail(DbFieldRef ref) {
    Resolved r = resolve(ref);
    if (!r.field) db_fail(dbf_error::bad_reference, std::to_string(ref));
    return r;
}

void store(Resolved r, std::string_view text) {
    uint8_t* at = r.table->record.data() + r.field->offset;
    // Blanks go in over the full width first, so a short text leaves nothing of the old value
    // behind it; a long one is cut. The change stays in the record buffer until the table is
    // flushed.
    std::memset(at, ' ', static_cast<size_t>(r.field->width));
    std::memcpy(at, text.data(), std::min<size_t>(text.size(), static_cast<size_t>(r.field->width)));
    r.table->changed = true;
}

// A number as its field holds it: right-justified with the field's decimals, or asterisks when it is too wide.
std::string number_text(const DbField& field, double value) {
    if (!std::isfinite(value)) return std::string(static_cast<size_t>(field.width), '*');
    char text[400];
    // The width given to the format is a minimum, so a long number comes out longer and is caught
    // below: with width 5 and 2 decimals, 12.5 gives 12.50, while 123.45 needs six characters and
    // becomes five asterisks.
    std::snprintf(text, sizeof text, "%*.*f", field.width, field.decimals, value);
    if (static_cast<int>(std::strlen(text)) > field.width) return std::string(static_cast<size_t>(field.width), '*');
    return text;
}

}  // namespace

DbFieldRef dbf_field_ref(std::string_view name) {
    const DbTable* table = db_current_table();
    if (!table) return db_fail(dbf_error::no_database, name);
    const int index = db_find_field(*table, name);
    if (index < 0) return db_fail(dbf_error::unknown_field, name);
    return ((db_engine.current + 1) << 16) | index;
}

std::string dbf_field_text(DbFieldRef ref) {
    const Resolved r = resolve_or_fail(ref);
    if (!r.field) return {};
    return std::string(reinterpret_cast<const char*>(r.table->record.data() + r.field->offset),
                       static_cast<size_t>(r.field->width));
}

double dbf_field_double(DbFieldRef ref) {
    const Resolved r = resolve_or_fail(ref);
    if (!r.field) return 0;
    const std::string text = dbf_field_text(ref);
    // strchr also finds the closing NUL of its list, so a first byte of NUL needs the second test
    // to count as false.
    if (r.field->type == 'L') return std::strchr("TtYy", text[0]) && text[0] ? 1 : 0;
    // Blanks and asterisks hold no number and read as 0.
    return std::strtod(text.c_str(), nullptr);
}

int16_t dbf_field_int(DbFieldRef ref) {
    const double v = dbf_field_double(ref);
    // NaN fails both range tests and has no integer value, so it is taken out before the cast.
    // Other values are held to the 16-bit range and lose their fraction toward zero: 40000 gives
    // 32767 and -2.7 gives -2.
    if (std::isnan(v)) return 0;
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    return static_cast<int16_t>(v);
}

int dbf_field_width(DbFieldRef ref) {
    const Resolved r = resolve(ref);
    return r.field ? r.field->width : 0;
}

int dbf_replace_text(DbFieldRef ref, std::string_view text) {
    const Resolved r = resolve_or_fail(ref);
    if (!r.field) return -1;
    if (r.field->type == 'N') {
        // A number given as text is stored as the field holds numbers; blanks stay blank.
        const std::string copy(text);
        if (copy.find_first_not_of(' ') == std::string::npos) {
            store(r, "");
            return 0;
        }
        return dbf_replace_double(ref, std::strtod(copy.c_str(), nullptr));
    }
    store(r, text);
    return 0;
}

int dbf_replace_double(DbFieldRef ref, double value) {
    const Resolved r = resolve_or_fail(ref);
    if (!r.field) return -1;
    if (r.field->type == 'N' || r.field->type == 'F') {
        store(r, number_text(*r.field, value));
    } else if (r.field->type == 'L') {
        store(r, value != 0 ? "T" : "F");
    } else {
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", r.field->decimals, value);
        store(r, text);
    }
    return 0;
}

int dbf_replace_int(DbFieldRef ref, long value) {
    return dbf_replace_double(ref, static_cast<double>(value));
}

int dbf_replace_char(DbFieldRef ref, char ch) {
    return dbf_replace_text(ref, std::string_view(&ch, 1));
}
