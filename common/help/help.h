// The help and message files of the programs (pages of 512 bytes with a directory of numbered texts), the viewer
// that shows a text in its own window, and the writer by which texts are stored.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The file: page n at byte (n - 1) x 512; words little-endian.
namespace msg_file {
constexpr int page_size = 512;
constexpr int entries_per_page = 63;  // directory entries of 8 bytes from byte 0
constexpr int entry_size = 8;
constexpr int never_used = 506;  // page 1: the next page never used so far
constexpr int free_list = 508;   // page 1: the first free page (0 = none); free pages chain by their word at 0
constexpr int next_directory = 510;
constexpr int next_text_page = 0;  // text pages: the next page of the text (0 = last)
constexpr int text_start = 2;      // records run from here to the end of the page and on into the next
constexpr int max_line = 84;
}  // namespace msg_file

// A directory entry, by offset within its 8 bytes.
namespace msg_entry {
constexpr int first_page = 0;  // int16, 0 = no text under this number
constexpr int line_count = 2;
constexpr int top = 3;
constexpr int bottom = 4;
constexpr int left = 5;
constexpr int right = 6;
constexpr int frame = 7;
}  // namespace msg_entry

// The marker byte in front of each record.
namespace msg_marker {
constexpr char single = '|';  // a group of one line
constexpr char more = '^';    // a line of a group of several that is not its last
constexpr char last = '\\';   // the last line of a group of several
constexpr char end = '~';     // the end of the text, marker byte only
}  // namespace msg_marker

enum class HelpLineKind : uint8_t { first, middle, last };  // last: the last or only line of its group

struct HelpLine {
    HelpLineKind kind = HelpLineKind::last;
    char text[msg_file::max_line + 1] = {};
};

// A text as read from the file: its lines in order, the index of the first line of each group, and the pages it
// occupied (so that a rewrite can use them again).
struct HelpText {
    std::vector<HelpLine> lines;
    std::vector<int> groups;
    std::vector<int> pages;
};

struct HelpPage {
    int number = 0;
    int first_page = 0;
    int line_count = 0;
    int top = 0, bottom = 0, left = 0, right = 0;
    int frame = 0;
    char title[39] = {};  // from column 16 of the first line
};

// The help file of this program.
struct HelpState {
    char file_name[14] = {};
    int handle = -1;
    bool unavailable = true;
};

extern HelpState help_state;
extern int help_unattended;

// Names the file that help_show_page(0) opens (at most 13 characters are kept).
void help_name_file(const char* name);
// 0 opens the file, -1 closes it, n > 0 shows text n.
int help_show_page(int request);
int help_find_page(int handle, HelpText& text, HelpPage& page);
void help_read_text(int handle, int first_page, HelpText& text);
// Stores the text, reusing the old pages first, then free pages, then new ones; returns its first page.
int help_write_text(int handle, std::span<const int> old_pages, const HelpText& text);
// Clears the window interior (rows top to bottom, columns left to right) and writes up to count lines of the
// group that begins at the first of `lines`.
void help_show_lines(int top, int left, int bottom, int right, int count, std::span<const HelpLine> lines);
// Appends a group of lines to a text (the writer's input); lines are cut to 84 characters.
void help_add_group(HelpText& text, std::span<const char* const> lines);
