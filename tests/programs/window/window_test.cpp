// The window for real: a virtual X server, the built krn-display and a two-stage program, driven with xdotool.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Tries the folders of PATH in turn and passes over empty entries. With PATH unset there is
// nothing to try and the answer is false, which makes SetUp skip the test.
bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs the command through the shell and collects its standard output up to the end. The exit
// status is dropped, so a command that fails without printing looks like one that found nothing.
std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Drops empty lines, so a search without a hit gives an empty list and not a list with one empty
// string.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Polls every 50 ms and returns at the first true. The last call after the limit catches a
// condition that came true during the final sleep. The callback runs many times but not again once
// it has succeeded, which exit_status needs because a child can be reaped just once.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// Waits for a child to end; its status, or -1 when it is still running at the limit.
int exit_status(pid_t pid, std::chrono::milliseconds limit = 10s) {
    int status = -1, result = -1;
    eventually(
        [&] {
            // WNOHANG gives 0 while the child still runs and -1 when there is no such child; both
            // mean "not yet" here, and the result stays -1.
            if (waitpid(pid, &status, WNOHANG) != pid) return false;
            // A death by signal becomes 128 plus the signal, as in a shell: SIGKILL (9) gives 137
            // and cannot pass for a normal exit with 0.
            result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        limit);
    return result;
}

// User and system time of a process in clock ticks.
long cpu_ticks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The second field is the program name in brackets, which may itself hold spaces or brackets.
    // Reading therefore starts behind the last bracket and its space, at field 3.
    std::stringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// Asks a window to close as a window manager does: the WM_DELETE_WINDOW message of the X protocol, spoken over the
// server's socket.
class XConnection {
  public:
    // Connects and goes through the X11 setup exchange. Each early return leaves ok_ false, so a
    // test has to check ok() before it sends anything.
    explicit XConnection(int display) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "/tmp/.X11-unix/X%d", display);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
        // Byte order 'l' (little-endian), protocol 11.0, and zero lengths for the authorization
        // name and data.
        const uint8_t setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        put(setup, sizeof setup);
        uint8_t head[8];
        if (!get(head, 8) || head[0] != 1) return;
        // Bytes 6 and 7 of the head count the rest of the reply in units of four bytes. It is read
        // to its end, though not used, so that the next read starts at the reply to the next
        // request.
        std::vector<uint8_t> rest((head[6] | head[7] << 8) * 4);
        ok_ = get(rest.data(), rest.size());
    }
    ~XConnection() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return ok_; }

    // Asks the server for the number of a name; 0 means that no proper reply came. The name is
    // padded to a multiple of four: WM_PROTOCOLS has 12 letters, so the request is 8 + 12 = 20
    // bytes, sent as a length of 5 words.
    uint32_t atom(const std::string& name) {
        std::vector<uint8_t> r(8 + (name.size() + 3) / 4 * 4, 0);
        r[0] = 16;  // InternAtom
        r[2] = static_cast<uint8_t>(r.size() / 4);
        r[4] = static_cast<uint8_t>(name.size());
        std::memcpy(&r[8], name.data(), name.size());
        put(r.data(), r.size());
        uint8_t reply[32];
        if (!get(reply, 32) || reply[0] != 1) return 0;
        return word(reply + 8);
    }

    // Builds a SendEvent request of 44 bytes, 12 of header and 32 of event, hence the length 11 in
    // words. The event mask in bytes 8 to 11 stays 0, which is what directs the event to the
    // client that created the window.
    void close_window(uint32_t window) {
        const uint32_t protocols = atom("WM_PROTOCOLS"), remove = atom("WM_DELETE_WINDOW");
        uint8_t r[44] = {25, 0, 11, 0};  // SendEvent, to the window's own client
        set_word(r + 4, window);
        uint8_t* e = r + 12;
        e[0] = 33, e[1] = 32;  // ClientMessage, format 32
        set_word(e + 4, window);
        set_word(e + 8, protocols);
        // The first data word names the request; the time behind it stays 0, the protocol's
        // CurrentTime.
        set_word(e + 12, remove);
        put(r, sizeof r);
        // The server handles the requests of one connection in order, so waiting here also keeps
        // the caller from closing the socket before the event was dealt with.
        const uint8_t sync[4] = {43, 0, 1, 0};  // GetInputFocus: its reply says the message went out
        put(sync, sizeof sync);
        uint8_t reply[32];
        get(reply, 32);
    }

  private:
    // Little-endian, as announced in the setup. The top byte is widened before the shift, since
    // 0x80 << 24 does not fit in an int.
    static uint32_t word(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
    static void set_word(uint8_t* p, uint32_t v) {
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    // A socket may take fewer bytes than offered, so the rest is sent in further rounds; an error
    // ends the loop without a report.
    void put(const uint8_t* p, size_t n) {
        while (n > 0) {
            const ssize_t k = write(fd_, p, n);
            if (k <= 0) return;
            p += k, n -= static_cast<size_t>(k);
        }
    }
    // Blocks until all n bytes are there. An error or a connection closed by the server gives
    // false, with the buffer perhaps partly filled.
    bool get(uint8_t* p, size_t n) {
        while (n > 0) {
            const ssize_t k = read(fd_, p, n);
            if (k <= 0) return false;
            p += k, n -= static_cast<size_t>(k);
        }
        return true;
    }
    int fd_ = -1;
    bool ok_ = false;
};

// Gives each test its own X server and its own folder with a copy of the probe. A test calls
// start_probe, then wait_for_window, which also finds the process of the window, sends input with
// xdotool or XConnection, and finishes with expect_chain_ended. The probe's log file is how the
// tests learn what reached the program. TearDown also runs after a skip or a failed assertion, so
// it copes with parts that were not started.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        // The window outlives the program that started it by a moment: adopt it, to see it end.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        start_server();
        if (display_ < 0) GTEST_SKIP() << "Xvfb did not start";
        folder_ = fs::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
        // The tests of one process share this name, so whatever is left under it goes first; an
        // old PROBE.LOG would add its keys to the new ones.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The name matters: start_probe runs ./PROBE, and the first stage starts its successor as
        // "PROBE" from the same folder.
        fs::copy_file(WINDOW_PROBE, folder_ / "PROBE");
        fs::permissions(folder_ / "PROBE", fs::perms::owner_all);
    }

    void TearDown() override {
        // A pid of 0 has to be passed over, because kill(0, ...) signals the whole process group,
        // this test included. The probe goes first: its death hands the window's process to this
        // one as subreaper, so that it can be waited for too.
        for (pid_t pid : {probe_, display_pid_})
            if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        // Comes after the processes that write into the folder have ended. The path is empty when
        // SetUp skipped before choosing it.
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Lets Xvfb pick a free display number and report it through a pipe (-displayfd). The number
    // arrives once the server is ready, so the read doubles as the wait for it. On failure
    // display_ stays -1.
    void start_server() {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(pipe_fds[0]);
            const std::string fd = std::to_string(pipe_fds[1]);
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // Reached when Xvfb could not be executed; the exit closes the pipe and the parent
            // reads end of file.
            _exit(127);
        }
        // Without this the parent would itself hold the writing end open, and the read below would
        // hang if the server died before reporting.
        close(pipe_fds[1]);
        // Zeroed and filled to one byte less than its size, so atoi finds a terminated string.
        char number[16] = {};
        const ssize_t n = read(pipe_fds[0], number, sizeof number - 1);
        close(pipe_fds[0]);
        if (n > 0) display_ = std::atoi(number);
    }

    // The arguments pass through a shell, so callers quote what the shell would change. Error
    // output is dropped, and a failure shows as an empty string.
    std::string xdotool(const std::string& arguments) const {
        return output_of("DISPLAY=:" + std::to_string(display_) + " xdotool " + arguments + " 2>/dev/null");
    }
    // Gives the window ids as decimal text. The pattern is anchored at both ends, so a longer
    // title that contains this one does not count.
    std::vector<std::string> windows(bool visible_only = false) const {
        return lines_of(
            xdotool(std::string("search ") + (visible_only ? "--onlyvisible " : "") + "--name '^ZEQ Varentis$'"));
    }

    // The first stage is the probe's argv[1]; the second is argv[2], which stage "1" hands on when
    // it starts its successor. The environment is changed after the fork and so in the child
    // alone.
    void start_probe(const std::string& second_stage, const std::string& first_stage = "1") {
        probe_ = fork();
        if (probe_ == 0) {
            if (chdir(folder_.c_str()) != 0) _exit(126);
            setenv("DISPLAY", (":" + std::to_string(display_)).c_str(), 1);
            setenv("KRN_DISPLAY_PROGRAM", KRN_DISPLAY, 1);
            setenv("KRN_DISPLAY_SNAPSHOT", (folder_ / "window.png").c_str(), 1);
            // Settings inherited from the session running the tests could feed the probe other
            // keys, tie it to another machine or send the window to a display other than the
            // virtual X server.
            unsetenv("KRN_KEYS");
            unsetenv("KRN_MACHINE_FD");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            execl("./PROBE", "PROBE", first_stage.c_str(), second_stage.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // Waits for the one window of the chain and the process that shows it.
    std::string wait_for_window() {
        std::vector<std::string> found;
        // Assigns and tests in one step, so found holds the list of the last poll when the loop
        // ends.
        eventually([&] { return !(found = windows(true)).empty(); });
        // No window and several windows both give an empty string, and display_pid_ stays 0.
        if (found.size() != 1) return "";
        display_pid_ = std::atoi(xdotool("getwindowpid " + found[0]).c_str());
        return found[0];
    }

    // Reads the file afresh at each call. Before the probe has written anything it is missing and
    // gives an empty string, so polling may start early.
    std::string log() const {
        std::ifstream in(folder_ / "PROBE.LOG");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The newline ties the match to the end of a line: "mode 1" is not found in "mode 16". The
    // start is not tied.
    bool logged(const std::string& line) const { return log().find(line + "\n") != std::string::npos; }

    // The chain has ended: the program with status 0, then its window.
    void expect_chain_ended() {
        EXPECT_EQ(exit_status(probe_), 0) << log();
        // The process has been reaped and its number may be given to another one; 0 keeps TearDown
        // from killing that.
        probe_ = 0;
        // This wait works because SetUp made the test a subreaper: the window's process is not its
        // direct child.
        EXPECT_EQ(exit_status(display_pid_, 5s), 0) << "the window stays after the chain";
        display_pid_ = 0;
    }

    // Above 0 while there is a process for TearDown to end, otherwise 0.
    pid_t server_ = 0, probe_ = 0, display_pid_ = 0;
    int display_ = -1;
    fs::path folder_;
};

// The key words, masked to the shift, ctrl and alt flags, as the program reads them.
std::vector<std::string> keys_logged(const std::string& log) {
    std::vector<std::string> keys;
    for (const auto& line : lines_of(log)) {
        if (!line.starts_with("key ")) continue;
        std::string stage, word, flags;
        std::stringstream(line.substr(4)) >> stage >> word >> flags;
        char masked[8];
        // Clears the lock states in the upper four bits: flags 20, as with NumLock on, become 00,
        // and 22 becomes 02.
        std::snprintf(masked, sizeof masked, "%02X", std::stoi(flags, nullptr, 16) & 0x0F);
        keys.push_back(stage + " " + word + " " + masked);
    }
    return keys;
}

}  // namespace

// Sends both stages their keys through one window and compares the log with the BIOS key words.
TEST_F(WindowTest, OneWindowLastsThroughTheChainAndTypedKeysArrive) {
    start_probe("2");
    const std::string window = wait_for_window();
    ASSERT_FALSE(window.empty()) << "expected exactly one window";
    ASSERT_GT(display_pid_, 0);
    xdotool("windowfocus --sync " + window);
    xdotool("type aB");
    xdotool(
        "key ctrl+Left shift+Up F1 shift+F2 ctrl+F3 ctrl+Return ctrl+BackSpace ctrl+r ctrl+Pause Tab shift+Tab alt+x "
        "alt+F1");
    // The numeric pad gives the cursor keys, and with NumLock on its digits.
    xdotool("key KP_Home KP_Up Num_Lock KP_Home KP_Up KP_Add Num_Lock Escape");
    // Stage two starts in place of stage one, so it logs the same process number. Waiting for this
    // line keeps the next keys from reaching stage one.
    ASSERT_TRUE(eventually([&] { return logged("start 2 " + std::to_string(probe_)); })) << log();

    EXPECT_EQ(windows(), std::vector<std::string>{window}) << "the second program shows in the same window";
    xdotool("windowfocus --sync " + window);
    xdotool("type z");
    xdotool("key Delete Return");
    expect_chain_ended();

    // The stage, then the scan code and character in one word, then the flags: 1E61 is scan code
    // 1E with 'a' (61). The pad's Home is 4700 without NumLock and 4737, the digit 7, with it. The
    // NumLock presses themselves give no entry.
    const std::vector<std::string> expected = {
        "1 1E61 00", "1 3042 02", "1 7300 04", "1 4800 02", "1 3B00 00", "1 5500 02", "1 6000 04", "1 1C0A 04",
        "1 0E7F 04", "1 1312 04", "1 0000 04", "1 0F09 00", "1 0F00 02", "1 2D00 08", "1 6800 08", "1 4700 00",
        "1 4800 00", "1 4737 00", "1 4838 00", "1 4E2B 00", "1 011B 00", "2 2C7A 00", "2 5300 00", "2 1C0D 00",
    };
    EXPECT_EQ(keys_logged(log()), expected) << log();
}

// Each m makes the probe log the mouse position in units of 8 per cell and the left button's
// presses since it last asked.
TEST_F(WindowTest, TheMouseCountsInTheDriversCellsOfTheTextScreen) {
    start_probe("2");
    const std::string window = wait_for_window();
    ASSERT_FALSE(window.empty());
    xdotool("windowfocus --sync " + window);
    // The 960 x 720 window shows the 640 x 400 text screen: its middle is column 40, row 12 (x 320, y 96), and its
    // last pixel is column 79, row 24.
    xdotool("mousemove --window " + window + " 480 360");
    xdotool("click 1");
    xdotool("type m");
    // The pointer may move on only after this entry is written, or the first m could report the
    // second position.
    ASSERT_TRUE(eventually([&] { return log().find("mouse") != std::string::npos; })) << log();
    xdotool("mousemove --window " + window + " 959 719");
    xdotool("type m");
    // 79 x 8 = 632 and 24 x 8 = 192. The presses are 0 because asking for them, at the first m,
    // reset the count.
    ASSERT_TRUE(eventually([&] { return logged("mouse 632 192 buttons 0 presses 0"); })) << log();
    EXPECT_TRUE(logged("mouse 320 96 buttons 0 presses 1")) << log();
    // With no sound device the tone is silent, and the window goes on.
    xdotool("type t");
    ASSERT_TRUE(eventually([&] { return logged("tone done"); })) << log();
    // One Esc for each stage, sent without waiting for the second to start.
    xdotool("key Escape Escape");
    expect_chain_ended();
}

TEST_F(WindowTest, AWaitingProgramAndItsWindowSleep) {
    start_probe("2");
    ASSERT_FALSE(wait_for_window().empty());
    std::this_thread::sleep_for(1s);  // past the first drawing
    const long before = cpu_ticks(probe_) + cpu_ticks(display_pid_);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(5s);
    const long used = cpu_ticks(probe_) + cpu_ticks(display_pid_) - before;
    // Measured, not taken as 5, since a sleep on a busy machine can last longer.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ticks over ticks per second give processor seconds: at 100 ticks per second, 4 ticks in 5
    // seconds are 0.8 percent and pass, while 5 make 1.0 and fail.
    const double share = 100.0 * used / sysconf(_SC_CLK_TCK) / seconds;
    RecordProperty("cpu_percent", std::to_string(share));
    std::printf("program and window used %.2f%% of a core while waiting for a key\n", share);
    EXPECT_LT(share, 1.0);

    // What the window shows: the first line of the screen at the top left of a 960 x 720 view, and nothing below
    // the cursor's line.
    kill(display_pid_, SIGUSR1);
    const fs::path shot = folder_ / "window.png";
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = nullptr;
    // The load gives null until a readable picture is there, and the assertion stops the test
    // before a null pointer is used. The final 3 asks for three bytes per pixel whatever the file
    // holds.
    ASSERT_TRUE(eventually([&] { return (pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3)); }, 30s));
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 720);
    // Counts the pixels whose red part is above 0x40; x1 and y1 are not included.
    auto lit = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pixels[(y * width + x) * 3] > 0x40;
        return n;
    };
    // "Stage one: type, then Enter": 27 cells of 8 pixels, 1.5 window pixels each, in the top 16 of 400 lines.
    EXPECT_GT(lit(0, 324, 0, 28), 500);
    // Starts a few pixels past the end of the text at 324, clear of any blended edge.
    EXPECT_EQ(lit(330, 960, 0, 28), 0);
    // A text row is 16 x 1.8 = 28.8 window pixels high, so the cursor's row, the second, ends at
    // 57.6.
    EXPECT_EQ(lit(0, 960, 60, 720), 0);
    stbi_image_free(pixels);
}

// The size of the window's own picture, written on SIGUSR1, and whether it showed the pixels looked for.
struct WindowShot {
    int width = 0, height = 0;
    bool lit_as_expected = false;
};

TEST_F(WindowTest, GraphicsModesFillTheSameFourByThreeWindow) {
    // The graphics stage ends the program itself, so the empty second stage is not used.
    start_probe("", "graphics");
    const std::string window = wait_for_window();
    ASSERT_FALSE(window.empty());
    const fs::path shot = folder_ / "window.png";
    // Takes snapshots until the window shows the points `lit` lit and the points `dark` dark: it follows the screen
    // a moment later.
    using Points = std::vector<std::pair<int, int>>;
    auto shows = [&](const Points& lit, const Points& dark) {
        WindowShot result;
        eventually([&] {
            // Without this the load could pick up the snapshot of the round before.
            fs::remove(shot);
            kill(display_pid_, SIGUSR1);
            int channels = 0;
            unsigned char* pixels = nullptr;
            if (!eventually(
                    [&] { return (pixels = stbi_load(shot.c_str(), &result.width, &result.height, &channels, 3)); },
                    2s))
                return false;
            auto on = [&](const std::pair<int, int>& p) {
                return pixels[(p.second * result.width + p.first) * 3] > 0x40;
            };
            // The size is checked first, so that the points are not looked up in a smaller
            // picture, where they could lie outside the buffer.
            result.lit_as_expected = result.width == 960 && result.height == 720 &&
                                     std::all_of(lit.begin(), lit.end(), on) &&
                                     std::none_of(dark.begin(), dark.end(), on);
            stbi_image_free(pixels);
            return result.lit_as_expected;
        });
        return result;
    };
    // Mode 16, 640 x 350, fills 960 x 720: its white top left quarter (0, 0)-(319, 174) ends at window pixel
    // 480 across and 360 down.
    ASSERT_TRUE(eventually([&] { return logged("mode 16"); })) << log();
    // The points (470, 350) and (490, 370) lie 10 pixels to either side of the corner at (480,
    // 360), and each of the three other quarters has a dark point.
    WindowShot ega = shows({{5, 5}, {470, 350}}, {{490, 370}, {955, 715}, {490, 5}, {5, 370}});
    EXPECT_EQ(ega.width, 960);
    EXPECT_EQ(ega.height, 720);
    EXPECT_TRUE(ega.lit_as_expected) << "mode 16: top left quarter white";
    xdotool("windowfocus --sync " + window);
    xdotool("key Return");
    // Mode 20, 720 x 348, in the same window: its bottom right quarter from (360, 174) starts at 480 and 360.
    ASSERT_TRUE(eventually([&] { return logged("mode 20"); })) << log();
    // The point (5, 5) was lit in mode 16 and must be dark now, so a snapshot still showing the
    // old picture does not pass.
    WindowShot hercules = shows({{490, 370}, {955, 715}}, {{5, 5}, {470, 350}, {490, 5}, {5, 370}});
    EXPECT_EQ(hercules.width, 960);
    EXPECT_EQ(hercules.height, 720);
    EXPECT_TRUE(hercules.lit_as_expected) << "mode 20: bottom right quarter lit";
    // Answers the probe's second wait, after which it returns to text mode 7, logs its end and
    // exits with 0.
    xdotool("key Return");
    expect_chain_ended();
    EXPECT_TRUE(logged("end graphics")) << log();
}

// Sends one close request and expects it to carry through both stages, with an Esc arriving at
// each.
TEST_F(WindowTest, ClosingTheWindowPressesEscUntilTheChainEnds) {
    start_probe("2");
    const std::string window = wait_for_window();
    ASSERT_FALSE(window.empty());
    XConnection x(display_);
    ASSERT_TRUE(x.ok());
    x.close_window(static_cast<uint32_t>(std::stoul(window)));
    // "At once" for a person; a heavily loaded machine may take a few seconds to schedule the window.
    EXPECT_TRUE(eventually([&] { return windows(true).empty(); }, 10s)) << "the window disappears at once";
    expect_chain_ended();
    const std::vector<std::string> expected = {"1 011B 00", "2 011B 00"};
    EXPECT_EQ(keys_logged(log()), expected) << log();
    EXPECT_TRUE(logged("end 2")) << log();
}

// Expects the chain to end with status 0 even though its second stage does not leave its key loop.
TEST_F(WindowTest, AScreenThatIgnoresEscIsEndedAfterTwentyPresses) {
    start_probe("stubborn");
    const std::string window = wait_for_window();
    ASSERT_FALSE(window.empty());
    XConnection x(display_);
    ASSERT_TRUE(x.ok());
    x.close_window(static_cast<uint32_t>(std::stoul(window)));
    expect_chain_ended();
    const auto keys = keys_logged(log());
    // The first Esc ends stage one, which leaves 19 of the 20 for the stubborn stage.
    EXPECT_EQ(keys.size(), 20u) << log();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "stubborn 011B 00"), 19) << log();
    EXPECT_FALSE(logged("end stubborn"));
}
