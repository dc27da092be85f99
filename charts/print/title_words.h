// A panel title cut into the words that the HP layouts print one under another in the left margin.
#pragma once

#include <array>
#include <string>
#include <string_view>

// At most 5 words of at most 17 characters. In a title '*' is a blank inside a word and '~' ends a word; a blank
// ends a word of more than 4 characters and is kept inside a shorter one.
using TitleWords = std::array<std::string, 5>;
constexpr int title_word_size = 17;

// Returns the number of words.
int pchart_split_title_words(std::string_view title, TitleWords& words);
