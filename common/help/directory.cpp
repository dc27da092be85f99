// Finding a numbered text through the directory pages of a help file.
#include <cstring>

#include "common/files/files.h"
#include "common/help/help.h"
#include "common/records/records.h"

namespace {

constexpr int title_column = 16;
constexpr int title_length = 38;

void clear_page(HelpPage& page) {
    const int number = page.number;
    page = HelpPage{};
    page.number = number;
}

}  // namespace

int help_find_page(int handle, HelpText& text, HelpPage& page) {
    text = HelpText{};
    if (page.number <= 0) {
        clear_page(page);
        return 1;
    }
    const int slot = (page.number - 1) % msg_file::entries_per_page;
    const int index = (page.number - 1) / msg_file::entries_per_page;
    unsigned char directory[msg_file::page_size] = {};
    blk_read(handle, 1, directory);
    // The walk is as long as the number asks, so a looping chain cannot hold it.
    for (int i = 0; i < index; ++i) {
        const int next = static_cast<uint16_t>(rec_get_int16(directory, msg_file::next_directory));
        std::memset(directory, 0, sizeof directory);
        if (next == 0 || blk_read(handle, next, directory) <= 0) {
            clear_page(page);
            return 1;
        }
    }
    const unsigned char* entry = directory + slot * msg_file::entry_size;
    const int first = static_cast<uint16_t>(rec_get_int16(entry, msg_entry::first_page));
    if (first == 0) {
        clear_page(page);
        return 1;
    }
    page.first_page = first;
    page.line_count = entry[msg_entry::line_count];
    page.top = entry[msg_entry::top];
    page.bottom = entry[msg_entry::bottom];
    page.left = entry[msg_entry::left];
    page.right = entry[msg_entry::right];
    page.frame = entry[msg_entry::frame];
    help_read_text(handle, first, text);
    std::memset(page.title, 0, sizeof page.title);
    if (!text.lines.empty()) {
        const char* line = text.lines.front().text;
        if (std::strlen(line) > title_column) std::strncpy(page.title, line + title_column, title_length);
    }
    return 0;
}
