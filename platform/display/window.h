// The window on the screen: the picture scaled sharply into a 4:3 view, redrawn only where it changed.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/display/scaler.h"
#include "platform/pc/screen_dump.h"

struct DisplayWindow {
    SDL_Window* window = nullptr;
    Picture shown;                // the picture that the window shows now
    std::vector<uint32_t> frame;  // the whole window, 0x00RRGGBB
    int width = 0, height = 0;
    ViewRect view;
    ScaleAxis ax, ay;
    bool layout_stale = true;  // the window or the picture changed size: lay out and draw everything
};

bool window_open(DisplayWindow& w, const char* title);
void window_close(DisplayWindow& w);

// The rectangle of picture pixels in which two pictures of one size differ, as [x0, x1) x [y0, y1); empty when none
// do.
struct PictureChange {
    int x0, x1, y0, y1;
    bool empty() const { return y0 >= y1; }
};
PictureChange picture_change(const Picture& before, const Picture& after);

// Shows a new picture: only the part that differs from the one shown is scaled and sent.
void window_show(DisplayWindow& w, Picture picture);
// Shows `other`, a picture of the same size that differs from the one shown only within `change`, and hands back the
// one that was shown in its place. Blinking swaps two such pictures without drawing either again.
void window_swap(DisplayWindow& w, Picture& other, const PictureChange& change);
// The window was resized or uncovered: draw it whole.
void window_redraw(DisplayWindow& w);

// The picture pixel under a window pixel, or the nearest one when the pointer is beside the view; false when nothing
// is shown.
bool window_to_picture(const DisplayWindow& w, int x, int y, int& px, int& py);

// Writes what the window shows as a PNG file.
bool window_write_png(const DisplayWindow& w, const std::string& path);
