// Number and text routines of the printed reports: percentages, scale positions, value ranges, two fields on one
// line, operator comparisons, and the head of a counted list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/memory/memory.h"
#include "common/reports/reports.h"

// Formats and compares values for printed report lines, mostly without any state between calls.
// The exceptions are the joined line, which lives in one static buffer, and the list head
// routines, which hand counted memory to the caller. Here half a percent is added away from zero
// before the cast cuts the fraction: -0.257 becomes -26.2, then -26, and prints with brackets as
// (26) with one blank in front. A small negative such as -0.001 turns into 0 with no minus sign,
// so it gets no brackets and the width of 4.
char* txt_percent_text(int bracket, float fraction, char* out) {
    const double scaled = fraction < 0 ? (fraction - 0.005) * 100.0 : (fraction + 0.005) * 100.0;
    std::string text = std::to_string(static_cast<long>(scaled));
    int width = 3;
    if (bracket) {
        width = 4;
        if (fraction < 0 && text[0] == '-') {
            text = "(" + text.substr(1) + ")";
            width = 5;
        }
    }
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    std::snprintf(out, 12, "%s", text.c_str());
    return out;
}

// The exact position goes to out even when it lies outside the scale; only the returned index is
// rounded and limited. With value 57, base 50 and step 2, out is 3.5 and the index 4, or 3 when
// limit is 3.
int pft_scale_index(double value, double base, double step, double limit, double* out) {
    if (step == 0) {
        *out = 0.0;
        return 0;
    }
    *out = (value - base) / step;
    const double rounded = std::trunc(*out + 0.5);
    const double top = std::trunc(limit);
    if (!(rounded > 0)) return 0;  // also for NaN
    // The limit is applied while the number is still a double, so a huge position is never cast to
    // int itself.
    if (rounded > top) return top > 0 ? static_cast<int>(top) : 0;
    return static_cast<int>(rounded);
}

int pft_check_value_range(const char* name, int index, double value, double* maxima, double* minima) {
    // Both bounds are exclusive, and NaN fails the test too, so neither can spoil the extremes.
    if (value > -1000.0 && value < 1000.0) {
        if (value > maxima[index]) maxima[index] = value;
        if (value < minima[index]) minima[index] = value;
        return 0;
    }
    const std::string line = std::string("Reports:  ") + name + " " + date_to_text(cal_market_date()) +
                             " range error - Check price/volume data for validity";
    const int result = log_append_line(line.c_str());
    // A range error never returns 0: it gives -1 when the line was logged, otherwise the log's own
    // failure.
    return result == 0 ? -1 : result;
}

namespace {

std::string without_trailing_blanks(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

}  // namespace

// The text stays valid only until the next call, which reuses the same string; copy it before
// joining another pair.
const char* txt_join_fields(std::string_view first_field, std::string_view second_field, int width) {
    static std::string joined;
    if (width < 0) width = 0;
    std::string second = without_trailing_blanks(second_field);
    // The two separating blanks belong to the second text and count in its length; an empty second
    // text adds none.
    if (!second.empty()) second.insert(0, "  ");
    std::string first = without_trailing_blanks(first_field);
    int first_length = static_cast<int>(first.size());
    // A first text too long for the line keeps room for one character less and counts as filling it.
    if (first_length > width) {
        // With width 6, ABCDEFGH and an empty second text give ABCDE, five characters. With XY as
        // second text the first is cut again below, giving AB, two blanks and XY.
        first.resize(static_cast<size_t>(width > 0 ? width - 1 : 0));
        first_length = width;
    }
    const int second_length = static_cast<int>(second.size());
    const int room = std::max(width - second_length, 0);
    // Padding the first text is what right-aligns the second: AB and XY in width 10 give AB, six
    // blanks and XY. When the lengths match the width exactly, neither branch is needed.
    if (first_length + second_length < width)
        first.resize(static_cast<size_t>(room), ' ');
    else if (first_length + second_length > width)
        first.resize(std::min(first.size(), static_cast<size_t>(room)));
    joined = first + second;
    return joined.c_str();
}

int pft_field_is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos ? 1 : 0;
}

// The second number is the left operand: GT with a 3 and b 5 is true, since 5 > 3. Only the first
// two characters of op count, in capitals; a null, shorter or unknown operator gives 0.
int txt_compare_op(const char* op, int a, int b) {
    if (!op || !op[0] || !op[1]) return 0;
    const std::string two(op, 2);
    if (two == "GT") return b > a;
    if (two == "GE") return b >= a;
    if (two == "LT") return b < a;
    if (two == "LE") return b <= a;
    if (two == "EQ") return b == a;
    return 0;
}

void pft_new_list_head(ListNode** out) {
    *out = static_cast<ListNode*>(mem_calloc(1, sizeof(ListNode), 0));
}

void pft_free_list(ListNode* head) {
    if (!head) return;
    // Stops at a null link or on coming back to the head, so open and circular lists are both
    // freed. The next link is read before its node is released, and the head goes last because the
    // loop compares against it.
    for (ListNode* node = head->next; node && node != head;) {
        ListNode* next = node->next;
        mem_free(node, 0);
        node = next;
    }
    mem_free(head, 0);
}
