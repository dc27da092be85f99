/*
 * Prices are turned into text and back through tables of cases, and a failing case names its own
 * input. Formatting goes through tick_format_price, which gets a caller's buffer and returns the
 * text to compare. Parsing goes through tick_parse_price, which hands back a value and an error
 * code by reference. The parsing tests set up a TestMachine first, because a refused entry also
 * puts a message on the screen.
 */
#include "data/prices/price_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

TEST(PriceText, EachDisplayFormShowsItsText) {
    const struct {
        double price;
        const char* display;
        const char* text;
    } cases[] = {
        {12.375, "F", "12 3/8"},
        {0.5, "F", "1/2"},
        {12, "F", "12"},
        {12.99, "F", "13"},
        {25.0 / 32, "F", "25/32"},
        {0, "F", ""},
        {12.996, "D", "13.00"},
        {0.05, "D", "0.05"},
        {-1.5, "D", "-1.50"},
        {7.0, "I", "7"},
        {7.9, "I", "7"},
        {0, "I", "0"},
        {3.14159, "4", "3.1416"},
        {2.99999, "4", "3.0000"},
        {12.5, "X", ""},
        // Volume totals: the true number with its sign.
        {70000, "D", "70000.00"},
        {-123456789, "I", "-123456789"},
        {-1234567.25, "D", "-1234567.25"},
        {5e12, "I", "4294967295"},
        // A negative price whose text is empty shows nothing, not a lone minus.
        {-0.01, "F", ""},
        {-2, "X", ""},
    };
    for (const auto& c : cases) {
        char out[20];
        EXPECT_STREQ(tick_format_price(c.price, c.display, out), c.text) << c.price << " " << c.display;
    }
}

TEST(PriceText, TypedPricesAreReadInEveryForm) {
    TestMachine machine;
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1,234.5", 1234.5}, {"12 3/8", 12.375}, {"3/8", 0.375},
                 {"  42", 42},        {"12 5", 12},       {"7/32", 7.0 / 32},
                 {"1/2", 0.5},        {"0.25", 0.25},     {"4294967295", 4294967295.0}};
    for (const auto& c : cases) {
        // Both start at -1 so that a parser that leaves either one unset fails the case.
        double result = -1;
        int error = -1;
        tick_parse_price(result, c.text, error);
        EXPECT_EQ(error, 0) << c.text;
        EXPECT_DOUBLE_EQ(result, c.value) << c.text;
    }
}

TEST(PriceText, BadEntriesAreReportedOnRow24) {
    TestMachine machine;
    // A fraction must be in lowest terms, below one and no finer than 32nds: 4/8 is refused
    // although 3/8 is accepted.
    const struct {
        const char* text;
        int error;
        const char* message;
    } cases[] = {
        {"12 4/8", 4, "Fraction portion of transaction is an invalid entry."},
        {"12.5/8", 1, "Invalid character present."},
        {"12a", 1, "Invalid character present."},
        {"5/4", 4, "Fraction portion of transaction is an invalid entry."},
        {"9/8", 4, "Fraction portion of transaction is an invalid entry."},
        {"1/64", 4, "Fraction portion of transaction is an invalid entry."},
        {"12345/3", 4, "Fraction portion of transaction is an invalid entry."},
        // Once the text is no price, no later character makes it one.
        {"12.3.4/8", 1, "Invalid character present."},
        {"3/1/4", 1, "Invalid character present."},
        {"1 3/8/2", 1, "Invalid character present."},
        // A whole part beyond what a price text can show.
        {"99999999999", 2, "Integer portion of transaction too large."},
        {"4294967296.5", 2, "Integer portion of transaction too large."},
        {"99999999999 1/2", 2, "Integer portion of transaction too large."},
        {"99999999999 5", 2, "Integer portion of transaction too large."},
    };
    for (const auto& c : cases) {
        double result = -1;
        int error = 0;
        tick_parse_price(result, c.text, error);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(result, 0) << c.text;
        const std::string row = machine.row(24);
        const size_t at = row.find(c.message);
        ASSERT_NE(at, std::string::npos) << c.text << ": " << row;
        // The 41-character message for code 2 must start at column (80 - 41) / 2 = 19, counted
        // from 0.
        EXPECT_EQ(at, (80 - std::string(c.message).size()) / 2) << "centred";
    }
}
