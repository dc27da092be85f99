// The option price files DO_<code>.DAT in the option path, one day at a time through the option file's writer.
#include <cstdio>
#include <cstring>

#include "common/files/files.h"
#include "modules/options/files/option_day.h"
#include "modules/options/files/option_format.h"
#include "tools/sample/sample.h"

namespace {

// A new file: the header block alone, keeping a range of days from the first one quoted.
int create_option_file(const char* path, const SampleOptionFile& file, DayNumber oldest) {
    uint8_t header[option_block_size] = {};
    rec_put_text(header, option_header::underlying.offset, file.underlying.c_str(), option_header::underlying.width);
    header[option_header::kind] = 'H';
    rec_put_int16(header, option_header::oldest, oldest);
    // A new file's oldest and newest day are both the first quoted day, and its block count of 1
    // is the header block itself.
    rec_put_int16(header, option_header::newest, oldest);
    rec_put_int16(header, option_header::block_count, 1);
    const int handle = dos_create_file(path);
    if (file_check_open(handle, path, 0) != 0) return 1;
    const int written = blk_write(handle, 1, header);
    // The close runs even when the write failed, so the handle is released either way, and a
    // failure of either call makes the result 1.
    const int closed = file_close(handle);
    return written || closed;
}

OptionRecord record_of(const SampleOptionSeries& s, const SampleOptionQuote& q) {
    OptionRecord r;
    std::snprintf(r.symbol, sizeof r.symbol, "%s", s.symbol.c_str());
    // Month letter, C or P, then the strike in cents rounded to the nearest: an April call at 52.5
    // becomes DC5250.
    std::snprintf(r.name, sizeof r.name, "%c%c%ld", 'A' + s.month - 1, s.call ? 'C' : 'P',
                  static_cast<long>(s.strike * 100 + 0.5));
    r.first = static_cast<float>(q.bid);
    r.second = static_cast<float>(q.ask);
    r.volume = q.volume;
    r.open_interest = q.open_interest;
    return r;
}

}  // namespace

int sample_write_option_files(const SampleWorld& world) {
    for (const auto& file : world.options) {
        char path[96];
        std::snprintf(path, sizeof path, "%sDO_%s.DAT", settings.option_path, file.code.c_str());
        if (create_option_file(path, file, world.days[file.first_day])) return 1;
        // Here i counts from the file's first day, as the quotes of each series do. option_file()
        // adds a quote for every day up to the last, traded or not, so quotes[i] always belongs to
        // this day.
        for (size_t i = 0; file.first_day + i < world.days.size(); ++i) {
            // The writer is handed only the path and a count; the day and its records travel in
            // the shared option_day. Without the clear, the previous day's records would be
            // written again under this date.
            option_day.current = world.days[file.first_day + i];
            option_day.records.clear();
            for (const auto& s : file.series)
                if (s.quotes[i].ask > 0) option_day.records.push_back(record_of(s, s.quotes[i]));
            if (option_day.records.empty()) continue;
            if (opt_write_day(path, static_cast<int>(option_day.records.size())) != 0) return 1;
        }
    }
    return 0;
}
