// Texts in a help file: the chain of text pages read into lines and groups, and written back into reused, freed or
// new pages.
#include <algorithm>
#include <cstring>

#include "common/files/files.h"
#include "common/help/help.h"
#include "common/records/records.h"

namespace {

// Reads the record stream of a text page by page. A chain that loops, leaves the file or breaks off ends the stream,
// so a damaged file yields what is sound and never hangs.
struct PageReader {
    int handle;
    unsigned char page[msg_file::page_size] = {};
    int pos = msg_file::text_start;
    std::vector<int>& visited;
    bool ok = true;

    PageReader(int h, int first, std::vector<int>& pages) : handle(h), visited(pages) { ok = load(first); }

    bool load(int number) {
        if (number <= 0 || std::find(visited.begin(), visited.end(), number) != visited.end()) return false;
        std::memset(page, 0, sizeof page);
        if (blk_read(handle, number, page) <= 0) return false;
        visited.push_back(number);
        pos = msg_file::text_start;
        return true;
    }

    int next() {
        if (!ok) return -1;
        if (pos == msg_file::page_size) {
            ok = load(static_cast<uint16_t>(rec_get_int16(page, msg_file::next_text_page)));
            if (!ok) return -1;
        }
        return page[pos++];
    }
};

// Lays records out in pages, taking each page as the one before it fills.
struct PageWriter {
    int handle;
    std::span<const int> old_pages;
    size_t reused = 0;
    unsigned char page[msg_file::page_size] = {};
    int pos = msg_file::text_start;
    int current = 0;
    int first = 0;

    int take_page() {
        if (reused < old_pages.size()) return old_pages[reused++];
        unsigned char directory[msg_file::page_size] = {};
        blk_read(handle, 1, directory);
        int number = static_cast<uint16_t>(rec_get_int16(directory, msg_file::free_list));
        if (number >= 2) {
            unsigned char freed[msg_file::page_size] = {};
            blk_read(handle, number, freed);
            rec_put_int16(directory, msg_file::free_list, rec_get_int16(freed, msg_file::next_text_page));
        } else {
            // Page 1 is always the directory, whatever a damaged counter says.
            number = std::max<int>(2, static_cast<uint16_t>(rec_get_int16(directory, msg_file::never_used)));
            rec_put_int16(directory, msg_file::never_used, number + 1);
        }
        blk_write(handle, 1, directory);
        return number;
    }

    void put(unsigned char byte) {
        if (current == 0) first = current = take_page();
        if (pos == msg_file::page_size) {
            const int next = take_page();
            rec_put_int16(page, msg_file::next_text_page, next);
            blk_write(handle, current, page);
            std::memset(page, 0, sizeof page);
            current = next;
            pos = msg_file::text_start;
        }
        page[pos++] = byte;
    }

    void finish() {
        rec_put_int16(page, msg_file::next_text_page, 0);
        blk_write(handle, current, page);
    }
};

// Puts the old pages that the new text did not need at the head of the free list, in their order.
void free_pages(int handle, std::span<const int> pages) {
    if (pages.empty()) return;
    unsigned char directory[msg_file::page_size] = {};
    blk_read(handle, 1, directory);
    int next = static_cast<uint16_t>(rec_get_int16(directory, msg_file::free_list));
    for (size_t i = pages.size(); i-- > 0;) {
        unsigned char page[msg_file::page_size] = {};
        rec_put_int16(page, msg_file::next_text_page, next);
        blk_write(handle, pages[i], page);
        next = pages[i];
    }
    rec_put_int16(directory, msg_file::free_list, next);
    blk_write(handle, 1, directory);
}

}  // namespace

void help_read_text(int handle, int first_page, HelpText& text) {
    text = HelpText{};
    PageReader in(handle, first_page, text.pages);
    bool in_group = false;
    for (;;) {
        const int marker = in.next();
        if (marker < 0 || marker == msg_marker::end) break;
        if (marker != msg_marker::single && marker != msg_marker::more && marker != msg_marker::last) break;
        const int length = in.next();
        if (length < 0) break;
        HelpLine line;
        int kept = 0;
        for (int i = 0; i < length && in.ok; ++i) {
            const int c = in.next();
            // A line longer than the format allows keeps its first 84 characters.
            if (c >= 0 && kept < msg_file::max_line) line.text[kept++] = static_cast<char>(c);
        }
        if (!in.ok) break;  // a record cut off by a broken chain is not shown
        if (!in_group) text.groups.push_back(static_cast<int>(text.lines.size()));
        if (marker == msg_marker::more) {
            line.kind = in_group ? HelpLineKind::middle : HelpLineKind::first;
            in_group = true;
        } else {
            line.kind = HelpLineKind::last;
            in_group = false;
        }
        text.lines.push_back(line);
    }
}

int help_write_text(int handle, std::span<const int> old_pages, const HelpText& text) {
    PageWriter out{.handle = handle, .old_pages = old_pages};
    const int line_count = static_cast<int>(text.lines.size());
    for (size_t g = 0; g < text.groups.size(); ++g) {
        const int from = text.groups[g];
        const int to = g + 1 < text.groups.size() ? text.groups[g + 1] : line_count;
        for (int i = from; i < to; ++i) {
            const char* line = text.lines[i].text;
            const int length = static_cast<int>(strnlen(line, msg_file::max_line));
            out.put(to - from == 1 ? msg_marker::single : i + 1 < to ? msg_marker::more : msg_marker::last);
            out.put(static_cast<unsigned char>(length));
            for (int k = 0; k < length; ++k) out.put(static_cast<unsigned char>(line[k]));
        }
    }
    out.put(msg_marker::end);
    out.finish();
    free_pages(handle, old_pages.subspan(std::min(out.reused, old_pages.size())));
    return out.first;
}

void help_add_group(HelpText& text, std::span<const char* const> lines) {
    if (lines.empty()) return;
    text.groups.push_back(static_cast<int>(text.lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        HelpLine line;
        std::strncpy(line.text, lines[i], msg_file::max_line);
        line.kind = i + 1 == lines.size() ? HelpLineKind::last : i == 0 ? HelpLineKind::first : HelpLineKind::middle;
        text.lines.push_back(line);
    }
}
