// The print line of the printed reports: text is placed at columns and the line is sent when it is full.
#include <cstring>

#include "common/device/device.h"
#include "common/reports/reports.h"

PrintLine print_line;

namespace {

void blank_line() {
    std::memset(print_line.text, ' ', print_columns);
    print_line.text[print_columns] = 0;
}

void send_line() {
    prn_send_text(print_line.text);
    prn_send_cr();
    prn_send_lf();
    blank_line();
}

}  // namespace

int prn_put_at_column(int column, const char* text) {
    if (print_line.text[0] == 0) blank_line();
    if (column > 80) {
        send_line();
        return 0;
    }
    if (column < 0) column = 0;
    size_t length = std::strlen(text);
    if (column + length < 80) {
        std::memcpy(print_line.text + column, text, length);
        return 0;
    }
    // Each part that fits is sent with its line. Nothing fits at columns 79 and 80, so after the pending line
    // the text goes on from the start of the next line.
    if (column >= print_columns) {
        send_line();
        column = 0;
    }
    while (length > 0) {
        const size_t room = static_cast<size_t>(print_columns - column);
        const size_t part = length < room ? length : room;
        std::memcpy(print_line.text + column, text, part);
        text += part;
        length -= part;
        send_line();
    }
    return 0;
}
