/*
 * Checks the rubber-band line, the mouse calls and the routing of drawing to a plotter device. The
 * mouse tests set up or move the emulated mouse and compare what the library reports. The plotter
 * tests replace entries of the driver table with recorders that append a line of text to a shared
 * log, so the order and arguments of the calls can be compared as a list. Pen commands take
 * another path, through a DOS handle into a file that is read back.
 */
#include <string>
#include <vector>

#include "graphics/fonts/fonts.h"
#include "graphics/modes/system_calls.h"
#include "graphics/mouse/mouse.h"
#include "graphics/plotter/plotter.h"
#include "graphics_fixture.h"
#include "platform/pc/mouse.h"

using Mouse = GraphicsTest;

TEST_F(Mouse, RubberBandMovesAndErasesWithoutATrace) {
    ega();
    gfx_rectangle(20, 20, 120, 80, 3, 1, -1);
    // Colour 3 sets bits in planes 0 and 1, so these two hold the box. 28000 bytes are 80 x 350,
    // one plane of a 640 x 350 screen.
    std::vector<uint8_t> before(pc_machine().planes[0], pc_machine().planes[0] + 28000);
    std::vector<uint8_t> before1(pc_machine().planes[1], pc_machine().planes[1] + 28000);
    EXPECT_EQ(gfx_rubber_band_line(10, 10, 200, 60, 15), 0);
    EXPECT_NE(planar(10, 10), 3);
    // A second call takes the first line away before drawing its own, so the caller erases only
    // once, at the end.
    gfx_rubber_band_line(50, 5, 60, 150, 15);
    EXPECT_EQ(planar(10, 10), 0);  // the first line is gone
    EXPECT_EQ(planar(50, 5), 15);
    gfx_rubber_band_erase();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pc_machine().planes[0]));
    EXPECT_TRUE(std::equal(before1.begin(), before1.end(), pc_machine().planes[1]));
    EXPECT_EQ(gfx_state.write_mode, 0);
}

TEST_F(Mouse, ResetWithoutADriverDoesNotCallIt) {
    EXPECT_EQ(gfx_mouse_reset(), -1);  // FFFFh: present
    pc_machine().mouse.installed = 0;
    // An arbitrary marker: it must survive the reset when no driver is installed.
    pc_machine().mouse.visible = 5;
    EXPECT_EQ(gfx_mouse_reset(), 0);
    EXPECT_EQ(pc_machine().mouse.visible, 5);
}

TEST_F(Mouse, MotionAndReleasesComeFromTheDriver) {
    pc_machine().mouse.max_x = 639;
    pc_mouse_move(3, 4);
    int16_t dx = 0, dy = 0;
    // A move of 3 across and 4 down is reported as 24 and 32, eight counts for each step.
    EXPECT_EQ(gfx_mouse_motion(dx, dy), 32);
    EXPECT_EQ(dx, 24);
    pc_mouse_click(1);
    int16_t count = 0, x = 0, y = 0;
    EXPECT_EQ(gfx_mouse_button_release(1, count, x, y), 1);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

namespace {

// The recorders below capture nothing, so the log they write to stands at namespace scope and
// outlives a single test.
std::vector<std::string> calls;

void record(const std::string& s) {
    calls.push_back(s);
}

void install_recorder() {
    // Entries left by an earlier test would break the comparison of the whole list.
    calls.clear();
    GfxDriverTable& d = gfx_state.drivers;
    d.device_pixel = [](int x, int y, int c) {
        record("pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(c));
    };
    d.device_line = [](int x1, int y1, int x2, int y2, int c) {
        record("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
               std::to_string(y2) + " " + std::to_string(c));
    };
    d.device_clip = [](int f, int x1, int y1, int x2, int y2) {
        record("clip " + std::to_string(f) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " +
               std::to_string(x2) + " " + std::to_string(y2));
    };
    d.plotter_char = [](int c, int ch, int x, int y, int r) {
        record("char " + std::to_string(c) + " " + std::string(1, static_cast<char>(ch)) + " " + std::to_string(x) +
               " " + std::to_string(y) + " " + std::to_string(r));
    };
    d.plotter_direction = [](int dir) { record("direction " + std::to_string(dir)); };
    d.plotter_move_to = [](int x, int y) { record("move " + std::to_string(x) + " " + std::to_string(y)); };
    d.device_write_mode = [](int m) {
        record("write mode " + std::to_string(m));
        // An unusual value, so the test can tell that gfx_set_write_mode hands back the device's
        // own answer.
        return 7;
    };
}

}  // namespace

using Plotter = GraphicsTest;

TEST_F(Plotter, DrawingGoesToTheDeviceSlotsAndPenCommandsToTheChannel) {
    TempFolder folder;
    ega();
    install_recorder();
    gfx_state.device_class = 1;
    gfx_state.device_subtype = 1;
    int16_t handle = 0;
    char name[] = "PLOT.HPG";
    ASSERT_EQ(gfx_dos_create(name, 0, handle), 0);
    // The plotter channel is pointed at the file just created, which lets the pen commands be read
    // back as text.
    gfx_state.plotter = {1, handle};

    gfx_put_pixel(1, 2, 3);
    gfx_draw_line(4, 5, 6, 7, 8);
    gfx_move_to(30, 40);
    char font[] = "IBMROM";
    gfx_font_load(0, font);
    // Each character is followed by a direction call. Both characters are expected at 30 40, since
    // the recorder does not advance the position.
    gfx_draw_string(0, "Hi", 0, 5, 0);
    gfx_set_clip_rect(1, 2, 300, 400);
    gfx_clip_off();
    // An unfilled box reaches the device as four separate lines, running round from the first
    // corner.
    gfx_rectangle(10, 20, 30, 40, 2, 0, -1);
    EXPECT_EQ(gfx_plotter_pen(1), 1);
    EXPECT_EQ(gfx_state.pen_down, 1);
    // The line feed between the two commands must not reach the file.
    gfx_plot_string("SP1;\nPA10,10;");
    gfx_dos_close(handle);

    const std::vector<std::string> expected = {
        "pixel 1 2 3",        "line 4 5 6 7 8",     "move 30 40",         "char 5 H 30 40 0", "direction 0",
        "char 5 i 30 40 0",   "direction 0",        "clip 0 1 2 300 400", "clip 0 0 0 0 0",   "line 10 20 30 20 2",
        "line 30 20 30 40 2", "line 30 40 10 40 2", "line 10 40 10 20 2"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(folder.read("PLOT.HPG"), "PU;PD;SP1;PA10,10;");
}

TEST_F(Plotter, WriteModeGoesToDevicesOfSubtypeTwoAndBadSerialPortsSendNothing) {
    install_recorder();
    gfx_state.device_subtype = 2;
    EXPECT_EQ(gfx_set_write_mode(1), 7);
    // The mode went to the device, so the library's own write mode keeps its value.
    EXPECT_EQ(gfx_state.write_mode, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"write mode 1"});
    EXPECT_EQ(gfx_serial_send(2, 'x'), -1);
    EXPECT_EQ(gfx_serial_send(-1, 'x'), -1);
}
