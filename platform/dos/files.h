// DOS file handles and streams on the host: the run-time's open, read, write, seek and close, and fopen-style
// streams with text mode, each setting the DOS error number the way DOS reports failures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// The DOS error number of the last failed call (errno of the run-time): 2 not found, 3 path not found,
// 5 access denied, 9 bad handle, 13 permission, 17 exists, 22 invalid argument, 24 too many open files,
// 28 no space.
extern int dos_errno;

namespace dos_error {
constexpr int not_found = 2, path_not_found = 3, access_denied = 5, bad_handle = 9, bad_format = 8, no_memory = 12,
              permission = 13, exists = 17, invalid = 22, too_many_files = 24, no_space = 28;
}

// Open flags of the run-time.
namespace dos_open {
constexpr int read_only = 0x0000, write_only = 0x0001, read_write = 0x0002, append = 0x0008, create = 0x0100,
              truncate = 0x0200, exclusive = 0x0400, text = 0x4000, binary = 0x8000;
// Not of DOS: a file created or rewritten with this flag is readable and writable by its owner only.
constexpr int private_file = 0x0800;
}  // namespace dos_open

// Handles are 5 or more (0 to 4 are DOS's own devices); -1 on failure with dos_errno set.
int dos_open_file(std::string_view path, int flags);
int dos_create_file(std::string_view path);                // create or truncate, read and write
int dos_close(int handle);                                 // 0, or -1 (bad handle: 9)
int dos_read(int handle, void* buffer, int count);         // bytes read, 0 at the end, -1 on failure
int dos_write(int handle, const void* buffer, int count);  // bytes written; fewer when the disk is full
int32_t dos_seek(int handle, int32_t offset, int whence);  // new position, or -1
int32_t dos_file_length(int handle);
// Cuts an open file back to so many bytes, as DOS does with a write of 0 bytes at that position: 0, or -1.
int dos_truncate(int handle, int32_t length);
int dos_delete(std::string_view path);  // 0 or the DOS error number
// Gives a file the name of another in one step, so that the other is replaced whole or not at all.
int dos_replace_file(std::string_view from, std::string_view to);  // 0 or the DOS error number
// Another program of ours may have changed files: what this one kept of their bytes is read again.
void dos_files_changed_elsewhere();
bool dos_file_exists(std::string_view path);
int32_t dos_file_size(std::string_view path);  // -1 when missing
// The bytes free on the disk that holds the drive roots (less while a test fills the disk); -1 when unknown.
int64_t dos_free_bytes();

// A stream of the run-time: binary, or text with CR LF line ends (either is read). Fields are private.
struct DosStream;

DosStream* dos_fopen(std::string_view path, const char* mode);  // "r", "w", "a", "r+", "w+", "a+" with "b" or "t"
int dos_fclose(DosStream* stream);
size_t dos_fread(void* buffer, size_t size, size_t count, DosStream* stream);
size_t dos_fwrite(const void* buffer, size_t size, size_t count, DosStream* stream);
int dos_fputs(const char* text, DosStream* stream);          // characters written, or EOF
char* dos_fgets(char* buffer, int size, DosStream* stream);  // a line with its "\n", or nullptr at the end
int dos_fgetc(DosStream* stream);
int dos_fprintf(DosStream* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int dos_fseek(DosStream* stream, long offset, int whence);
void dos_rewind(DosStream* stream);
int dos_ferror(DosStream* stream);
void dos_clearerr(DosStream* stream);
int dos_fileno(DosStream* stream);
DosStream* dos_tmpfile();

// Faults for tests: make the nth file call from now fail with a DOS error (open, read, write, seek, close), or
// let only so many more bytes be written before the disk is full. 0 switches a fault off. A built program does the
// same for its Nth write when started with KRN_FAIL_WRITE=N. A file being rewritten whole keeps its old contents
// when any write to the new one failed, and a file that the open created is gone again; the close then succeeds,
// as the failed write was the report.
void dos_fail_call(int nth, int error_number);
void dos_fill_disk_after(long bytes);
void dos_clear_faults();
long dos_file_calls();  // file calls counted since the start, for tests that look for the right nth
