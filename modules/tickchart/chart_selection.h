// The selected-tickers list CHARTSEL.CTR: the tickers in list order, each followed by a comma, NUL-padded to one
// 512-byte block in the ticker path; and its grid editor.
#pragma once

#include <array>

namespace chart_selection {
constexpr char file_name[] = "CHARTSEL.CTR";
constexpr int entries = 50;
constexpr int entry_size = 10;
constexpr int longest = 9;  // characters kept of an entry read from the file
}  // namespace chart_selection

using ChartSelection = std::array<std::array<char, chart_selection::entry_size>, chart_selection::entries>;

// A missing file gives an empty list.
void pchart_read_chartsel(ChartSelection& list);
// Writes the entries up to the first empty one; a file that cannot be opened or written is reported in the
// file-error window.
void pchart_write_chartsel(const ChartSelection& list);
void pchart_edit_chartsel(ChartSelection& list);
// A symbol with a price file: a ticker's .DTA in the ticker path or a group's .IDD in the group/sector path.
bool pchart_symbol_on_file(const char* symbol);
