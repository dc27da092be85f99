// Reading and checking the plain-text pages of a message file (the format is described in messages/README.md).
#include "tools/messages/source.h"

#include <map>
#include <sstream>

namespace {

// Turns the text of a message file into SourcePage records and checks them, adding a message to a
// shared error list for each fault. msg_read_source runs line by line in one of two states,
// outside a page or inside one, and read_header takes the @page line apart. It appends to the
// caller's pages, so several files can be read one after another. msg_check_pages then runs once
// over the pages of all files, since only there can a page number given twice be found. Neither
// stops at the first fault, and the caller must see an empty error list before it uses the pages.
constexpr int max_line = 84;
constexpr int max_lines = 255;  // the directory keeps the count in a byte

std::string where(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

// "@page 12 rows 2-12 columns 10-70 frame 2": false when a part is missing or not a number.
bool read_header(const std::string& text, SourcePage& page) {
    // Each part must be present and its fixed word must match, but ranges are not looked at here:
    // "rows 9-3" is accepted and left to msg_check_pages.
    std::istringstream in(text);
    std::string word, rows, columns, frame_word;
    char dash1 = 0, dash2 = 0;
    if (!(in >> word >> page.number) || word != "@page") return false;
    if (!(in >> rows >> page.top >> dash1 >> page.bottom) || rows != "rows" || dash1 != '-') return false;
    if (!(in >> columns >> page.left >> dash2 >> page.right) || columns != "columns" || dash2 != '-') return false;
    if (!(in >> frame_word >> page.frame) || frame_word != "frame") return false;
    // Anything after the frame number spoils the header, so "frame 2 x" gives false.
    std::string rest;
    return !(in >> rest);
}

}  // namespace

int SourcePage::line_count() const {
    int n = 0;
    for (const auto& g : groups) n += static_cast<int>(g.size());
    return n;
}

// The frame takes the columns left and right themselves, and one blank column on each side is kept
// free when the interior is wider than 2. Columns 10-70 give an interior of 59 and a width of 57;
// columns 10-13 give 2 and keep both. The result is 0 or less when right - left is below 2.
int msg_text_width(int left, int right) {
    const int interior = right - left - 1;
    return interior <= 2 ? interior : interior - 2;
}

void msg_read_source(const std::string& file, const std::string& contents, std::vector<SourcePage>& pages,
                     std::vector<std::string>& errors) {
    std::istringstream in(contents);
    std::string text;
    int number = 0;
    // Points into pages, which grows only while this is null, so growth of the vector cannot leave
    // it dangling.
    SourcePage* page = nullptr;
    while (std::getline(in, text)) {
        ++number;
        // The file is opened in binary, so a DOS line end leaves its carriage return here, which
        // the ASCII check below would reject.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (!page) {
            // Blank lines and # lines are skipped only between pages; inside a page both are text.
            if (text.empty() || text[0] == '#') continue;
            if (text.rfind("@page", 0) != 0) {
                errors.push_back(where(file, number) + "text outside a page; a page begins with @page");
                continue;
            }
            SourcePage fresh;
            fresh.file = file;
            fresh.line = number;
            if (!read_header(text, fresh)) {
                errors.push_back(where(file, number) +
                                 "a page begins as: @page NUMBER rows TOP-BOTTOM columns LEFT-RIGHT frame STYLE");
                continue;
            }
            // An open page has at least one group, so groups.back() is valid until @end.
            fresh.groups.emplace_back();
            pages.push_back(fresh);
            page = &pages.back();
            continue;
        }
        if (text == "@end") {
            // Drops the group left open by a last @group, or the first one of a page with no
            // lines, which then has no groups at all.
            if (page->groups.back().empty()) page->groups.pop_back();
            page = nullptr;
            continue;
        }
        if (text == "@group") {
            // A group that is still empty is used again, so a leading or doubled @group adds
            // nothing.
            if (!page->groups.back().empty()) page->groups.emplace_back();
            continue;
        }
        // Must come before the test for a single @; "@@end" becomes the text "@end" instead of
        // closing the page.
        if (text.rfind("@@", 0) == 0) {
            text.erase(0, 1);
        } else if (!text.empty() && text[0] == '@') {
            errors.push_back(where(file, number) + "unknown directive " + text +
                             " (write @@ for a line that begins with @)");
            continue;
        }
        bool plain = true;
        for (unsigned char c : text) plain = plain && c >= 32 && c < 127;
        if (!plain) {
            errors.push_back(where(file, number) + "only printable ASCII characters may stand in a line (no tabs)");
            continue;
        }
        page->groups.back().push_back({text, number});
    }
    if (page) errors.push_back(where(file, page->line) + "page " + std::to_string(page->number) + " has no @end");
}

void msg_check_pages(const std::vector<SourcePage>& pages, std::vector<std::string>& errors) {
    std::map<int, const SourcePage*> seen;
    for (const auto& p : pages) {
        const std::string at = where(p.file, p.line);
        if (p.number < 1 || p.number > 32767) errors.push_back(at + "page numbers run from 1 to 32767");
        // emplace keeps the first page of a number, so a third one is also reported against the
        // first.
        if (auto [it, fresh] = seen.emplace(p.number, &p); !fresh)
            errors.push_back(at + "page " + std::to_string(p.number) + " is already given at " + it->second->file +
                             ":" + std::to_string(it->second->line));
        // Together with the size check below this bounds all four edges: top can be at most 22 and
        // left at most 77.
        if (p.top < 0 || p.bottom > 24 || p.left < 0 || p.right > 79)
            errors.push_back(at + "the window is off the screen (rows 0-24, columns 0-79)");
        if (p.bottom - p.top < 2 || p.right - p.left < 2)
            errors.push_back(at + "the window leaves no room for text inside its frame");
        if (p.frame < 0 || p.frame > 5) errors.push_back(at + "frame styles run from 0 to 5");
        if (p.line_count() > max_lines) errors.push_back(at + "a page holds at most 255 lines");
        // On the screen the widest window, columns 0-79, gives 76, so the cap of 84 matters only
        // for a window already reported as off the screen.
        const int width = std::min(msg_text_width(p.left, p.right), max_line);
        for (const auto& g : p.groups)
            for (const auto& l : g)
                if (static_cast<int>(l.text.size()) > width)
                    errors.push_back(where(p.file, l.line) + "the line is " + std::to_string(l.text.size()) +
                                     " characters wide; the window's text area holds " + std::to_string(width));
    }
}
