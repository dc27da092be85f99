// Drawing a report on the chart screen: the frame with its prompt line, the title lines, the report lines with
// the cursor bar, and the status line with the symbol and name of the cursor line.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/reports/report_run.h"

namespace {

// Draws a report on a grid of text cells, turning columns and lines into pixels with the cell
// sizes of the chart layout. The frame paints the prompt line and clears the panel, the titles are
// filled in from the run, and rpt_draw_page then draws the section titles, the lines the pager has
// read and the status line. rpt_draw_line can also repaint one line by itself, with or without the
// cursor bar. Text is drawn on the background set beforehand, so each routine sets it before
// writing, and run.shown_section remembers whose titles are on the screen.
constexpr int background = 201, text_colour = 200, highlight = 222, status_colour = 223, prompt_colour = 200;

const ChartLayout& layout() {
    return chart_geometry.layout;
}

int x_of(float column) {
    return cscr_trunc(column * layout().cell_w);
}

// The band of a report line drawn on text line L.
void line_band(float line, int& top, int& bottom) {
    top = cscr_trunc((line - 1) * layout().cell_h + 2);
    bottom = cscr_trunc(line * layout().cell_h + 1);
}

void clear_band(float line, int first_column, int last_column) {
    int top, bottom;
    line_band(line, top, bottom);
    gfx_rectangle(x_of(first_column), top, x_of(last_column), bottom, cscr_colour(background), 1, -1);
}

}  // namespace

// The colour goes to the drawing call as it is, so callers convert the constants above with
// cscr_colour first. The text background has to be set beforehand too.
void rpt_text_at(float column, float line, const char* text, int colour) {
    const int y = cscr_trunc(line * layout().cell_h - layout().text_lift - 1);
    gfx_text_at(0, text, colour, x_of(column), y);
}

std::string rpt_name_line(const std::string& symbol, const std::string& name, int width) {
    std::string shown = rpt_trim_right(name);
    // The name is cut or padded so that the symbol ends at the given width: with width 30 and a
    // symbol of three letters the name gets 25, followed by two blanks. A symbol too long for the
    // width leaves no name, and the result is then wider than asked.
    const int room = std::max(0, width - 2 - static_cast<int>(symbol.size()));
    shown.resize(static_cast<size_t>(room), ' ');
    return shown + "  " + symbol;
}

std::string rpt_today_text() {
    int year, month, day;
    date_read_today(year, month, day);
    // The parts are read as year, month, day but handed over as day, month, year.
    return date_to_text(cal_dmy_to_day(day, month, year));
}

void rpt_draw_frame_with(const char* prompt) {
    const ChartLayout& l = layout();
    gfx_set_text_background(cscr_colour(background));
    gfx_rectangle(0, cscr_trunc(24 * l.cell_h), x_of(63), cscr_trunc(25 * l.cell_h), cscr_colour(background), 1, -1);
    const int y = cscr_trunc(25 * l.cell_h - l.text_lift - 2);
    gfx_text_at(0, prompt, cscr_colour(prompt_colour), x_of(5), y);
    gfx_rectangle(40, cscr_trunc(l.grid_step - 1), 480, cscr_trunc(12 * l.grid_step + 2 * l.panel_half + 6),
                  cscr_colour(background), 1, -1);
}

void rpt_draw_frame() {
    rpt_draw_frame_with("Cursor to selected ticker and press Enter or ESC to exit.");
}

// Replaces names in braces with values of the run and copies everything else. An unknown name adds
// nothing, and a brace that is not closed drops the rest of the text.
std::string rpt_fill_title(const ReportRun& run, const char* text) {
    const bool weekly = run.variant == 1;
    std::string out;
    for (const char* p = text; *p;) {
        if (*p != '{') {
            out += *p++;
            continue;
        }
        const char* end = std::strchr(p, '}');
        if (!end) break;
        const std::string name(p + 1, end);
        p = end + 1;
        if (name == "date")
            out += run.date;
        else if (name == "today")
            out += run.today;
        else if (name == "we")
            out += weekly ? "Week Ending " : "";
        else if (name == "ratio")
            out += run.ratio;
        else if (name == "score")
            out += run.score;
        else if (name == "Day")
            out += weekly ? " Week" : " Day";
        else if (name == "day")
            out += weekly ? " week" : " day";
        else if (name == "Days")
            out += weekly ? "  Weeks" : "  Days";
        else if (name == "days")
            out += weekly ? "weeks" : "days";
        else if (name[0] == 'c') {
            const int line = std::atoi(name.c_str() + 1);
            if (line >= 0 && line < criteria_lines) out += rpt_trim(run.criteria.line[static_cast<size_t>(line)]);
        }
    }
    return out;
}

namespace {

void draw_title(const ReportRun& run, const ReportTitle& t) {
    // Filled in before the column is worked out, because centring needs the final length: 20
    // characters in the 50 columns from column 7 start at (50 - 20) / 2 + 7 = 22.
    const std::string text = rpt_fill_title(run, t.text);
    int column;
    if (t.heading)
        column = 7;
    else if (run.desc->title_column >= 0)
        column = run.desc->title_column;
    else
        column = (50 - static_cast<int>(text.size())) / 2 + 7;
    rpt_text_at(static_cast<float>(column), t.line, text.c_str(), cscr_colour(text_colour));
}

}  // namespace

void rpt_draw_titles(const ReportRun& run) {
    gfx_set_text_background(cscr_colour(background));
    for (const ReportTitle& t : run.desc->titles) draw_title(run, t);
}

void rpt_draw_section_titles(ReportRun& run) {
    // A keyed list keeps no pages, so run.pages must not be indexed for it; it uses the titles of
    // section 0.
    const int s = run.desc->source == ReportSource::keyed_list ? 0 : run.pages[run.current].section;
    // Paging within a section leaves its titles alone. Code that wipes them has to set
    // shown_section back to -1 to get them drawn again.
    if (s == run.shown_section) return;
    run.shown_section = s;
    const auto& titles =
        run.desc->sections.empty() ? std::span<const ReportTitle>{} : run.desc->sections[static_cast<size_t>(s)].titles;
    gfx_set_text_background(cscr_colour(background));
    for (const ReportTitle& t : titles) {
        // The title of the section shown before may have been longer, so the line is cleared
        // first.
        clear_band(t.line, 7, 59);
        draw_title(run, t);
    }
}

void rpt_clear_report(const ReportRun& run) {
    int top, bottom, ignored;
    line_band(run.desc->first_line, top, ignored);
    line_band(run.desc->first_line + static_cast<float>(run.page_size) - 1, ignored, bottom);
    // The letter cells of the first line reach a pixel above its band, and on the cursor line they stand in the bar's
    // colour: they go too.
    const int first_baseline = cscr_trunc(run.desc->first_line * layout().cell_h - layout().text_lift - 1);
    // The baseline follows the same formula as rpt_text_at, and the two have to stay alike for the
    // clearing to reach the tops of the letters.
    top = std::min(top, first_baseline - static_cast<int>(gfx_state.fonts[0].ascent));
    gfx_rectangle(x_of(7), top, x_of(60), bottom, cscr_colour(background), 1, -1);
}

void rpt_draw_line(const ReportRun& run, int line, bool highlighted) {
    // The cursor can be 0 on an empty page, so a line that does not exist is ignored.
    if (line < 0 || line >= static_cast<int>(run.lines.size())) return;
    const float at = run.desc->first_line + static_cast<float>(line);
    int top, bottom;
    line_band(at, top, bottom);
    const int bar = cscr_colour(highlighted ? highlight : background);
    gfx_rectangle(x_of(7), top, x_of(static_cast<float>(run.desc->bar_last_column)), bottom, bar, 1, -1);
    // The letters bring their own background, which has to match the bar or the text would stand
    // in differently coloured boxes. The normal background is put back at the end for whatever is
    // drawn next.
    gfx_set_text_background(bar);
    const int colour = cscr_colour(highlighted ? background : text_colour);
    const ReportLine& l = run.lines[static_cast<size_t>(line)];
    for (size_t k = 0; k < run.desc->columns.size() && k < l.cells.size(); ++k)
        rpt_text_at(static_cast<float>(run.desc->columns[k].column), at, l.cells[k].c_str(), colour);
    gfx_set_text_background(cscr_colour(background));
}

void rpt_draw_status(const ReportRun& run) {
    // Cleared before the cursor is checked, so an empty page also removes the previous symbol and
    // name.
    gfx_rectangle(0, 0, x_of(60), cscr_trunc(layout().cell_h), cscr_colour(background), 1, -1);
    if (run.cursor < 0 || run.cursor >= static_cast<int>(run.lines.size())) return;
    const ReportLine& l = run.lines[static_cast<size_t>(run.cursor)];
    gfx_set_text_background(cscr_colour(background));
    rpt_text_at(0, 1, l.ticker.c_str(), cscr_colour(status_colour));
    // The name starts two columns after the symbol: a symbol of four letters puts it at column 6.
    rpt_text_at(static_cast<float>(l.ticker.size() + 2), 1, l.name.c_str(), cscr_colour(status_colour));
}

void rpt_draw_page(ReportRun& run) {
    // The titles come before the clearing and the lines after it, because the cleared area covers
    // all lines of the page.
    rpt_draw_section_titles(run);
    rpt_clear_report(run);
    // The test for a keyed list has to stand before the page number is read, as such a list has no
    // pages. The empty text appears on page 1 only.
    if (run.lines.empty() && run.desc->empty_text && run.desc->source != ReportSource::keyed_list &&
        run.pages[run.current].number == 1) {
        const int column = (50 - static_cast<int>(std::strlen(run.desc->empty_text))) / 2 + 7;
        rpt_text_at(static_cast<float>(column), run.desc->first_line, run.desc->empty_text, cscr_colour(text_colour));
    }
    for (int k = 0; k < static_cast<int>(run.lines.size()); ++k) rpt_draw_line(run, k, k == run.cursor);
    rpt_draw_status(run);
}
