/*
 * Runs txt_format_number over display types, signs and widths and compares the returned text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/reports/reports.h"

namespace {

TEST(NumberText, DisplayTypesGiveTheirTexts) {
    // 12.99 is 103.92 eighths, rounded to 104, hence a plain 13. At width 4 the fraction of 12 3/8
    // is dropped whole, while 1/2 at width 2 is cut.
    const struct {
        double value;
        const char* type;
        int width;
        const char* text;
    } cases[] = {
        {12.375, "F", 10, "12 3/8"},    {0.5, "F", 10, "1/2"},        {-0.25, "F", 10, "-1/4"},
        {12.99, "F", 10, "13"},         {12.001, "F", 10, "12"},      {-12.375, "F", 10, "-12 3/8"},
        {12.375, "F", 4, "12"},         {0.5, "F", 2, "1/"},          {3.14159, "4", 10, "3.1416"},
        {3.14159, "6", 10, "3.141590"}, {1234.5, "D", 10, "1234.50"}, {1234.5, "D", 5, "1234"},
        {-7.5, "I", 10, "-8"},          {123456, "I", 3, "123"},      {1.5, "X", 10, ""},
    };
    for (const auto& c : cases) {
        char out[number_text_size];
        EXPECT_STREQ(txt_format_number(c.value, c.type, out, c.width), c.text) << c.value << " " << c.type;
    }
    char out[number_text_size];
    // Width 400 exceeds the buffer, so the text stops one short of its size for the terminating
    // zero.
    EXPECT_EQ(std::strlen(txt_format_number(1e300, "6", out, 400)), static_cast<size_t>(number_text_size - 1));
}

}  // namespace
