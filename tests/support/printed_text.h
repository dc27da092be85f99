// Reading a printer stream in tests: how often a text stands in it, and the stream with its dot data cut out.
#pragma once

#include <string>

inline int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The printer stream with the dot data of its graphics bands taken out (9-pin ESC K, 24-pin ESC * 32, PCL
// raster lines), so that what is left are the texts and commands.
inline std::string without_dots(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "\x1bK") == 0) {
            out += "<K>";
            i += 4 + 480;
        } else if (s.compare(i, 3, "\x1b* ") == 0) {
            out += "<*>";
            i += 5 + 3 * 480;
        } else if (s.compare(i, 6, "\x1b*b60W") == 0) {
            out += "<b>";
            i += 6 + 60;
        } else {
            out += s[i++];
        }
    }
    return out;
}
