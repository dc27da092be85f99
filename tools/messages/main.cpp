// krn-msgc: builds a help and message file from its plain-text pages.
//
//   krn-msgc OUTPUT.MSG TEXTFILE...
//
// OUTPUT.MSG is written in the current folder; with no text files it holds an empty directory. Any fault in the texts
// is reported with its file and line, and no file is written.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "common/files/files.h"
#include "common/help/help.h"
#include "common/records/records.h"
#include "platform/dos/files.h"
#include "tools/messages/source.h"

namespace {

using Page = unsigned char[msg_file::page_size];

HelpText text_of(const SourcePage& page) {
    HelpText text;
    for (const auto& group : page.groups) {
        std::vector<const char*> lines;
        for (const auto& l : group) lines.push_back(l.text.c_str());
        help_add_group(text, lines);
    }
    return text;
}

// Writes the directory pages first (pages 1 to count), so that the texts follow them.
bool write_file(const std::string& output, std::vector<SourcePage>& pages) {
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    const int directories = pages.empty() ? 1 : (pages.back().number - 1) / msg_file::entries_per_page + 1;
    std::vector<std::vector<unsigned char>> directory(directories, std::vector<unsigned char>(msg_file::page_size));
    for (int d = 0; d + 1 < directories; ++d) rec_put_int16(directory[d].data(), msg_file::next_directory, d + 2);
    rec_put_int16(directory[0].data(), msg_file::never_used, directories + 1);

    const int handle = dos_create_file(output);
    if (handle < 0) {
        std::cerr << output << ": cannot be created (DOS error " << dos_errno << ")\n";
        return false;
    }
    for (int d = 0; d < directories; ++d) blk_write(handle, d + 1, directory[d].data());

    for (const auto& p : pages) {
        const int first = help_write_text(handle, {}, text_of(p));
        unsigned char* entry = directory[(p.number - 1) / msg_file::entries_per_page].data() +
                               (p.number - 1) % msg_file::entries_per_page * msg_file::entry_size;
        rec_put_int16(entry, msg_entry::first_page, first);
        entry[msg_entry::line_count] = static_cast<unsigned char>(p.line_count());
        entry[msg_entry::top] = static_cast<unsigned char>(p.top);
        entry[msg_entry::bottom] = static_cast<unsigned char>(p.bottom);
        entry[msg_entry::left] = static_cast<unsigned char>(p.left);
        entry[msg_entry::right] = static_cast<unsigned char>(p.right);
        entry[msg_entry::frame] = static_cast<unsigned char>(p.frame);
    }
    // The writer kept page 1's page counters up to date in the file; the entries are added around them.
    Page first{};
    blk_read(handle, 1, first);
    std::memcpy(directory[0].data() + msg_file::never_used, first + msg_file::never_used, 4);
    bool ok = true;
    for (int d = 0; d < directories; ++d) ok = blk_write(handle, d + 1, directory[d].data()) == 0 && ok;
    ok = dos_close(handle) == 0 && ok;
    if (!ok) std::cerr << output << ": could not be written\n";
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: krn-msgc OUTPUT.MSG TEXTFILE...\n";
        return 2;
    }
    std::vector<SourcePage> pages;
    std::vector<std::string> errors;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            errors.push_back(std::string(argv[i]) + ": cannot be read");
            continue;
        }
        std::ostringstream contents;
        contents << in.rdbuf();
        msg_read_source(argv[i], contents.str(), pages, errors);
    }
    msg_check_pages(pages, errors);
    for (const auto& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) return 1;
    return write_file(argv[1], pages) ? 0 : 1;
}
