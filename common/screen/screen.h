// Framed boxes and windows on the 80 x 25 text screen.
#pragma once

// Frame styles: 0 none (NUL characters), 1 single, 2 double, 3 double horizontal with single vertical, 4 blank,
// 5 single-line corners only.
enum FrameStyle : int {
    frame_none = 0,
    frame_single = 1,
    frame_double = 2,
    frame_mixed = 3,
    frame_blank = 4,
    frame_corners = 5
};

// The opening animation's step in columns.
extern int window_open_step;

void scr_draw_box(int top, int bottom, int left, int right, int style, int frame_fg, int bg, int title_fg,
                  const char* title);
int scr_open_window(int left, int top, int right, int bottom, int style, int fg, int bg, int title_fg,
                    const char* title);
int scr_cursor_step();

// Saves a screen rectangle into a counted buffer and puts it back when it leaves scope (or on restore()). On a
// graphics screen it keeps the pixel rows under the rectangle's text rows, across the screen's width.
class SavedScreen {
  public:
    SavedScreen(int top, int left, int bottom, int right);
    ~SavedScreen();
    void restore();
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

  private:
    int top_, left_, bottom_, right_;
    void* buffer_;
    int pixel_bytes_ = -1;  // the pixel rows kept, -1 for text cells
};
