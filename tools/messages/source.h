// The plain-text form of a help and message file: pages with their window and their lines, read and checked.
#pragma once

#include <string>
#include <vector>

struct SourceLine {
    std::string text;
    int line = 0;  // where it stands in its file, for the messages
};

struct SourcePage {
    std::string file;
    int line = 0;  // of its @page line
    int number = 0;
    int top = 0, bottom = 0, left = 0, right = 0, frame = 0;
    std::vector<std::vector<SourceLine>> groups;
    int line_count() const;
};

// Reads the pages of one text file into pages; each fault found goes to errors as "FILE:LINE: what".
void msg_read_source(const std::string& file, const std::string& contents, std::vector<SourcePage>& pages,
                     std::vector<std::string>& errors);
// Checks every page against its window and the others: window on the screen, lines within the text area,
// page numbers unique.
void msg_check_pages(const std::vector<SourcePage>& pages, std::vector<std::string>& errors);
// The number of characters that a line may have in the window from left to right.
int msg_text_width(int left, int right);
