// Reading the settings page ZEQPARMS.IDX into the settings that every program holds for its run.
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/memory/memory.h"
#include "common/records/records.h"
#include "common/settings/settings.h"

namespace {

// Colours for a program without a settings page, chosen so every screen is legible: white on blue windows with
// yellow frames and titles, black on cyan prompt lines, white on black charts.
constexpr struct {
    int byte, colour;
} default_colours[] = {
    {200, 15}, {201, 0}, {202, 7},  {203, 0},  {204, 15}, {205, 1},  {206, 14}, {207, 1},  {208, 7},
    {209, 15}, {210, 1}, {211, 0},  {212, 3},  {213, 15}, {214, 1},  {215, 14}, {216, 15}, {217, 1},
    {218, 0},  {219, 3}, {220, 14}, {221, 1},  {222, 14}, {223, 11}, {224, 15}, {225, 14}, {226, 13},
    {227, 7},  {228, 8}, {229, 12}, {230, 10}, {231, 11}, {232, 10}, {233, 12}, {234, 14},
};

Settings default_settings() {
    Settings s;
    for (const auto& c : default_colours) s.colour[c.byte] = c.colour;
    return s;
}

// The page offset and width of each of the fifteen texts, in field order.
constexpr TextField page_texts[settings_field_count] = {
    settings_page::market_path,         settings_page::ticker_path,         settings_page::option_path,
    settings_page::group_path,          settings_page::pftmgr_path,         settings_page::report_path,
    {settings_page::date_order, 1},     {settings_page::date_order + 1, 1}, {settings_page::date_order + 2, 1},
    {settings_page::date_delimiter, 1}, settings_page::graphics_board,      settings_page::printer,
    {settings_page::printer_check, 1},  {settings_page::storage_type, 1},   {settings_page::display_type, 1},
};

// The path as the programs use it: always ending in a backslash; empty is the root.
void install_path(char* path, const char* text) {
    std::strncpy(path, text, path_size - 2);
    path[path_size - 2] = 0;
    const size_t length = std::strlen(path);
    if (length == 0 || path[length - 1] != '\\') std::strcat(path, "\\");
}

void copy_text(char* to, size_t size, const char* from) {
    std::strncpy(to, from, size - 1);
    to[size - 1] = 0;
}

// The buffer size of each text: a path holds its width and a NUL, the others the field's width.
int text_buffer_size(int field) {
    const int width = settings_fields[field].width;
    return field < 6 ? width + 1 : width;
}

}  // namespace

Settings settings = default_settings();
DateOrder date_order;

void parm_set_defaults() {
    settings = default_settings();
    date_order = DateOrder{};
}

void parm_decode(const unsigned char* page, char* const texts[settings_field_count], int fill_texts) {
    settings.market_date = rec_get_int16(page, settings_page::market_date);
    settings.screen_mode = page[settings_page::screen_mode];
    settings.chart_display = page[settings_page::chart_display];
    settings.colour_flag = page[settings_page::colour_flag];
    for (int i = 0; i < settings_page::colour_count; ++i)
        settings.colour[settings_page::colours + i] = page[settings_page::colours + i];
    for (int i = 0; i < settings_page::holiday_count; ++i)
        holiday_table.days[i] = rec_get_int16(page, settings_page::holidays + 2 * i);
    std::memcpy(settings.reserved, page + settings_page::reserved, sizeof settings.reserved);
    settings.reserved_byte = page[settings_page::reserved_byte];
    if (!fill_texts) return;
    for (int i = 0; i < settings_field_count; ++i)
        rec_get_text(page, page_texts[i].offset, page_texts[i].width, texts[i]);
}

void parm_install(char* const texts[settings_field_count]) {
    char* const paths[6] = {settings.market_path, settings.ticker_path, settings.option_path,
                            settings.group_path,  settings.pftmgr_path, settings.report_path};
    for (int i = 0; i < 6; ++i) install_path(paths[i], texts[i]);
    for (int i = 0; i < 3; ++i) date_order.text[i] = texts[6 + i][0];
    date_order.text[3] = texts[9][0];
    date_order.text[4] = 0;
    copy_text(settings.graphics_board, sizeof settings.graphics_board, texts[10]);
    copy_text(settings.printer, sizeof settings.printer, texts[11]);
    settings.printer_check = texts[12][0] == 'Y' || texts[12][0] == 'y' ? 1 : 0;
    copy_text(settings.storage_type, sizeof settings.storage_type, texts[13]);
    copy_text(settings.display_type, sizeof settings.display_type, texts[14]);
}

namespace {

void decode_and_install(const unsigned char* page) {
    char* texts[settings_field_count];
    for (int i = 0; i < settings_field_count; ++i) texts[i] = static_cast<char*>(mem_calloc(text_buffer_size(i), 1, 0));
    parm_decode(page, texts, 1);
    parm_install(texts);
    for (char* t : texts) mem_free(t, 0);
}

// A page cut short decodes as zeros past its end: each field that the file does not hold in full keeps the value
// it had, as every field does when there is no file, so the colours and the date order stay legible.
void keep_fields_not_read(int got, const Settings& prior, const DateOrder& prior_order,
                          const HolidayTable& prior_days) {
    const auto held = [got](int offset, int width) { return offset + width <= got; };
    if (!held(settings_page::market_date, 2)) settings.market_date = prior.market_date;
    if (!held(settings_page::screen_mode, 1)) settings.screen_mode = prior.screen_mode;
    if (!held(settings_page::chart_display, 1)) settings.chart_display = prior.chart_display;
    if (!held(settings_page::colour_flag, 1)) settings.colour_flag = prior.colour_flag;
    struct Text {
        TextField field;
        char* value;
        const char* prior;
        size_t size;
    };
    const Text texts[] = {
        {settings_page::market_path, settings.market_path, prior.market_path, path_size},
        {settings_page::ticker_path, settings.ticker_path, prior.ticker_path, path_size},
        {settings_page::option_path, settings.option_path, prior.option_path, path_size},
        {settings_page::group_path, settings.group_path, prior.group_path, path_size},
        {settings_page::pftmgr_path, settings.pftmgr_path, prior.pftmgr_path, path_size},
        {settings_page::report_path, settings.report_path, prior.report_path, path_size},
        {settings_page::graphics_board, settings.graphics_board, prior.graphics_board, sizeof settings.graphics_board},
        {settings_page::printer, settings.printer, prior.printer, sizeof settings.printer},
        {{settings_page::storage_type, 1}, settings.storage_type, prior.storage_type, sizeof settings.storage_type},
        {{settings_page::display_type, 1}, settings.display_type, prior.display_type, sizeof settings.display_type},
    };
    for (const Text& t : texts)
        if (!held(t.field.offset, t.field.width)) std::memcpy(t.value, t.prior, t.size);
    if (!held(settings_page::printer_check, 1)) settings.printer_check = prior.printer_check;
    for (int i = 0; i < 4; ++i)
        if (!held(settings_page::date_order + i, 1)) date_order.text[i] = prior_order.text[i];
    for (int i = 0; i < settings_page::colour_count; ++i)
        if (!held(settings_page::colours + i, 1))
            settings.colour[settings_page::colours + i] = prior.colour[settings_page::colours + i];
    for (int i = 0; i < settings_page::holiday_count; ++i)
        if (!held(settings_page::holidays + 2 * i, 2)) holiday_table.days[i] = prior_days.days[i];
    for (int i = 0; i < settings_page::reserved_size; ++i)
        if (!held(settings_page::reserved + i, 1)) settings.reserved[i] = prior.reserved[i];
    if (!held(settings_page::reserved_byte, 1)) settings.reserved_byte = prior.reserved_byte;
}

// The text of one of the fifteen fields as the program holds it.
std::string field_text(int field) {
    const char* const paths[] = {settings.market_path, settings.ticker_path, settings.option_path,
                                 settings.group_path,  settings.pftmgr_path, settings.report_path};
    if (field < 6) return paths[field];
    if (field < 10) return std::string(1, date_order.text[field - 6]);
    switch (field) {
        case 10:
            return settings.graphics_board;
        case 11:
            return settings.printer;
        case 12:
            return settings.printer_check ? "Y" : "N";
        case 13:
            return settings.storage_type;
        default:
            return settings.display_type;
    }
}

// A page cut short is written back whole: each field that the file did not hold in full is written as the program
// holds it (the defaults it took in place of the missing bytes), never as the zeros past the file's end.
void put_fields_not_held(int got, unsigned char* page) {
    const auto held = [got](int offset, int width) { return offset + width <= got; };
    if (!held(settings_page::screen_mode, 1))
        page[settings_page::screen_mode] = static_cast<uint8_t>(settings.screen_mode);
    if (!held(settings_page::chart_display, 1))
        page[settings_page::chart_display] = static_cast<uint8_t>(settings.chart_display);
    if (!held(settings_page::colour_flag, 1))
        page[settings_page::colour_flag] = static_cast<uint8_t>(settings.colour_flag);
    for (int i = 0; i < settings_field_count; ++i)
        if (!held(page_texts[i].offset, page_texts[i].width))
            rec_put_text(page, page_texts[i].offset, field_text(i).c_str(), page_texts[i].width);
    for (int i = 0; i < settings_page::colour_count; ++i)
        if (!held(settings_page::colours + i, 1))
            page[settings_page::colours + i] = static_cast<uint8_t>(settings.colour[settings_page::colours + i]);
    for (int i = 0; i < settings_page::holiday_count; ++i)
        if (!held(settings_page::holidays + 2 * i, 2))
            rec_put_int16(page, settings_page::holidays + 2 * i, holiday_table.days[i]);
}

// The reserved fields go back through the text field writer, as the page has always been written.
void put_reserved(unsigned char* page, const uint8_t (&reserved)[settings_page::reserved_size], uint8_t reserved_byte) {
    char text[settings_page::reserved_size + 1] = {};
    std::memcpy(text, reserved, settings_page::reserved_size);
    rec_put_text(page, settings_page::reserved, text, settings_page::reserved_size);
    const char one[2] = {static_cast<char>(reserved_byte), 0};
    rec_put_text(page, settings_page::reserved_byte, one, 1);
}

}  // namespace

int parm_sync(int mode) {
    dos_errno = 0;
    const int handle = dos_open_file("ZEQPARMS.IDX", dos_open::read_write | dos_open::binary);
    if (const int result = file_check_open(handle, "ZEQPARMS.IDX", 0)) return result;
    unsigned char page[settings_page::size] = {};
    const int got = blk_read(handle, 1, page);
    // A page that could not be read is never written back over the file.
    bool failed = got < 0;
    uint8_t kept_reserved[settings_page::reserved_size];
    std::memcpy(kept_reserved, settings.reserved, sizeof kept_reserved);
    const uint8_t kept_reserved_byte = settings.reserved_byte;
    if (mode == 1) {
        page[settings_page::screen_mode] = static_cast<unsigned char>(settings.screen_mode);
        page[settings_page::chart_display] = static_cast<unsigned char>(settings.chart_display);
        page[settings_page::colour_flag] = static_cast<unsigned char>(settings.colour_flag);
    }
    if (got > 0 && (mode == 0 || mode == 1)) {
        const Settings prior = settings;
        const DateOrder prior_order = date_order;
        const HolidayTable prior_days = holiday_table;
        decode_and_install(page);
        if (got < settings_page::size) keep_fields_not_read(got, prior, prior_order, prior_days);
    }
    if (!failed && (mode == 1 || mode == 2)) {
        if (got < settings_page::size) put_fields_not_held(got, page);
        if (mode == 1) settings.market_date = cal_market_date();
        rec_put_int16(page, settings_page::market_date, settings.market_date);
        if (mode == 1) {
            std::memcpy(settings.reserved, kept_reserved, sizeof kept_reserved);
            settings.reserved_byte = kept_reserved_byte;
            put_reserved(page, kept_reserved, kept_reserved_byte);
        }
        failed = blk_write(handle, 1, page) != 0;
    }
    const int closed = file_close(handle);
    return closed ? closed : (failed ? 1 : 0);
}
