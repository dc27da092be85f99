// The files of the ticker chart in the ticker path: the indicator parameters TIC.PLT with the chart's defaults
// for both sets, and the tag list TAGLIST.LST.
#include <cstdio>

#include "charts/series/tag_list.h"
#include "charts/series/tic_params.h"
#include "common/files/files.h"
#include "tools/sample/sample.h"

int sample_write_tag_list(const SampleWorld& world) {
    char path[96];
    std::snprintf(path, sizeof path, "%s%s", settings.ticker_path, tag_list_file::name);
    FileStream file{dos_fopen(path, "w")};
    if (file_check_fopen(file.stream, path, 0) != 0) return 1;
    for (const auto& tag : world.tags)
        if (int e = file_write_text(1, file.stream, tag.c_str())) return e;
    return 0;
}

int sample_write_chart_parameters() {
    // Both sets, for tickers and for groups and sectors, hold the chart's own defaults.
    ind_default_tic_params();
    uint8_t block[block_size] = {};
    ind_encode_tic_plt(tic_params, tic_set::tickers, block);
    ind_encode_tic_plt(tic_params, tic_set::groups, block);
    char path[96];
    std::snprintf(path, sizeof path, "%s%s", settings.ticker_path, tic_plt::file_name);
    const int handle = dos_create_file(path);
    if (file_check_open(handle, path, 0) != 0) return 1;
    const int written = blk_write(handle, 1, block);
    const int closed = file_close(handle);
    return written || closed;
}
