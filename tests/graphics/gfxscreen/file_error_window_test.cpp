// The file-error window of the shared file routines, opened over a chart on each kind of graphics screen.
#include <string>

#include "common/files/files.h"
#include "gfxscreen_fixture.h"

namespace {

class FileErrorOverChartTest : public GfxScreenTest {
  protected:
    // The graphics screen of a mode with the board font of its text height.
    static void chart_screen(int mode) {
        char font[] = "IBMROM";
        char tall[] = "EGA8X14";
        if (mode == 20) {
            gfx_select_hercules_driver(2);
        } else if (mode == 6) {
            gfx_select_cga_driver();
        } else {
            gfx_select_ega_driver();
        }
        gfx_set_mode(mode, 0, 0);
        gfx_font_load(0, mode == 16 ? tall : font);
        draw_chart();
    }
};

}  // namespace

TEST_F(FileErrorOverChartTest, WindowIsReadableAndClosingItLeavesThePicture) {
    const struct { int mode, text_height; } cases[] = {{16, 14}, {14, 8}, {6, 8}, {20, 8}};
    for (const auto& c : cases) {
        chart_screen(c.mode);
        const Picture chart = pc_render();
        std::string message, prompt;
        keys({"Enter"}, [&] {
            const Picture shown = pc_render();
            message = pc_picture_text_row(shown, 10 * c.text_height, c.text_height);
            prompt = pc_picture_text_row(shown, 12 * c.text_height, c.text_height);
        });
        file_error_box(file_error::not_found, " FILE ERROR - C:\\TICK\\IBM.DTA ");
        EXPECT_EQ(message.substr(26, 28), "File or path name not found.") << c.mode;
        EXPECT_EQ(prompt.substr(23, 35), "Press any key to exit help message.") << c.mode;
        EXPECT_TRUE(pc_render().rgb == chart.rgb) << c.mode;
    }
}
