// The market handle: MKTDATA.DAT and the three index price files, opened and closed together.
#include <new>

#include "common/files/files.h"
#include "common/memory/memory.h"
#include "data/market/market_data.h"

// Allocates, opens, closes and frees the market chart's files as one unit. mkt_alloc_handle must
// come first, because opening writes through the header and index pointers it sets. A handle of -1
// marks a file that is not open, and both the clean-up after a failed open and the closing rely on
// it to skip such files. Freeing releases memory alone, so mkt_close_files has to run before it.
void mkt_alloc_handle(MarketHandle*& out, MarketBreadthDay*& day) {
    out = static_cast<MarketHandle*>(mem_calloc(1, sizeof(MarketHandle), 1));
    // Zeroed memory would leave the handles at 0, which is a valid handle; constructing in place
    // sets them to -1.
    new (out) MarketHandle{};
    out->header = static_cast<MarketDataHeader*>(mem_calloc(1, sizeof(MarketDataHeader), 1));
    for (auto*& info : out->index) info = static_cast<TickerInfo*>(mem_calloc(1, sizeof(TickerInfo), 1));
    day = static_cast<MarketBreadthDay*>(mem_calloc(1, sizeof(MarketBreadthDay), 1));
}

void mkt_free_handle(MarketHandle* handle, MarketBreadthDay* day) {
    if (day) mem_free(day, 1);
    if (!handle) return;
    for (auto* info : handle->index)
        if (info) mem_free(info, 1);
    if (handle->header) mem_free(handle->header, 1);
    mem_free(handle, 1);
}

int mkt_open_files(MarketHandle& handle, int tolerate_missing) {
    for (int& h : handle.handles) h = -1;
    int r = mkt_open_data_file(*handle.header, handle.handles[market_file::data], tolerate_missing);
    for (int i = 0; i < 3 && r == 0; ++i) {
        TickerInfo& info = *handle.index[i];
        copy_symbol(info.symbol, sizeof info.symbol, market_index_symbols[i]);
        int& h = handle.handles[market_file::dow + i];
        r = tick_open_ticker_file(info, h, tolerate_missing);
        // The clean-up below must not close a file whose open failed.
        if (r != 0) h = -1;
    }
    if (r == 0) return 0;
    for (int& h : handle.handles) {
        if (h != -1) file_close(h);
        h = -1;
    }
    return r;
}

// Every file is written back and closed, whatever failed before it.
int mkt_close_files(MarketHandle& handle, DayNumber market_date, int force) {
    int result = 0;
    const auto keep_first = [&result](int r) {
        if (result == 0) result = r;
    };
    int& data = handle.handles[market_file::data];
    if (data != -1) keep_first(mkt_close_data_file(*handle.header, data, market_date, force));
    // mkt_close_data_file closes the file even when it fails, so the number is dropped and a
    // second call skips it.
    data = -1;
    for (int i = 0; i < 3; ++i) {
        int& h = handle.handles[market_file::dow + i];
        if (h != -1) keep_first(tick_write_ticker_header(*handle.index[i], h, market_date, force));
        h = -1;
    }
    return result;
}
