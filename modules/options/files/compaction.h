// Filtering a day of an option file, and the check mode's rebuild of the whole file into a new one that then
// takes the old one's name.
#pragma once

#include "common/settings/settings.h"

constexpr int rebuild_day_limit = 244;
constexpr int32_t rebuild_size_limit = 600000;

// Keeps only the current day's records with two positive prices: their count, -1 the file does not open, -2 a
// write failed, or the reader's result when the day does not read. A day that keeps every record is not written.
int opt_filter_day(const char* path);
// 0 when another day freed one of the current day's blocks before it did, else 1. Looks at the first count marks.
int opt_day_not_cross_linked(int count);
// Starts the new file with the old one's header: 0, 1 when the old header did not read, -2 when the new file could
// not be made or written (shown).
int opt_copy_header(DayNumber newest, const char* old_path, const char* new_path);
int opt_write_date_range(const char* path);
// The file the rebuild writes before it takes the old file's name.
void opt_rebuild_file_name(char* out, int size, const char* code);
// Rebuilds the option file of the code over the range: 0, 1 when the walk added lines (the report menu follows),
// -2 when a write failed.
int opt_rebuild(const char* ticker, const char* code, DayNumber begin, DayNumber end);
