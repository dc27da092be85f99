// The editing steps that every prompt field shares, on the text screen and on the graphics screen alike: the
// position in the text, moves, deleting, and putting a typed character, with the mask's punctuation kept in place.
// Nothing here draws; each editor redraws its field after the steps that change the text.
#pragma once

struct FieldEditCore {
    char* text;        // the text being edited, width bytes
    const char* mask;  // shown under the text; its punctuation keeps its place in types P and D
    int cells;         // width - 1
    char type;         // the FieldType letter
    bool masked;       // types P and D
    int pos = 0;
    bool insert = false;

    int length() const;
    bool punct_at(int p) const;
    // The end of the segment that holds p: the next mask punctuation, or the cell behind the last.
    int segment_end(int p) const;

    // Moves; each returns true when the key leaves the field instead.
    bool move_left();
    bool move_right();
    void move_end();  // behind the text, onto the last cell when the text fills the field
    // The position Backspace deletes at (stepping over mask punctuation), or -1 when there is none.
    int back_position() const;
    void word_left();
    void word_right();
    // Ctrl-Left and Ctrl-Right: by words when `words`, else to the start or behind the text.
    bool ctrl_left(bool words);
    bool ctrl_right(bool words);

    void delete_at(int p);  // Del at p, Backspace at p - 1
    void cut_from(int p);   // Ctrl-K
    void clear();           // Ctrl-D
    // Puts an accepted character at the position (the caller then moves right). True when typing at the first
    // position started the text afresh, which the text screen shows by blanking the field.
    bool put(char c);
};

// The extended keys that leave a prompt field for another one: up, down, the pages and their Ctrl moves.
bool fld_key_leaves_field(int extended_code);
