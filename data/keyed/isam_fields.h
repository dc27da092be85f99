// The fields of a keyed-file record and the caller's buffers: which bytes of the record each buffer holds.
#pragma once

#include "data/keyed/isam_pages.h"

struct IsamRecordSpec {
    int count;             // buffers 1..count are used
    char* const* buffers;  // entry 0 unused; buffer i has room for its field and a NUL
    const int* offsets;    // field k occupies offsets[k] up to offsets[k+1]; entry 0 unused
    const int* field_map;  // buffer i holds field field_map[i]
    int record_length;     // at most 512
};

// Copies the mapped fields of a record into the buffers, each followed by a NUL; nothing for a number of 0 or less.
void isam_read_fields(IsamPages& io, int record, const IsamRecordSpec& spec);
// Puts each buffer's field width of bytes into the record (a new one, all zeros, for a number of 0 or less).
// The record number, or 0 when no record could be had.
int isam_write_fields(IsamPages& io, int record, const IsamRecordSpec& spec);
