// File access with its failure reports: the open checks, 512-byte blocks, the checked text writer, the file-error
// window, the COMM.ER log and the delete routine.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/dos/files.h"

namespace file_error {
constexpr int seek = 1, disk_full = 2, write = 3, read = 4, too_many_files = 5, not_found = 6, exists = 7,
              read_only = 8, open = 9, close = 10;
}

constexpr int block_size = 512;

// Every routine that fails shows the file-error window first, then returns its failure.

// 0 for a good handle (5 or more), -1 for a missing file when that is tolerated, else 1.
int file_check_open(int handle, const char* path, int tolerate_missing);
int file_check_fopen(DosStream* stream, const char* path, int tolerate_missing);
// 0, or 1 when the close failed or the handle is one of DOS's own (below 5, never closed).
int file_close(int handle);
// Blocks count from 1. A read gives the bytes read (fewer, or 0, at the end of the file) or -1 when the seek or
// the read failed; a write gives 0 or the DOS error number (28 when the disk is full).
int blk_read_at(int handle, int block, int size, void* buffer);
int blk_write_at(int handle, int block, int size, const void* buffer);
int blk_read(int handle, int block, void* buffer);
int blk_write(int handle, int block, const void* buffer);
// Reads a whole block; when the file ends before it, zero blocks are appended until the file holds it. Extension
// only ever appends: a partial last block keeps its bytes, padded with zeros, and a block that lies inside the file
// but did not read is never written over. 0 with the block in the buffer, file_error::read, or a write's failure.
int blk_read_appending(int handle, int block, void* buffer);
// 0, the DOS error number after a stream error, or 1 after an incomplete write.
int file_write_text(int add_newline, DosStream* stream, const char* text);
int file_error_box(int code, const char* title);
// Appends the text and a line end to COMM.ER in the current folder.
int log_append_line(const char* text);
// 0, or the DOS error code: 2 not found, 3 path not found, 5 access denied.
int file_delete(const char* path);

// Holds back the file-error windows of a job while it lives, and shows them when asked or when it ends: a job that
// must put its files right after a failure does that first, so that a run that ends at the window (no key comes,
// the window is closed) leaves no half-done change behind.
struct FileErrorsHeld {
    FileErrorsHeld();
    ~FileErrorsHeld() noexcept(false);
    FileErrorsHeld(const FileErrorsHeld&) = delete;
    FileErrorsHeld& operator=(const FileErrorsHeld&) = delete;
    // Shows the windows held so far; with a title, under that title (the user's file in place of a copy of it).
    void show(const char* title = nullptr);
};

// While windows are held, a window of another kind that a file failure brings up (the table engine's) is kept
// with them and true returned; false when nothing holds windows, and it is shown at once by its caller.
bool file_error_later(std::function<void()> window);

// Closes a handle when it leaves scope (unless released); a failed close is reported by file_close.
struct FileHandle {
    int handle = -1;
    explicit FileHandle(int h = -1) : handle(h) {}
    ~FileHandle() {
        if (handle >= 5) file_close(handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int release() {
        const int h = handle;
        handle = -1;
        return h;
    }
};

// Closes a stream when it leaves scope.
struct FileStream {
    DosStream* stream = nullptr;
    explicit FileStream(DosStream* s = nullptr) : stream(s) {}
    ~FileStream() {
        if (stream) dos_fclose(stream);
    }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    // Closes now; false when the close failed (buffered bytes that could not be written).
    bool close() {
        DosStream* s = stream;
        stream = nullptr;
        return dos_fclose(s) == 0;
    }
};
