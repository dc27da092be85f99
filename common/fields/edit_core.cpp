// The editing steps of a prompt field, shared by the text-screen editor and the graphics-screen field.
#include "common/fields/edit_core.h"

#include <algorithm>
#include <cstring>

#include "common/device/device.h"
#include "common/texts/texts.h"

int FieldEditCore::length() const {
    return static_cast<int>(std::strlen(text));
}

bool FieldEditCore::punct_at(int p) const {
    return p >= 0 && p < static_cast<int>(std::strlen(mask)) && txt_is_punct(mask[p]);
}

int FieldEditCore::segment_end(int p) const {
    while (p < cells && !punct_at(p)) ++p;
    return p;
}

bool FieldEditCore::move_left() {
    if (pos == 0) return true;
    int p = pos - 1;
    if (masked)
        while (p > 0 && punct_at(p)) --p;
    if (masked && punct_at(p)) return true;  // only punctuation lies to the left
    pos = p;
    return false;
}

bool FieldEditCore::move_right() {
    if (pos >= length() || pos >= cells) return true;
    ++pos;
    return pos == cells;
}

void FieldEditCore::move_end() {
    pos = std::min(length(), cells - 1);
}

int FieldEditCore::back_position() const {
    if (pos == 0) return -1;
    int p = pos - 1;
    if (masked)
        while (p > 0 && punct_at(p)) --p;
    if (masked && punct_at(p)) return -1;
    return p;
}

void FieldEditCore::word_left() {
    int p = pos - 1;
    while (p > 0 && text[p] == ' ') --p;
    while (p > 0 && text[p] != ' ') --p;
    if (p > 0) ++p;
    pos = std::max(p, 0);
}

void FieldEditCore::word_right() {
    const int n = length();
    int p = pos;
    while (p < n && text[p] != ' ') ++p;
    while (p < n && text[p] == ' ') ++p;
    pos = p;
}

bool FieldEditCore::ctrl_left(bool words) {
    if (!words) {
        pos = 0;
        return false;
    }
    if (pos == 0) return true;
    word_left();
    return false;
}

bool FieldEditCore::ctrl_right(bool words) {
    if (!words) {
        move_end();
        return false;
    }
    if (pos >= length()) return true;
    word_right();
    pos = std::min(pos, cells - 1);
    return false;
}

void FieldEditCore::delete_at(int p) {
    const int n = length();
    if (p < 0 || p >= n || (masked && punct_at(p))) return;
    if (masked) {
        // The segment closes up and ends in a blank, so every punctuation keeps its place.
        const int end = std::min(segment_end(p), n);
        std::memmove(text + p, text + p + 1, static_cast<size_t>(end - p - 1));
        text[end - 1] = ' ';
    } else {
        txt_delete_at(p, 1, text);
    }
}

void FieldEditCore::cut_from(int p) {
    const int n = length();
    if (p >= n) return;
    if (masked) {
        const int end = std::min(segment_end(p), n);
        std::fill(text + p, text + end, ' ');
    } else {
        text[p] = 0;
    }
}

void FieldEditCore::clear() {
    text[0] = 0;
    pos = 0;
}

bool FieldEditCore::put(char c) {
    const auto set_length = [&](int n) { text[std::clamp(n, 0, cells)] = 0; };
    // A position behind the text (after a Ctrl-K in a masked field) is reached over blanks.
    for (int i = length(); i < pos; ++i) text[i] = ' ', text[i + 1] = 0;
    const int n = length();
    if (insert && masked && !punct_at(pos)) {
        const int end = std::min(segment_end(pos), cells);
        const int last = std::min(n, end - 1);  // the character that drops off, when the segment is full
        for (int i = last; i > pos; --i) text[i] = text[i - 1];
        text[pos] = c;
        if (n < end && pos <= n) set_length(n + 1);
        return false;
    }
    if (insert && !masked && n < cells) {
        txt_insert_chars(pos, 1, c, text);
        return false;
    }
    // Overwrite: most types start afresh when typing begins at the first cell; E keeps its old text.
    bool afresh = false;
    if (pos == 0 && type != 0 && std::strchr("ABIMNRSTU", type)) {
        text[0] = 0;
        afresh = true;
    }
    const int now = length();
    text[pos] = c;
    if (pos >= now) set_length(pos + 1);
    insert = false;
    return afresh;
}

bool fld_key_leaves_field(int extended_code) {
    switch (extended_code) {
        case key::up:
        case key::pgup:
        case key::down:
        case key::pgdn:
        case key::ctrl_end:
        case key::ctrl_pgdn:
        case key::ctrl_home:
        case key::ctrl_pgup:
            return true;
        default:
            return false;
    }
}
