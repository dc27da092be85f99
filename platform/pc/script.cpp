// Playing a key script: each step is taken when the program waits for input, and the place in the script is kept
// in the machine so that the next program of a chain carries on from it.
#include "platform/pc/script.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/mouse.h"
#include "platform/pc/program.h"
#include "platform/pc/screen_dump.h"

namespace {

// How long a mouse step takes when it arrives during a timed wait: one tick of the BIOS clock.
constexpr int64_t mouse_step_ms = 55;

std::vector<std::string> g_lines;
bool g_loaded = false;

Machine& M() {
    return pc_machine();
}

void load() {
    if (g_loaded) return;
    g_loaded = true;
    std::ifstream in(M().script_path);
    if (!in) {
        pc_report(std::string("krn: cannot read the key script ") + M().script_path);
        pc_exit(2);
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        g_lines.push_back(line);
    }
}

[[noreturn]] void bad_line(int number, const std::string& why) {
    pc_report("krn: key script line " + std::to_string(number) + ": " + why);
    pc_exit(2);
}

[[noreturn]] void script_ended() {
    pc_report("krn: the program waits for input after the last step of the key script; its screen:");
    pc_report(pc_text_screen());
    pc_exit(3);
}

void next_line() {
    ++M().script_line;
    M().script_sub = 0;
    M().script_polls = 0;
}

struct Step {
    std::string verb;
    std::vector<std::string> words;
    std::string rest;  // the text after the verb, for `type`
};

Step parse(const std::string& line) {
    Step s;
    const auto space = line.find(' ');
    s.verb = line.substr(0, space);
    s.rest = space == std::string::npos ? "" : line.substr(space + 1);
    std::istringstream words(s.rest);
    for (std::string w; words >> w;) s.words.push_back(w);
    return s;
}

int count_of(const Step& s, size_t index, int number) {
    if (s.words.size() <= index) return 1;
    try {
        int n = std::stoi(s.words[index]);
        if (n < 1) bad_line(number, "a count must be 1 or more");
        return n;
    } catch (const std::logic_error&) {
        bad_line(number, "not a count: " + s.words[index]);
    }
}

KeyEvent key_of(const std::string& name, int number) {
    auto k = pc_key_from_name(name);
    if (!k) bad_line(number, "no such key: " + name);
    return *k;
}

bool is_blank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Takes the steps that need no wait (comments, screen dumps) and the mouse steps; stops at a step that gives a key.
// Returns the step index, or -1 at the end of the script.
int skip_to_input() {
    load();
    while (M().script_line < static_cast<int>(g_lines.size())) {
        const int index = M().script_line;
        const std::string& line = g_lines[index];
        if (line.empty() || line[0] == '#' || is_blank(line)) {
            next_line();
            continue;
        }
        const Step s = parse(line);
        if (s.verb == "screen") {
            if (s.words.size() != 1) bad_line(index + 1, "screen needs one file name");
            const std::string& file = s.words[0];
            bool ok;
            if (file.ends_with(".png")) {
                ok = pc_write_png(pc_render(), file);
            } else {
                std::ofstream out(file, std::ios::binary);
                out << pc_text_screen();
                ok = static_cast<bool>(out);
            }
            if (!ok) pc_report("krn: cannot write the screen dump " + file);
            next_line();
            continue;
        }
        if ((s.verb == "mouse" || s.verb == "click")) {
            if (s.verb == "mouse") {
                if (s.words.size() != 2) bad_line(index + 1, "mouse needs DX and DY");
                try {
                    pc_mouse_move(std::stoi(s.words[0]), std::stoi(s.words[1]));
                } catch (const std::logic_error&) {
                    bad_line(index + 1, "mouse needs two numbers");
                }
            } else {
                if (s.words.size() != 1 || (s.words[0] != "left" && s.words[0] != "right"))
                    bad_line(index + 1, "click needs left or right");
                pc_mouse_click(s.words[0] == "left" ? 0 : 1);
            }
            next_line();
            return index;  // a mouse event is input too: the program looks again
        }
        if (s.verb == "type" || s.verb == "key" || s.verb == "busy" || s.verb == "idle" || s.verb == "mouse" ||
            s.verb == "click")
            return index;
        bad_line(index + 1, "unknown step: " + s.verb);
    }
    return -1;
}

void push(const KeyEvent& k) {
    pc_push_key(k.word, k.shift);
}

}  // namespace

bool pc_script_active() {
    return pc_machine_ready() && M().script_active;
}

void pc_script_start(const std::string& path) {
    Machine& m = M();
    const std::string copy = path.substr(0, script_path_size - 1);
    copy.copy(m.script_path, copy.size());
    m.script_path[copy.size()] = 0;
    m.script_line = 0;
    m.script_sub = 0;
    m.script_active = 1;
    m.virtual_time = 1;
    g_loaded = false;
    g_lines.clear();
}

bool pc_script_step(bool timed, int64_t timed_ms) {
    for (;;) {
        const int index = skip_to_input();
        if (index < 0) script_ended();
        const Step s = parse(g_lines[index]);
        if (s.verb == "mouse" || s.verb == "click") {
            // A person's mouse moves while the program waits: a timed wait that polls it, such as the cross-hair's,
            // sees a clock tick pass, runs out and reads the mouse before the script goes on.
            if (timed) {
                pc_clock_advance(std::min<int64_t>(timed_ms, mouse_step_ms));
                return false;
            }
            return true;
        }
        if (s.verb == "type") {
            if (s.rest.empty()) bad_line(index + 1, "type needs text");
            push(pc_key_from_char(s.rest[M().script_sub]));
            if (++M().script_sub >= static_cast<int>(s.rest.size())) next_line();
            return true;
        }
        if (s.verb == "key") {
            if (s.words.empty() || s.words.size() > 2) bad_line(index + 1, "key needs a name and an optional count");
            const KeyEvent k = key_of(s.words[0], index + 1);
            const int count = count_of(s, 1, index + 1);
            push(k);
            if (++M().script_sub >= count) next_line();
            return true;
        }
        if (s.verb == "busy") {
            // The job that should have seen the key has ended: the key arrives now.
            if (s.words.size() != 2) bad_line(index + 1, "busy needs a count and a key name");
            count_of(s, 0, index + 1);
            push(key_of(s.words[1], index + 1));
            next_line();
            return true;
        }
        // idle: the timed wait runs out and the clock moves on by its length.
        next_line();
        if (timed) {
            pc_clock_advance(timed_ms);
            return false;
        }
    }
}

void pc_script_poll() {
    Machine& m = M();
    load();
    int index = m.script_line;
    while (index < static_cast<int>(g_lines.size()) &&
           (g_lines[index].empty() || g_lines[index][0] == '#' || is_blank(g_lines[index])))
        ++index;
    if (index >= static_cast<int>(g_lines.size())) return;
    const Step s = parse(g_lines[index]);
    if (s.verb != "busy") return;
    if (s.words.size() != 2) bad_line(index + 1, "busy needs a count and a key name");
    const int n = count_of(s, 0, index + 1);
    if (static_cast<int>(++m.script_polls) < n) return;
    m.script_line = index;
    push(key_of(s.words[1], index + 1));
    next_line();
}
