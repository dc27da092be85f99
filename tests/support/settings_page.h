// The settings page of a test's data folder: the date order M D Y, the EGA, a printer and legible colours. It names
// no paths and no market date; a test that needs them puts them in.
#pragma once

#include <cstring>
#include <string>

inline std::string plain_settings_page(const char* printer = "OTH") {
    std::string page(512, '\0');
    std::memcpy(&page[185], "MDY/", 4);
    std::memcpy(&page[189], "EGA", 3);
    std::memcpy(&page[192], printer, std::strlen(printer));
    page[195] = 'N', page[196] = 'D', page[197] = 'D';
    for (int i = 200; i < 235; i += 2) page[i] = 15, page[i + 1] = 1;
    return page;
}
