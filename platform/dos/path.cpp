// Turning DOS names into host paths: one routine, used by every file call.
#include "platform/dos/path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A name part cut to eight characters and an extension of three.
std::string cut_8_3(const std::string& part) {
    if (part == "." || part == "..") return part;
    const auto dot = part.find('.');
    std::string name = part.substr(0, dot), ext = dot == std::string::npos ? "" : part.substr(dot + 1);
    if (name.size() > 8) name.resize(8);
    if (ext.size() > 3) ext.resize(3);
    return ext.empty() ? name : name + "." + ext;
}

bool exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

timespec plus_ns(timespec t, long ns) {
    t.tv_nsec += ns;
    t.tv_sec += t.tv_nsec / 1'000'000'000;
    t.tv_nsec %= 1'000'000'000;
    return t;
}

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

// How far apart two changes of a folder must be for its time to tell them apart: the kernel's clock tick where
// times have fractions of a second, two seconds where they are whole.
long time_resolution_ns(const timespec& modified) {
    return modified.tv_nsec == 0 ? 2'000'000'000L : 20'000'000L;
}

// The entries of one folder by their upper-case 8.3 forms, in the order the folder lists them. `modified` is the
// folder's time that the entries match. A change made within the time's resolution of the last one leaves that
// time as it was, so until `recheck_after` has passed a name that is missing may still be there: the first miss
// after it reads the folder again.
struct Listing {
    bool read = false;
    std::string where;  // the folder's absolute path when read
    timespec modified{}, recheck_after{};
    bool recheck = false;
    std::map<std::string, std::vector<std::string>> by_dos_name;
};

// Each folder is read once a run and then kept: a job that looks for missing files among thousands of price files
// would otherwise read the whole folder at every look. A folder whose time has changed is read again, so that
// files another program writes meanwhile are found; the program's own changes are entered as they are made.
std::map<std::pair<dev_t, ino_t>, Listing>& listings() {
    static std::map<std::pair<dev_t, ino_t>, Listing> all;
    return all;
}

void note_window(Listing& l, const timespec& changed) {
    const timespec end = plus_ns(changed, time_resolution_ns(changed));
    if (!before(end, now())) {
        if (!l.recheck || before(l.recheck_after, end)) l.recheck_after = end;
        l.recheck = true;
    }
}

std::string absolute_path(const std::string& folder) {
    if (!folder.empty() && folder[0] == '/') return folder;
    char cwd[4096];
    return std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + folder;
}

bool in_window(const Listing& l) {
    return l.recheck && before(now(), l.recheck_after);
}

bool read_listing(Listing& l, const std::string& folder, const struct stat& st) {
    l.by_dos_name.clear();
    l.read = false;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    while (dirent* e = readdir(dir)) l.by_dos_name[upper(cut_8_3(e->d_name))].push_back(e->d_name);
    closedir(dir);
    l.read = true;
    l.where = absolute_path(folder);
    l.modified = st.st_mtim;
    l.recheck = false;
    note_window(l, st.st_mtim);
    return true;
}

// The listing of a folder as it stands now, or nullptr when the folder cannot be read.
Listing* current_listing(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return nullptr;
    Listing& l = listings()[{st.st_dev, st.st_ino}];
    // A folder made within the time's resolution of one that was removed may have its inode and its time.
    if (l.read && same_time(l.modified, st.st_mtim) && (!in_window(l) || l.where == absolute_path(folder))) return &l;
    return read_listing(l, folder, st) ? &l : nullptr;
}

// The entry of the folder that matches the part whatever its case (comparing 8.3 forms), or the upper-case part.
std::string find_part(const std::string& folder_path, const std::string& part) {
    const std::string want = upper(part);
    const std::string folder = folder_path.empty() ? "." : folder_path;
    Listing* l = current_listing(folder);
    if (!l) return want;
    auto it = l->by_dos_name.find(want);
    if (it == l->by_dos_name.end() && l->recheck && !in_window(*l)) {
        struct stat st {};
        if (stat(folder.c_str(), &st) != 0 || !read_listing(*l, folder, st)) return want;
        it = l->by_dos_name.find(want);
    }
    if (it == l->by_dos_name.end()) return want;
    for (const std::string& name : it->second)
        if (name == part) return name;
    return it->second.back();
}

void split_host_path(const std::string& host_path, std::string& folder, std::string& name) {
    const auto slash = host_path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : host_path.substr(0, slash);
    name = slash == std::string::npos ? host_path : host_path.substr(slash + 1);
}

}  // namespace

std::string dos_root() {
    // Computed on each call: tests move between folders, programs never do.
    std::string root = [] {
        if (const char* r = std::getenv("KRN_ROOT"); r && *r) {
            std::string s = r;
            while (s.size() > 1 && s.back() == '/') s.pop_back();
            return s;
        }
        char cwd[4096];
        return std::string(getcwd(cwd, sizeof cwd) ? cwd : ".");
    }();
    return root;
}

bool dos_name_unsafe(std::string_view name) {
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 32 || c == 127) return true;
    return false;
}

std::string dos_host_path(std::string_view dos_path) {
    std::string p(dos_path);
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') p.erase(0, 2);
    for (auto& c : p)
        if (c == '\\') c = '/';
    if (p.empty()) return {};
    const bool absolute = p[0] == '/';
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= p.size()) {
        const auto slash = p.find('/', start);
        std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && part != ".") {
            if (part == ".." && absolute) {
                if (!parts.empty()) parts.pop_back();  // nothing lies above the root of a drive
            } else {
                parts.push_back(cut_8_3(part));
            }
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string result = absolute ? dos_root() : std::string();
    // A path that stands as given, every part in its own case, is found with one look instead of one a part: where
    // the whole exists, so does each folder on its way. Where it does not, the parts are looked for one by one, and
    // the whole, should the folders stand as given, is known to be missing without a second look.
    std::string whole;
    if (parts.size() > 1 && std::find(parts.begin(), parts.end(), "..") == parts.end()) {
        whole = result;
        for (const auto& part : parts) whole += (whole.empty() ? "" : "/") + part;
        if (exists(whole)) return whole;
    }
    for (const auto& part : parts) {
        std::string candidate = result.empty() ? part : result + "/" + part;
        if (part != ".." && (candidate == whole || !exists(candidate)))
            candidate = (result.empty() ? "" : result + "/") + find_part(result, part);
        result = candidate;
    }
    if (result.empty()) return absolute ? dos_root() : ".";
    return result;
}

DosFolderChange dos_folder_change_begin(const std::string& host_path) {
    DosFolderChange change;
    split_host_path(host_path, change.folder, change.name);
    struct stat st {};
    if (stat(change.folder.c_str(), &st) != 0) return change;
    const auto found = listings().find({st.st_dev, st.st_ino});
    change.known = found != listings().end() && found->second.read && same_time(found->second.modified, st.st_mtim);
    change.device = st.st_dev, change.inode = st.st_ino;
    change.modified_s = st.st_mtim.tv_sec, change.modified_ns = st.st_mtim.tv_nsec;
    return change;
}

void dos_folder_change_end(const DosFolderChange& change, bool present) {
    struct stat st {};
    const bool readable = stat(change.folder.c_str(), &st) == 0;
    const auto found = listings().find({static_cast<dev_t>(change.device), static_cast<ino_t>(change.inode)});
    if (found == listings().end()) return;
    timespec began{};
    began.tv_sec = static_cast<time_t>(change.modified_s);
    began.tv_nsec = static_cast<long>(change.modified_ns);
    Listing& l = found->second;
    // Entered only into a listing that was whole just before the change (or that an earlier part of the same
    // change has already brought to the folder's new time); any other is read again when next needed.
    const bool whole = change.known && readable && st.st_dev == change.device && st.st_ino == change.inode &&
                       (same_time(l.modified, began) || same_time(l.modified, st.st_mtim));
    if (!whole) {
        l.read = false;
        return;
    }
    std::vector<std::string>& names = l.by_dos_name[upper(cut_8_3(change.name))];
    const auto at = std::find(names.begin(), names.end(), change.name);
    if (present && at == names.end()) names.push_back(change.name);
    if (!present && at != names.end()) names.erase(at);
    if (names.empty()) l.by_dos_name.erase(upper(cut_8_3(change.name)));
    l.modified = st.st_mtim;
    note_window(l, st.st_mtim);
}
