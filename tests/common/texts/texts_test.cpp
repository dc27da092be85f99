/*
 * Exercises the txt_ routines on small character arrays, comparing the return value and the text
 * left behind with expected ones. Many checks run from tables whose rows hold the arguments, the
 * result and the final text. The editing and copying routines report how many characters they
 * handled, and a refused argument gives a negative code that tells which check failed. Some tests
 * reuse one array through several calls, so there the order of the lines matters.
 */
#include "common/texts/texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A buffer with a known text and a marked remainder, so writes past the terminator show.
struct Buffer {
    // The overwrite and fill tests pass 16 as the destination size, so this length and those calls
    // must change together.
    char b[16];
    explicit Buffer(const char* text) {
        // The marks go in first, because strcpy then lays the text and its terminator over them. A
        // text may have at most 15 characters.
        std::memset(b, '#', sizeof b);
        std::strcpy(b, text);
    }
    // Reads up to the first zero, so a lost terminator brings '#' marks into the comparison. Cells
    // after the terminator have to be checked through b itself.
    std::string text() const { return b; }
};

}  // namespace

TEST(Insert, AtAnyPositionUpToTheLength) {
    const struct {
        const char* text;
        // A position equal to the length is valid and appends: 5 in "ABCDE" gives "ABCDE--", while
        // 6 gives -3.
        int pos, count;
        int result;
        const char* after;
    } cases[] = {
        {"ABCDE", 2, 3, 3, "AB---CDE"}, {"ABCDE", 5, 2, 2, "ABCDE--"}, {"ABCDE", 6, 2, -3, "ABCDE"},
        {"ABCDE", -1, 2, -2, "ABCDE"},  {"ABCDE", 0, -1, -1, "ABCDE"}, {"", 0, 1, 1, "-"},
    };
    for (const auto& c : cases) {
        Buffer b(c.text);
        EXPECT_EQ(txt_insert_chars(c.pos, c.count, '-', b.b), c.result) << c.text << " " << c.pos << " " << c.count;
        EXPECT_EQ(b.text(), c.after) << c.text << " " << c.pos << " " << c.count;
    }
    // One buffer goes through all three calls: the refused append must leave "AB***" whole for the
    // prepend to give "xyAB***".
    Buffer b("AB");
    EXPECT_EQ(txt_append_chars(3, '*', b.b), 3);
    EXPECT_EQ(b.text(), "AB***");
    EXPECT_EQ(txt_append_chars(-1, '*', b.b), -1);
    EXPECT_EQ(txt_prepend("xy", b.b), 2);
    EXPECT_EQ(b.text(), "xyAB***");
}

TEST(Delete, RemovesWhatTheTextHolds) {
    const struct {
        const char* text;
        // The count is clipped to what follows the position: 3 characters from position 4 of
        // "ABCDE" removes only the E and returns 1. Position 5, the length, is valid and removes
        // nothing.
        int pos, count;
        int result;
        const char* after;
    } cases[] = {
        {"ABCDE", 4, 3, 1, "ABCD"},    {"ABCDE", 1, 2, 2, "ADE"},     {"ABCDE", 1, 0, 0, "ABCDE"},
        {"ABCDE", 1, -1, -1, "ABCDE"}, {"ABCDE", -1, 1, -2, "ABCDE"}, {"ABCDE", 6, 1, -3, "ABCDE"},
        {"ABCDE", 5, 1, 0, "ABCDE"},
    };
    for (const auto& c : cases) {
        Buffer b(c.text);
        EXPECT_EQ(txt_delete_at(c.pos, c.count, b.b), c.result) << c.pos << " " << c.count;
        EXPECT_EQ(b.text(), c.after) << c.pos << " " << c.count;
    }
    const struct {
        // The three routines share a signature, so one table serves them. Blanking keeps the
        // length, where cutting shortens the text, and it answers a negative count with -2, not
        // the -1 of txt_delete_head.
        int (*routine)(int, char*);
        int count, result;
        const char* after;
    } ends[] = {
        {txt_delete_head, 2, 2, "CDE"},  {txt_delete_head, 9, 5, ""},     {txt_delete_head, -1, -1, "ABCDE"},
        {txt_cut_tail, 2, 2, "ABC"},     {txt_cut_tail, 9, 5, ""},        {txt_cut_tail, 0, 0, "ABCDE"},
        {txt_blank_tail, 2, 2, "ABC  "}, {txt_blank_tail, 9, 5, "     "}, {txt_blank_tail, -1, -2, "ABCDE"},
    };
    for (const auto& c : ends) {
        Buffer b("ABCDE");
        EXPECT_EQ(c.routine(c.count, b.b), c.result) << c.after;
        EXPECT_EQ(b.text(), c.after);
    }
}

TEST(Copy, CountsAreCheckedAgainstTheDestinationSize) {
    char out[8];
    EXPECT_EQ(txt_copy_max("ABCDEF", out, 3, 8), 3);
    EXPECT_STREQ(out, "ABC");
    EXPECT_EQ(txt_copy_max("AB", out, 5, 8), 2);
    EXPECT_STREQ(out, "AB");
    EXPECT_EQ(txt_copy_max("AB", out, -1, 8), -1);
    EXPECT_EQ(txt_copy_max("AB", out, 1, 0), -2);
    // "AB" would fit, but the count itself must be below the size to leave a cell for the
    // terminator, so 8 of 8 is refused.
    EXPECT_EQ(txt_copy_max("AB", out, 8, 8), -3);

    const struct {
        const char* source;
        int start, count, size;
        int result;
        // A null pointer marks a refused call, after which the destination must still hold "old".
        // An empty string means that a terminator was written, as when the start equals the
        // source's length.
        const char* copied;
    } cases[] = {
        {"ABCDEF", 2, 3, 3, -5, nullptr},  {"ABCDEF", 2, 3, 4, 3, "CDE"},    {"ABCDEF", 4, 5, 8, 2, "EF"},
        {"ABCDEF", -1, 1, 4, -1, nullptr}, {"ABCDEF", 0, 1, 0, -2, nullptr}, {"ABC", 4, 1, 4, -3, nullptr},
        {"ABC", 1, -1, 4, -4, nullptr},    {"ABC", 3, 2, 4, 0, ""},
    };
    for (const auto& c : cases) {
        std::strcpy(out, "old");
        EXPECT_EQ(txt_substring(c.source, out, c.start, c.count, c.size), c.result) << c.start << " " << c.size;
        EXPECT_STREQ(out, c.copied ? c.copied : "old") << c.start << " " << c.size;
    }
    EXPECT_EQ(txt_tail_from("ABCDEF", out, 2, 8), 4);
    EXPECT_STREQ(out, "CDEF");
    // Too small a size shortens the tail here: 4 cells hold "BCD" and the terminator.
    // txt_substring refuses with -5 when the count does not fit.
    EXPECT_EQ(txt_tail_from("ABCDEF", out, 1, 4), 3);
    EXPECT_STREQ(out, "BCD");
    EXPECT_EQ(txt_tail_from("ABC", out, 4, 8), -3);
}

TEST(Overwrite, ExtendsTheTextWithinTheSize) {
    Buffer big("AB");
    EXPECT_EQ(txt_overwrite_at("xyz", big.b, 2, 3, 10), 3);
    EXPECT_EQ(big.text(), "ABxyz");
    // A 4-byte buffer: the terminator takes the last cell, so the text is 3 characters.
    Buffer small("AB");
    txt_overwrite_at("xyz", small.b, 2, 3, 4);
    EXPECT_EQ(small.text(), "ABx");
    EXPECT_EQ(small.b[4], '#');

    Buffer inside("ABCDE");
    // Overwriting inside the text must not end it after the last copied character: the D and E
    // stay.
    EXPECT_EQ(txt_overwrite_at("xyz", inside.b, 1, 2, 16), 2);
    EXPECT_EQ(inside.text(), "AxyDE");
    EXPECT_EQ(txt_overwrite_at("xyz", inside.b, 1, 9, 16), 3) << "stops at the source's end";
    EXPECT_EQ(inside.text(), "AxyzE");
    EXPECT_EQ(txt_overwrite_at("x", inside.b, -1, 1, 16), -1);
    EXPECT_EQ(txt_overwrite_at("x", inside.b, 0, 1, 0), -2);
    EXPECT_EQ(txt_overwrite_at("x", inside.b, 6, 1, 16), -3);
    EXPECT_EQ(txt_overwrite_at("x", inside.b, 0, -1, 16), -4);

    Buffer fill("AB");
    EXPECT_EQ(txt_fill_at('=', fill.b, 1, 4, 16), 4);
    EXPECT_EQ(fill.text(), "A====");
    EXPECT_EQ(txt_fill_at('=', fill.b, 1, 5000, 16), -4);
    // Both the start and the count are bad here, and the start's code, -3, is the one reported.
    EXPECT_EQ(txt_fill_at('=', fill.b, 9, 5000, 16), -3);
    EXPECT_EQ(fill.text(), "A====");
}

TEST(RightJustify, DropsTrailingBlanksAndLeadingOverflow) {
    const struct {
        const char* source;
        // The result counts characters dropped from the front: "ABCDEF" in 5 cells loses the A and
        // gives 1. Trailing blanks dropped from the source are not counted.
        int count, result;
        const char* cells;
    } cases[] = {{"ABC", 5, 0, "  ABC#"}, {"ABC  ", 5, 0, "  ABC#"}, {"ABCDEF", 5, 1, "BCDEF#"}, {"", 3, 0, "   #"}};
    for (const auto& c : cases) {
        Buffer b("");
        std::memset(b.b, '#', sizeof b.b);
        // This zero is one cell beyond the field, so that text() also shows the '#' at b[count].
        // That mark survives only if the routine fills exactly count cells and adds no terminator.
        b.b[c.count + 1] = 0;
        EXPECT_EQ(txt_right_justify(b.b, c.source, c.count), c.result) << c.source;
        EXPECT_EQ(b.text(), c.cells) << c.source;
    }
}

TEST(Search, FindsCharactersAndTexts) {
    EXPECT_EQ(txt_is_empty(""), 1);
    EXPECT_EQ(txt_is_empty(" "), 0);
    EXPECT_EQ(txt_find_char('C', "ABCC"), 2);
    EXPECT_EQ(txt_find_char('Z', "ABC"), -1);
    // Searching for the zero character finds the terminator, so the result is the length.
    EXPECT_EQ(txt_find_char(0, "ABC"), 3);
    EXPECT_EQ(txt_find_text("CD", "ABCDCD"), 2);
    EXPECT_EQ(txt_find_text("CE", "ABCDCD"), -1);
    // An empty search text counts as not found, unlike with strstr.
    EXPECT_EQ(txt_find_text("", "ABC"), -1);
}

TEST(Clean, AppliesTheFlagsInOrder) {
    const struct {
        const char* source;
        int flags;
        const char* result;
    } cases[] = {
        {"  A   B ", clean::leading | clean::trailing | clean::collapse, "A B"},
        {" a1 b2 ", clean::drop_blanks, "a1b2"},
        {"a1-b2 c", clean::letters_only, "ab c"},
        {"a1-b2 c", clean::digits_only, "12 "},
        {"  ab  ", clean::leading, "ab  "},
        {"  ab  ", clean::trailing, "  ab"},
        {"   ", clean::leading, ""},
        {"aBc", clean::upper, "ABC"},
        {"aBc", clean::lower, "abc"},
        {"aBc", clean::upper | clean::lower, "abc"},
        {" a1 B ", 256, ""},  // all eight: the letters go with the digits-only pass
        {" a1 B ", 256 + 64, ""},
    };
    for (const auto& c : cases) {
        char out[16];
        EXPECT_EQ(txt_clean(out, c.source, c.flags), out);
        EXPECT_STREQ(out, c.result) << '"' << c.source << "\" " << c.flags;
    }
    char same[] = " x  y ";
    // Source and destination are the same array here. Collapsing alone leaves one blank at either
    // end, since neither leading nor trailing is set.
    txt_clean(same, same, clean::collapse | clean::upper);
    EXPECT_STREQ(same, " X Y ");
}

TEST(TwoDecimals, RoundsHalfUpAndCarries) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.999, "3.00"}, {0.05, "0.05"},    {-1.5, "-1.50"},
                 {0, "0.00"},     {12.3, "12.30"},   {7.004, "7.00"},
                 {7.006, "7.01"}, {-0.001, "-0.00"}, {123456.78, "123456.78"}};
    // 2.999 carries into the whole part as "3.00", and -0.001 keeps its sign although its digits
    // round to zero.
    for (const auto& c : cases) EXPECT_STREQ(txt_format_2_decimals(c.value), c.text) << c.value;
}

TEST(IntFit, WritesOnlyWhenTheTextFits) {
    char out[8] = "old";
    // The width counts the sign but not the terminator: "-123" needs 4, so 3 gives 0 and leaves
    // the old text.
    EXPECT_EQ(txt_int_fit(out, -123, 3), 0);
    EXPECT_STREQ(out, "old");
    EXPECT_EQ(txt_int_fit(out, -123, 4), 4);
    EXPECT_STREQ(out, "-123");
    EXPECT_EQ(txt_int_fit(out, 7, 1), 1);
    EXPECT_STREQ(out, "7");
}

TEST(Texts, PaddingGoesInFront) {
    char text[16] = "12";
    EXPECT_STREQ(txt_pad_to_width(text, ' ', 5), "   12");
    // The width is a minimum: a text already 5 wide is neither cut nor padded for 3.
    EXPECT_STREQ(txt_pad_to_width(text, '*', 3), "   12");
    char more[16] = "ab";
    // The number here is how many characters to add, not a final width, so "ab" grows to 5.
    EXPECT_EQ(txt_prepend_chars(3, '0', more), 3);
    EXPECT_STREQ(more, "000ab");
    EXPECT_EQ(txt_prepend_chars(-1, '0', more), -1);
    EXPECT_STREQ(more, "000ab");
}
