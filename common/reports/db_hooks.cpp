// The table engine's error box and memory: its failures reach the user in one box, and its memory is counted
// with the program's own.
#include <string>
#include <vector>

#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/memory/memory.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "platform/pc/program.h"

int db_error_code = 0;

namespace {

struct DbMessage {
    int code;
    const char* text;
};

constexpr DbMessage db_messages[] = {
    {100, "Creating File"},
    {120, "Opening File"},
    {140, "Reading from File"},
    {150, "Seeking to File Position"},
    {160, "Writing to File"},
    {180, "Closing File"},
    {190, "Removing File"},
    {200, "File is not a Database:"},
    {240, "No Open Database"},
    {260, "Record Length is Too Large"},
    {270, "Unrecognized Field"},
    {300, "Building Index File"},
    {310, "Closing Index File"},
    {320, "File is not an Index File"},
    {330, "Index File is out of Date"},
    {335, "Index File Record does not Exist"},
    {340, "Key is not Unique"},
    {350, "Key Evaluates to Logical Result"},
    {360, "Key Length or Type has Changed"},
    {370, "Key Length over 100 Characters"},
    {380, "Seek on Database with no Index File"},
    {595, "Wrong Number of Parameters in Expression"},
    {400, "Locking a File"},
    {450, "Unlocking a File"},
    {500, "Database not Located while Evaluating Expression"},
    {510, "Executing Null Expression"},
    {520, "Expecting \",\" or \")\" while Evaluating Expression"},
    {530, "Expression is not Complete"},
    {515, "Illegal Date"},
    {540, "Overflow while Evaluating Expression"},
    {550, "Parameter or Operator has the Wrong Type"},
    {560, "Right Bracket Missing in Expression"},
    {570, "Unrecognized Function in Expression"},
    {575, "Unrecognized Operator in Expression"},
    {580, "Unrecognized Value in Expression"},
    {590, "Unterminated String in Expression"},
    {600, "Editing Memo File with Editor"},
    {620, "Memo File Name Inconsistency"},
    {640, "Memo File Entry is over 32767 Bytes"},
    {700, "Illegal Window Reference Number"},
    {840, "Relating Databases"},
    {820, "No Controlling Database"},
    {800, "Illegal Related Database"},
    {900, "Out of Memory"},
    {920, "Memory Allocation Error"},
    {950, "Overwritten Memory"},
    {1000, "Not Enough Memory to Sort"},
    {1010, "Too Many Records in Sort"},
};

constexpr int top = 8, bottom = 14, left = 3, right = 77;
constexpr int fg = 7, bg = 0;
constexpr int text_col = 6;
constexpr int last_text_row = 12;                // row 13 holds the key prompt
constexpr size_t text_width = right - text_col;  // a text stays inside the frame

void print_inside(int row, const char* text) {
    scr_print_at(row, text_col, fg, bg, std::string(text).substr(0, text_width).c_str());
}

}  // namespace

const char* db_error_message(int code) {
    for (const DbMessage& m : db_messages)
        if (m.code == code) return m.text;
    return nullptr;
}

int db_error_box(int code, std::initializer_list<const char*> texts) {
    db_error_code = code;
    // A job that puts its files right first holds the window until it has.
    std::vector<std::string> kept;
    for (const char* text : texts) kept.emplace_back(text ? text : "");
    if (file_error_later([code, kept] {
            const char* lines[2] = {kept.size() > 0 ? kept[0].c_str() : nullptr,
                                    kept.size() > 1 ? kept[1].c_str() : nullptr};
            db_error_box(code, {lines[0], lines[1]});
        }))
        return -1;
    {
        SavedScreen saved(top, left, bottom, right);
        scr_open_window(left, top, right, bottom, frame_blank, fg, bg, fg, "REPORT DATA BASE ERROR");
        scr_scroll_window(0, fg, bg, top + 1, left + 1, bottom - 1, right - 1, 0);
        scr_print_at(9, text_col, fg, bg, "Error Number: ");
        scr_print_at(9, 20, fg, bg, std::to_string(code).c_str());
        if (const char* message = db_error_message(code)) print_inside(10, message);
        int row = 11;
        for (const char* text : texts) {
            if (!text || row > last_text_row) break;
            print_inside(row++, text);
        }
        scr_print_at(13, 23, fg, bg, "Press any key to exit help message.");
        if (help_unattended) {
            time_wait(0, 1, 0, 0);
        } else {
            int key_code;
            kbd_read_key(key_code);
        }
    }
    if (code == 900 || code == 920 || code == 950) pc_exit(1);
    return -1;
}

int db_error_hook(int code, const char* detail) {
    if (detail && *detail) return db_error_box(code, {detail});
    return db_error_box(code);
}

void* db_alloc(int size) {
    return mem_malloc(size, 0);
}

void db_free(void* block) {
    mem_free(block, 0);
}
