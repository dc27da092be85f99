// The chart screen's small files.
#include "modules/chartscreen/files/chart_files.h"

#include <cstdio>
#include <cstring>

#include "charts/series/tic_params.h"
#include "common/files/files.h"
#include "common/files/find.h"
#include "common/settings/settings.h"

// Reads and writes the chart screen's settings, tag list and position texts as small files in the
// folders named by the settings. The chart options live in one shared object that the reader fills
// and the writer stores. Plain writes go straight into a file that is opened without truncation,
// while the tag list is built in a second file and swapped in. The writers return 0 on success and
// 1 on failure.
ChartOptions chart_options;

namespace {

// Joins without a separator, so a folder that is not empty must end in its own. A result longer
// than the buffer is cut to size - 1 characters.
void path_in(char* out, int size, const char* folder, const char* name) {
    std::snprintf(out, static_cast<size_t>(size), "%s%s", folder, name);
}

// Opens a file for reading and writing, creating it when missing, never truncating it.
int open_or_create(const char* path) {
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary | dos_open::create);
    return file_check_open(handle, path, 0) == 0 ? handle : -1;
}

}  // namespace

void cscr_read_gen_plt() {
    // Defaults come first, so a file that does not open or gives fewer than 4 bytes leaves them
    // standing.
    chart_options = ChartOptions{};
    char path[96];
    path_in(path, sizeof path, settings.market_path, gen_plt::file_name);
    const int handle = dos_open_file(path, dos_open::read_only | dos_open::binary);
    if (file_check_open(handle, path, 1) != 0) return;
    FileHandle file(handle);
    uint8_t block[block_size] = {};
    if (blk_read(handle, 1, block) < 4) return;
    chart_options.cursor_style = block[gen_plt::cursor_style] != 0 ? 1 : 0;
    chart_options.grid = block[gen_plt::grid] != 0 ? 1 : 0;
    chart_options.envelope = block[gen_plt::envelope] != 0 ? 1 : 0;
}

int cscr_write_gen_plt() {
    char path[96];
    path_in(path, sizeof path, settings.market_path, gen_plt::file_name);
    const int handle = open_or_create(path);
    if (handle < 0) return 1;
    FileHandle file(handle);
    // The block starts as zeros and is not read first, so its bytes other than the three options
    // are written as 0.
    uint8_t block[block_size] = {};
    block[gen_plt::cursor_style] = static_cast<uint8_t>(chart_options.cursor_style);
    block[gen_plt::grid] = static_cast<uint8_t>(chart_options.grid);
    block[gen_plt::envelope] = static_cast<uint8_t>(chart_options.envelope);
    return blk_write(handle, 1, block) != 0 ? 1 : 0;
}

int cscr_write_tag_list(int mode, TagListNode*& head, TagListNode*& cursor) {
    char path[96];
    path_in(path, sizeof path, settings.ticker_path, tag_list_file::name);
    if (mode == tag_list_mode::erase) {
        tick_free_tag_list(head, cursor);
        if (file_exists(path)) file_delete(path);
        return 0;
    }
    // The new list goes to a second name, so the old file stays whole until the text is complete.
    // The inner braces close the stream before the replacement.
    char fresh[96];
    path_in(fresh, sizeof fresh, settings.ticker_path, "TAGLIST.$$$");
    int failed = 0;
    {
        FileStream file{dos_fopen(fresh, "w")};
        if (file_check_fopen(file.stream, fresh, 0) != 0) {
            failed = 1;
        } else if (head) {
            const TagListNode* node = head;
            do {
                if (file_write_text(1, file.stream, node->symbol) != 0) {
                    failed = 1;
                    break;
                }
                // Ends at a null link or back at the head, so both an open and a circular list are
                // written once through.
                node = node->next;
            } while (node && node != head);
        }
    }
    // The nodes are freed even when writing failed; an empty list still replaces the old file with
    // an empty one.
    tick_free_tag_list(head, cursor);
    if (!failed && dos_replace_file(fresh, path) != 0) {
        file_error_box(file_error::write, path);
        failed = 1;
    }
    if (failed && file_exists(fresh)) file_delete(fresh);
    return failed;
}

int cscr_write_tic_plt(int set) {
    char path[96];
    path_in(path, sizeof path, settings.ticker_path, tic_plt::file_name);
    uint8_t block[block_size] = {};
    const int handle = open_or_create(path);
    if (handle < 0) return 1;
    // A failure is shown under the file's own name, once the file is closed.
    FileErrorsHeld windows;
    int result = 0;
    {
        FileHandle file(handle);
        // The other set, and whatever else the block holds, stays as it was.
        if (blk_read(handle, 1, block) < 0) {
            result = 1;
        } else {
            ind_encode_tic_plt(tic_params, set == tic_set::tickers ? tic_set::tickers : tic_set::groups, block);
            result = blk_write(handle, 1, block) != 0 ? 1 : 0;
        }
    }
    windows.show(path);
    return result;
}

int cscr_write_position_file(const char* text, int which) {
    char path[96];
    path_in(path, sizeof path, settings.option_path, which == position_file::portfolio ? "PFTPOS.DAT" : "TICPOS.DAT");
    const int handle = open_or_create(path);
    if (handle < 0) return 1;
    FileHandle file(handle);
    // The closing zero byte is written too, so "ABC" takes 4 bytes. It marks the end when a
    // shorter text overwrites a longer one, whose tail stays in the file.
    const int length = static_cast<int>(std::strlen(text)) + 1;
    if (dos_seek(handle, 0, 0) != 0 || dos_write(handle, text, length) != length) {
        file_error_box(file_error::write, path);
        return 1;
    }
    return 0;
}
