// The settings page of the sample folder, ZEQPARMS.IDX: the six data folders under the root, EGA colour with the
// legible default colours, the holidays of the market year and the market date.
#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "tools/sample/sample.h"

namespace {

// The data folders inside the sample folder, which is the root when the programs run there.
constexpr struct {
    TextField field;
    const char* path;
} sample_paths[] = {
    {settings_page::market_path, "\\MARKET\\"}, {settings_page::ticker_path, "\\TICK\\"},
    {settings_page::option_path, "\\OPTION\\"}, {settings_page::group_path, "\\GROUP\\"},
    {settings_page::pftmgr_path, "\\PORT\\"},   {settings_page::report_path, "\\REPORT\\"},
};

}  // namespace

const char* const sample_folders[6] = {"MARKET", "TICK", "OPTION", "GROUP", "PORT", "REPORT"};

int sample_write_settings(const SampleWorld& world) {
    parm_set_defaults();
    uint8_t page[settings_page::size] = {};
    rec_put_int16(page, settings_page::market_date, world.market_date);
    page[settings_page::screen_mode] = static_cast<uint8_t>(settings.screen_mode);
    page[settings_page::chart_display] = static_cast<uint8_t>(settings.chart_display);
    page[settings_page::colour_flag] = static_cast<uint8_t>(settings.colour_flag);
    for (const auto& p : sample_paths) rec_put_text(page, p.field.offset, p.path, p.field.width);
    rec_put_text(page, settings_page::date_order, "MDY", 3);
    page[settings_page::date_delimiter] = '/';
    rec_put_text(page, settings_page::graphics_board.offset, "EGA", settings_page::graphics_board.width);
    // The DeskJet gives the cleanest printed pages: a fine raster with the panel titles in the margin.
    rec_put_text(page, settings_page::printer.offset, "HPD", settings_page::printer.width);
    page[settings_page::printer_check] = 'N';
    page[settings_page::storage_type] = 'D';
    page[settings_page::display_type] = 'D';
    for (int i = 0; i < settings_page::colour_count; ++i)
        page[settings_page::colours + i] = static_cast<uint8_t>(settings.colour[settings_page::colours + i]);
    // The holidays of the market date's year, as the calendar computes them.
    cal_weekday(world.market_date);
    for (int i = 0; i < settings_page::holiday_count; ++i)
        rec_put_int16(page, settings_page::holidays + 2 * i, holiday_table.days[i]);

    const int handle = dos_create_file("ZEQPARMS.IDX");
    if (file_check_open(handle, "ZEQPARMS.IDX", 0) != 0) return 1;
    const int written = blk_write(handle, 1, page);
    const int closed = file_close(handle);
    if (written || closed) return 1;
    // The rest of the sample is written with the settings the programs will read.
    return parm_sync(0);
}
