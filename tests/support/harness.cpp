// The harness behind the tests: see harness.h.
#include "tests/support/harness.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/dos/files.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/printer.h"
#include "platform/pc/program.h"
#include "platform/pc/screen_dump.h"

// Remembers the current folder, then makes a new one and enters it. mkdtemp writes the final name
// over the X's, so name has to be a writable array.
TempFolder::TempFolder() {
    char cwd[4096];
    previous_ = getcwd(cwd, sizeof cwd) ? cwd : "/tmp";
    char name[] = "/tmp/krn-test-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
    if (chdir(path_.c_str()) != 0) throw std::runtime_error("cannot enter the temporary folder");
}

TempFolder::~TempFolder() {
    // Leaves the folder before deleting it; if the way back fails, nothing is deleted.
    if (chdir(previous_.c_str()) != 0) return;
    // With an error code remove_all reports trouble without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Makes missing parent folders and replaces an existing file. The stream is a temporary, so the
// file is closed when the statement ends and can be read at once.
void TempFolder::write(const std::string& name, const std::string& bytes) const {
    const auto full = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
}

void TempFolder::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    write(name, std::string(bytes.begin(), bytes.end()));
}

// A missing file reads as an empty string, just like an empty one; exists tells them apart.
std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string& name) const {
    return std::filesystem::exists(std::filesystem::path(path_) / name);
}

TestMachine::TestMachine(const char* clock) {
    // Cleared before the machine is set up, so settings from the caller's environment do not reach
    // the test.
    unsetenv("KRN_KEYS");
    unsetenv("KRN_LPT1");
    if (clock) setenv("KRN_CLOCK", clock, 1);
    pc_use_private_machine();
    pc_machine().virtual_time = 1;
    pc_set_exit_handler([](int status) { throw ProgramExit{status}; });
    // The callback holds this object's address, so the object must not be copied or moved, and the
    // destructor takes the callback away.
    pc_set_input_source([this](bool timed) { return take_step(timed); });
    pc_printer_clear();
    pc_printer_set_ready(true);
    dos_clear_faults();
}

TestMachine::~TestMachine() {
    pc_set_input_source(nullptr);
    pc_set_exit_handler(nullptr);
    pc_printer_clear();
    dos_clear_faults();
}

// Answers one wait for a key: true after pushing one, false when a timed wait runs out. With an
// idle step and then 'a' queued, a timed wait uses up the idle step and returns false, while an
// untimed one skips it and delivers 'a'.
bool TestMachine::take_step(bool timed) {
    while (!steps_.empty()) {
        const Step s = steps_.front();
        steps_.pop_front();
        if (s.idle) {
            if (timed) return false;
            continue;
        }
        pc_push_key(s.word, s.shift);
        return true;
    }
    if (timed) return false;
    // An untimed wait with no keys left could not end, so it is broken off by an exception.
    throw InputExhausted{};
}

void TestMachine::key(const std::string& name, int count) {
    const auto k = pc_key_from_name(name);
    if (!k) throw std::invalid_argument("no such key: " + name);
    for (int i = 0; i < count; ++i) steps_.push_back({false, k->word, k->shift});
}

void TestMachine::type(const std::string& text) {
    for (char c : text) {
        const KeyEvent k = pc_key_from_char(c);
        steps_.push_back({false, k.word, k.shift});
    }
}

void TestMachine::idle() {
    steps_.push_back({true, 0, 0});
}

std::string TestMachine::screen() const {
    return pc_text_screen();
}

std::string TestMachine::row(int r) const {
    std::istringstream in(pc_text_screen());
    std::string line;
    for (int i = 0; i <= r && std::getline(in, line); ++i) {
    }
    return line;
}

// A cell is two bytes, character then attribute: row 1, column 2 is at (80 + 2) * 2 = 164, its
// attribute at 165.
char TestMachine::cell(int r, int c) const {
    return static_cast<char>(pc_peek(pc_text_segment(), static_cast<uint16_t>((r * 80 + c) * 2)));
}

uint8_t TestMachine::attribute(int r, int c) const {
    return pc_peek(pc_text_segment(), static_cast<uint16_t>((r * 80 + c) * 2 + 1));
}

// Bit 5 of the cursor's start line switches it off.
bool TestMachine::cursor_hidden() const {
    return pc_machine().bda[bda::cursor_start] & 0x20;
}

// The BIOS data area keeps two bytes per page, the column before the row.
void TestMachine::cursor(int& row, int& col) const {
    const int page = pc_machine().bda[bda::active_page];
    col = pc_machine().bda[bda::cursor_pos + 2 * page];
    row = pc_machine().bda[bda::cursor_pos + 2 * page + 1];
}

const std::vector<uint8_t>& TestMachine::printed() const {
    return pc_printer_bytes();
}

void fail_file_call(int nth, int error_number) {
    dos_fail_call(nth, error_number);
}
void fill_disk_after(long bytes) {
    dos_fill_disk_after(bytes);
}
