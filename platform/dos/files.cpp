// File handles and streams with DOS error numbers, whole-file rewrites made safe, and faults for tests.
#include "platform/dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/dos/path.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/program.h"

int dos_errno = 0;

namespace {

struct Faults {
    long calls = 0;
    long fail_at = 0;
    int fail_error = 0;
    long disk_left = -1;  // bytes that may still be written; -1 = no limit
    long writes = 0;
    long fail_write = -1;  // the write that KRN_FAIL_WRITE asks to fail; -1 until the variable is read
};
Faults g_faults;

// A file that replaces an older one is written under a neighbouring name and renamed over it on close, unless a
// write to it failed: then the older one stays whole. A file that the open created is removed on close after a
// failed write, so that no file is left that is neither there nor whole. Such a close succeeds: the write that
// failed has been reported, and one failure is one report.
struct PendingRename {
    std::string temporary, final_path;
    bool write_failed = false;
    bool created = false;  // temporary is the file itself, and there was none before
};
std::map<int, PendingRename> g_pending_renames;  // by handle

// A program that ends with such a file still open never finished it: the older file stays, and a file that its
// open created and a failed write spoilt goes, as on close.
void drop_unfinished_rewrites() {
    for (const auto& [handle, p] : g_pending_renames)
        if (!p.created || p.write_failed) unlink(p.temporary.c_str());
    g_pending_renames.clear();
}

void keep_pending(int handle, const PendingRename& p) {
    static const bool dropped_at_exit = (pc_at_exit(drop_unfinished_rewrites), true);
    (void)dropped_at_exit;
    g_pending_renames[handle] = p;
}

// Where the next read or write of each open file goes, kept here rather than asked of the host, so that a seek
// costs no system call: the block routines seek before every block they read. A file opened for appending writes at
// its end whatever the position, and is left to the host.
//
// Each also keeps a window of its file's bytes about the last place read: the block routines read a file one block
// at a time, and a window serves many blocks for one system call. A window stands for the file only while this
// program changes no file: every write, truncation, new or removed file and program run of ours makes all windows
// stale. (A file that another program changes meanwhile is read again once the window moves on.)
constexpr int window_size = 16384;

struct Window {
    uint64_t serial = 0;  // g_window_serial when filled; 0 never filled
    int64_t start = 0;
    int length = 0;
    std::vector<uint8_t> bytes;
};

struct Position {
    bool kept = false;
    int64_t at = 0;
    int64_t last_read = -1;  // where the last read began; -1 before the first
    Window window;
};
std::vector<Position> g_positions;  // by handle
uint64_t g_window_serial = 1;

void windows_stale() {
    ++g_window_serial;
}

// Reads count bytes at the handle's position through its window, or straight from the file when they do not lie in
// one window's span, or when they lie far from the read before (a walk through records in another order than the
// file's gains nothing from a window). The bytes read, or -1 with errno set.
ssize_t read_kept(int handle, Position& p, void* buffer, int count) {
    Window& w = p.window;
    const int64_t start = p.at / window_size * window_size;
    const bool in_window = w.serial == g_window_serial && w.start == start;
    const bool near = p.last_read < 0 || std::abs(p.at - p.last_read) <= window_size;
    p.last_read = p.at;
    if (p.at + count > start + window_size || (!in_window && !near))
        return pread(handle, buffer, static_cast<size_t>(count), p.at);
    if (!in_window) {
        w.bytes.resize(window_size);
        const ssize_t n = pread(handle, w.bytes.data(), window_size, start);
        if (n < 0) {
            w.serial = 0;
            return -1;
        }
        w.serial = g_window_serial, w.start = start, w.length = static_cast<int>(n);
    }
    const int64_t available = std::max<int64_t>(0, w.start + w.length - p.at);
    const int n = static_cast<int>(std::min<int64_t>(count, available));
    std::memcpy(buffer, w.bytes.data() + (p.at - w.start), static_cast<size_t>(n));
    return n;
}

Position* kept_position(int handle) {
    if (handle < 0 || handle >= static_cast<int>(g_positions.size()) || !g_positions[handle].kept) return nullptr;
    return &g_positions[handle];
}

// A handle just opened, at the start of its file.
void start_position(int handle, bool appending) {
    if (handle < 0) return;
    if (handle >= static_cast<int>(g_positions.size())) g_positions.resize(static_cast<size_t>(handle) + 1);
    g_positions[handle].kept = !appending;
    g_positions[handle].at = 0;
    g_positions[handle].last_read = -1;
    g_positions[handle].window.serial = 0;
}

// True when this call is the one a test asked to fail (dos_errno is then set).
bool injected_failure() {
    ++g_faults.calls;
    if (g_faults.fail_at && g_faults.calls == g_faults.fail_at) {
        dos_errno = g_faults.fail_error;
        g_faults.fail_at = 0;
        return true;
    }
    return false;
}

int host_error_to_dos(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            return dos_error::not_found;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return dos_error::permission;
        case EEXIST:
            return dos_error::exists;
        case EBADF:
            return dos_error::bad_handle;
        case EMFILE:
        case ENFILE:
            return dos_error::too_many_files;
        case ENOSPC:
        case EDQUOT:
            return dos_error::no_space;
        default:
            return dos_error::invalid;
    }
}

int fail(int error) {
    dos_errno = error;
    return -1;
}

// Moves a host descriptor to 5 or above, where DOS file handles lie.
int as_handle(int fd) {
    if (fd < 0 || fd >= 5) return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 5);
    close(fd);
    return moved;
}

std::string temporary_beside(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return dir + "." + name + ".new";
}

bool regular_file_exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int open_host(const std::string& host, int flags, bool rewrite) {
    if (flags & (dos_open::create | dos_open::truncate)) windows_stale();
    int host_flags = O_CLOEXEC;
    switch (flags & 3) {
        case dos_open::write_only:
            host_flags |= O_WRONLY;
            break;
        case dos_open::read_write:
            host_flags |= O_RDWR;
            break;
        default:
            host_flags |= O_RDONLY;
    }
    if (flags & dos_open::append) host_flags |= O_APPEND;
    if (flags & dos_open::create) host_flags |= O_CREAT;
    if (flags & dos_open::exclusive) host_flags |= O_EXCL;
    const bool owner_only = (flags & dos_open::private_file) != 0;
    const mode_t mode = owner_only ? 0600 : 0644;
    if (rewrite && regular_file_exists(host)) {
        const std::string temp = temporary_beside(host);
        const int fd = as_handle(open(temp.c_str(), host_flags | O_CREAT | O_TRUNC, mode));
        if (fd >= 0 && owner_only) fchmod(fd, 0600);  // the umask may not narrow an older file's leftover
        if (fd < 0) return fail(host_error_to_dos(errno));
        keep_pending(fd, {.temporary = temp, .final_path = host});
        start_position(fd, host_flags & O_APPEND);
        return fd;
    }
    if (flags & dos_open::truncate) host_flags |= O_TRUNC;
    const bool creating =
        (flags & dos_open::create) && (flags & 3) != dos_open::read_only && !regular_file_exists(host);
    const DosFolderChange change = creating ? dos_folder_change_begin(host) : DosFolderChange{};
    const int fd = as_handle(open(host.c_str(), host_flags, mode));
    if (creating) dos_folder_change_end(change, fd >= 0);
    if (fd < 0) return fail(host_error_to_dos(errno));
    if (owner_only && (flags & 3) != dos_open::read_only) fchmod(fd, 0600);
    if (creating) keep_pending(fd, {.temporary = host, .final_path = host, .created = true});
    start_position(fd, host_flags & O_APPEND);
    return fd;
}

// How many of the bytes asked for the disk still takes. Writing over bytes the file already has needs no room, as
// on a real disk; only the growth is counted.
int allowed_bytes(int handle, int count) {
    if (g_faults.disk_left < 0) return count;
    long inside = 0;
    struct stat st {};
    const Position* kept = kept_position(handle);
    const off_t position = kept ? static_cast<off_t>(kept->at) : lseek(handle, 0, SEEK_CUR);
    const int status = fcntl(handle, F_GETFL);
    if (status >= 0 && !(status & O_APPEND) && position >= 0 && fstat(handle, &st) == 0 && position < st.st_size)
        inside = std::min<long>(count, static_cast<long>(st.st_size - position));
    const long growth = std::min<long>(count - inside, g_faults.disk_left);
    g_faults.disk_left -= growth;
    return static_cast<int>(inside + growth);
}

// KRN_FAIL_WRITE=N makes the Nth write of the run fail as on a full disk, once, and says so on stderr, so that a
// script can try every write of an operation in turn. With KRN_FAIL_WRITE_ENDS=1 as well, the run ends at the next
// wait for a key after it, as when nobody answers the window that the failure brings up.
bool failing_write() {
    if (g_faults.fail_write < 0) {
        const char* n = std::getenv("KRN_FAIL_WRITE");
        g_faults.fail_write = n && *n ? std::max(0L, std::strtol(n, nullptr, 10)) : 0;
    }
    if (++g_faults.writes != g_faults.fail_write) return false;
    dos_errno = dos_error::no_space;
    char note[64];
    const int length = std::snprintf(note, sizeof note, "KRN_FAIL_WRITE: write %ld failed\n", g_faults.writes);
    if (length > 0 && write(2, note, static_cast<size_t>(length)) < 0) {
        // stderr is gone: the failure itself still happens
    }
    if (const char* ends = std::getenv("KRN_FAIL_WRITE_ENDS"); ends && std::strcmp(ends, "1") == 0)
        pc_end_at_next_wait();
    return true;
}

void note_failed_write(int handle) {
    if (auto pending = g_pending_renames.find(handle); pending != g_pending_renames.end())
        pending->second.write_failed = true;
}

}  // namespace

int dos_open_file(std::string_view path, int flags) {
    if (injected_failure()) return -1;
    const std::string host = dos_host_path(path);
    if (host.empty()) return fail(dos_error::not_found);
    const bool rewrite = (flags & dos_open::truncate) && (flags & 3) != dos_open::read_only;
    return open_host(host, flags, rewrite);
}

int dos_create_file(std::string_view path) {
    return dos_open_file(path, dos_open::read_write | dos_open::create | dos_open::truncate);
}

int dos_close(int handle) {
    if (injected_failure()) return -1;
    if (handle < 5) return fail(dos_error::bad_handle);
    auto pending = g_pending_renames.find(handle);
    if (close(handle) != 0) return fail(host_error_to_dos(errno));
    if (pending != g_pending_renames.end()) {
        const PendingRename p = pending->second;
        g_pending_renames.erase(pending);
        // The failed write has told the caller already; the close itself went well.
        if (p.write_failed) {
            unlink(p.temporary.c_str());
            return 0;
        }
        if (p.created) return 0;
        if (rename(p.temporary.c_str(), p.final_path.c_str()) != 0) {
            unlink(p.temporary.c_str());
            return fail(host_error_to_dos(errno));
        }
    }
    return 0;
}

int dos_read(int handle, void* buffer, int count) {
    if (injected_failure()) return -1;
    if (count < 0) return fail(dos_error::invalid);
    Position* kept = kept_position(handle);
    const ssize_t n = kept ? read_kept(handle, *kept, buffer, count) : read(handle, buffer, static_cast<size_t>(count));
    if (n < 0) return fail(host_error_to_dos(errno));
    if (kept) kept->at += n;
    return static_cast<int>(n);
}

int dos_write(int handle, const void* buffer, int count) {
    windows_stale();
    if (injected_failure() || failing_write()) {
        note_failed_write(handle);
        return -1;
    }
    if (count < 0) return fail(dos_error::invalid);
    const int allowed = allowed_bytes(handle, count);
    Position* kept = kept_position(handle);
    ssize_t n = 0;
    if (allowed > 0)
        n = kept ? pwrite(handle, buffer, static_cast<size_t>(allowed), static_cast<off_t>(kept->at))
                 : write(handle, buffer, static_cast<size_t>(allowed));
    if (kept && n > 0) kept->at += n;
    if (n < 0) {
        note_failed_write(handle);
        return fail(host_error_to_dos(errno));
    }
    if (n < count) {
        note_failed_write(handle);
        dos_errno = dos_error::no_space;
    }
    return static_cast<int>(n);
}

int32_t dos_seek(int handle, int32_t offset, int whence) {
    if (injected_failure()) return -1;
    Position* kept = kept_position(handle);
    if (!kept) {
        const off_t pos = lseek(handle, offset, whence);
        if (pos < 0) return fail(host_error_to_dos(errno));
        if (pos > INT32_MAX) return fail(dos_error::invalid);
        return static_cast<int32_t>(pos);
    }
    int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = kept->at;
    } else if (whence == SEEK_END) {
        struct stat st {};
        if (fstat(handle, &st) != 0) return fail(host_error_to_dos(errno));
        base = st.st_size;
    } else if (whence != SEEK_SET) {
        return fail(dos_error::invalid);
    }
    const int64_t pos = base + offset;
    if (pos < 0) return fail(dos_error::invalid);
    kept->at = pos;
    if (pos > INT32_MAX) return fail(dos_error::invalid);
    return static_cast<int32_t>(pos);
}

int32_t dos_file_length(int handle) {
    struct stat st {};
    if (fstat(handle, &st) != 0) return fail(host_error_to_dos(errno));
    return static_cast<int32_t>(st.st_size);
}

int dos_truncate(int handle, int32_t length) {
    windows_stale();
    if (injected_failure()) return -1;
    if (length < 0) return fail(dos_error::invalid);
    if (ftruncate(handle, length) != 0) return fail(host_error_to_dos(errno));
    return 0;
}

int dos_delete(std::string_view path) {
    windows_stale();
    if (injected_failure()) return dos_errno == dos_error::permission ? dos_error::access_denied : dos_error::not_found;
    const std::string host = dos_host_path(path);
    if (host.empty()) return dos_error::not_found;
    const DosFolderChange change = dos_folder_change_begin(host);
    if (unlink(host.c_str()) == 0) {
        dos_folder_change_end(change, false);
        return 0;
    }
    if (errno == ENOENT) {
        const auto slash = host.rfind('/');
        struct stat st {};
        if (slash != std::string::npos && stat(host.substr(0, slash).c_str(), &st) != 0)
            return dos_error::path_not_found;
        return dos_error::not_found;
    }
    if (errno == ENOTDIR) return dos_error::path_not_found;
    return dos_error::access_denied;
}

int dos_replace_file(std::string_view from, std::string_view to) {
    windows_stale();
    if (injected_failure()) return dos_errno;
    const std::string a = dos_host_path(from), b = dos_host_path(to);
    if (a.empty() || b.empty() || !regular_file_exists(a)) return dos_error::not_found;
    const DosFolderChange leaving = dos_folder_change_begin(a), arriving = dos_folder_change_begin(b);
    if (rename(a.c_str(), b.c_str()) != 0) return dos_error::access_denied;
    dos_folder_change_end(leaving, false);
    dos_folder_change_end(arriving, true);
    return 0;
}

void dos_files_changed_elsewhere() {
    windows_stale();
}

bool dos_file_exists(std::string_view path) {
    const std::string host = dos_host_path(path);
    return !host.empty() && regular_file_exists(host);
}

int32_t dos_file_size(std::string_view path) {
    const std::string host = dos_host_path(path);
    struct stat st {};
    if (host.empty() || stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int32_t>(st.st_size);
}

int64_t dos_free_bytes() {
    struct statvfs st {};
    if (statvfs(dos_root().c_str(), &st) != 0) return -1;
    const int64_t free = static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize);
    return g_faults.disk_left >= 0 ? std::min<int64_t>(free, g_faults.disk_left) : free;
}

void dos_fail_call(int nth, int error_number) {
    g_faults.fail_at = nth > 0 ? g_faults.calls + nth : 0;
    g_faults.fail_error = error_number;
}
void dos_fill_disk_after(long bytes) {
    g_faults.disk_left = bytes > 0 ? bytes : -1;
}
void dos_clear_faults() {
    g_faults.fail_at = 0;
    g_faults.disk_left = -1;
}
long dos_file_calls() {
    return g_faults.calls;
}

// Streams ---------------------------------------------------------------------------------------------------------

struct DosStream {
    int handle = -1;
    bool text = true;
    bool error = false, eof = false;
    bool append = false;
    std::vector<char> in;  // read buffer
    size_t in_pos = 0;
    int pushed_cr = 0;
};

namespace {

// Reads into the stream's buffer; false at the end or on an error.
bool refill(DosStream* s) {
    s->in.resize(4096);
    const int n = dos_read(s->handle, s->in.data(), static_cast<int>(s->in.size()));
    s->in_pos = 0;
    if (n <= 0) {
        s->in.clear();
        if (n < 0)
            s->error = true;
        else
            s->eof = true;
        return false;
    }
    s->in.resize(static_cast<size_t>(n));
    return true;
}

int raw_getc(DosStream* s) {
    if (s->in_pos >= s->in.size() && !refill(s)) return EOF;
    return static_cast<unsigned char>(s->in[s->in_pos++]);
}

void dos_seek_back(int handle, int64_t bytes) {
    if (Position* kept = kept_position(handle))
        kept->at -= bytes;
    else
        lseek(handle, -static_cast<off_t>(bytes), SEEK_CUR);
}

// Before writing or seeking, the read-ahead is given back to the file position.
void drop_read_ahead(DosStream* s) {
    if (s->in_pos < s->in.size()) dos_seek_back(s->handle, static_cast<int64_t>(s->in.size() - s->in_pos));
    s->in.clear();
    s->in_pos = 0;
}

}  // namespace

DosStream* dos_fopen(std::string_view path, const char* mode) {
    if (!mode || !*mode) return nullptr;
    const bool plus = std::strchr(mode, '+') != nullptr;
    const bool binary = std::strchr(mode, 'b') != nullptr;
    int flags = 0;
    bool rewrite = false;
    switch (mode[0]) {
        case 'r':
            flags = plus ? dos_open::read_write : dos_open::read_only;
            break;
        case 'w':
            flags = (plus ? dos_open::read_write : dos_open::write_only) | dos_open::create | dos_open::truncate;
            rewrite = true;
            break;
        case 'a':
            flags = (plus ? dos_open::read_write : dos_open::write_only) | dos_open::create | dos_open::append;
            break;
        default:
            dos_errno = dos_error::invalid;
            return nullptr;
    }
    if (injected_failure()) return nullptr;
    const std::string host = dos_host_path(path);
    if (host.empty()) {
        dos_errno = dos_error::not_found;
        return nullptr;
    }
    const int handle = open_host(host, flags, rewrite);
    if (handle < 0) return nullptr;
    auto* s = new DosStream;
    s->handle = handle;
    s->text = !binary;
    s->append = mode[0] == 'a';
    return s;
}

int dos_fclose(DosStream* s) {
    if (!s) return EOF;
    const int rc = dos_close(s->handle);
    delete s;
    return rc == 0 ? 0 : EOF;
}

size_t dos_fread(void* buffer, size_t size, size_t count, DosStream* s) {
    if (!s || size == 0) return 0;
    auto* out = static_cast<char*>(buffer);
    const size_t want = size * count;
    size_t got = 0;
    while (got < want) {
        const int c = dos_fgetc(s);
        if (c == EOF) break;
        out[got++] = static_cast<char>(c);
    }
    return got / size;
}

size_t dos_fwrite(const void* buffer, size_t size, size_t count, DosStream* s) {
    if (!s || size == 0) return 0;
    drop_read_ahead(s);
    const auto* in = static_cast<const char*>(buffer);
    const size_t total = size * count;
    std::string out;
    out.reserve(total + total / 16);
    for (size_t i = 0; i < total; ++i) {
        if (s->text && in[i] == '\n') out += '\r';
        out += in[i];
    }
    const int written = dos_write(s->handle, out.data(), static_cast<int>(out.size()));
    if (written < 0) {
        s->error = true;
        return 0;
    }
    if (written < static_cast<int>(out.size())) {
        s->error = true;
        // Count the caller's bytes that made it, not the added CRs.
        size_t caller = 0;
        for (int i = 0; i < written; ++i)
            if (!(s->text && out[static_cast<size_t>(i)] == '\r' && i + 1 < static_cast<int>(out.size()) &&
                  out[static_cast<size_t>(i) + 1] == '\n'))
                ++caller;
        return caller / size;
    }
    return count;
}

int dos_fputs(const char* text, DosStream* s) {
    const size_t n = std::strlen(text);
    return dos_fwrite(text, 1, n, s) == n ? static_cast<int>(n) : EOF;
}

int dos_fgetc(DosStream* s) {
    if (!s) return EOF;
    if (injected_failure()) {
        s->error = true;
        return EOF;
    }
    int c = raw_getc(s);
    if (s->text && c == '\r') {
        const int next = raw_getc(s);
        if (next == '\n') return '\n';
        if (next != EOF) --s->in_pos;
    }
    return c;
}

char* dos_fgets(char* buffer, int size, DosStream* s) {
    if (!s || size <= 0) return nullptr;
    int n = 0;
    while (n < size - 1) {
        const int c = dos_fgetc(s);
        if (c == EOF) break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = 0;
    return n == 0 ? nullptr : buffer;
}

int dos_fprintf(DosStream* s, const char* format, ...) {
    char small[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) return -1;
    if (n < static_cast<int>(sizeof small))
        return dos_fwrite(small, 1, static_cast<size_t>(n), s) == static_cast<size_t>(n) ? n : -1;
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    return dos_fwrite(big.data(), 1, static_cast<size_t>(n), s) == static_cast<size_t>(n) ? n : -1;
}

int dos_fseek(DosStream* s, long offset, int whence) {
    if (!s) return -1;
    if (whence == SEEK_CUR) offset -= static_cast<long>(s->in.size() - s->in_pos);
    s->in.clear();
    s->in_pos = 0;
    s->eof = false;
    if (dos_seek(s->handle, static_cast<int32_t>(offset), whence) < 0) return -1;
    return 0;
}

void dos_rewind(DosStream* s) {
    dos_fseek(s, 0, SEEK_SET);
    if (s) s->error = false;
}
int dos_ferror(DosStream* s) {
    return s && s->error ? 1 : 0;
}
void dos_clearerr(DosStream* s) {
    if (s) s->error = s->eof = false;
}
int dos_fileno(DosStream* s) {
    return s ? s->handle : -1;
}

DosStream* dos_tmpfile() {
    char name[] = "/tmp/krn-XXXXXX";
    const int fd = as_handle(mkostemp(name, O_CLOEXEC));
    if (fd < 0) {
        dos_errno = host_error_to_dos(errno);
        return nullptr;
    }
    unlink(name);
    start_position(fd, false);
    auto* s = new DosStream;
    s->handle = fd;
    s->text = false;
    return s;
}
