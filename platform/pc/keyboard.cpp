// The keyboard buffer and the waits for a key: from the window, a key script or a test.
#include "platform/pc/keyboard.h"

#include <cctype>
#include <string>
#include <utility>

#include "platform/pc/clock.h"
#include "platform/pc/display_link.h"
#include "platform/pc/machine.h"
#include "platform/pc/program.h"
#include "platform/pc/screen_dump.h"
#include "platform/pc/script.h"

namespace {

// Empty unless a test sets it. Keys from any supplier go through pc_push_key into the machine's
// queue, and the reading calls take them from there; when the queue is empty they turn to this
// source, then to a key script, and otherwise wait for the window.
PcInputSource g_source;

constexpr int esc_limit = 20;  // a screen that will not leave after this many Esc presses is ended
// Key words hold the scan code in the high byte and the character in the low one: 01h and 1Bh for
// Esc.
constexpr uint16_t esc_word = 0x011B;

// The caller must hold PcLock. Head and tail only count up and are reduced to a slot by the
// modulo, so equal counters mean an empty queue. Taking a key also publishes its shift state in
// the BIOS data area.
bool pop_locked(Machine& m, KeyEvent& out) {
    if (m.key_head == m.key_tail) return false;
    out = m.keys[m.key_head % key_queue_size];
    ++m.key_head;
    m.bda[bda::shift_flags] = out.shift;
    return true;
}

bool g_end_at_wait = false;

// Called at the start of a wait, before any key is looked at, so the run ends even if one is
// queued.
void end_if_asked() {
    if (!g_end_at_wait) return;
    pc_report("krn: the run ends at this wait for a key; its screen:");
    pc_report(pc_text_screen());
    pc_exit(3);
}

// The window was closed: every wait is answered with Esc until the chain ends.
KeyEvent closed_window_key(Machine& m) {
    // The first 20 waits get Esc; the 21st ends the program with status 0.
    if (++m.esc_presses > esc_limit) pc_exit(0);
    return {esc_word, 0};
}

// Asks the script or the test for more input; false when it had none for a timed wait (the wait ran out).
bool more_input(bool timed, int64_t timed_ms) {
    if (g_source) {
        // As under a key script, a timed wait that gets no key runs out and the clock moves on by its length.
        const bool supplied = g_source(timed);
        if (!supplied && timed) pc_clock_advance(timed_ms);
        return supplied;
    }
    if (pc_script_active()) return pc_script_step(timed, timed_ms);
    return false;
}

}  // namespace

void pc_set_input_source(PcInputSource source) {
    g_source = std::move(source);
}
bool pc_has_input_source() {
    return static_cast<bool>(g_source);
}

void pc_push_key(uint16_t word, uint8_t shift) {
    Machine& m = pc_machine();
    {
        PcLock lock;
        // When the queue is full the new key is dropped and the queued ones stay.
        if (m.key_tail - m.key_head < key_queue_size) {
            m.keys[m.key_tail % key_queue_size] = {word, shift};
            ++m.key_tail;
        }
        pc_notify();
    }
}

void pc_end_at_next_wait() {
    g_end_at_wait = true;
}

KeyEvent pc_read_key() {
    Machine& m = pc_machine();
    pc_need_screen();
    end_if_asked();
    // Loops until a key can be returned. The inner block gives the lock up before more_input runs,
    // because a source that delivers through pc_push_key takes the lock itself.
    for (;;) {
        {
            PcLock lock;
            KeyEvent k{};
            if (pop_locked(m, k)) return k;
            if (m.window_closed) return closed_window_key(m);
            if (!g_source && !pc_script_active()) {
                pc_wait_ms(1000);  // sleeps until the window delivers a key
                continue;
            }
        }
        more_input(false, 0);
    }
}

// Leaves the key in the queue, so the next read returns the same one. With the window closed it
// reports Esc without adding to esc_presses; only reads count towards the limit.
std::optional<KeyEvent> pc_peek_key() {
    Machine& m = pc_machine();
    ++m.key_polls;
    if (pc_script_active()) pc_script_poll();
    PcLock lock;
    if (m.key_head != m.key_tail) return m.keys[m.key_head % key_queue_size];
    if (m.window_closed) return KeyEvent{esc_word, 0};
    return std::nullopt;
}

bool pc_wait_key_ms(int64_t milliseconds) {
    Machine& m = pc_machine();
    end_if_asked();
    if (pc_peek_key()) return true;
    // Both parts are needed: input may have been supplied without leaving a key in the queue.
    if (g_source || pc_script_active()) return more_input(true, milliseconds) && pc_peek_key().has_value();
    const int64_t step = 50;
    // Waits in steps of at most 50 ms, looking at the queue before each: 120 ms is waited as 50,
    // 50 and 20. The last look after the loop catches a key that came during the final step.
    for (int64_t waited = 0; waited < milliseconds; waited += step) {
        PcLock lock;
        if (m.key_head != m.key_tail || m.window_closed) return true;
        pc_wait_ms(static_cast<int>(std::min(step, milliseconds - waited)));
    }
    return pc_peek_key().has_value();
}

std::optional<KeyEvent> pc_key_from_name(std::string_view name) {
    struct Named {
        const char* name;
        uint16_t word;
    };
    static constexpr Named plain[] = {
        {"Enter", 0x1C0D}, {"Esc", 0x011B},  {"Backspace", 0x0E08}, {"Tab", 0x0F09},   {"Space", 0x3920},
        {"Up", 0x4800},    {"Down", 0x5000}, {"Left", 0x4B00},      {"Right", 0x4D00}, {"Home", 0x4700},
        {"End", 0x4F00},   {"PgUp", 0x4900}, {"PgDn", 0x5100},      {"Ins", 0x5200},   {"Del", 0x5300},
        {"F1", 0x3B00},    {"F2", 0x3C00},   {"F3", 0x3D00},        {"F4", 0x3E00},    {"F5", 0x3F00},
        {"F6", 0x4000},    {"F7", 0x4100},   {"F8", 0x4200},        {"F9", 0x4300},    {"F10", 0x4400},
    };
    // Keys whose word changes under Ctrl; names missing here fall back to the plain table.
    static constexpr Named ctrl[] = {
        {"Enter", 0x1C0A}, {"Backspace", 0x0E7F}, {"Left", 0x7300}, {"Right", 0x7400}, {"End", 0x7500},
        {"PgDn", 0x7600},  {"Home", 0x7700},      {"PgUp", 0x8400}, {"Up", 0x8D00},    {"Down", 0x9100},
        {"Ins", 0x9200},   {"Del", 0x9300},       {"Tab", 0x9400},  {"Break", 0x0000}, {"F1", 0x5E00},
        {"F2", 0x5F00},    {"F3", 0x6000},        {"F4", 0x6100},   {"F5", 0x6200},    {"F6", 0x6300},
        {"F7", 0x6400},    {"F8", 0x6500},        {"F9", 0x6600},   {"F10", 0x6700},
    };
    static constexpr Named shift[] = {
        {"Tab", 0x0F00}, {"F1", 0x5400}, {"F2", 0x5500}, {"F3", 0x5600}, {"F4", 0x5700},  {"F5", 0x5800},
        {"F6", 0x5900},  {"F7", 0x5A00}, {"F8", 0x5B00}, {"F9", 0x5C00}, {"F10", 0x5D00},
    };
    constexpr uint8_t shift_flag = 0x01, ctrl_flag = 0x04;

    uint8_t flags = 0;
    // One prefix is taken off, so "Ctrl-Shift-F1" leaves "Shift-F1", which matches nothing. Names
    // are compared with exact case.
    if (name.starts_with("Ctrl-"))
        flags = ctrl_flag, name.remove_prefix(5);
    else if (name.starts_with("Shift-"))
        flags = shift_flag, name.remove_prefix(6);
    if (name.empty()) return std::nullopt;

    auto find = [&](const auto& table) -> std::optional<KeyEvent> {
        for (const auto& n : table)
            if (name == n.name) return KeyEvent{n.word, flags};
        return std::nullopt;
    };
    if (flags == ctrl_flag) {
        if (auto k = find(ctrl)) return k;
    } else if (flags == shift_flag) {
        if (auto k = find(shift)) return k;
    }
    // Reached for bare names and for modified ones without a word of their own: "Ctrl-Esc" gives
    // 011Bh with the Ctrl flag.
    if (auto k = find(plain)) {
        k->shift = flags;
        return k;
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Scan codes in alphabetical order, A first; they follow key positions, so they cannot be
        // computed from the letter.
        static constexpr uint8_t scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
        const uint16_t sc = static_cast<uint16_t>(scan[upper - 'A'] << 8);
        // Ctrl turns a letter into its place in the alphabet: "Ctrl-C" is 2E03h. "Shift-a" gives
        // 1E41h, a bare "a" 1E61h.
        if (flags == ctrl_flag) return KeyEvent{static_cast<uint16_t>(sc | (upper - 'A' + 1)), flags};
        const char ch = flags == shift_flag ? upper : name[0];
        return KeyEvent{static_cast<uint16_t>(sc | static_cast<uint8_t>(ch)), flags};
    }
    return std::nullopt;
}

KeyEvent pc_key_from_char(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalpha(c)) {
        // A single letter always reaches the letter branch of pc_key_from_name, so the result can
        // be used unchecked. The flag is set here because a bare "A" carries none.
        auto k = pc_key_from_name(std::string(1, ch));
        return {k->word, static_cast<uint8_t>(std::isupper(c) ? 0x01 : 0)};
    }
    // The digit keys 1 to 9 have scan codes 2 to 10, so '5' becomes 0635h; 0 follows them with
    // 0Bh.
    if (c >= '1' && c <= '9') return {static_cast<uint16_t>(((c - '1' + 2) << 8) | c), 0};
    if (c == '0') return {static_cast<uint16_t>(0x0B00 | c), 0};
    if (c == ' ') return {0x3920, 0};
    // Other characters carry no scan code, just the character itself in the low byte.
    return {c, 0};
}
