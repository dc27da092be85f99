// A machine with the printer code of the settings set for one test, and byte strings written as the printer gets them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/settings/settings.h"
#include "tests/support/harness.h"

struct PrinterMachine {
    explicit PrinterMachine(const char* code) { std::strcpy(settings.printer, code); }
    ~PrinterMachine() { std::strcpy(settings.printer, "OTH"); }
    std::string printed() const {
        const std::vector<uint8_t>& bytes = machine.printed();
        return std::string(bytes.begin(), bytes.end());
    }
    TestMachine machine;
};

inline std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}
inline const std::string esc = "\x1b";
