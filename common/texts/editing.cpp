// Inserting, padding, deleting, copying, overwriting and searching characters in NUL-terminated buffers.
#include <cstring>

#include "common/texts/texts.h"

namespace {

int length_of(const char* text) {
    return static_cast<int>(std::strlen(text));
}

}  // namespace

// The buffer must have room for count more characters, since its size is not known here. A
// position equal to the length appends.
int txt_insert_chars(int pos, int count, char ch, char* buffer) {
    if (count < 0) return -1;
    if (pos < 0) return -2;
    const int length = length_of(buffer);
    if (pos > length) return -3;
    // The extra byte carries the NUL along. For "ABCD" with pos 1 and count 2, four bytes move
    // from index 1 to index 3, and indexes 1 and 2 are then filled.
    std::memmove(buffer + pos + count, buffer + pos, static_cast<size_t>(length - pos + 1));
    std::memset(buffer + pos, ch, static_cast<size_t>(count));
    return count;
}

int txt_append_chars(int count, char ch, char* buffer) {
    if (count < 0) return -1;
    char* end = buffer + length_of(buffer);
    std::memset(end, ch, static_cast<size_t>(count));
    // The fill has overwritten the old NUL when count is above 0, so the text needs a new one.
    end[count] = 0;
    return count;
}

int txt_prepend(const char* text, char* buffer) {
    const int added = length_of(text);
    // The old text has to move before the new one is written, or its first characters would be
    // lost.
    std::memmove(buffer + added, buffer, std::strlen(buffer) + 1);
    std::memmove(buffer, text, static_cast<size_t>(added));
    return added;
}

int txt_prepend_chars(int count, char ch, char* text) {
    if (count < 0) return -1;
    std::memmove(text + count, text, std::strlen(text) + 1);
    std::memset(text, ch, static_cast<size_t>(count));
    return count;
}

// A text already as wide as asked, or wider, stays as it is and is never cut. "7" with pad '0' and
// width 3 becomes "007".
char* txt_pad_to_width(char* text, char pad, int width) {
    const int length = length_of(text);
    if (length < width) txt_prepend_chars(width - length, pad, text);
    return text;
}

int txt_delete_at(int pos, int count, char* buffer) {
    // A count of zero succeeds before the position is looked at, so even a negative position gives
    // 0 here.
    if (count == 0) return 0;
    if (count < 0) return -1;
    if (pos < 0) return -2;
    const int length = length_of(buffer);
    if (pos > length) return -3;
    // A count that reaches past the end is cut to what is there: "ABCDE" with pos 3 and count 9
    // loses 2 characters, and only the NUL moves.
    const int removed = count < length - pos ? count : length - pos;
    std::memmove(buffer + pos, buffer + pos + removed, static_cast<size_t>(length - pos - removed + 1));
    return removed;
}

int txt_delete_head(int count, char* buffer) {
    return txt_delete_at(0, count, buffer);
}

int txt_cut_tail(int count, char* buffer) {
    if (count == 0) return 0;
    if (count < 0) return -1;
    const int length = length_of(buffer);
    const int removed = count < length ? count : length;
    buffer[length - removed] = 0;
    return removed;
}

// The length stays the same, unlike with txt_cut_tail. A negative count gives -2 here but -1
// there.
int txt_blank_tail(int count, char* buffer) {
    if (count < 0) return -2;
    const int length = length_of(buffer);
    const int blanked = count < length ? count : length;
    std::memset(buffer + length - blanked, ' ', static_cast<size_t>(blanked));
    return blanked;
}

int txt_copy_max(const char* source, char* destination, int count, int destination_size) {
    if (count < 0) return -1;
    if (destination_size <= 0) return -2;
    // A count that could not fit together with the NUL is refused, even when the source itself is
    // short enough.
    if (count > destination_size - 1) return -3;
    // At most count bytes are read, so a source with that many characters needs no NUL behind
    // them.
    const int copied = static_cast<int>(strnlen(source, static_cast<size_t>(count)));
    // Source and destination may overlap, as when a part of a buffer is copied to its own front.
    std::memmove(destination, source, static_cast<size_t>(copied));
    destination[copied] = 0;
    return copied;
}

// The checks cover those of txt_copy_max, so its different codes never come back from here. A
// start equal to the source length gives an empty text and 0.
int txt_substring(const char* source, char* destination, int start, int count, int destination_size) {
    if (start < 0) return -1;
    if (destination_size <= 0) return -2;
    if (length_of(source) < start) return -3;
    if (count < 0) return -4;
    if (count > destination_size - 1) return -5;
    return txt_copy_max(source + start, destination, count, destination_size);
}

int txt_tail_from(const char* source, char* destination, int start, int destination_size) {
    if (start < 0) return -1;
    if (destination_size <= 0) return -2;
    const int length = length_of(source);
    if (length < start) return -3;
    const int tail = length - start;
    // A tail too long for the destination is shortened, not refused as in txt_substring: "ABCDEF"
    // from 2 into 4 bytes gives "CDE" and returns 3.
    return txt_copy_max(source + start, destination, tail < destination_size - 1 ? tail : destination_size - 1,
                        destination_size);
}

namespace {

// Writes `count` characters that `next` supplies (stopping early when it gives NUL) from pos, never at or past
// the destination size; the checks of the arguments come first.
template <typename Next>
int overwrite(char* destination, int pos, int count, int destination_size, Next next) {
    if (pos < 0) return -1;
    if (destination_size <= 0) return -2;
    const int old_length = length_of(destination);
    // A position equal to the old length is allowed and appends; beyond it a gap behind the old
    // NUL would hide the new characters.
    if (old_length < pos) return -3;
    if (count < 0) return -4;
    int p = pos, written = 0;
    while (written < count) {
        const char ch = next(written);
        // The NUL is not copied, so the rest of a longer old text survives: "XY" written at 1 over
        // "ABCDE" gives "AXYDE".
        if (ch == 0) break;
        destination[p++] = ch;
        ++written;
        if (p >= destination_size) break;
    }
    // A text that grew is terminated behind it; at the size limit the terminator takes the last cell.
    if (p > old_length) destination[p < destination_size ? p : destination_size - 1] = 0;
    // The result counts the characters written, including one whose cell the terminator then took:
    // "XYZ" at 3 over "ABCDE" in 6 bytes leaves "ABCXY" and returns 3.
    return written;
}

}  // namespace

int txt_overwrite_at(const char* source, char* destination, int pos, int count, int destination_size) {
    return overwrite(destination, pos, count, destination_size, [source](int i) { return source[i]; });
}

int txt_fill_at(char ch, char* destination, int pos, int count, int destination_size) {
    if (count < 0 || count > 4999) {
        // The fill text is at most 4999 characters; the other arguments are judged first all the same.
        const int judged = overwrite(destination, pos, 0, destination_size, [](int) { return '\0'; });
        return judged < 0 ? judged : -4;
    }
    return overwrite(destination, pos, count, destination_size, [ch](int) { return ch; });
}

// Exactly count characters are written and no NUL, so a field inside a longer line can be filled.
// The result is 1 when the text, without its trailing blanks, was too long: "12345" with count 3
// gives "345" and 1.
int txt_right_justify(char* destination, const char* source, int count) {
    int length = length_of(source);
    while (length > 0 && source[length - 1] == ' ') --length;
    if (count < 0) count = 0;
    const int shown = length < count ? length : count;
    const int blanks = count - shown;
    std::memset(destination, ' ', static_cast<size_t>(blanks));
    // When the text is too long its leading characters are the ones dropped.
    std::memmove(destination + blanks, source + length - shown, static_cast<size_t>(shown));
    return length > count ? 1 : 0;
}

int txt_is_empty(const char* text) {
    return text[0] == 0 ? 1 : 0;
}

int txt_find_char(char ch, const char* text) {
    for (int i = 0;; ++i) {
        // The match is tested before the end, so a search for NUL returns the length of the text.
        if (text[i] == ch) return i;
        if (text[i] == 0) return -1;
    }
}

int txt_find_text(const char* needle, const char* text) {
    // An empty needle counts as not found, where strstr alone would report a match at 0.
    if (needle[0] == 0) return -1;
    const char* found = std::strstr(text, needle);
    return found ? static_cast<int>(found - text) : -1;
}
