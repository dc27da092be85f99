// Reading and writing the pages and records of one keyed-file command, with the page and record free lists.
#include "data/keyed/isam_pages.h"

#include "common/files/files.h"
#include "common/records/records.h"

void isam_begin(IsamPages& io, int index, int data, int record_length) {
    io.index = index;
    io.data = data;
    io.record_length = record_length;
}

int32_t isam_file_pages(IsamPages& io) {
    if (io.file_pages < 0) {
        const int32_t length = dos_file_length(io.index);
        io.file_pages = length < 0 ? 0 : length / isam_limit::page_size;
    }
    return io.file_pages;
}

void isam_report_broken(IsamPages& io) {
    if (io.failed) return;
    io.failed = true;
    file_error_box(file_error::read, "FILE ACCESS ERROR");
}

namespace {

// Page and record numbers are positive 16-bit words: a file that has handed out the last one takes no more keys
// or records, and the command that needed one writes nothing.
int report_full(IsamPages& io) {
    if (!io.failed) file_error_box(file_error::write, "FILE ACCESS ERROR - KEYED FILE FULL");
    io.failed = true;
    return 0;
}

}  // namespace

namespace {

// A page read that failed has been reported by the block routine; a short one means a broken index.
bool read_whole(IsamPages& io, int page, IsamNode& node) {
    const int got = blk_read(io.index, page, node.b);
    if (got == isam_limit::page_size) return true;
    if (got < 0)
        io.failed = true;
    else
        isam_report_broken(io);
    return false;
}

// Page 1 is read only by commands that allocate, free or make a root, so that a walk through the keys costs
// no more than its node pages and records.
bool load_header(IsamPages& io) {
    if (io.header_read) return true;
    if (io.failed) return false;
    if (!read_whole(io, 1, io.header)) return false;
    io.header_read = true;
    return true;
}

}  // namespace

int isam_header_word(IsamPages& io, int offset) {
    return load_header(io) ? node_word(io.header, offset) : 0;
}

void isam_set_header_word(IsamPages& io, int offset, int value) {
    if (!load_header(io)) return;
    node_set_word(io.header, offset, value);
    io.header_changed = true;
}

namespace {

// A node page number that can exist: past page 1, and inside the file or made by this command.
bool page_in_range(IsamPages& io, int page) {
    return page >= 2 && (io.pages.count(page) || page <= isam_file_pages(io));
}

IsamNode* read_page(IsamPages& io, int page) {
    if (io.failed) return nullptr;
    if (auto it = io.pages.find(page); it != io.pages.end()) return &it->second;
    if (!page_in_range(io, page)) {
        isam_report_broken(io);
        return nullptr;
    }
    IsamNode node;
    if (!read_whole(io, page, node)) return nullptr;
    return &(io.pages[page] = node);
}

}  // namespace

IsamNode* isam_page(IsamPages& io, int page) {
    IsamNode* node = read_page(io, page);
    if (node && !node_sound(*node)) {
        isam_report_broken(io);
        return nullptr;
    }
    return node;
}

void isam_touch(IsamPages& io, int page) {
    io.changed[page] = true;
}

int isam_alloc_page(IsamPages& io) {
    const int head = isam_header_word(io, isam_header::free_page);
    int page = 0;
    if (head != 0) {
        if (head >= isam_header_word(io, isam_header::next_page)) {
            isam_report_broken(io);
            return 0;
        }
        IsamNode* free_node = read_page(io, head);
        if (!free_node) return 0;
        const int next = node_word(*free_node, 0);
        if (next != 0 && (!page_in_range(io, next) || next >= isam_header_word(io, isam_header::next_page))) {
            isam_report_broken(io);
            return 0;
        }
        isam_set_header_word(io, isam_header::free_page, next);
        page = head;
    } else {
        page = isam_header_word(io, isam_header::next_page);
        if (page < 2) return isam_report_broken(io), 0;
        if (page >= isam_limit::max_number) return report_full(io);
        isam_set_header_word(io, isam_header::next_page, page + 1);
    }
    io.pages[page] = IsamNode{};
    isam_touch(io, page);
    return page;
}

void isam_free_page(IsamPages& io, int page) {
    IsamNode freed;
    node_set_word(freed, 0, isam_header_word(io, isam_header::free_page));
    io.pages[page] = freed;
    isam_touch(io, page);
    isam_set_header_word(io, isam_header::free_page, page);
}

bool isam_record(IsamPages& io, int record, std::vector<uint8_t>& bytes) {
    if (auto it = io.records.find(record); it != io.records.end()) {
        bytes = it->second;
        return true;
    }
    bytes.assign(io.record_length, 0);
    const int got = blk_read_at(io.data, record, io.record_length, bytes.data());
    // A record past the end of the data file reads as zeros: it was handed out but never written.
    if (got < 0) return false;
    std::fill(bytes.begin() + got, bytes.end(), 0);
    return true;
}

void isam_put_record(IsamPages& io, int record, const std::vector<uint8_t>& bytes) {
    io.records[record] = bytes;
}

int isam_alloc_record(IsamPages& io) {
    const int head = isam_header_word(io, isam_header::free_record);
    const int next_new = isam_header_word(io, isam_header::next_record);
    if (io.failed) return 0;
    if (head != 0) {
        std::vector<uint8_t> bytes;
        if (head >= next_new) {
            isam_report_broken(io);
            return 0;
        }
        if (!isam_record(io, head, bytes)) {
            io.failed = true;
            return 0;
        }
        const int next = static_cast<uint16_t>(rec_get_word(bytes.data(), 0));
        if (next >= next_new) {
            isam_report_broken(io);
            return 0;
        }
        isam_set_header_word(io, isam_header::free_record, next);
        return head;
    }
    if (next_new < 1) return isam_report_broken(io), 0;
    if (next_new >= isam_limit::max_number) return report_full(io);
    isam_set_header_word(io, isam_header::next_record, next_new + 1);
    return next_new;
}

void isam_free_record(IsamPages& io, int record) {
    std::vector<uint8_t> bytes(io.record_length, 0);
    rec_put_int16(bytes.data(), 0, isam_header_word(io, isam_header::free_record));
    isam_put_record(io, record, bytes);
    isam_set_header_word(io, isam_header::free_record, record);
}
