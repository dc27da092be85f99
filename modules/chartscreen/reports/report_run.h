// One report while it runs: its description, the tables it reads, the pages read so far and the page on the screen.
// The screen (drawing and keys) is one for all reports; the pager under it reads a table's order or a keyed list.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "modules/chartscreen/reports/report_database.h"
#include "modules/chartscreen/reports/report_table.h"
#include "platform/dbase/dbase.h"

// Where a report was left when a line was charted: kept per entry routine for the program's run. Page 0 means a
// fresh start.
struct ReportResume {
    int page = 0;
    int cursor = 0;
    int section = 0;
    std::vector<int32_t> records;  // the lines of the page on the screen
    std::string key;               // keyed lists: the key of the page's first line
};

// A page that has been read: its lines' record numbers (a keyed list keeps their keys).
struct ReportPage {
    std::vector<int32_t> records;
    int section = 0;
    int number = 1;   // within the section, from 1
    int limit = 999;  // the section's line limit, 999 for none
    ReportPage() = default;
    ReportPage(int s, int n, int l) : section(s), number(n), limit(l) {}
};

// One line as it is shown.
struct ReportLine {
    int32_t record = 0;
    std::string key;
    std::string ticker, name;  // the status line's texts, trailing blanks removed
    std::vector<std::string> cells;
};

struct ReportRun {
    const ReportDesc* desc = nullptr;
    int index = 0, variant = 0;
    int page_size = 16;
    ReportCriteria criteria;
    std::string date, ratio, score, today;
    bool summary = false;  // the group reports draw no titles without their summary
    int table = -1;
    std::vector<int> indexes;  // per section
    std::map<std::string, DbFieldRef> fields;
    bool failed = false;  // the engine reported a failure: the report ends
    std::deque<ReportPage> pages;
    size_t current = 0;
    int cursor = 0;
    std::vector<ReportLine> lines;  // of the current page
    int shown_section = -1;
    // Keyed lists: the keys of the page on the screen.
    std::vector<std::string> keys;
};

// The table pager. Each move returns false when there is nowhere to go (the caller beeps); after a move the
// current page and the cursor are set and the lines read.
int rpt_table_open(ReportRun& run, const ReportResume* resume);  // 0, or 1 when the report cannot run
void rpt_table_close(ReportRun& run);
bool rpt_table_next(ReportRun& run, bool whole_page_only);  // the page after (cursor 0)
bool rpt_table_previous(ReportRun& run, bool to_last_line, bool across_sections);
bool rpt_table_first(ReportRun& run);
bool rpt_table_last(ReportRun& run);
void rpt_table_read_lines(ReportRun& run);
bool rpt_sectioned(const ReportRun& run);

// The keyed-list pager: a window of keys.
int rpt_list_open(ReportRun& run, const ReportResume* resume);
void rpt_list_close(ReportRun& run);
bool rpt_list_scroll(ReportRun& run, int direction);  // one key on or back
bool rpt_list_page(ReportRun& run, int direction);
bool rpt_list_first(ReportRun& run);
bool rpt_list_last(ReportRun& run);

// Drawing.
void rpt_text_at(float column, float line, const char* text, int colour);
void rpt_draw_frame_with(const char* prompt);
void rpt_draw_titles(const ReportRun& run);
void rpt_draw_section_titles(ReportRun& run);
void rpt_draw_page(ReportRun& run);
void rpt_draw_line(const ReportRun& run, int line, bool highlighted);
void rpt_draw_status(const ReportRun& run);
void rpt_clear_report(const ReportRun& run);
std::string rpt_fill_title(const ReportRun& run, const char* text);

// The one key loop of every report and list: 0 with the symbol after Enter, 1 after Esc or when it cannot run.
int rpt_run_report(int index, char* symbol);
