// Splitting a panel title into margin words.
#include "charts/print/title_words.h"

// Walks the title once, opening a word when the length is 0 and closing it by resetting the
// length; "RATE OF CHANGE" gives "RATE OF" and "CHANGE".
int pchart_split_title_words(std::string_view title, TitleWords& words) {
    for (auto& w : words) w.clear();
    size_t i = 0;
    while (i < title.size() && title[i] == ' ') ++i;
    int word = -1;
    int length = 0;
    const auto add = [&](char ch) {
        if (words[word].size() < title_word_size) words[word] += ch;
        ++length;
    };
    for (; i < title.size(); ++i) {
        const char ch = title[i];
        if (length == 0) {
            // A sixth word is dropped with the rest of the title.
            if (word + 1 == static_cast<int>(words.size()) && ch != ' ') break;
            ++word;
        }
        if (ch == '*') {
            add(' ');
        } else if (ch == '~' || (ch == ' ' && length > 4)) {
            length = 0;
        } else if (ch == ' ' && length == 0) {
            // Takes back the step made above for this character.
            --word;  // a blank does not begin a word
        } else {
            add(ch);
        }
    }
    return word + 1;
}
