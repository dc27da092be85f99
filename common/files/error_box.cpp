// The file-error window: a titled box with the message of one of ten failure codes, closed by a key (or after a
// minute when nobody is at the keyboard).
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/screen/screen.h"

extern int help_unattended;

namespace {

struct ErrorMessage {
    const char* line_1;
    int col_1;
    const char* line_2;  // nullptr: one line
    int col_2;
};

constexpr const char* support_line = "at (555) 555-0100 to relate the circumstances which caused this error.";

// By code, 1 to 10.
constexpr ErrorMessage error_messages[] = {
    {"A file seek error has occurred. Please contact ZEQ Technical Support", 6, support_line, 6},
    {"You have run out of disk space on the current drive.  Please exit", 6,
     "the program and create needed disk space by deleting unwanted files.", 6},
    {"A file write error has occurred. Please contact ZEQ Technical Support", 6, support_line, 6},
    {"A file read error has occurred. Please contact ZEQ Technical Support", 6, support_line, 6},
    {"Too many files are open. Refer to your DOS manual on how to increase", 6,
     "the FILES parameter in the CONFIG.SYS file in your root directory.", 6},
    {"File or path name not found.", 26, nullptr, 0},
    {"Tried to create a file that already existed.", 19, nullptr, 0},
    {"Attempted to open a read-only file for writing.", 17, nullptr, 0},
    {"A file open error has occurred. Please contact ZEQ Technical Support", 6, support_line, 6},
    {"A file close error has occurred. Please contact ZEQ Technical Support", 6, support_line, 6},
};

constexpr int top = 8, bottom = 14, left = 3, right = 77;
constexpr int fg = 7, bg = 0;

// A held window, shown under the given title when there is one.
using HeldWindow = std::function<void(const char* title)>;
struct Held {
    int depth = 0;
    std::vector<HeldWindow> windows;
};
Held held;

// The windows held so far, in the order they came; only the outermost holder shows them.
void show_held(const char* title) {
    if (held.depth != 1) return;
    std::vector<HeldWindow> windows;
    windows.swap(held.windows);
    --held.depth;
    // A window may end the run (in a test, by throwing): the holder still counts itself out as it goes.
    struct Again {
        ~Again() { ++held.depth; }
    } again;
    for (const HeldWindow& w : windows) w(title);
}

}  // namespace

FileErrorsHeld::FileErrorsHeld() {
    ++held.depth;
}

FileErrorsHeld::~FileErrorsHeld() noexcept(false) {
    if (std::uncaught_exceptions() == 0) show_held(nullptr);
    if (--held.depth == 0) held.windows.clear();
}

void FileErrorsHeld::show(const char* title) {
    show_held(title);
}

bool file_error_later(std::function<void()> window) {
    if (held.depth == 0) return false;
    held.windows.push_back([window = std::move(window)](const char*) { window(); });
    return true;
}

int file_error_box(int code, const char* title) {
    if (held.depth > 0) {
        held.windows.push_back([code, own = std::string(title ? title : "")](const char* other) {
            file_error_box(code, other ? other : own.c_str());
        });
        return 0;
    }
    SavedScreen saved(top, left, bottom, right);
    scr_open_window(left, top, right, bottom, frame_blank, fg, bg, fg, title);
    scr_scroll_window(0, fg, bg, top + 1, left + 1, bottom - 1, right - 1, 0);
    if (code >= 1 && code <= 10) {
        const ErrorMessage& m = error_messages[code - 1];
        scr_print_at(10, m.col_1, fg, bg, m.line_1);
        if (m.line_2) scr_print_at(11, m.col_2, fg, bg, m.line_2);
    }
    scr_print_at(12, 23, fg, bg, "Press any key to exit help message.");
    // Unattended, a waiting key ends the wait and stays for whoever reads next.
    if (help_unattended) {
        time_wait(0, 1, 0, 0);
    } else {
        int key_code;
        kbd_read_key(key_code);
    }
    return 0;
}
