// Starting the next program of a chain, and telling the user why when it cannot be started.
#include <cstring>

#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "platform/dos/exec.h"
#include "platform/dos/files.h"

namespace {

// The window's line for a failed start, or null when it shows none.
const char* failure_message(int error_number) {
    switch (error_number) {
        case dos_error::not_found:
            return "Function not installed.";
        case dos_error::too_many_files:
            return "Too many open files. Cannot load function.";
        case dos_error::bad_format:
            return "Call ZEQ for assistance";
        default:
            return nullptr;
    }
}

int centred_column(const char* text) {
    return (80 - static_cast<int>(std::strlen(text))) / 2;
}

}  // namespace

int mod_exec_next(const char* program, const char* arguments) {
    return mod_show_start_failure(dos_exec(program, arguments ? arguments : ""));
}

int mod_show_start_failure(int error_number) {
    scr_clear();
    if (error_number == dos_error::no_memory) mem_fatal_exit();
    const int* colour = settings.colour;
    if (const char* message = failure_message(error_number)) {
        scr_open_window(5, 2, 75, 6, frame_blank, colour[220], colour[221], colour[220], " FUNCTION ERROR ");
        scr_scroll_window(0, colour[216], colour[217], 3, 6, 5, 74, 0);
        scr_print_at(4, centred_column(message), colour[216], colour[217], message);
        const char* prompt = "Press any key to continue";
        scr_print_at(6, centred_column(prompt), colour[216], colour[221], prompt);
    }
    int code = 0;
    return kbd_read_key(code);
}

// No program of ours carries an overlay manager, so there is nothing to shut down before the start.
int mod_leave_overlaid(const char* program, const char* arguments) {
    return mod_exec_next(program, arguments);
}
