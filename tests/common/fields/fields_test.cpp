/*
 * Tests the one-line field editor and its helpers for ticker symbols, comma grouping and limits. A
 * test describes a field, queues the keystrokes on the simulated machine and only then calls the
 * editor, which reads them until a key ends the edit. What it leaves is compared in three places:
 * the result text, the ending key with its extended flag, and the screen cells. The editor tests
 * load the default settings first, since colours come from there, and beeps are counted by the
 * time they take on the machine's clock.
 */
#include "common/fields/fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/device/device.h"
#include "common/settings/settings.h"
#include "platform/pc/clock.h"
#include "tests/support/harness.h"

namespace {

// A field on row 5 from column 10 with its own buffers.
struct Field {
    char result[40] = {};
    char initial[40] = {};
    FieldDesc desc;
    Field(char type, int width, const char* start = "") {
        desc.row = 5;
        desc.col = 10;
        desc.width = width;
        desc.type = type;
        desc.result = result;
        desc.initial = initial;
        // The start text has to fit the 40 bytes with its closing zero.
        std::strcpy(initial, start);
    }
};

struct Edit {
    int extended;
    int key;
};

// Returns how the edit ended: extended is 1 for a function or arrow key and 0 for a plain
// character. The ending keystroke must already be queued, because the editor reads on until it
// gets one.
Edit edit(Field& f) {
    Edit e{};
    e.extended = scr_edit_field(f.desc, e.key);
    return e;
}

std::string cells(const TestMachine& m, int row, int col, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += m.cell(row, col + i);
    return s;
}

// A beep sounds for four clock ticks, which the machine's clock shows.
int beeps() {
    // A tick is 10000/182 ms, so four make 219 ms in whole numbers. The count runs from the
    // machine's start, and a test with several edits has to subtract what came before.
    return static_cast<int>(pc_clock_ms() / (4 * 10000 / 182));
}

}  // namespace

// Refused characters are not added to the text, so each one is judged against what was accepted so
// far. In ABC-WSX two letters pass after the minus and the third is refused; A-B-C may have its
// second minus, but a third is refused, as is one straight after another.
TEST(TickerField, SymbolsFollowTheRulesForMinusAndAt) {
    const struct {
        const char* typed;
        const char* accepted;  // per typed character: y or n
    } cases[] = {
        {"IBM", "yyy"},     {"#ab", "yyy"},         {"a#", "yn"},         {"BRK-A", "yyyyy"},
        {"BRK--", "yyyyn"}, {"ABC-WSX", "yyyyyyn"}, {"A@BC", "yyyn"},     {"-", "n"},
        {"A@@", "yyn"},     {"A-B-C", "yyyyy"},     {"A-B-C-", "yyyyyn"}, {"A*", "yn"},
    };
    for (const auto& c : cases) {
        std::string text, verdicts;
        for (const char* p = c.typed; *p; ++p) {
            char ch = *p;
            const bool ok = fld_ticker_accepts(ch, static_cast<int>(text.size()), text.c_str());
            verdicts += ok ? 'y' : 'n';
            if (ok) text += ch;
        }
        EXPECT_EQ(verdicts, c.accepted) << c.typed;
    }
    // The character is passed by reference and comes back in upper case.
    char c = 'b';
    EXPECT_TRUE(fld_ticker_accepts(c, 0, ""));
    EXPECT_EQ(c, 'B');
}

// The text is rewritten in place to fill one cell less than the width, so its buffer must have
// room for the width. 1234567 grows to nine characters with its commas and gets two blanks in
// front to make eleven. Leading zeros turn into blanks, but a lone zero stays, and digits after
// the point are not grouped.
TEST(NumberField, CommasGroupTheWholePartRightAligned) {
    const struct {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"1234567", 12, "  1,234,567"},
        {"-1234.50", 12, "  -1,234.50"},
        {"0", 4, "  0"},
        {"0.00", 6, " 0.00"},
        {"007", 5, "   7"},
        {"123", 4, "123"},
        {"1234.5678", 12, " 1,234.5678"},
    };
    for (const auto& c : cases) {
        char text[40];
        std::strcpy(text, c.text);
        fld_format_commas(text, c.width);
        EXPECT_STREQ(text, c.shown) << c.text;
    }
}

// Limits are given as text, and an empty one sets no bound. Text and value change together: 5 with
// a lower limit of 10 becomes the text 10 and the value 10.
TEST(NumberField, LimitsReplaceTheTextOutsideThem) {
    const struct {
        const char* upper;
        const char* lower;
        const char* text;
        const char* after;
        double value;
    } cases[] = {
        {"1000", "", "5000", "1000", 1000},
        {"1000", "10", "5", "10", 10},
        {"", "", "-42", "-42", -42},
        {"1000", "-5", "999", "999", 999},
    };
    for (const auto& c : cases) {
        char text[20];
        std::strcpy(text, c.text);
        EXPECT_EQ(*fld_clamp_value(c.upper, c.lower, text, sizeof text), c.value) << c.text;
        EXPECT_STREQ(text, c.after) << c.text;
    }
}

TEST(FieldEditor, NumberFieldKeepsItsDigitsAndShowsCommas) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_number, 12);
    m.type("1234567");
    m.key("Enter");
    const Edit e = edit(f);
    EXPECT_EQ(e.extended, 0);
    EXPECT_EQ(e.key, key::enter);
    // The commas are for display only; the result holds the bare digits and the value the number.
    EXPECT_STREQ(f.result, "1234567");
    EXPECT_EQ(f.desc.value, 1234567);
    EXPECT_EQ(cells(m, 5, 10, 11), "  1,234,567");
    // Column 12 is the first digit, behind the two blanks that align the number to the right.
    EXPECT_EQ(m.attribute(5, 12), scr_attribute(settings.colour[209], settings.colour[210]));
    EXPECT_EQ(m.attribute(24, 0), scr_attribute(settings.colour[200], settings.colour[201]));
    EXPECT_TRUE(m.cursor_hidden());
}

TEST(FieldEditor, ANumberAboveTheUpperLimitBecomesTheLimit) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_number, 12);
    // The limit is applied as the edit ends: 5000 can be typed in full and then becomes 1000.
    f.desc.upper_limit = "1000";
    f.desc.lower_limit = "";
    m.type("5000");
    m.key("Enter");
    edit(f);
    EXPECT_STREQ(f.result, "1000");
    EXPECT_EQ(f.desc.value, 1000);
}

TEST(FieldEditor, DateFieldFillsInItsDelimiters) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_date, 9);
    // Six digits fill eight cells because the editor puts in both slashes. No Enter is queued, so
    // the edit has to end by itself.
    m.type("123192");
    const Edit e = edit(f);  // the last cell filled ends the edit
    EXPECT_STREQ(f.result, "12/31/92");
    EXPECT_EQ(e.extended, 0);
    EXPECT_EQ(e.key, '2');
    EXPECT_EQ(m.keys_left(), 0u);
}

TEST(FieldEditor, ADateFieldHoldsNoNovember31) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_date, 9, "10/31/92");
    // Right steps to the second digit of the month, and the 1 turns 10/31 into 11/31. November has
    // 30 days, so the day is brought down to 30.
    m.key("Right");
    m.type("1");
    m.key("Enter");
    edit(f);
    EXPECT_STREQ(f.result, "11/30/92");
    EXPECT_EQ(fld_date_value(f.desc), 4718);  // 1992-11-30: 4384 for January 1 and 334 days on
}

// Cells not yet typed show the mask letters, so one digit replaces only the first M.
TEST(FieldEditor, TheDateMaskIsShownUnderTheEntry) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_date, 9);
    m.type("1");
    m.key("Esc");
    edit(f);
    EXPECT_EQ(cells(m, 5, 10, 8), "1M/DD/YY");
}

// A first character typed at the start replaces the whole old text, except in field_extend, where
// it overwrites one cell and the rest stays. The upper and extend types also turn x into X.
TEST(FieldEditor, TypingAtTheStartInOverwriteModeStartsAfresh) {
    TestMachine m;
    parm_set_defaults();
    const struct {
        char type;
        const char* result;
    } cases[] = {{field_any, "x"}, {field_upper, "X"}, {field_plain, "x"}, {field_extend, "XBCDE"}};
    for (const auto& c : cases) {
        Field f(c.type, 10, "ABCDE");
        m.type("x");
        m.key("Enter");
        edit(f);
        EXPECT_STREQ(f.result, c.result) << c.type;
    }
}

TEST(FieldEditor, InsertModeShiftsTheRest) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_any, 10, "ABCDE");
    m.key("Right", 2);
    // Without Ins the two letters would overwrite C and D.
    m.key("Ins");
    m.type("xy");
    m.key("Enter");
    edit(f);
    EXPECT_STREQ(f.result, "ABxyCDE");
}

TEST(FieldEditor, LeftAtTheFirstPositionEndsTheEdit) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_any, 10, "ABC");
    m.key("Left");
    const Edit e = edit(f);
    // The key is passed back with the extended flag, so a caller can tell it from the character
    // with code 75 and move to another field.
    EXPECT_EQ(e.extended, 1);
    EXPECT_EQ(e.key, 75);
    EXPECT_STREQ(f.result, "ABC");
}

TEST(FieldEditor, FillingTheLastCellEndsWithThatKey) {
    TestMachine m;
    parm_set_defaults();
    // A width of 4 leaves three characters, so the third letter ends the edit without Enter.
    Field f(field_upper, 4);
    m.type("abc");
    const Edit e = edit(f);
    EXPECT_EQ(e.extended, 0);
    EXPECT_EQ(e.key, 'C');  // upper-cased like the text
    EXPECT_STREQ(f.result, "ABC");
}

TEST(FieldEditor, ARequiredFieldCannotBeLeftEmptyButEscLeaves) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_ticker, 10);
    f.desc.required = 1;
    // Enter and Up are each turned down with a beep while the field is empty; Esc leaves with an
    // empty result.
    m.key("Enter");
    m.key("Up");
    m.key("Esc");
    const Edit e = edit(f);
    EXPECT_EQ(e.key, key::esc);
    EXPECT_EQ(beeps(), 2);
    EXPECT_STREQ(f.result, "");
}

// A refused character costs one beep and the edit goes on. In a-b c the minus and the blank are
// refused, which leaves ABC after two beeps; -1-2 loses its second minus and 1.2.5 its second
// point.
TEST(FieldEditor, RefusedCharactersBeepAndAreDropped) {
    TestMachine m;
    parm_set_defaults();
    const struct {
        char type;
        const char* typed;
        const char* result;
        int beeps;
    } cases[] = {
        {field_alnum, "a-b c", "ABC", 2},  {field_integer, "1x2", "12", 1}, {field_number, "-1-2", "-12", 1},
        {field_money, "1.2.5", "1.25", 1}, {field_choice, "xy", "Y", 1},
    };
    // All the cases run on one machine whose clock keeps running, so the beeps of earlier cases
    // are taken off.
    int before = 0;
    for (const auto& c : cases) {
        Field f(c.type, 10);
        f.desc.valid = "YN";
        m.type(c.typed);
        m.key("Enter");
        edit(f);
        EXPECT_STREQ(f.result, c.result) << c.type;
        EXPECT_EQ(beeps() - before, c.beeps) << c.type;
        before = beeps();
    }
}

TEST(FieldEditor, PictureFieldKeepsTheMaskPunctuationInPlace) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_picture, 14);
    f.desc.mask = "(   )   -    ";
    f.desc.picture = "SIIISIIISIIII";
    m.type("555x1234567");
    const Edit e = edit(f);
    EXPECT_STREQ(f.result, "(555)123-4567");
    EXPECT_EQ(e.key, '7');
    EXPECT_EQ(beeps(), 1);

    Field empty(field_picture, 14);
    empty.desc.mask = "(   )   -    ";
    empty.desc.picture = "SIIISIIISIIII";
    m.key("Enter");
    edit(empty);
    EXPECT_STREQ(empty.result, "");  // only the typed-in bracket: nothing entered
}

// The 2 moves up within the month and a blank fills its second cell, so the slashes, day and year
// keep their columns.
TEST(FieldEditor, DeleteInADateFieldClosesUpOnlyItsPart) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_date, 9, "12/31/92");
    m.key("Del");
    m.key("Enter");
    edit(f);
    EXPECT_STREQ(f.result, "2 /31/92");
}

// Ctrl-Left and Ctrl-Right go to the start of a word, Ctrl-k cuts from the cursor to the end and
// Ctrl-d empties the field. The first two cases press Ins once each and both insert, so every edit
// has to begin in overwrite mode.
TEST(FieldEditor, WordMovesAndLineCommands) {
    TestMachine m;
    parm_set_defaults();
    const struct {
        const char* start;
        std::vector<std::string> keys;
        const char* result;
    } cases[] = {
        {"one two three", {"End", "Ctrl-Left", "Ins", "X"}, "one two Xthree"},
        {"one two three", {"Ctrl-Right", "Ins", "X"}, "one Xtwo three"},
        {"one two three", {"Right", "Right", "Right", "Ctrl-k"}, "one"},
        {"one two three", {"Ctrl-d", "Z"}, "Z"},
        {"one two three", {"End", "Backspace", "Backspace"}, "one two thr"},
    };
    for (const auto& c : cases) {
        Field f(field_any, 20, c.start);
        // A one-character string is typed as text; a longer one is the name of a key.
        for (const auto& k : c.keys) k.size() == 1 ? m.type(k) : m.key(k);
        m.key("Enter");
        edit(f);
        EXPECT_STREQ(f.result, c.result) << c.keys.front();
    }
}

// The five blanks in front exist only on the screen; the result is the bare 42.
TEST(FieldEditor, RightJustifiedFieldShowsItsTextOnTheRight) {
    TestMachine m;
    parm_set_defaults();
    Field f(field_right, 8);
    m.type("42");
    m.key("Enter");
    edit(f);
    EXPECT_STREQ(f.result, "42");
    EXPECT_EQ(cells(m, 5, 10, 7), "     42");
}

TEST(PictureField, PunctuationUnderAPunctuationPictureLetterIsTypedForTheUser) {
    // A time field whose picture has ':' at the colon: the editor types the colon itself and goes on.
    TestMachine m;
    char mask[] = "  :  ", picture[] = "II:II";
    FieldDesc f{};
    f.row = 5, f.col = 10, f.width = 6, f.type = 'P';
    f.mask = mask, f.picture = picture, f.prompt = const_cast<char*>("");
    // Here the field routines supply the buffers, unlike the Field helper above, so the result
    // must be compared before they are freed.
    scr_fields_alloc(&f, 1);
    m.type("0930");
    int key = 0;
    scr_edit_field(f, key);
    EXPECT_STREQ(f.result, "09:30");
    scr_fields_free(&f, 1);
}
