// Reading, writing and editing the selected-tickers list.
#include "modules/tickchart/chart_selection.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/files/files.h"
#include "common/grid/symbol_grid.h"
#include "common/settings/settings.h"
#include "data/prices/price_files.h"
#include "modules/tickchart/ticker_chart.h"

namespace {

// Loads, saves and edits a fixed list of ticker symbols kept as one comma-separated line. Entries
// are NUL-terminated, and the first empty one ends the list for the writer. The grid editor works
// directly on the same array and checks a typed symbol against the price files on disk.
std::string selection_path() {
    return std::string(settings.ticker_path) + chart_selection::file_name;
}

bool not_blank(const char* symbol) {
    return pchart_symbol_on_file(symbol);
}

// Ten rows of five cells match the list's 50 entries, and entry_size is the step from one entry to
// the next.
constexpr SymbolGridLayout selection_grid{
    .rows = 10,
    .columns = 5,
    .top_row = 6,
    .left_col = 13,
    .column_step = 11,
    .cell_width = 8,
    .field_width = 9,
    .help_page = 16,
    .prompt = "Enter the ticker, or Esc..",
    .entry_size = chart_selection::entry_size,
    .valid = not_blank,
    .not_found_message = 5,
    .duplicate_message = 6,
    .fg = ticker_colours::window_fg,
    .bg = ticker_colours::window_bg,
};

}  // namespace

bool pchart_symbol_on_file(const char* symbol) {
    char path[96];
    tick_file_name(path, sizeof path, settings.ticker_path, symbol, ".DTA");
    // An empty path counts as not found, and the group file is tried next.
    if (*path && dos_file_exists(path)) return true;
    tick_file_name(path, sizeof path, settings.group_path, symbol, ".IDD");
    return *path && dos_file_exists(path);
}

void pchart_read_chartsel(ChartSelection& list) {
    for (auto& entry : list) entry.fill(0);
    FileStream file(dos_fopen(selection_path(), "rt"));
    if (!file.stream) return;
    char line[512] = {};
    if (!dos_fgets(line, sizeof line, file.stream)) return;
    line[std::strcspn(line, "\r\n")] = 0;
    const char* p = line;
    for (int i = 0; i < chart_selection::entries && *p; ++i) {
        const size_t length = std::strcspn(p, ",");
        // A ticker of 12 characters is cut to 9, which keeps the tenth byte as the NUL, while p
        // still skips the full 12.
        const size_t kept = std::min<size_t>(length, chart_selection::longest);
        std::memcpy(list[i].data(), p, kept);
        p += length;
        if (*p == ',') ++p;
    }
}

void pchart_write_chartsel(const ChartSelection& list) {
    // Fifty entries of 9 characters with their commas take 500 bytes, and the zeroed rest pads the
    // block.
    char block[block_size] = {};
    int at = 0;
    for (const auto& entry : list) {
        if (!entry[0]) break;
        const int length = static_cast<int>(strnlen(entry.data(), entry.size()));
        std::memcpy(block + at, entry.data(), length);
        at += length;
        block[at++] = ',';
    }
    const std::string path = selection_path();
    FileHandle file(dos_open_file(path, dos_open::read_write | dos_open::create | dos_open::binary));
    if (file_check_open(file.handle, path.c_str(), 0) != 0) {
        file.release();
        return;
    }
    blk_write(file.handle, 1, block);
}

void pchart_edit_chartsel(ChartSelection& list) {
    scr_edit_symbol_grid(selection_grid, list[0].data());
}
