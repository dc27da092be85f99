// Existence and size of files by the DOS directory search, which fills a record in the transfer area: the caller's
// transfer area is saved around each search.
#include "common/files/find.h"

#include "common/device/device.h"
#include "common/device/transfer_area.h"
#include "common/records/records.h"

int file_find_first(const char* path, int attributes, uint8_t* record) {
    int segment = 0, offset = 0;
    int result = sys_get_dta(&segment, &offset);
    const int set = sys_set_dta(sys_far_segment(record), 0);
    if (result == 0) result = set;
    IntRegs r{};
    r.ah = 0x4E;
    r.ds = static_cast<int16_t>(sys_far_segment(path));
    regs_set_dx(r, 0);
    regs_set_cx(r, static_cast<uint16_t>(attributes));
    const int found = sys_interrupt(0x21, r, r);
    if (result == 0) result = found;
    const int back = sys_set_dta(segment, offset);
    if (result == 0) result = back;
    return result;
}

int file_exists(const char* path) {
    uint8_t record[find_record::length] = {};
    return file_find_first(path, find_plain_files, record) == 0 ? 1 : 0;
}

int file_size(const char* path, int32_t* size) {
    uint8_t record[find_record::length] = {};
    const int result = file_find_first(path, find_plain_files, record);
    if (result == 0) *size = rec_get_long(record, find_record::size);
    return result;
}
