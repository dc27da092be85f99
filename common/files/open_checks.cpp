// The checks that turn the result of an open or a close into a file-error window, and the delete routine.
#include <string>

#include "common/device/device.h"
#include "common/files/files.h"

namespace {

// Titles show at most the first 60 characters of a path.
std::string open_error_title(const char* path) {
    return "FILE OPEN ERROR - " + std::string(path ? path : "").substr(0, 60);
}

// The window code for an open that failed with this DOS error number.
int open_failure_code(int error_number) {
    switch (error_number) {
        case dos_error::too_many_files:
            return file_error::too_many_files;
        case dos_error::not_found:
            return file_error::not_found;
        case dos_error::permission:
            return file_error::read_only;
        case dos_error::exists:
            return file_error::exists;
        default:
            return file_error::open;
    }
}

}  // namespace

int file_check_open(int handle, const char* path, int tolerate_missing) {
    if (handle >= 5) {
        dos_errno = 0;
        return 0;
    }
    int code = file_error::open;  // a handle of a standard device is never the result of an open
    if (handle == -1) {
        if (dos_errno == dos_error::not_found && tolerate_missing) {
            dos_errno = 0;
            return -1;
        }
        code = open_failure_code(dos_errno);
    }
    file_error_box(code, open_error_title(path).c_str());
    dos_errno = 0;
    return 1;
}

// The error number stays as the open left it. A stream that did not open is reported by its DOS error, as a
// handle is, so that only a missing file reads "File or path name not found."
int file_check_fopen(DosStream* stream, const char* path, int tolerate_missing) {
    if (!stream) {
        if (dos_errno == dos_error::not_found && tolerate_missing) return -1;
        const int saved = dos_errno;
        file_error_box(open_failure_code(saved), open_error_title(path).c_str());
        dos_errno = saved;
        return 1;
    }
    if (dos_fileno(stream) < 5) {
        const int saved = dos_errno;
        file_error_box(file_error::open, open_error_title(path).c_str());
        dos_errno = saved;
        return 1;
    }
    return 0;
}

int file_close(int handle) {
    dos_errno = 0;
    const std::string title = "File close error - File handle = " + std::to_string(handle);
    if (handle < 5) {
        file_error_box(file_error::close, title.c_str());
        dos_errno = 0;
        return 1;
    }
    const int result = dos_close(handle) == 0 ? 0 : 1;
    if (result) file_error_box(file_error::close, title.c_str());
    dos_errno = 0;
    return result;
}

int file_delete(const char* path) {
    IntRegs r{};
    r.ah = 0x41;
    r.ds = static_cast<int16_t>(sys_far_segment(path));
    return sys_interrupt(0x21, r, r);
}
