// The test harness: a private machine whose keys come from the test, the screen read back as text, printer bytes,
// a temporary data folder, file faults, and program ends caught as exceptions.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Thrown in place of ending the process.
struct ProgramExit {
    int status;
};
// Thrown when the program waits for a key and the test has given none.
struct InputExhausted {};

// A temporary folder that is the current folder while it lives.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    // Writes or reads a whole file, relative to the folder.
    void write(const std::string& name, const std::string& bytes) const;
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

  private:
    std::string path_, previous_;
};

// A freshly booted machine for one test: 80 x 25 colour text, the clock at a fixed time and standing still.
class TestMachine {
  public:
    explicit TestMachine(const char* clock = "1992-12-31T17:00:00");
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    // Keys by their script names (`Enter`, `Ctrl-Left`, `F1`, `a`), each given at one wait.
    void key(const std::string& name, int count = 1);
    void type(const std::string& text);
    // The next timed wait runs out (and the clock moves on by its length).
    void idle();
    size_t keys_left() const { return steps_.size(); }
    // Drops the keys not yet taken, so that the next wait finds none.
    void forget_keys() { steps_.clear(); }

    // The text screen: 25 lines, trailing blanks dropped; one row; the cell character and attribute.
    std::string screen() const;
    std::string row(int r) const;
    char cell(int r, int c) const;
    uint8_t attribute(int r, int c) const;
    bool cursor_hidden() const;
    void cursor(int& row, int& col) const;

    const std::vector<uint8_t>& printed() const;
    int tones() const { return tones_; }

  private:
    struct Step {
        bool idle;
        uint16_t word;
        uint8_t shift;
    };
    std::deque<Step> steps_;
    int tones_ = 0;
    bool take_step(bool timed);
};

// Makes the nth file call from now fail with the error number, or fills the disk after so many bytes.
void fail_file_call(int nth, int error_number);
void fill_disk_after(long bytes);

// Runs the code and returns the exit status it ended with; fails the test when it returned normally (-1).
template <typename F>
int exit_status_of(F&& body) {
    try {
        body();
    } catch (const ProgramExit& e) {
        return e.status;
    }
    return -1;
}
