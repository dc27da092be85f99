// Turning DOS names into host paths: one routine, used by every file call.
#include "platform/dos/path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The entries of one folder by their upper-case 8.3 forms, in the order the folder lists them, as read when the
// folder had this modification time.
struct FolderNames {
    timespec modified{};
    std::map<std::string, std::vector<std::string>> by_dos_name;
};

// A folder that has not changed for a few seconds is read once and remembered until it changes: a job that looks
// for missing files among thousands of price files would otherwise read the whole folder at every look. A folder
// changed more recently is read each time, as a change within the clock's resolution would not show in its time.
const FolderNames* settled_folder(const std::string& folder) {
    static std::map<std::pair<dev_t, ino_t>, FolderNames> cache;
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || time(nullptr) - st.st_mtim.tv_sec < 3) return nullptr;
    FolderNames& names = cache[{st.st_dev, st.st_ino}];
    if (names.modified.tv_sec == st.st_mtim.tv_sec && names.modified.tv_nsec == st.st_mtim.tv_nsec) return &names;
    names.by_dos_name.clear();
    DIR* dir = opendir(folder.c_str());
    if (!dir) return nullptr;
    while (dirent* e = readdir(dir)) names.by_dos_name[upper(cut_8_3(e->d_name))].push_back(e->d_name);
    closedir(dir);
    names.modified = st.st_mtim;
    return &names;
}

// The entry of the folder that matches the part whatever its case (comparing 8.3 forms), or the upper-case part.
std::string find_part(const std::string& folder, const std::string& part) {
    std::string want = upper(part);
    if (const FolderNames* names = settled_folder(folder.empty() ? "." : folder)) {
        const auto it = names->by_dos_name.find(want);
        if (it == names->by_dos_name.end()) return want;
        for (const std::string& name : it->second)
            if (name == part) return name;
        return it->second.back();
    }
    if (DIR* dir = opendir(folder.empty() ? "." : folder.c_str())) {
        std::string found;
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (upper(cut_8_3(name)) == want) {
                found = name;
                if (name == part) break;
            }
        }
        closedir(dir);
        if (!found.empty()) return found;
    }
    return want;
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
    for (const auto& part : parts) {
        std::string candidate = result.empty() ? part : result + "/" + part;
        if (part != ".." && !exists(candidate))
            candidate = (result.empty() ? "" : result + "/") + find_part(result, part);
        result = candidate;
    }
    if (result.empty()) return absolute ? dos_root() : ".";
    return result;
}
