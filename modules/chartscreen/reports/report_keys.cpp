// The one screen of every report and list: it opens the report's pager, draws the frame, titles and page, and
// moves the cursor bar and the pages by the keys until Enter hands a line's symbol out or Esc leaves.
#include <array>
#include <cstdio>

#include "common/device/device.h"
#include "graphics/draw/draw.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/reports/report_run.h"

namespace {

// Each entry routine's kept place (the daily and weekly variants are entries of their own).
std::array<ReportResume, report_count> resumes;

// This test picks the pager for each action: the `rpt_list_` functions for keyed lists, the
// `rpt_table_` functions for all else. A run opened by one must be moved and closed by the same
// one.
bool keyed(const ReportRun& run) {
    return run.desc->source == ReportSource::keyed_list;
}

// Only the table pager takes `whole_page_only`; for a keyed list it has no effect.
bool page_down(ReportRun& run, bool whole_page_only) {
    return keyed(run) ? rpt_list_page(run, 1) : rpt_table_next(run, whole_page_only);
}

// A key that moves the page or the cursor: false when there is nowhere to go. redraw tells whether the page
// changed.
bool move(ReportRun& run, int code, bool& redraw) {
    // Up and Down first move the cursor within the page and turn to the pager only at its edge.
    // `redraw` may be true together with a false result; the caller then beeps and draws nothing.
    const int n = static_cast<int>(run.lines.size());
    redraw = false;
    switch (code) {
        case key::down:
            if (run.cursor + 1 < n) {
                ++run.cursor;
                return true;
            }
            redraw = true;
            if (keyed(run)) return rpt_list_scroll(run, 1);
            return rpt_table_next(run, false);
        case key::up:
            if (run.cursor > 0) {
                --run.cursor;
                return true;
            }
            redraw = true;
            if (keyed(run)) return rpt_list_scroll(run, -1);
            return rpt_table_previous(run, true, run.desc->up_crosses_sections);
        case key::pgdn:
            redraw = true;
            return page_down(run, true);
        case key::pgup:
            redraw = true;
            return keyed(run) ? rpt_list_page(run, -1) : rpt_table_previous(run, false, true);
        case key::home:
            // Home on an empty page or on the first line counts as nowhere to go, so the user
            // hears the beep; End does the same at the last line.
            if (n == 0 || run.cursor == 0) return false;
            run.cursor = 0;
            return true;
        case key::end:
            if (n == 0 || run.cursor == n - 1) return false;
            run.cursor = n - 1;
            return true;
        case key::ctrl_home:
            redraw = true;
            return keyed(run) ? rpt_list_first(run) : rpt_table_first(run);
        case key::ctrl_end:
            redraw = true;
            return keyed(run) ? rpt_list_last(run) : rpt_table_last(run);
        default:
            return false;
    }
}

// What is kept depends on the pager that will read it.
void keep_place(const ReportRun& run, ReportResume& resume) {
    resume = ReportResume{};
    resume.cursor = run.cursor;
    if (keyed(run)) {
        // For a keyed list the page number is only a mark that a place is kept, since
        // `rpt_list_open` tests it for being above 0. The key is that of the page's first line,
        // not the cursor's, because the page is read again from there and the cursor is restored
        // separately.
        resume.page = 1;
        resume.key = run.lines.empty() ? "" : run.lines.front().key;
        return;
    }
    const ReportPage& page = run.pages[run.current];
    resume.page = page.number;
    resume.section = page.section;
    resume.records = page.records;
}

// Returns 0 with the symbol after Enter, and 1 after Esc or when the pager reports a failure.
// Enter and Esc are the only plain keys with a meaning; any other one beeps.
int browse(ReportRun& run, ReportResume& resume, char* symbol) {
    for (;;) {
        int code = 0;
        const int extended = kbd_read_key(code);
        if (!extended) {
            if (code == key::esc) return 1;
            if (code != key::enter) {
                sys_beep();
                continue;
            }
            // A page without lines has no line to chart.
            if (run.lines.empty()) {
                sys_beep();
                continue;
            }
            // The place is kept on Enter only, as that is the one way out from which the report is
            // opened again where it was.
            keep_place(run, resume);
            const ReportLine& line = run.lines[static_cast<size_t>(run.cursor)];
            const std::string& handed = keyed(run) ? line.key : line.ticker;
            // The caller's buffer must hold 16 bytes; prefix and symbol together are cut to 15
            // characters and the ending zero.
            std::snprintf(symbol, 16, "%s%s", run.desc->symbol_prefix, rpt_trim_right(handed).c_str());
            return 0;
        }
        const int before = run.cursor;
        bool redraw = false;
        const bool moved = move(run, code, redraw);
        // The failure is tested before the beep, so a pager that could not read ends the report
        // instead of sounding like the end of the data.
        if (run.failed) return 1;
        if (!moved) {
            sys_beep();
            continue;
        }
        if (redraw) {
            rpt_draw_page(run);
        } else if (before != run.cursor) {
            // A cursor move within the page repaints just the old and the new line and the status,
            // not the whole page.
            rpt_draw_line(run, before, false);
            rpt_draw_line(run, run.cursor, true);
            rpt_draw_status(run);
        }
    }
}

}  // namespace

// An empty symbol drops the kept place and starts afresh; any other text resumes from it. The
// result stays 1 unless `browse` hands out a symbol, so a report that cannot open looks to the
// caller like one left with Esc.
int rpt_run_report(int index, char* symbol) {
    if (index < 0 || index >= report_count) return 1;
    ReportResume& resume = resumes[static_cast<size_t>(index)];
    const bool fresh = symbol[0] == 0;
    if (fresh) resume = ReportResume{};
    ReportRun run;
    run.desc = &rpt_report_desc(index);
    run.index = index;
    run.variant = rpt_report_variant(index);
    run.page_size = chart_geometry.kind == 1 ? run.desc->page_small : run.desc->page_large;
    // This points at the same entry that `browse` overwrites on Enter, so it is of use only while
    // the pager opens.
    const ReportResume* kept = fresh ? nullptr : &resume;
    int result = 1;
    if (keyed(run)) {
        if (rpt_list_open(run, kept) == 0) {
            rpt_draw_frame_with(run.desc->prompt);
            rpt_draw_titles(run);
            rpt_draw_page(run);
            result = browse(run, resume, symbol);
            rpt_clear_report(run);
            run.lines.clear();
            rpt_draw_status(run);
        }
        // The close also runs after a failed open; the list pager keeps its own open flag and then
        // just resets its state.
        rpt_list_close(run);
        return result;
    }
    if (rpt_table_open(run, kept) == 0) {
        rpt_draw_frame_with(run.desc->prompt);
        if (run.summary) rpt_draw_titles(run);
        rpt_draw_page(run);
        result = browse(run, resume, symbol);
    }
    // As with the lists, the close runs whether or not the open succeeded.
    rpt_table_close(run);
    return result;
}

int rpt_report_entry(int index, char* symbol) {
    return rpt_run_report(index, symbol);
}

// The browser's state goes together with the kept places: an active report without its place could
// not be resumed.
void rpt_forget_all() {
    resumes.fill(ReportResume{});
    report_browser = ReportBrowser{};
}
