// The pager of the report tables: a report's sections in their orders, the records that pass a section's filter
// as its lines, and the list of pages read so far, which grows forward as the user pages on and backward from a
// page that a resume reopened.
#include <algorithm>
#include <cstdlib>

#include "common/memory/memory.h"
#include "common/reports/reports.h"
#include "modules/chartscreen/reports/report_run.h"
#include "platform/dbase/dbase.h"
#include "platform/dos/files.h"

namespace {

// Pages through a report by keeping record numbers, not text: run.pages holds the pages read so
// far in report order, and run.current points at the one on the screen. Opening loads the
// criteria, opens the tables and indexes, and puts in one page, resumed or first. A move goes to a
// neighbour already in the list, or else selects the section's order, reads the page from the
// table and inserts it beside the current one. After that, rpt_table_read_lines turns the record
// numbers into cells. Table, order and record position are state of the engine, so a section's
// order has to be selected before stepping, and an engine failure is remembered in run.failed.
constexpr int no_limit = 999;

const ReportSection& section_of(const ReportRun& run, int s) {
    return run.desc->sections[static_cast<size_t>(s)];
}

// Only names gathered by take_fields are found; any other gives -1, which text_of turns into an
// empty text. The name must not be null, since the lookup builds a string from it.
DbFieldRef field(const ReportRun& run, const char* name) {
    const auto it = run.fields.find(name);
    return it == run.fields.end() ? -1 : it->second;
}

std::string text_of(const ReportRun& run, const char* name) {
    const DbFieldRef f = field(run, name);
    return f >= 0 ? dbf_field_text(f) : std::string();
}

// A null name counts as not blank, so a section without a stop field is not stopped by it.
bool blank(const ReportRun& run, const char* name) {
    return name && rpt_field_blank(text_of(run, name));
}

// A blank or non-numeric criteria line reads as 0, because atoi finds no digits.
int criteria_number(const ReportRun& run, int line) {
    return std::atoi(rpt_trim(run.criteria.line[static_cast<size_t>(line)]).c_str());
}

// A section without a limit line gets no_limit. A blank or negative entry gives 0, which makes the
// moves between sections pass over it. An entry of exactly 999 equals no_limit and so means
// unlimited as well.
int limit_of(const ReportRun& run, int s) {
    const int line = section_of(run, s).limit_line;
    if (line < 0) return no_limit;
    return std::max(0, criteria_number(run, line));
}

// The lines still allowed on page number, at most a full page. With a limit of 20 and 16 lines to
// a page, page 1 gets 16, page 2 gets 20 - 16 = 4, and page 3 gets 20 - 32, clamped to 0.
int capacity(const ReportRun& run, int s, int number) {
    const int limit = limit_of(run, s);
    if (limit == no_limit) return run.page_size;
    return std::clamp(limit - (number - 1) * run.page_size, 0, run.page_size);
}

// Padded to five characters because it is compared with the whole text of GROUP and also serves as
// the seek key; "AB" becomes "AB" and three blanks. A longer code is not cut.
std::string user_code(const ReportRun& run, int line) {
    std::string code = run.criteria.line[static_cast<size_t>(line)];
    if (code.size() < 5) code.append(5 - code.size(), ' ');
    return code;
}

// Whether the current record is a line of the section.
bool passes(const ReportRun& run, int s) {
    const ReportFilter& f = section_of(run, s).filter;
    // The group test comes first and applies on top of the value test, so a section may use either
    // or both.
    if (f.user_code_line >= 0 && text_of(run, "GROUP") != user_code(run, f.user_code_line)) return false;
    if (f.value == ReportValue::none) return true;
    const std::string text = text_of(run, f.field);
    int value = 0;
    switch (f.value) {
        case ReportValue::x_mark:
            // A mark is decided by the first character alone; the relation and value lines of the
            // criteria are not consulted.
            return !text.empty() && text[0] == 'X';
        case ReportValue::integer_set:
            // An empty field would read as 0 and could satisfy a relation, so here it is no line
            // at all. The plain integer case below does let it count as 0.
            if (rpt_field_blank(text)) return false;
            value = std::atoi(text.c_str());
            break;
        case ReportValue::integer:
            value = std::atoi(text.c_str());
            break;
        case ReportValue::truncated:
            value = rpt_to_int(rpt_text_number(text));
            break;
        case ReportValue::rounded:
            value = rpt_to_int(rpt_text_number(text) + 0.5);
            break;
        case ReportValue::negated_rounded:
            // The half is subtracted because the field is expected to be negative. If rpt_to_int
            // drops the fraction, -12.6 becomes -13.1, then -13, and 13 is what gets compared.
            value = -rpt_to_int(rpt_text_number(text) - 0.5);
            break;
        case ReportValue::none:
            break;
    }
    // The relation and the number stand on separate criteria lines. The user's number is passed
    // before the field's value, and swapping them would turn the comparison round.
    const std::string& relation = run.criteria.line[static_cast<size_t>(f.relation_line)];
    return rpt_relation_holds(relation.c_str(), criteria_number(run, f.value_line), value) != 0;
}

// Splits engine results three ways: 0 succeeds, a negative one marks the whole run as failed, and
// a positive one is just a no. Nothing in the pager clears the mark again, so it can be checked
// after a series of calls.
bool ok(ReportRun& run, int result) {
    if (result < 0) run.failed = true;
    return result == 0;
}

// run.indexes has one entry per section, and a section without an index passes -1. Call it before
// stepping or seeking, because the previous section's order may still be in force.
void select_section(ReportRun& run, int s) {
    ndx_select(run.indexes[static_cast<size_t>(s)]);
}

// One step in the order; false past either end.
bool step(ReportRun& run, int direction) {
    if (!ok(run, dbf_skip(direction))) return false;
    // Only the end that lies in the direction of travel is tested.
    return direction > 0 ? !dbf_eof() : !dbf_bof();
}

bool go(ReportRun& run, int32_t record) {
    return ok(run, dbf_go(record));
}

// Puts the table on the section's first record; false when the section has none.
bool position(ReportRun& run, int s) {
    const ReportSection& sec = section_of(run, s);
    select_section(run, s);
    int r = 0;
    switch (sec.start) {
        case ReportStart::first:
            return ok(run, dbf_top());
        case ReportStart::last:
            return ok(run, dbf_bottom());
        case ReportStart::first_past_blank:
            // Skips the leading records whose back_stop field is blank, going forward whatever the
            // section's own direction. collect_back stops at the same field, so both agree on
            // where the section begins.
            if (!ok(run, dbf_top())) return false;
            while (blank(run, sec.back_stop))
                if (!step(run, 1)) return false;
            return true;
        case ReportStart::seek_x:
            r = dbf_seek("X");
            break;
        case ReportStart::seek_user_code:
            r = dbf_seek(user_code(run, sec.filter.user_code_line));
            break;
    }
    if (r < 0) run.failed = true;
    // Seeks do not go through ok, because a positive result other than 3 still counts as a
    // position. A 3 leaves the section empty without failing the run.
    return r >= 0 && r != 3;
}

// The lines from the current record on, up to capacity.
std::vector<int32_t> collect(ReportRun& run, int s, int capacity) {
    // Expects the order selected and the table already on a record, since the current record is
    // tested before the first step. If a step fails, the lines found so far are returned and
    // run.failed is set.
    const ReportSection& sec = section_of(run, s);
    std::vector<int32_t> records;
    if (capacity <= 0) return records;
    for (;;) {
        // stop_reading_page ends a page being filled, while stop_searching ends the hunt for the
        // next page's first line. They share the forward_stop field but are set separately for
        // each section.
        if (sec.stop_reading_page && blank(run, sec.forward_stop)) break;
        if (passes(run, s)) {
            records.push_back(dbf_recno());
            if (static_cast<int>(records.size()) == capacity) break;
        }
        if (!step(run, sec.direction)) break;
    }
    return records;
}

// The next line after the record, or 0.
int32_t search_after(ReportRun& run, int s, int32_t record) {
    // Returns to the given record first, so it does not matter where reading the lines left the
    // table. 0 can stand for none because record numbers start at 1.
    const ReportSection& sec = section_of(run, s);
    if (!go(run, record)) return 0;
    while (step(run, sec.direction)) {
        if (sec.stop_searching && blank(run, sec.forward_stop)) return 0;
        if (passes(run, s)) return dbf_recno();
    }
    return 0;
}

// Up to count lines before the record, in the report's order.
std::vector<int32_t> collect_back(ReportRun& run, int s, int32_t record, int count) {
    const ReportSection& sec = section_of(run, s);
    std::vector<int32_t> records;
    if (!go(run, record)) return records;
    // Steps against the section's direction and puts each find in front: records met as 9, 8, 7
    // come out as 7, 8, 9. The starting record itself is not included, as the step comes before
    // the test.
    while (static_cast<int>(records.size()) < count && step(run, -sec.direction)) {
        if (blank(run, sec.back_stop)) break;
        if (passes(run, s)) records.insert(records.begin(), dbf_recno());
    }
    return records;
}

// A section without any line still gets a page 1, with no records, so that it can be shown as
// empty.
ReportPage first_page(ReportRun& run, int s) {
    ReportPage page(s, 1, limit_of(run, s));
    if (position(run, s)) page.records = collect(run, s, capacity(run, s, 1));
    return page;
}

// The page after a page of the same section, read from the table; false when there is none.
bool read_following(ReportRun& run, const ReportPage& page, ReportPage& next) {
    if (page.records.empty()) return false;
    // The limit is used up once the pages so far cover it: with a limit of 32 and 16 lines to a
    // page, page 2 leaves 32 - 32 = 0 and there is no page 3.
    if (page.limit != no_limit && page.limit - page.number * run.page_size <= 0) return false;
    select_section(run, page.section);
    const int32_t record = search_after(run, page.section, page.records.back());
    // collect begins at the current record, so the table has to stand on the line just found; that
    // line becomes the first of the new page.
    if (record == 0 || !go(run, record)) return false;
    next = ReportPage(page.section, page.number + 1, page.limit);
    next.records = collect(run, page.section, capacity(run, page.section, next.number));
    return !next.records.empty();
}

// The reference points into the deque and does not outlive an insertion into run.pages; fetch it
// again afterwards.
ReportPage& current(ReportRun& run) {
    return run.pages[run.current];
}

bool next_in_section(ReportRun& run) {
    const ReportPage& page = current(run);
    // A page already in the list is reused without touching the table. The section is compared
    // too, because the next entry may belong to the following section.
    if (run.current + 1 < run.pages.size() && run.pages[run.current + 1].section == page.section) {
        ++run.current;
        return true;
    }
    ReportPage next;
    if (!read_following(run, page, next)) return false;
    // Inserted directly behind the current page rather than at the end, since pages of later
    // sections may already follow.
    run.pages.insert(run.pages.begin() + static_cast<long>(run.current) + 1, next);
    ++run.current;
    return true;
}

bool next_section(ReportRun& run) {
    const int count = static_cast<int>(run.desc->sections.size());
    for (int s = current(run).section + 1; s < count; ++s) {
        // Sections limited to 0 lines are passed over here and in previous_section alike, so going
        // forward and back visits the same sections.
        if (limit_of(run, s) == 0) continue;
        if (run.current + 1 < run.pages.size() && run.pages[run.current + 1].section == s) {
            ++run.current;
            return true;
        }
        // The section is entered even when its first page is empty, unlike next_in_section, which
        // refuses an empty page.
        run.pages.insert(run.pages.begin() + static_cast<long>(run.current) + 1, first_page(run, s));
        ++run.current;
        return true;
    }
    return false;
}

bool previous_in_section(ReportRun& run) {
    const ReportPage& page = current(run);
    if (run.current > 0 && run.pages[run.current - 1].section == page.section) {
        --run.current;
        return true;
    }
    // Page 1 has nothing before it, and an empty page has no first record to search back from.
    // Getting past this point happens after a resume, when the list lacks the earlier pages.
    if (page.number <= 1 || page.records.empty()) return false;
    select_section(run, page.section);
    ReportPage before(page.section, page.number - 1, page.limit);
    before.records = collect_back(run, page.section, page.records.front(), capacity(run, page.section, before.number));
    if (before.records.empty()) return false;
    // The new page takes the current page's place in the list and pushes that one back, so
    // run.current already points at it and must not be changed.
    run.pages.insert(run.pages.begin() + static_cast<long>(run.current), before);
    return true;
}

// The section before, on its last page; its pages are read from its start when they are not in the list.
bool previous_section(ReportRun& run) {
    for (int s = current(run).section - 1; s >= 0; --s) {
        if (limit_of(run, s) == 0) continue;
        if (run.current > 0 && run.pages[run.current - 1].section == s) {
            --run.current;
            return true;
        }
        // The last page is found by reading the whole section forward from page 1, which also
        // gives its pages the right numbers.
        std::vector<ReportPage> pages{first_page(run, s)};
        ReportPage next;
        while (read_following(run, pages.back(), next)) pages.push_back(next);
        run.pages.insert(run.pages.begin() + static_cast<long>(run.current), pages.begin(), pages.end());
        // Moves to the last of the inserted pages: with current at 0 and three pages read, current
        // becomes 2 and the old page stands at 3. There is at least one page, so the subtraction
        // cannot wrap.
        run.current += pages.size() - 1;
        return true;
    }
    return false;
}

// Gives 0 for an empty page, the same cursor a fresh page gets.
int last_line(const ReportRun& run) {
    return std::max(0, static_cast<int>(run.pages[run.current].records.size()) - 1);
}

std::string column_text(const ReportRun& run, const ReportColumn& c, int s) {
    std::string text =
        c.format == ColumnFormat::rating ? text_of(run, section_of(run, s).rating_field) : text_of(run, c.field);
    switch (c.format) {
        case ColumnFormat::first_char:
            return text.substr(0, 1);
        case ColumnFormat::percent:
        case ColumnFormat::rating:
            // The table holds whole percents and the formatter is given a fraction: 45 goes in as
            // 0.45.
            return rpt_format_percent(0, static_cast<float>(rpt_text_number(text) * 0.01));
        case ColumnFormat::signed_percent:
            return rpt_format_percent(1, static_cast<float>(rpt_text_number(text) * 0.01));
        case ColumnFormat::weight:
            return rpt_format_weight(text);
        case ColumnFormat::rated: {
            const int v = std::atoi(text.c_str());
            // Both marks need a value strictly above the bound. With a column limit of 80, 80 gets
            // none, 85 gets one star and 98 gets two.
            return text + (v > 97 ? " **" : v > c.limit ? " *" : "");
        }
        case ColumnFormat::month_day: {
            std::string date = rpt_date_text(text);
            if (date.size() < 6) return date;
            // Cuts the year and one separator out, wherever the date order puts the year. For
            // eight-character texts, 99/05/17 loses its first three characters, 05/99/17 its
            // middle three and 05/17/99 its last three, each leaving 05/17.
            const char* order = date_order.text;
            if (order[0] == 'Y') return date.substr(3);
            if (order[1] == 'Y') return date.substr(0, 2) + date.substr(5);
            return date.substr(0, date.size() - 3);
        }
        case ColumnFormat::drop_last:
            return text.empty() ? text : text.substr(0, text.size() - 1);
        default:
            return text;
    }
}

// The fields a report reads, each looked up once.
bool take_fields(ReportRun& run) {
    // Any field read later through text_of has to be gathered here. One left out raises no error:
    // its text is empty, so a filter or a column would quietly go wrong. TICKER and NAME are read
    // for each line.
    std::vector<const char*> names{"TICKER", "NAME"};
    for (const ReportColumn& c : run.desc->columns)
        if (c.field && *c.field) names.push_back(c.field);
    for (const ReportSection& s : run.desc->sections) {
        for (const char* n : {s.filter.field, s.forward_stop, s.back_stop, s.rating_field})
            if (n) names.push_back(n);
        // passes reads GROUP by its literal name, so it is not among the names the section
        // description carries.
        if (s.filter.user_code_line >= 0) names.push_back("GROUP");
    }
    for (const char* n : names) {
        if (run.fields.count(n)) continue;
        // A missing field is shown by the engine's error box.
        const DbFieldRef f = dbf_field_ref(n);
        if (f < 0) return false;
        run.fields[n] = f;
    }
    return true;
}

// The group summary: the report date and the score line.
void read_group_summary(ReportRun& run) {
    const std::string path = rpt_group_file_name("CGRPT.DBF");
    if (!dos_file_exists(path)) {
        // A missing summary is an expected case: the error number is cleared and run.summary stays
        // false.
        dos_errno = 0;
        return;
    }
    // Opening the summary makes another table current, so the report table is noted here and
    // selected again after the close. Without that, the pager's next step would not move in the
    // report table.
    const int previous = dbf_current();
    if (rpt_check_open(dbf_open(path), path) != 0) return;
    if (dbf_top() == 0) {
        auto value = [](const char* name) {
            const DbFieldRef f = dbf_field_ref(name);
            return f >= 0 ? static_cast<int>(dbf_field_int(f)) : 0;
        };
        const DbFieldRef date = dbf_field_ref("RPT_DATE");
        run.date = date >= 0 ? rpt_date_text(dbf_field_text(date)) : "";
        const int total = value("TOTAL");
        auto percent = [&](const char* name) {
            // Guards the division when the summary counts nothing. Otherwise 30 out of 120 gives
            // 25, passed on as 0.25.
            if (total <= 0) return std::string("0");
            std::string p = rpt_format_percent(0, static_cast<float>(100.0 * value(name) / total * 0.01));
            // Blanks from the formatter are removed so that the plus or minus sign follows its
            // number directly.
            p.erase(std::remove(p.begin(), p.end(), ' '), p.end());
            return p;
        };
        run.score = "Score " + percent("TS_UP") + "+ " + percent("TS_DN") + "-   Delta " + percent("DTS_UP") + "+ " +
                    percent("DTS_DN") + "-   Ave Delta " + std::to_string(value("ADTS_UP")) + "+ " +
                    std::to_string(value("ADTS_DN")) + "-";
        run.summary = true;
    }
    dbf_close();
    if (previous >= 0) dbf_select(previous);
}

// A file that is not there gets only the open error box, not the engine's as well.
int open_quietly_when_missing(const std::string& path, int (*open)(std::string_view)) {
    const bool index = open == ndx_open;
    const size_t name = path.find_last_of("/\\:");
    // The dot is looked for only after the last separator, so one in a directory name does not
    // count: DATA.1/KRN is bare and is checked as DATA.1/KRN.NDX. The extension serves the check
    // only; the open gets the path unchanged.
    const bool bare = path.find('.', name == std::string::npos ? 0 : name) == std::string::npos;
    if (!dos_file_exists(index && bare ? path + ".NDX" : path)) {
        dos_errno = 0;
        return -1;
    }
    return open(path);
}

bool open_tables(ReportRun& run) {
    const bool group = run.desc->source == ReportSource::group_table;
    std::string path;
    if (group) {
        path = rpt_group_file_name("KRNGRPT.DBF");
        if (!dos_file_exists(path)) {
            dos_errno = 0;
            return false;
        }
    } else {
        // The breakout report has daily files only and looks for both tables first.
        if (run.index == 15 && (!dos_file_exists(rpt_file_name(0, rpt_code::summary_table)) ||
                                !dos_file_exists(rpt_file_name(0, rpt_code::report_table)))) {
            dos_errno = 0;
            return false;
        }
        // Fills the run's date and ratio for the titles, so no separate summary table is read for
        // these reports.
        if (rpt_read_signal_ratio(run.variant, run.date, run.ratio) != 0) return false;
        run.summary = true;
        path = rpt_file_name(run.variant, rpt_code::report_table);
    }
    run.table = open_quietly_when_missing(path, dbf_open);
    if (rpt_check_open(run.table, path) != 0) return false;
    // A table that cannot be put on a first record ends the open, and the report does not run.
    if (dbf_top() != 0) return false;
    if (!take_fields(run)) return false;
    // Sections may share an index file; it is opened once and its number is reused.
    std::map<std::string, int> opened;
    for (const ReportSection& s : run.desc->sections) {
        if (!s.index) {
            // The placeholder keeps run.indexes in step with the section numbers. Entries are
            // appended, so the vector has to be empty when the open begins.
            run.indexes.push_back(-1);
            continue;
        }
        if (!opened.count(s.index)) {
            const std::string index_path =
                group ? rpt_group_file_name(s.index) : rpt_file_name(run.variant, -1) + s.index;
            const int r = open_quietly_when_missing(index_path, ndx_open);
            if (rpt_check_open(r, index_path) != 0) return false;
            opened[s.index] = r;
        }
        run.indexes.push_back(opened[s.index]);
    }
    // Comes last, so that the report's fields and indexes are taken while its own table is still
    // the current one.
    if (group) read_group_summary(run);
    return true;
}

// A kept page is taken up again only while its records are still lines of their section.
bool resume_holds(ReportRun& run, const ReportResume& resume) {
    if (resume.section < 0 || resume.section >= static_cast<int>(run.desc->sections.size())) return false;
    if (resume.records.empty() || static_cast<int>(resume.records.size()) > run.page_size) return false;
    select_section(run, resume.section);
    for (const int32_t record : resume.records) {
        // The range is checked before the move, since a failing go would mark the whole run as
        // failed instead of just dropping the resume.
        if (record < 1 || record > dbf_record_count() || !go(run, record) || !passes(run, resume.section)) return false;
    }
    return true;
}

}  // namespace

bool rpt_sectioned(const ReportRun& run) {
    return run.desc->sections.size() > 1;
}

int rpt_table_open(ReportRun& run, const ReportResume* resume) {
    // The criteria have to be in place before any page is read, as limits, filters and seek keys
    // all come from them.
    if (run.desc->uses_criteria)
        rpt_load_criteria(run.variant, run.criteria);
    else
        run.criteria = rpt_default_criteria();
    if (dbf_start(DbRoom{}, DbHooks{db_error_hook, db_alloc, db_free}) != 0) mem_fatal_exit();
    // Nothing is closed on a return of 1; the tables and the engine stay up until rpt_table_close.
    if (!open_tables(run) || run.failed) return 1;
    run.pages.clear();
    run.current = 0;
    if (resume && resume->page > 0 && resume_holds(run, *resume)) {
        // The page keeps its old number although it is alone in the list. previous_in_section uses
        // that number to know that earlier pages exist and reads them backward when asked.
        ReportPage page(resume->section, resume->page, limit_of(run, resume->section));
        page.records = resume->records;
        run.pages.push_back(page);
        // resume_holds has made sure that there is at least one record, so the upper bound is not
        // below 0.
        run.cursor = std::clamp(resume->cursor, 0, static_cast<int>(resume->records.size()) - 1);
    } else {
        // Starts at the first section whose limit is not 0 but stops at the last one in any case,
        // so the list gets its one page, which current relies on.
        int s = 0;
        const int count = static_cast<int>(run.desc->sections.size());
        while (s + 1 < count && limit_of(run, s) == 0) ++s;
        run.pages.push_back(first_page(run, s));
        run.cursor = 0;
    }
    if (run.failed) return 1;
    rpt_table_read_lines(run);
    return run.failed ? 1 : 0;
}

void rpt_table_close(ReportRun&) {
    dbf_close_all();
    dbf_end();
}

void rpt_table_read_lines(ReportRun& run) {
    const ReportPage& page = current(run);
    run.lines.clear();
    for (const int32_t record : page.records) {
        // A record that cannot be reached ends the page early, so run.lines may be shorter than
        // the page's records.
        if (!go(run, record)) break;
        ReportLine line;
        line.record = record;
        line.ticker = rpt_trim_right(text_of(run, "TICKER"));
        line.name = rpt_trim_right(text_of(run, "NAME"));
        // Cells are stored in the order of the description's columns, and the drawing pairs them
        // up by position.
        for (const ReportColumn& c : run.desc->columns) line.cells.push_back(column_text(run, c, page.section));
        run.lines.push_back(std::move(line));
    }
}

bool rpt_table_next(ReportRun& run, bool whole_page_only) {
    // In a report with one section a short page is taken as the last, and the move is refused
    // without a search. Sectioned reports ignore the flag, since a short page may be followed by
    // another section.
    if (!rpt_sectioned(run) && whole_page_only && static_cast<int>(current(run).records.size()) < run.page_size)
        return false;
    if (!next_in_section(run) && !(rpt_sectioned(run) && next_section(run))) return false;
    run.cursor = 0;
    rpt_table_read_lines(run);
    return true;
}

bool rpt_table_previous(ReportRun& run, bool to_last_line, bool across_sections) {
    // Earlier pages of the same section come first; the section before is tried only when the
    // caller allows it.
    if (!previous_in_section(run) && !(across_sections && rpt_sectioned(run) && previous_section(run))) return false;
    rpt_table_read_lines(run);
    run.cursor = to_last_line ? last_line(run) : 0;
    return true;
}

bool rpt_table_first(ReportRun& run) {
    // On page 1 this goes on to the section before, which previous_section opens on its last page;
    // the loop below then walks back to that section's page 1. With no such section only the
    // cursor moves, and false means it was already at the top.
    if (current(run).number <= 1 && !(rpt_sectioned(run) && previous_section(run))) {
        if (run.cursor == 0) return false;
        run.cursor = 0;
        return true;
    }
    while (current(run).number > 1 && previous_in_section(run)) {
    }
    rpt_table_read_lines(run);
    run.cursor = 0;
    return true;
}

bool rpt_table_last(ReportRun& run) {
    bool moved = false;
    while (next_in_section(run)) moved = true;
    // Already on the section's last page, so the first page of the next section is shown, not its
    // last, with the cursor on its bottom line.
    if (!moved && rpt_sectioned(run)) moved = next_section(run);
    if (!moved) {
        if (current(run).records.empty() || run.cursor == last_line(run)) return false;
        run.cursor = last_line(run);
        return true;
    }
    rpt_table_read_lines(run);
    run.cursor = last_line(run);
    return true;
}
