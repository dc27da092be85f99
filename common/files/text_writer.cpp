// The checked text writer and the error log COMM.ER that unattended jobs append their problems to.
#include <cstring>
#include <string>

#include "common/files/files.h"

int file_write_text(int add_newline, DosStream* stream, const char* text) {
    // The text is written whole, however long it is.
    const size_t length = std::strlen(text);
    size_t written = dos_fwrite(text, 1, length, stream);
    size_t wanted = length;
    if (add_newline && written == length) {
        written += dos_fwrite("\n", 1, 1, stream);
        wanted += 1;
    } else if (add_newline) {
        wanted += 1;
    }
    if (dos_ferror(stream)) {
        const int error = dos_errno;
        if (error == dos_error::bad_handle || error == dos_error::invalid) {
            file_error_box(file_error::seek, "FILE WRITE ERROR");
        } else if (error == dos_error::no_space) {
            file_error_box(file_error::disk_full, "FILE WRITE ERROR - OUT OF DISK SPACE");
        } else {
            file_error_box(file_error::write, ("FILE WRITE ERROR = " + std::to_string(error)).c_str());
        }
        dos_clearerr(stream);
        dos_errno = 0;
        return error ? error : 1;  // a failure without a number is still a failure
    }
    if (written < wanted) {
        file_error_box(file_error::disk_full, "FILE WRITE ERROR - INCOMPLETE WRITE");
        return 1;
    }
    return 0;
}

int log_append_line(const char* text) {
    DosStream* stream = dos_fopen("COMM.ER", "a");
    if (const int result = file_check_fopen(stream, "COMM.ER", 0)) {
        if (stream) dos_fclose(stream);
        return result;
    }
    const int result = file_write_text(1, stream, text);
    if (dos_fclose(stream) != 0 && result == 0) {
        file_error_box(file_error::close, "File close error - COMM.ER");
        dos_errno = 0;
        return 1;
    }
    return result;
}
