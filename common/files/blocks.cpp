// Fixed-size blocks of a file, counted from 1: every failed seek, read or write shows the file-error window.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/files/files.h"

namespace {

// Reads and writes a file by block number, and reports a failure through both a window and the
// return value. The read and write functions seek first, then transfer, and clear dos_errno before
// returning, so callers must go by the result. Reads return a byte count or -1, while writes
// return 0 or an error code. blk_read_appending builds on both to extend a file up to a block it
// does not yet hold.
constexpr const char* access_title = "FILE ACCESS ERROR";

bool seek_to_block(int handle, int block, int size) {
    // Block 1 starts at 0, and block 3 of size 512 at 1024. The product is taken in 64 bits so
    // that a large block number is caught below instead of overflowing; block 0 gives a negative
    // position and is refused too.
    const int64_t position = (static_cast<int64_t>(block) - 1) * size;
    if (position < 0 || position > INT32_MAX) {
        dos_errno = dos_error::invalid;
        return false;
    }
    return dos_seek(handle, static_cast<int32_t>(position), SEEK_SET) >= 0;
}

}  // namespace

// A failed seek or read is -1, never a count, so that no caller takes it for the end of the file.
int blk_read_at(int handle, int block, int size, void* buffer) {
    dos_errno = 0;
    if (!seek_to_block(handle, block, size)) {
        file_error_box(file_error::seek, access_title);
        dos_errno = 0;
        return -1;
    }
    const int got = dos_read(handle, buffer, size);
    if (got < 0) file_error_box(file_error::read, access_title);
    dos_errno = 0;
    return got < 0 ? -1 : got;
}

// A write that stops short has filled the disk.
int blk_write_at(int handle, int block, int size, const void* buffer) {
    dos_errno = 0;
    if (!seek_to_block(handle, block, size)) {
        // The fallback keeps a failure from being returned as 0, which means success.
        const int error = dos_errno ? dos_errno : dos_error::invalid;
        file_error_box(file_error::seek, access_title);
        dos_errno = 0;
        return error;
    }
    const int written = dos_write(handle, buffer, size);
    int error = 0;
    if (written < 0) {
        error = dos_errno ? dos_errno : dos_error::invalid;
    } else if (written < size) {
        error = dos_error::no_space;
    }
    if (error == dos_error::no_space) {
        file_error_box(file_error::disk_full, "FILE ACCESS ERROR - OUT OF DISK SPACE");
    } else if (error) {
        file_error_box(file_error::write, access_title);
    }
    dos_errno = 0;
    return error;
}

int blk_read(int handle, int block, void* buffer) {
    return blk_read_at(handle, block, block_size, buffer);
}

int blk_write(int handle, int block, const void* buffer) {
    return blk_write_at(handle, block, block_size, buffer);
}

// Returns 0 with the block in buffer, growing the file if it ends too early. With two and a half
// blocks in the file and block 5 asked for, block 3 is filled up with zeros, then 4 and 5 are
// written as zeros. If a write fails midway, the blocks added before it stay in the file.
int blk_read_appending(int handle, int block, void* buffer) {
    const int got = blk_read(handle, block, buffer);
    if (got == block_size) return 0;
    if (got < 0) return file_error::read;
    const int32_t length = dos_file_length(handle);
    if (length < 0) return file_error::read;
    const int whole = length / block_size;
    const int rest = length % block_size;
    // The file is long enough to hold this block in full, so the short read was not caused by its
    // end.
    if (block <= whole) return file_error::read;
    int next = whole + 1;
    std::memset(buffer, 0, block_size);
    if (rest != 0) {
        uint8_t partial[block_size] = {};
        if (blk_read_at(handle, next, block_size, partial) != rest) return file_error::read;
        if (int e = blk_write(handle, next, partial)) return e;
        if (next == block) std::memcpy(buffer, partial, block_size);
        ++next;
    }
    const uint8_t zeros[block_size] = {};
    for (; next <= block; ++next)
        if (int e = blk_write(handle, next, zeros)) return e;
    return 0;
}
