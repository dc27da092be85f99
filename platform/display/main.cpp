// krn-display: the window of a chain of programs. It shows the machine's memory that the chain shares, feeds it keys
// and the mouse, sounds its tones, and lives as long as the chain: the program that started it, across every exec.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/keys.h"
#include "platform/display/tone.h"
#include "platform/display/window.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/mouse.h"
#include "platform/pc/screen_dump.h"
#include "platform/pc/video_modes.h"

namespace {

constexpr const char* title = "ZEQ Varentis";
constexpr uint64_t blink_ms = 250;  // half a blink period: about two blinks a second
// How often the picture and the tone are looked at: often while things happen, seldom when all is still.
constexpr int busy_look_ms = 20, still_look_ms = 100;
constexpr uint64_t still_after_ms = 2000;

volatile sig_atomic_t g_stop = 0, g_snapshot = 0;

struct Display {
    Machine* machine = nullptr;
    pid_t chain = 0;
    DisplayWindow window;
    Speaker speaker;
    bool closed = false;
    bool insert = false;  // the Ins toggle of the shift flags
    uint8_t scan = 0;     // the place of the last key pressed, for the character that it types
    // The Shift, Ctrl and Alt held at that key: its character comes as a later event, by when SDL's own state may
    // already hold the keys pressed after it.
    uint16_t key_mod = 0;
    bool drop_text = false;
    uint32_t serial_seen = 0;
    bool phase_seen = false, drawn = false;
    Picture other;  // the screen in the blink phase not shown, once drawn
    PictureChange blink_change{};
    bool other_ready = false;
    uint64_t last_activity_ms = 0;  // the last input, change of picture or tone
};

Display* g_display = nullptr;

bool chain_running(const Display& d) {
    return !g_stop && getppid() == d.chain && !__atomic_load_n(&d.machine->chain_done, __ATOMIC_ACQUIRE);
}

// From now on the programs' key waits receive Esc, so they save and leave.
void give_up_window(Display& d) {
    {
        PcLock lock;
        d.machine->window_closed = 1;
        pc_notify();
    }
    d.closed = true;
    speaker_close(d.speaker);
    if (d.window.window) SDL_HideWindow(d.window.window);
}

// However this process ends (the display server gone, a signal), the chain must not wait for keys that never come.
void at_exit() {
    if (g_display && !g_display->closed && getppid() == g_display->chain) {
        PcLock lock;
        g_display->machine->window_closed = 1;
        pc_notify();
    }
}

void on_signal(int number) {
    if (number == SIGUSR1)
        g_snapshot = 1;
    else
        g_stop = 1;
}

void set_shift_flags(Display& d, uint8_t flags) {
    PcLock lock;
    d.machine->bda[bda::shift_flags] = flags;
}

void key_down(Display& d, const SDL_KeyboardEvent& e) {
    const uint16_t mod = e.keysym.mod;
    if (e.keysym.scancode == SDL_SCANCODE_INSERT || (e.keysym.scancode == SDL_SCANCODE_KP_0 && !(mod & KMOD_NUM)))
        if (!(mod & (KMOD_CTRL | KMOD_ALT))) d.insert = !d.insert;
    const uint8_t flags = display_shift_flags(mod, d.insert);
    set_shift_flags(d, flags);
    const KeyPress press = display_key_press(e.keysym.scancode, e.keysym.sym, mod, flags);
    d.drop_text = press.own;
    d.scan = display_scan_code(e.keysym.scancode);
    d.key_mod = mod;
    if (press.key) pc_push_key(press.key->word, press.key->shift);
}

// Decodes UTF-8 text and types each character.
void text_input(Display& d, const char* text) {
    if (d.drop_text) return;
    const uint8_t flags = display_shift_flags(d.key_mod, d.insert);
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        char32_t c = *p;
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        c &= extra == 0 ? 0x7F : extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07;
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) c = (c << 6) | (*p & 0x3F);
        if (auto k = display_text_key(c, d.scan, flags)) pc_push_key(k->word, k->shift);
        d.scan = 0;  // only the first character comes from the key pressed
    }
}

// The mouse driver counts in its own coordinates: 640 across in 320-pixel modes, and by whole cells of a text screen
// (8 x 8 for 80 columns).
void mouse_moved(Display& d, int x, int y) {
    int px, py;
    if (!window_to_picture(d.window, x, y, px, py)) return;
    const Picture& shown = d.window.shown;
    if (pc_current_video_mode().layout == VideoLayout::text) {
        const int columns = std::max(1, shown.width / 8), cell_height = std::max(1, shown.height / 25);
        px = px / 8 * (640 / columns);
        py = py / cell_height * 8;
    } else if (shown.width == 320) {
        px *= 2;
    }
    pc_mouse_at(px, py);
}

void handle(Display& d, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            give_up_window(d);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                give_up_window(d);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                window_redraw(d.window);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                set_shift_flags(d, display_shift_flags(SDL_GetModState(), d.insert));  // no Shift held elsewhere
            break;
        case SDL_KEYDOWN:
            key_down(d, e.key);
            break;
        case SDL_KEYUP:
            set_shift_flags(d, display_shift_flags(e.key.keysym.mod, d.insert));
            break;
        case SDL_TEXTINPUT:
            text_input(d, e.text.text);
            break;
        case SDL_MOUSEMOTION:
            mouse_moved(d, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
                pc_mouse_button(e.button.button == SDL_BUTTON_LEFT ? 0 : 1, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        default:
            break;
    }
}

// Draws the machine's picture when it may have changed, or when the blink turns on a text screen. The other phase
// of an unchanged screen is kept, so blinking only swaps two pictures.
void follow_screen(Display& d, uint64_t now) {
    const bool phase = (now / blink_ms) & 1;
    const uint32_t serial = __atomic_load_n(&d.machine->frame_serial, __ATOMIC_ACQUIRE);
    if (!d.drawn || serial != d.serial_seen) {
        d.last_activity_ms = now;
        d.serial_seen = serial;
        d.phase_seen = phase;
        d.drawn = true;
        d.other_ready = false;
        window_show(d.window, pc_render(phase, true));
        return;
    }
    if (phase == d.phase_seen || pc_current_video_mode().layout != VideoLayout::text) return;
    d.phase_seen = phase;
    if (!d.other_ready) {
        d.other = pc_render(phase, true);
        if (d.other.width != d.window.shown.width || d.other.height != d.window.shown.height) {
            window_show(d.window, std::move(d.other));
            return;
        }
        d.blink_change = picture_change(d.window.shown, d.other);
        d.other_ready = true;
    }
    window_swap(d.window, d.other, d.blink_change);
}

// On SIGUSR1 the window writes what it shows to KRN_DISPLAY_SNAPSHOT, for a look at the real window from outside.
void snapshot(Display& d) {
    g_snapshot = 0;
    const char* path = std::getenv("KRN_DISPLAY_SNAPSHOT");
    if (path && *path && !window_write_png(d.window, path))
        std::fprintf(stderr, "krn-display: cannot write %s\n", path);
}

void run(Display& d) {
    while (chain_running(d) && !d.closed) {
        const uint64_t now = SDL_GetTicks64();
        follow_screen(d, now);
        const uint32_t hz = __atomic_load_n(&d.machine->tone_hz, __ATOMIC_RELAXED);
        if (hz) d.last_activity_ms = now;
        speaker_follow(d.speaker, hz, now);
        if (g_snapshot) snapshot(d);
        const int look = now - d.last_activity_ms < still_after_ms ? busy_look_ms : still_look_ms;
        const int to_blink = static_cast<int>(blink_ms - now % blink_ms);
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::min(look, to_blink))) {
            d.last_activity_ms = SDL_GetTicks64();
            handle(d, e);
            while (!d.closed && SDL_PollEvent(&e)) handle(d, e);
        }
    }
    // The window is gone but the chain goes on, answering its key waits with Esc: stay until it ends.
    while (chain_running(d)) {
        if (d.window.window) SDL_PumpEvents();
        SDL_Delay(100);
    }
}

bool attach(Display& d) {
    const char* fd = std::getenv("KRN_MACHINE_FD");
    if (!fd || !*fd) return false;
    d.machine = &pc_machine();
    // The program that started the window keeps its process id through every exec of the chain.
    d.chain = d.machine->chain_pid;
    return d.chain > 1 && getppid() == d.chain;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The display and sound libraries keep a few blocks until the process ends; only our own leaks are of interest.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\nleak:libasound.so\nleak:libpulse\n";
}
#endif

int main() {
    // Each drawing makes a picture of a megabyte or two: keep such blocks in the heap for the next one, instead of
    // mapping and clearing fresh pages four times a second.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    Display d;
    if (!attach(d)) {
        std::fprintf(stderr, "krn-display: start it from a program of the system\n");
        return 1;
    }
    g_display = &d;
    std::atexit(at_exit);
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGUSR1}) sigaction(s, &sa, nullptr);

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "krn-display: no window: %s\n", SDL_GetError());
        give_up_window(d);
        run(d);
        return 1;
    }
    // The X server's own frame buffer costs least; drawing through a 3D renderer would keep a core busy.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!window_open(d.window, title)) {
        std::fprintf(stderr, "krn-display: no window: %s\n", SDL_GetError());
        give_up_window(d);
    }
    SDL_StartTextInput();
    run(d);
    speaker_close(d.speaker);
    window_close(d.window);
    SDL_Quit();
    return 0;
}
