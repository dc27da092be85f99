// The message line's text for each way a load can fail, in the window keys as at the prompt.
#include <gtest/gtest.h>

#include <string>

#include "charts/history/chart_history.h"
#include "modules/chartscreen/screen/chart_screen.h"

TEST(LoadMessage, EachFailureHasItsOwnText) {
    const struct {
        int result;
        const char* text;
    } cases[] = {
        {history_result::no_file, "Symbol not on file.  Please enter again."},
        {history_result::starts_later, "No data on this date."},
        {history_result::no_data, "No data present."},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(cscr_load_message(c.result)), c.text) << c.result;
}
