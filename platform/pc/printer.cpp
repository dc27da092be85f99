// LPT1: the bytes a program prints, kept until the program ends and then delivered as a printout; with KRN_LPT1
// they go to its file a megabyte at a time, so a long run holds no more than that.
#include "platform/pc/printer.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int batch_size = 4096;

struct PrinterState {
    std::vector<uint8_t> bytes;
    // The newest bytes, not yet in `bytes`, up to pc_printer_batch.next: a chart sends megabytes one at a time,
    // and a store into a plain array is all that each of them costs. Everything that reads `bytes` takes these in
    // first.
    uint8_t batch[batch_size];
    bool forced_off = false;
    bool registered = false;
    // KRN_LPT1 as first asked, and whether it opened: the status is asked before every byte.
    bool target_known = false;
    bool has_target = false;
    bool target_opened = false;
    std::string target;
    // Once LPT1 was found ready it stays ready until a test switches it; the batch then has room.
    bool known_ready = false;
    // A chunk that could not be appended stops the chunks: all that is pending is then reported at the end.
    bool append_failed = false;
};

constexpr size_t append_chunk = 1 << 20;

PrinterState g_printer;

}  // namespace

PrinterBatch pc_printer_batch;

namespace {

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

// Takes the batch into `bytes` and gives it room again: as much as is left of the megabyte being collected for
// KRN_LPT1, so that the file still grows a megabyte at a time.
void take_batch(PrinterState& s) {
    if (pc_printer_batch.next) s.bytes.insert(s.bytes.end(), s.batch, pc_printer_batch.next);
    size_t room = batch_size;
    if (s.has_target && !s.append_failed)
        room = std::min(room, s.bytes.size() < append_chunk ? append_chunk - s.bytes.size() : 0);
    pc_printer_batch.next = s.known_ready ? s.batch : nullptr;
    pc_printer_batch.end = s.known_ready ? s.batch + room : nullptr;
}

bool append_to_target(PrinterState& s) {
    take_batch(s);
    std::ofstream out(s.target, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
    out.close();
    if (!out) return false;
    s.bytes.clear();
    return true;
}

void append_whole_chunk(PrinterState& s) {
    if (s.bytes.size() >= append_chunk && s.has_target && !s.append_failed) s.append_failed = !append_to_target(s);
}

// A byte that finds no room in the batch.
void keep(PrinterState& s, uint8_t byte) {
    take_batch(s);
    append_whole_chunk(s);
    s.bytes.push_back(byte);
    append_whole_chunk(s);
    take_batch(s);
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

uint8_t pc_printer_send_slow(int port, uint8_t byte) {
    PrinterState& s = state();
    if (port == 0 && s.known_ready) {
        keep(s, byte);
        return ready_status();
    }
    const uint8_t status = pc_printer_status(port);
    if (port == 0 && status == ready_status()) {
        s.known_ready = true;
        keep(s, byte);
    }
    return status;
}

uint8_t pc_printer_init(int port) {
    return pc_printer_status(port);
}

const std::vector<uint8_t>& pc_printer_bytes() {
    take_batch(state());
    return state().bytes;
}
void pc_printer_clear() {
    take_batch(state());
    state().bytes.clear();
    state().target_known = false;
    state().target_opened = false;
    state().append_failed = false;
}
void pc_printer_set_ready(bool ready) {
    take_batch(state());
    state().forced_off = !ready;
    state().known_ready = false;
    take_batch(state());
}

std::string pc_printer_deliver() {
    PrinterState& s = state();
    take_batch(s);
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
