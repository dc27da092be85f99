// LPT1: the bytes a program prints, kept until the program ends and then delivered as a printout; with KRN_LPT1
// they go to its file a megabyte at a time, so a long run holds no more than that.
#include "platform/pc/printer.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pc/program.h"

namespace {

namespace status_bit {
constexpr uint8_t io_error = 0x08, selected = 0x10, out_of_paper = 0x20, not_busy = 0x80;
}

struct PrinterState {
    std::vector<uint8_t> bytes;
    bool forced_off = false;
    bool registered = false;
    // KRN_LPT1 as first asked, and whether it opened: the status is asked before every byte.
    bool target_known = false;
    bool has_target = false;
    bool target_opened = false;
    std::string target;
    // Once LPT1 was found ready it stays ready until a test switches it: a chart sends megabytes byte by byte.
    bool known_ready = false;
    // A chunk that could not be appended stops the chunks: all that is pending is then reported at the end.
    bool append_failed = false;
};

constexpr size_t append_chunk = 1 << 20;

PrinterState g_printer;

PrinterState& state() {
    PrinterState& s = g_printer;
    if (!s.registered) {
        s.registered = true;
        pc_at_exit([] { pc_printer_deliver(); });
    }
    return s;
}

// KRN_LPT1 names a file or device that must open for appending, else the printer is not ready.
bool lpt1_target_ok() {
    PrinterState& s = state();
    if (!s.target_known) {
        const char* target = std::getenv("KRN_LPT1");
        s.has_target = target != nullptr;
        s.target = target ? target : "";
        s.target_known = true;
    }
    if (!s.has_target || s.target_opened) return true;
    FILE* f = std::fopen(s.target.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    s.target_opened = true;
    return true;
}

bool append_to_target(PrinterState& s) {
    std::ofstream out(s.target, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
    out.close();
    if (!out) return false;
    s.bytes.clear();
    return true;
}

inline void keep(PrinterState& s, uint8_t byte) {
    s.bytes.push_back(byte);
    if (s.bytes.size() >= append_chunk && s.has_target && !s.append_failed) s.append_failed = !append_to_target(s);
}

uint8_t ready_status() {
    return status_bit::not_busy | status_bit::selected;
}
uint8_t off_status() {
    return status_bit::io_error | status_bit::out_of_paper;
}

std::filesystem::path next_printout() {
    namespace fs = std::filesystem;
    fs::path dir = "printouts";
    std::error_code ec;
    fs::create_directories(dir, ec);
    int highest = 0;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string stem = entry.path().stem().string();
        if (stem.size() == 4 && stem.find_first_not_of("0123456789") == std::string::npos)
            highest = std::max(highest, std::stoi(stem));
    }
    char name[16];
    std::snprintf(name, sizeof name, "%04d.prn", highest + 1);
    return dir / name;
}

// The PDF maker stands beside the running program.
std::string paper_program() {
    if (const char* p = std::getenv("KRN_PAPER")) return p;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto candidate = self.parent_path() / "krn-paper";
    return std::filesystem::exists(candidate, ec) ? candidate.string() : std::string();
}

void make_pdf(const std::filesystem::path& prn) {
    const std::string program = paper_program();
    if (program.empty()) return;
    auto pdf = prn;
    pdf.replace_extension(".pdf");
    pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), prn.c_str(), pdf.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        pc_report("krn: the printout " + prn.string() + " was kept, but no PDF could be made of it");
}

}  // namespace

uint8_t pc_printer_status(int port) {
    if (port != 0) return status_bit::io_error | 0x01;  // time-out: no printer there
    return state().forced_off || !lpt1_target_ok() ? off_status() : ready_status();
}

uint8_t pc_printer_send(int port, uint8_t byte) {
    // The path of every byte once the printer was found ready, which also means the state was set up.
    if (port == 0 && g_printer.known_ready) {
        keep(g_printer, byte);
        return ready_status();
    }
    PrinterState& s = state();
    const uint8_t status = pc_printer_status(port);
    if (port == 0 && status == ready_status()) {
        keep(s, byte);
        s.known_ready = true;
    }
    return status;
}

uint8_t pc_printer_init(int port) {
    return pc_printer_status(port);
}

const std::vector<uint8_t>& pc_printer_bytes() {
    return state().bytes;
}
void pc_printer_clear() {
    state().bytes.clear();
    state().target_known = false;
    state().target_opened = false;
    state().append_failed = false;
}
void pc_printer_set_ready(bool ready) {
    state().forced_off = !ready;
    state().known_ready = false;
}

std::string pc_printer_deliver() {
    PrinterState& s = state();
    if (s.bytes.empty()) return {};
    std::string written;
    if (const char* target = std::getenv("KRN_LPT1")) {
        s.target = target;
        if (append_to_target(s)) written = target;
    } else {
        const auto path = next_printout();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
        out.close();
        if (out) {
            written = path.string();
            make_pdf(path);
        }
    }
    if (written.empty())
        pc_report("krn: the printer output could not be delivered and is kept nowhere");
    else
        s.bytes.clear();
    return written;
}
