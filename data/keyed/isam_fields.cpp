// Moving fields between keyed-file records and the callers' buffers. A field's bytes are copied as stored, so a
// text that fills its width has no NUL of its own in the record.
#include "data/keyed/isam_fields.h"

#include <cstring>
#include <vector>

namespace {

// The bytes of the field that buffer i holds, when they lie inside the record.
bool field_bytes(const IsamRecordSpec& spec, int i, int& from, int& width) {
    const int field = spec.field_map[i];
    if (field < 1 || field > 21) return false;
    from = spec.offsets[field];
    width = spec.offsets[field + 1] - from;
    return from >= 0 && width >= 0 && from + width <= spec.record_length && spec.buffers[i] != nullptr;
}

}  // namespace

void isam_read_fields(IsamPages& io, int record, const IsamRecordSpec& spec) {
    if (record <= 0) return;
    std::vector<uint8_t> bytes;
    if (!isam_record(io, record, bytes)) return;
    for (int i = 1; i <= spec.count; ++i) {
        int from = 0, width = 0;
        if (!field_bytes(spec, i, from, width)) continue;
        std::memcpy(spec.buffers[i], bytes.data() + from, width);
        spec.buffers[i][width] = 0;
    }
}

int isam_write_fields(IsamPages& io, int record, const IsamRecordSpec& spec) {
    std::vector<uint8_t> bytes;
    if (record > 0) {
        if (!isam_record(io, record, bytes)) return 0;
    } else {
        record = isam_alloc_record(io);
        if (record == 0) return 0;
        bytes.assign(spec.record_length, 0);
    }
    for (int i = 1; i <= spec.count; ++i) {
        int from = 0, width = 0;
        if (field_bytes(spec, i, from, width)) std::memcpy(bytes.data() + from, spec.buffers[i], width);
    }
    isam_put_record(io, record, bytes);
    return record;
}
