// The page header line and the closing-price title that both printed charts put at the top of a page.
#include "charts/plot/page_top.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "charts/plot/panel_titles.h"
#include "charts/print/printer_kind.h"
#include "common/device/device.h"

namespace {

void send_text(const std::string& text) {
    prn_send_text(text.c_str());
}

// The name within room characters. The option mark that the history loader appends stays, and the name gives way
// before it.
std::string cut_name(std::string_view name, int room) {
    constexpr std::string_view mark = " (O)";
    const auto width = static_cast<size_t>(room);
    if (name.size() <= width) return std::string(name);
    if (name.ends_with(mark) && width >= mark.size())
        return std::string(name.substr(0, width - mark.size())) + std::string(mark);
    return std::string(name.substr(0, width));
}

}  // namespace

void pchart_print_page_header(const char* spaced_title, const char* short_title, DayNumber first_shown,
                              DayNumber newest, int page) {
    const std::string first = date_to_text(first_shown);
    const std::string last = date_to_text(newest);
    const PrinterKind kind = pchart_printer_kind();
    if (!pchart_printer_is_hp()) {
        send_text(std::string(kind == PrinterKind::p24 ? 33 : 23, ' ') + spaced_title + "   " + first + "   to   " +
                  last + "   page " + std::to_string(page));
        if (kind == PrinterKind::p24) prn_send_lf();
        prn_send_cr();
        prn_send_lf();
        return;
    }
    const std::string text = std::string(short_title) + " " + first + " to " + last + " pg " + std::to_string(page);
    prn_send_esc();
    send_text("&a0R");
    prn_send_esc();
    send_text("&a" + std::to_string(40 - static_cast<int>(text.size()) / 2) + "C");
    send_text(text);
    prn_send_cr();
}

void pchart_set_closing_title(const char* symbol, const char* name, char* price) {
    const bool hp = pchart_printer_is_hp();
    if (hp) {
        if (char* blank = std::strchr(price, ' ')) *blank = '*';
    }
    // The title has room for 62 characters. A long name gives way, so that the closing price is never cut.
    const std::string tail = std::string("Closing Price ") + price;
    std::string middle = "~~";
    if (!hp) {
        const int room = title_size - 1 - static_cast<int>(std::strlen(symbol) + 4 + tail.size());
        middle = "  " + cut_name(name, std::max(room, 0)) + "  ";
    }
    const std::string title = std::string(symbol) + middle + tail;
    pchart_set_title(0, title.c_str(), false);
}
