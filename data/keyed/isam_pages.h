// The pages and records one command of the keyed file manager reads and changes. Changes are kept until the
// command has done all its work; only then are they written, so a page that could not be read, or a tree found
// broken halfway, never leads to a write, and a write that fails is undone with the rest of the command.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/keyed/isam_node.h"

struct IsamPages {
    int index = -1, data = -1;
    int record_length = 0;
    IsamNode header;  // page 1, read when the command first needs it
    bool header_read = false;
    bool header_changed = false;
    bool failed = false;      // a read failed or the tree is broken: nothing will be written
    bool undone = false;      // a write of the commit failed and the files were put back as they were
    int32_t file_pages = -1;  // pages in the index file, looked up when first needed
    std::map<int, IsamNode> pages;
    std::map<int, bool> changed;
    std::map<int, std::vector<uint8_t>> records;  // records to write, by number
};

void isam_begin(IsamPages& io, int index, int data, int record_length);
// Reports a broken index once: the file-error window, and the command writes nothing.
void isam_report_broken(IsamPages& io);
// The node on a page, read once a command; nullptr when it cannot be read or is not a sound node.
IsamNode* isam_page(IsamPages& io, int page);
void isam_touch(IsamPages& io, int page);
// The number of whole pages in the index file.
int32_t isam_file_pages(IsamPages& io);
// A word of page 1 (0 when page 1 cannot be read, which stops the command).
int isam_header_word(IsamPages& io, int offset);
void isam_set_header_word(IsamPages& io, int offset, int value);

// A new zeroed page: the head of the free list, else the next never-used one; 0 when there is none.
int isam_alloc_page(IsamPages& io);
void isam_free_page(IsamPages& io, int page);
// A new record number: the head of the free record list, else the next never-used one; 0 when there is none.
int isam_alloc_record(IsamPages& io);
void isam_free_record(IsamPages& io, int record);
// A record as it stands, with the changes of this command; false when it cannot be read.
bool isam_record(IsamPages& io, int record, std::vector<uint8_t>& bytes);
void isam_put_record(IsamPages& io, int record, const std::vector<uint8_t>& bytes);

// Writes what the command changed: records, node pages, then page 1. 0, or the failure of a write (after which
// both files hold what they held before the commit), or file_error::read when nothing could be written.
int isam_commit(IsamPages& io);
// Changes made by the command that were never written.
bool isam_pending(const IsamPages& io);
