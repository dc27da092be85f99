#include "graphics/gfxscreen/gfx_field.h"

#include <cstring>

#include "common/device/device.h"
#include "gfxscreen_fixture.h"

namespace {

struct Ended {
    int extended = 0, key = 0;
};

class GfxFieldTest : public GfxScreenTest {
  protected:
    GfxFieldTest() { ega_chart_screen(); }

    // Edits text (width bytes) on row 5 from column 10 with the given keys.
    Ended edit(char type, char* text, int width, std::vector<std::string> names, int required = 0) {
        keys(std::move(names));
        Ended e;
        e.extended = fld_gfx_edit(e.key, 5, 10, required, width, type, text, {}, 1);
        return e;
    }

    // What the field shows: row 5's band ends on pixel row 70, so its glyphs start at 57.
    static std::string shown(int cells) { return text_at(57, 10, cells); }
};

}  // namespace

TEST_F(GfxFieldTest, AnEmptyRequiredFieldRefusesEnterAndLetsEscThrough) {
    char text[9] = "";
    const int before = beeps();
    const Ended e = edit('A', text, 9, {"Enter", "Up", "Esc"}, 1);
    EXPECT_EQ(e.extended, 0);
    EXPECT_EQ(e.key, key::esc);
    EXPECT_EQ(keys_taken(), 3u);
    EXPECT_EQ(beeps() - before, 2);
}

TEST_F(GfxFieldTest, DateFieldFillsInTheDelimiterOfTheSettings) {
    std::strcpy(date_order.text, "DMY.");
    char text[9] = "";
    const Ended e = edit('D', text, 9, {"3", "1", "1", "2", "9", "2"});
    EXPECT_STREQ(text, "31.12.92");
    EXPECT_EQ(e.key, '2');  // the last cell filled ends the edit
    EXPECT_EQ(keys_taken(), 6u);
    EXPECT_EQ(shown(8), "31.12.92");
}

TEST_F(GfxFieldTest, NovemberTypedAfterThe31stMakesItThe30th) {
    std::strcpy(date_order.text, "DMY.");
    char text[9] = "";
    edit('D', text, 9, {"3", "1", "1", "1", "9", "2"});
    EXPECT_STREQ(text, "30.11.92");
    EXPECT_EQ(shown(8), "30.11.92");
}

TEST_F(GfxFieldTest, InsChangesNothingAndCharactersOverwrite) {
    const struct {
        char type;
        const char* start;
        std::vector<std::string> keys;
        const char* result;
    } cases[] = {
        {'E', "ABCDE", {"Ins", "x", "y", "Enter"}, "XYCDE"},
        {'A', "abcde", {"Ins", "Right", "z", "Enter"}, "azcde"},
        {'A', "abcde", {"Ins", "q", "Enter"}, "q"},  // typing at the first cell starts afresh
        {'A', "ab cd", {"End", "Ctrl-Left", "x", "Enter"}, "ab xd"},
        {'U', "AB CD", {"End", "Ctrl-Left", "x", "Enter"}, "X"},  // no word moves outside free text
        {'A', "abcde", {"Home", "Del", "End", "Backspace", "Enter"}, "bcd"},
        {'A', "abcde", {"Right", "Right", "Ctrl-K", "Enter"}, "ab"},
        {'A', "a", {"+", "Ctrl-P", "b", "Ctrl-R"}, "+b"},  // + and Ctrl-P do not end the edit, Ctrl-R does
        {'C', "", {"a", "Esc"}, ""},                       // no valid set: a choice field takes nothing
        {'P', "", {"a", "#", "Enter"}, "a#"},              // no picture: nothing is checked
    };
    for (const auto& c : cases) {
        char text[9] = {};
        std::strcpy(text, c.start);
        const Ended e = edit(c.type, text, 9, c.keys);
        EXPECT_STREQ(text, c.result) << c.type << " " << c.start;
        EXPECT_EQ(keys_taken(), c.keys.size()) << c.type << " " << c.start;
        EXPECT_EQ(e.extended, 0) << c.type << " " << c.start;
    }
}

TEST_F(GfxFieldTest, LeftAtTheFirstCellLeavesTheField) {
    char text[9] = "ab";
    const Ended e = edit('A', text, 9, {"Left"});
    EXPECT_EQ(e.extended, 1);
    EXPECT_EQ(e.key, key::left);
}

TEST_F(GfxFieldTest, NumberFieldShowsCommasButKeepsTheDigits) {
    char text[12] = "";
    edit('N', text, 12, {"1", "2", "3", "4", "5", "6", "7", "Enter"});
    EXPECT_STREQ(text, "1234567");
    EXPECT_EQ(shown(11), "  1,234,567");
}

TEST_F(GfxFieldTest, FieldIsDrawnInItsStyleColoursWithACursorLine) {
    // At rest: colour byte 222 on 201; being edited on the EGA screen in colour: 222 on 223.
    fld_gfx_draw(10, 5, gfx_field_style::at_rest, 4, "", "AB");
    EXPECT_EQ(shown(4), "AB  ");
    auto pixel = [](int x, int y) { return gfx_get_pixel(x, y); };
    EXPECT_EQ(pixel(8 * 13 + 4, 60), paper_201);
    EXPECT_EQ(pixel(8 * 14, 60), 0);  // the band ends with its cells
    fld_gfx_draw(10, 5, gfx_field_style::editing, 4, "", "");
    EXPECT_EQ(pixel(80, 57), ink_223);
    EXPECT_EQ(pixel(80, 70), ink_223);
    EXPECT_EQ(pixel(80, 56), 0);
    fld_gfx_cursor(11, 5, 0);
    EXPECT_EQ(pixel(88, 70), ink_223);
    for (int x = 89; x <= 95; ++x) EXPECT_EQ(pixel(x, 70), ink_222) << x;
    fld_gfx_cursor(11, 5, 1);
    for (int x = 89; x <= 95; ++x) EXPECT_EQ(pixel(x, 70), ink_223) << x;
    EXPECT_EQ(gfx_state.text_bg, paper_201);

    // A monochrome monitor, or the same two colours, keeps 201 on 222.
    settings.colour_flag = 0;
    EXPECT_EQ(fld_gfx_colours(gfx_field_style::editing).background, ink_222);
    settings.colour_flag = 1;
    chart_layout_mode = 1;
    EXPECT_EQ(fld_gfx_colours(gfx_field_style::editing).background, ink_222);
    settings.chart_display = 6;
    EXPECT_EQ(fld_gfx_colours(gfx_field_style::editing).background, ink_223);
    EXPECT_EQ(fld_gfx_colours(gfx_field_style::plain).text, ink_200);
}

TEST_F(GfxFieldTest, RowsOneAndTwentyFiveStayInsideTheScreen) {
    EXPECT_EQ(fld_gfx_pixel_row(1), 15);
    EXPECT_EQ(fld_gfx_pixel_row(2), 28);
    EXPECT_EQ(fld_gfx_pixel_row(25), 349);
    chart_layout_mode = 0;  // 13.6 pixels a row on the Hercules screen
    EXPECT_EQ(fld_gfx_pixel_row(3), 40);
}

TEST_F(GfxFieldTest, CursorMovesSkipTheDateDelimiters) {
    char text[9] = "31.12.92";
    GfxFieldEdit e{.core = {.text = text, .mask = "  /  /  ", .cells = 8, .type = 'D', .masked = true, .pos = 3},
                   .col = 10,
                   .cursor_col = 13};
    EXPECT_FALSE(fld_gfx_left(e));
    EXPECT_EQ(e.core.pos, 1);
    EXPECT_EQ(e.cursor_col, 11);
    e.core.pos = 6;
    EXPECT_TRUE(fld_gfx_back(e));
    EXPECT_EQ(e.core.pos, 4);
    EXPECT_EQ(e.cursor_col, 14);
    EXPECT_STREQ(text, "31.12.92");  // moves only
    e.core.pos = 6;
    EXPECT_FALSE(fld_gfx_right(e));
    EXPECT_EQ(e.cursor_col, 17);
    EXPECT_TRUE(fld_gfx_right(e));  // onto the cell behind the last: the field is left
    EXPECT_EQ(e.core.pos, 8);
}

TEST_F(GfxFieldTest, F1ShowsTheHelpPagesAndEditingGoesOn) {
    folder.write("KRNMOD8.MSG", help_file_bytes({{12, 10, 14, 20, 60, {"Days of the short average"}}}));
    draw_chart();
    const Picture chart = pc_render();
    std::string help, prompt;
    int waits = 0;
    keys({"F1", "Esc", "7", "Enter"}, [&] {
        if (++waits == 2) {
            help = text_at(14 * 10, 20, 25);  // row 11 of the window's text
            prompt = text_at(336, 5, 54);
        }
    });
    char text[4] = "12";
    const int pages[] = {12, 0};
    int key_code = 0;
    fld_gfx_edit(key_code, 5, 10, 0, 4, 'I', text, pages, 1);
    EXPECT_EQ(help, "Days of the short average");
    EXPECT_EQ(prompt, "Press PgDn or PgUp for next screen, or ESCape to quit.");
    EXPECT_STREQ(text, "7");
    EXPECT_EQ(key_code, key::enter);
    // Outside the field the chart is as it was.
    const Picture after = pc_render();
    int changed = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            changed += (y < 57 || y > 70 || x < 80 || x >= 104) &&
                       after.rgb[y * after.width + x] != chart.rgb[y * after.width + x];
    EXPECT_EQ(changed, 0);
}
