// A data folder for the communications settings: a fresh machine, the program's message file, and records laid
// out by hand from the file's table.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/help/help.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"

// 512 bytes with texts put at their offsets, the rest as given.
struct Record {
    std::string bytes;
    explicit Record(char fill = 0) : bytes(512, fill) {}
    Record& put(int offset, const std::string& text) {
        bytes.replace(static_cast<size_t>(offset), text.size(), text);
        return *this;
    }
    // The file's defaults, byte by byte.
    static Record defaults() {
        Record r;
        r.put(0, "YYYNN0YYYNN00000NN").put(18, "T141200721").put(28, "30").put(31, "60");
        r.put(34, "09:3016:00").put(44, "4444").put(98, "30").put(236, "NNNN").put(357, "5");
        return r;
    }
    // The defaults as the form writes them back: the international flag, empty at first, is then N.
    static Record saved_defaults() { return defaults().put(240, "N"); }
    std::string at(int offset, int width) const { return bytes.substr(static_cast<size_t>(offset), width); }
};

struct CommFolder {
    TestMachine machine;
    TempFolder folder;
    CommFolder() {
        std::filesystem::copy_file(built_program("KRNMOD5.MSG"), folder.path() + "/KRNMOD5.MSG");
        help_unattended = 0;
        help_name_file("KRNMOD5.MSG");
        help_show_page(0);
    }
    ~CommFolder() { help_show_page(-1); }
    void write(const Record& r) const { folder.write("KRNCOMM.IDX", r.bytes); }
    Record read() const {
        Record r;
        r.bytes = folder.read("KRNCOMM.IDX");
        return r;
    }
    bool screen_has(const std::string& text) const { return machine.screen().find(text) != std::string::npos; }
    std::string at(int row, int col, int count) const {
        std::string s;
        for (int i = 0; i < count; ++i) s += machine.cell(row, col + i);
        return s;
    }
};

// Runs the body until it returns or waits for a key that the test did not give; true when it returned.
template <typename F>
bool runs_to_the_end(F&& body) {
    try {
        body();
    } catch (const InputExhausted&) {
        return false;
    }
    return true;
}
