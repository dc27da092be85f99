// The command routine of the keyed file manager and its three slots. Each command reads the pages it needs,
// works on them, and writes its changes only when all went well; files that changed are then closed and opened
// again so that DOS writes its buffers and the directory entry. A command whose changes were not written, or were
// undone after a failed write, leaves its slot as it found it: the roots and the current key are those of the
// files as they stand.
#include <cstring>
#include <string>

#include "data/keyed/isam.h"
#include "data/keyed/isam_fields.h"
#include "data/keyed/isam_files.h"
#include "data/keyed/isam_tree.h"

IsamFile isam_slots[isam_limit::slots];

const int isam_identity_map[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

namespace {

bool takes_key(char c) {
    return std::strchr("GRSDZQY", c) != nullptr;
}

void copy_key(char* key_text, const char* key) {
    std::strncpy(key_text, key, isam_limit::key_length);
    key_text[isam_limit::key_length] = 0;
}

void keep_current(IsamFile& f, const IsamNode& leaf, int page, int position) {
    std::memcpy(f.current_node, leaf.b, sizeof f.current_node);
    f.current_page = page;
    f.position = position;
    f.leaf_steps = 0;
}

int flush(IsamFile& f, int mode) {
    if (int r = isam_close_files(f, mode)) return r;
    return isam_open_files(f, mode);
}

int open_slot(IsamFile& f, const char* name) {
    if (std::strlen(name) >= sizeof f.base_name) return 0;
    IsamFile fresh;
    std::strcpy(fresh.base_name, name);
    if (int r = isam_open_files(fresh, isam_mode::both)) return r;
    fresh.open = 1;
    f = fresh;
    return 0;
}

// A flush that could not close or open a file again has left the slot without it: the next command opens it anew
// (the roots with it), and a failure to do so is shown by the open, so the slot never goes quiet.
int reopen_missing(IsamFile& f) {
    const bool index = f.index_handle < 5, data = f.data_handle < 5;
    if (!index && !data) return 0;
    return isam_open_files(f, index && data ? isam_mode::both : index ? isam_mode::index : isam_mode::data);
}

struct Command {
    IsamFile& f;
    IsamPages io;
    IsamTrees trees;
    IsamRecordSpec spec;
};

int found_key(Command& c, int record, const IsamNode& leaf, int page, int position, char* key_text) {
    keep_current(c.f, leaf, page, position);
    if (record <= 0) return 0;
    copy_key(key_text, node_key(leaf, position));
    isam_read_fields(c.io, record, c.spec);
    return record;
}

int store(Command& c, const char* key) {
    IsamSearch s = isam_search(c.io, c.trees, key);
    if (!s.ok) return 0;
    const bool inserted = !s.found;
    int record = isam_write_fields(c.io, s.found ? s.record : 0, c.spec);
    if (record == 0) return 0;
    if (inserted && !isam_insert_key(c.io, c.trees, s, key, record)) return 0;
    if (isam_commit(c.io) != 0) return 0;
    keep_current(c.f, s.leaf, s.path.page[s.path.depth - 1], s.position);
    flush(c.f, inserted ? isam_mode::both : isam_mode::data);
    return record;
}

int remove_key(Command& c, const char* key, bool free_record) {
    IsamSearch s;
    const int record = isam_delete_key(c.io, c.trees, key, s);
    if (s.ok) keep_current(c.f, s.leaf, s.path.page[s.path.depth - 1], s.position);
    if (record == 0) {
        // A key that is not there changes nothing but a root made for an empty tree.
        if (!c.io.failed) isam_commit(c.io);
        return 0;
    }
    if (free_record) isam_free_record(c.io, record);
    if (int e = isam_commit(c.io)) return e;
    return flush(c.f, free_record ? isam_mode::both : isam_mode::index);
}

int second_key(Command& c, const char* key) {
    IsamSearch s = isam_search(c.io, IsamTrees{c.f.roots, 0}, key);
    if (!s.ok || !s.found) {
        if (!c.io.failed) isam_commit(c.io);
        return 0;
    }
    const char* second = c.spec.buffers ? c.spec.buffers[1] : nullptr;
    if (!second || !*second || std::strlen(second) > size_t(isam_limit::key_length)) {
        isam_commit(c.io);
        return s.record;
    }
    IsamSearch s2 = isam_search(c.io, c.trees, second);
    if (!s2.ok) return 0;
    if (!s2.found && !isam_insert_key(c.io, c.trees, s2, second, s.record)) return 0;
    if (isam_commit(c.io) != 0) return 0;
    keep_current(c.f, s2.leaf, s2.path.page[s2.path.depth - 1], s2.position);
    if (!s2.found) flush(c.f, isam_mode::index);
    return s.record;
}

// The part of a slot that a command changes before it knows whether its writes went through.
struct SlotState {
    int16_t roots[isam_limit::trees];
    uint8_t current_node[isam_limit::page_size];
    int current_page, position, leaf_steps;
};

SlotState saved_state(const IsamFile& f) {
    SlotState s{};
    std::memcpy(s.roots, f.roots, sizeof s.roots);
    std::memcpy(s.current_node, f.current_node, sizeof s.current_node);
    s.current_page = f.current_page;
    s.position = f.position;
    s.leaf_steps = f.leaf_steps;
    return s;
}

void restore_state(IsamFile& f, const SlotState& s) {
    std::memcpy(f.roots, s.roots, sizeof s.roots);
    std::memcpy(f.current_node, s.current_node, sizeof f.current_node);
    f.current_page = s.current_page;
    f.position = s.position;
    f.leaf_steps = s.leaf_steps;
}

// Commands that may write: the searches too, which make the root of an empty tree.
bool may_write(char c) {
    return std::strchr("GRYSUDZQ", c) != nullptr;
}

int run(Command& c, char command, int key_tree, char* key_text) {
    IsamFile& f = c.f;
    switch (command) {
        case 'G':
        case 'R':
        case 'Y': {
            IsamSearch s = isam_search(c.io, c.trees, key_text);
            if (!s.ok) return 0;
            isam_commit(c.io);
            const int page = s.path.page[s.path.depth - 1];
            if (s.found) return found_key(c, s.record, s.leaf, page, s.position, key_text);
            keep_current(f, s.leaf, page, s.position);
            if (command == 'Y') copy_key(key_text, s.nearest.c_str());
            return 0;
        }
        case 'F':
        case 'L': {
            IsamNode leaf;
            int page = 0, position = 0;
            const int record = command == 'F' ? isam_first(c.io, c.trees, leaf, page, position)
                                              : isam_last(c.io, c.trees, leaf, page, position);
            return record > 0 || page != 0 ? found_key(c, record, leaf, page, position, key_text) : 0;
        }
        case 'N':
        case 'P': {
            IsamNode leaf;
            std::memcpy(leaf.b, f.current_node, sizeof leaf.b);
            if (!node_sound(leaf)) return 0;
            int page = f.current_page, position = f.position, steps = f.leaf_steps;
            const int record = command == 'N' ? isam_next(c.io, leaf, page, position, steps)
                                              : isam_prev(c.io, leaf, page, position, steps);
            if (record == 0) return 0;
            found_key(c, record, leaf, page, position, key_text);
            f.leaf_steps = steps;
            return record;
        }
        case 'S':
            return store(c, key_text);
        case 'U': {
            const int record = isam_write_fields(c.io, key_tree, c.spec);
            return record != 0 && isam_commit(c.io) == 0 ? record : 0;
        }
        case 'D':
        case 'Z':
            return remove_key(c, key_text, command == 'D');
        case 'Q':
            return second_key(c, key_text);
        default:
            return 0;
    }
}

}  // namespace

int isam_execute(int slot, int key_tree, char command, char* key_text, int count, char* const* buffers,
                 const int* offsets, const int* field_map, int record_length) {
    if (slot < 0 || slot >= isam_limit::slots) return 0;
    IsamFile& f = isam_slots[slot];
    if (command == 'O') return f.open || !key_text || !*key_text ? 0 : open_slot(f, key_text);
    if (!f.open) return 0;
    if (command == 'C') {
        const int r = isam_close_files(f, isam_mode::both);
        f = IsamFile{};
        return r;
    }
    if (!std::strchr("GRFLNPSUDZQY", command)) return 0;
    if (takes_key(command) && (!key_text || !*key_text || std::strlen(key_text) > size_t(isam_limit::key_length)))
        return 0;
    if (command != 'U' && (key_tree < 0 || key_tree >= isam_limit::trees)) return 0;
    if (reopen_missing(f) != 0) return 0;
    if (record_length < 1 || record_length > isam_limit::page_size) return 0;
    Command c{f, {}, {f.roots, command == 'U' ? 0 : key_tree}, {count, buffers, offsets, field_map, record_length}};
    if (count > 0 && (!buffers || !offsets || !field_map)) c.spec.count = 0;
    if (c.spec.count > 21) c.spec.count = 21;
    isam_begin(c.io, f.index_handle, f.data_handle, record_length);
    if (!may_write(command)) return run(c, command, key_tree, key_text);
    const SlotState before = saved_state(f);
    const int result = run(c, command, key_tree, key_text);
    if (c.io.undone || isam_pending(c.io)) restore_state(f, before);
    return result;
}
