// Writing the changes of one keyed-file command whole or not at all. Before the first write, the bytes of every
// block about to be overwritten and the lengths of both files are kept; when a write fails, the blocks already
// written (the failing one too, which may be half done) get their old bytes back, last first, and each file is
// cut back to its old length, and only then is the failure shown. Putting old bytes back over blocks inside a file
// takes no new disk space, so the undo also works when the failure was a full disk.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/files/files.h"
#include "data/keyed/isam_pages.h"

namespace {

struct Block {
    int handle;
    int number;  // from 1, in units of `size`
    int size;
    const uint8_t* bytes;
};

// What a block held: its bytes up to the old end of the file (`kept`, 0 for a block past it).
struct PreImage {
    int kept = 0;
    std::vector<uint8_t> bytes;
};

bool read_pre_image(const Block& b, int32_t length, PreImage& p) {
    const int64_t from = (static_cast<int64_t>(b.number) - 1) * b.size;
    if (from >= length) return true;
    p.kept = static_cast<int>(std::min<int64_t>(b.size, length - from));
    p.bytes.assign(b.size, 0);
    return blk_read_at(b.handle, b.number, b.size, p.bytes.data()) >= p.kept;
}

// A file grown by the commit goes back to its old length.
void cut_back(int handle, int32_t length) {
    const int32_t now = dos_file_length(handle);
    if (now >= 0 && now <= length) return;
    if (dos_truncate(handle, length) != 0) file_error_box(file_error::write, "FILE ACCESS ERROR");
}

// Puts back blocks 0..last of the plan, last first, then the files' lengths.
void undo(const std::vector<Block>& plan, const std::vector<PreImage>& before, size_t last, int32_t index_length,
          int32_t data_length, const IsamPages& io) {
    for (size_t i = last + 1; i-- > 0;)
        if (before[i].kept > 0) blk_write_at(plan[i].handle, plan[i].number, plan[i].size, before[i].bytes.data());
    cut_back(io.data, data_length);
    cut_back(io.index, index_length);
}

}  // namespace

bool isam_pending(const IsamPages& io) {
    if (io.header_changed || !io.records.empty()) return true;
    return std::any_of(io.changed.begin(), io.changed.end(), [](const auto& c) { return c.second; });
}

int isam_commit(IsamPages& io) {
    if (io.failed) return file_error::read;
    if (!isam_pending(io)) return 0;
    std::vector<Block> plan;
    for (const auto& [record, bytes] : io.records) plan.push_back({io.data, record, io.record_length, bytes.data()});
    for (const auto& [page, yes] : io.changed)
        if (yes) plan.push_back({io.index, page, isam_limit::page_size, io.pages[page].b});
    if (io.header_changed) plan.push_back({io.index, 1, isam_limit::page_size, io.header.b});

    const int32_t index_length = dos_file_length(io.index), data_length = dos_file_length(io.data);
    if (index_length < 0 || data_length < 0) {
        file_error_box(file_error::read, "FILE ACCESS ERROR");
        return file_error::read;
    }
    std::vector<PreImage> before(plan.size());
    for (size_t i = 0; i < plan.size(); ++i)
        if (!read_pre_image(plan[i], plan[i].handle == io.index ? index_length : data_length, before[i]))
            return file_error::read;  // shown by the block routine; nothing written yet

    // The window of a failed write comes only once the files are put back: a run that ends there leaves them whole.
    FileErrorsHeld windows;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (int e = blk_write_at(plan[i].handle, plan[i].number, plan[i].size, plan[i].bytes)) {
            undo(plan, before, i, index_length, data_length, io);
            io.undone = true;
            windows.show();
            return e;
        }
    }
    io.records.clear();
    io.changed.clear();
    io.header_changed = false;
    return 0;
}
