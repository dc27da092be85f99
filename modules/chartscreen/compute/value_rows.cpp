// The walk over a value page's table: compute what the flags ask for, then each row's cell and marker.
#include "modules/chartscreen/compute/value_rows.h"

#include <array>
#include <cmath>

#include "modules/chartscreen/compute/value_text.h"

namespace {

// Walks a table of rows, running each row's computations as the recompute flags ask and then
// turning its value for the day into a text cell and marker. Computing comes before showing, since
// a value function may read what the row's own part has just filled. Marker states collect in row
// order, so a rule can look back at earlier rows but not ahead.
ValueCell cell_of(const ValueRow& row, int k) {
    ValueCell cell;
    const double v = row.value(k);
    cell.shown = true;
    switch (row.form) {
        case ValueForm::decimals:
            cell.text = cscr_value_text(v, 'D', 9);
            break;
        case ValueForm::count:
            cell.text = cscr_count_text(v > 0 ? static_cast<uint64_t>(v) : 0, 9);
            break;
        case ValueForm::narrow:
            cell.column = 73;
            cell.width = 6;
            cell.text = cscr_value_text(v, 'D', 6);
            break;
        case ValueForm::none:
            cell.shown = false;
            break;
        case ValueForm::whole: {
            const double w = std::isfinite(v) && std::fabs(v) < 1e12 ? std::trunc(v) : 1e12;
            const std::string digits = std::to_string(static_cast<uint64_t>(std::fabs(w)));
            const std::string text = w < 0 ? "(" + digits + ")" : digits;
            cell.text =
                static_cast<int>(text.size()) > 9 ? std::string(9, '*') : std::string(9 - text.size(), ' ') + text;
            break;
        }
    }
    return cell;
}

}  // namespace

void cscr_value_page(std::span<const ValueRow> rows, int page, const ValueDay& day, RecomputeFlags& flags,
                     std::span<ValueCell> cells) {
    const bool own = flags.page[page] != 0;
    // Both flags are set only until the first page has been shown; after that the shared parts are
    // skipped.
    const bool shared = own && flags.page[1 - page] != 0;
    std::array<MarkerState, selectable_rows> states{};
    for (size_t r = 0; r < rows.size() && r < cells.size(); ++r) {
        const ValueRow& row = rows[r];
        cells[r] = ValueCell{};
        if (day.index_symbol && row.volume_based) continue;
        if (shared && row.shared) row.shared();
        if ((own || row.every_display) && row.own) row.own();
        // Tested after the computations, so a day without data still leaves the series up to date
        // for other days.
        if (!day.has_data || row.form == ValueForm::none || !row.value) continue;
        cells[r] = cell_of(row, day.k);
        if (!row.marker || r >= states.size()) continue;
        // Row r sees the states of rows 0 to r - 1; a row that was skipped keeps its
        // zero-initialised state.
        states[r] = row.marker({day.k, day.names_group, std::span<const MarkerState>(states.data(), r)});
        cells[r].has_marker = true;
        cells[r].marker = states[r];
    }
    // Cleared only after the walk, and the other page's flag stays, so that page still computes
    // its own parts.
    flags.page[page] = 0;
}

void cscr_compute_row(const ValueRow& row) {
    if (row.shared) row.shared();
    if (row.own) row.own();
}
