// The files behind a slot. An index without its signature is set up only when it has no node pages yet: one
// that has pages is not a keyed index of ours (or lost its first page), and wiping it would lose its trees and
// let the next store overwrite record 1. Such an index is refused and both files stay as they are.
#include "data/keyed/isam_files.h"

#include <cstring>
#include <string>

#include "common/dates/date_text.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "data/keyed/isam_node.h"

namespace {

std::string file_name(const IsamFile& f, const char* extension) {
    return std::string(f.base_name) + extension;
}

bool signed_page(const IsamNode& page) {
    return std::memcmp(page.b + isam_header::signature, isam_header::signature_bytes, isam_header::signature_size) == 0;
}

// 1 when the index carries the signature or may be set up anew; 0 when it is foreign (after the window).
int index_usable(int handle, const char* path) {
    IsamNode page;
    const int got = blk_read(handle, 1, page.b);
    if (got == isam_limit::page_size && signed_page(page)) return 1;
    if (got < 0) return 0;  // reported by the block routine
    if (dos_file_length(handle) <= isam_limit::page_size) return 1;
    file_error_box(file_error::open, (std::string("FILE OPEN ERROR - ") + std::string(path).substr(0, 60)).c_str());
    return 0;
}

}  // namespace

int isam_open_or_create(const char* path, int& handle) {
    const bool exists = dos_file_exists(path);
    handle = dos_open_file(path, dos_open::read_write | dos_open::binary | (exists ? 0 : dos_open::create));
    if (int r = file_check_open(handle, path, 0)) {
        handle = 0;
        return r;
    }
    if (!exists) {
        const IsamNode zeros;
        if (int e = blk_write(handle, 1, zeros.b)) {
            file_close(handle);
            handle = 0;
            return e;
        }
    }
    return 0;
}

int isam_check_header(int handle, const char* path, int16_t* roots) {
    IsamNode page;
    const int got = blk_read(handle, 1, page.b);
    // A page 1 that did not read is not a missing one: setting it up anew would lose the trees.
    if (got < 0) return file_error::read;
    if (got != isam_limit::page_size || !signed_page(page)) {
        if (!index_usable(handle, path)) return file_error::open;
        char today[16] = {};
        date_today_text(today, 3);
        page = IsamNode{};
        node_set_word(page, isam_header::next_page, 2);
        node_set_word(page, isam_header::next_record, 1);
        std::memcpy(page.b + isam_header::signature, isam_header::signature_bytes, isam_header::signature_size);
        rec_put_text(page.b, isam_header::created_date, today, 8);
    }
    char today[16] = {}, now[16] = {};
    date_today_text(today, 3);
    time_now_text(now, 9);
    rec_put_text(page.b, isam_header::opened_date, today, 8);
    rec_put_text(page.b, isam_header::opened_time, now, 8);
    if (int e = blk_write(handle, 1, page.b)) return e;
    for (int k = 0; k < isam_limit::trees; ++k) roots[k] = rec_get_word(page.b, isam_header::roots + 2 * k);
    return 0;
}

int isam_open_files(IsamFile& f, int mode) {
    const std::string index = file_name(f, ".IDX"), data = file_name(f, ".DAT");
    if (mode != isam_mode::data) {
        if (int r = isam_open_or_create(index.c_str(), f.index_handle)) return r;
        if (!index_usable(f.index_handle, index.c_str())) {
            file_close(f.index_handle);
            f.index_handle = 0;
            return file_error::open;
        }
    }
    if (mode != isam_mode::index) {
        if (int r = isam_open_or_create(data.c_str(), f.data_handle)) {
            if (mode == isam_mode::both) file_close(f.index_handle);
            f.index_handle = mode == isam_mode::both ? 0 : f.index_handle;
            return r;
        }
    }
    if (mode != isam_mode::data) {
        if (int r = isam_check_header(f.index_handle, index.c_str(), f.roots)) {
            file_close(f.index_handle);
            f.index_handle = 0;
            if (mode == isam_mode::both) {
                file_close(f.data_handle);
                f.data_handle = 0;
            }
            return r;
        }
    }
    return 0;
}

int isam_close_files(IsamFile& f, int mode) {
    int r = 0;
    if (mode != isam_mode::data) {
        r = file_close(f.index_handle);
        f.index_handle = 0;
        if (r != 0 && mode == isam_mode::both) return r;
    }
    if (mode != isam_mode::index) {
        r = file_close(f.data_handle);
        f.data_handle = 0;
    }
    return r;
}
