// The window: drawn into a frame of our own and sent to the window's surface, a changed rectangle at a time, so a
// blinking cursor costs a cell and not a screen.
#include "platform/display/window.h"

#include <algorithm>
#include <cstring>

// Pictures reach the screen in two steps: the view is scaled into w.frame, then a rectangle of
// that frame is copied to SDL's window surface. window_show and window_swap send only the changed
// rectangle while sizes and layout hold, and otherwise fall back on window_redraw, which lays out
// and draws everything. The axis tables, view and frame must therefore match the shown picture
// before a partial draw. Both pictures compared here must have the same size.
PictureChange picture_change(const Picture& before, const Picture& after) {
    // Starts inside out, so the first differing row sets real bounds and equal pictures stay
    // empty.
    PictureChange c{after.width, 0, after.height, 0};
    for (int y = 0; y < after.height; ++y) {
        const uint32_t* a = &before.rgb[static_cast<size_t>(y) * after.width];
        const uint32_t* b = &after.rgb[static_cast<size_t>(y) * after.width];
        if (std::memcmp(a, b, sizeof(uint32_t) * after.width) == 0) continue;
        c.y0 = std::min(c.y0, y), c.y1 = y + 1;
        // Neither scan needs a bounds check: the row is known to differ, so each stops at a
        // differing pixel.
        int x = 0;
        while (a[x] == b[x]) ++x;
        int e = after.width;
        while (a[e - 1] == b[e - 1]) --e;
        c.x0 = std::min(c.x0, x), c.x1 = std::max(c.x1, e);
    }
    return c;
}

namespace {

constexpr int initial_width = 960, initial_height = 720;

// Copies a rectangle of the frame to the window's surface and shows it.
void send(DisplayWindow& w, int x0, int x1, int y0, int y1) {
    if (x0 >= x1 || y0 >= y1) return;
    // Fetched for every send, because SDL invalidates the surface when the window is resized.
    SDL_Surface* target = SDL_GetWindowSurface(w.window);
    if (!target) return;
    // This surface only borrows the frame's memory; freeing it leaves the frame intact.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(w.frame.data(), w.width, w.height, 32, w.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    // SDL_BlitSurface overwrites the destination rectangle with the clipped one, so r is kept for
    // the update below.
    SDL_Rect to = r;
    SDL_BlitSurface(source, &r, target, &to);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(w.window, &r, 1);
}

// Clears the frame to black, which leaves the bars beside the view, so the caller has to draw the
// whole view again.
void lay_out(DisplayWindow& w) {
    SDL_GetWindowSize(w.window, &w.width, &w.height);
    w.frame.assign(static_cast<size_t>(w.width) * w.height, 0);
    w.view = view_in_window(w.width, w.height);
    w.ax = scale_axis(w.shown.width, w.view.width);
    w.ay = scale_axis(w.shown.height, w.view.height);
    w.layout_stale = false;
}

// Scales the target span of the view into the frame.
void draw_view(DisplayWindow& w, int x0, int x1, int y0, int y1) {
    if (w.shown.width <= 0 || w.shown.height <= 0) return;
    uint32_t* origin = w.frame.data() + static_cast<size_t>(w.view.y) * w.width + w.view.x;
    scale_rect(w.shown, w.ax, w.ay, origin, w.width, x0, x1, y0, y1);
}

void draw_change(DisplayWindow& w, const PictureChange& c) {
    if (c.empty()) return;
    int x0, x1, y0, y1;
    // Changed picture pixels become view pixels here, including neighbours that blend them in; the
    // view's offset is added only when sending.
    target_span(w.ax, c.x0, c.x1, x0, x1);
    target_span(w.ay, c.y0, c.y1, y0, y1);
    draw_view(w, x0, x1, y0, y1);
    send(w, w.view.x + x0, w.view.x + x1, w.view.y + y0, w.view.y + y1);
}

}  // namespace

bool window_open(DisplayWindow& w, const char* title) {
    // 960 x 720, or the largest 4:3 size that a smaller desktop holds.
    int width = initial_width, height = initial_height;
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(0, &desk) == 0 && (desk.w < width || desk.h < height)) {
        // A 1024 x 700 desktop allows 921 x 630, which gives a window of 840 x 630.
        const ViewRect fit = view_in_window(desk.w * 9 / 10, desk.h * 9 / 10);
        width = std::max(fit.width, 320), height = std::max(fit.height, 240);
    }
    w.window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_RESIZABLE);
    if (!w.window) return false;
    SDL_SetWindowMinimumSize(w.window, 320, 240);
    // Makes the first window_show draw everything.
    w.layout_stale = true;
    return true;
}

void window_close(DisplayWindow& w) {
    if (w.window) SDL_DestroyWindow(w.window);
    w.window = nullptr;
}

void window_redraw(DisplayWindow& w) {
    lay_out(w);
    draw_view(w, 0, w.view.width, 0, w.view.height);
    send(w, 0, w.width, 0, w.height);
}

void window_show(DisplayWindow& w, Picture picture) {
    // Has to be compared before the move replaces the old size.
    const bool same_size = picture.width == w.shown.width && picture.height == w.shown.height;
    if (!same_size || w.layout_stale) {
        w.shown = std::move(picture);
        window_redraw(w);
        return;
    }
    // The difference is taken while the old picture is still there.
    const PictureChange c = picture_change(w.shown, picture);
    w.shown = std::move(picture);
    draw_change(w, c);
}

void window_swap(DisplayWindow& w, Picture& other, const PictureChange& change) {
    // A size mismatch rules out the partial draw, since the axis tables belong to the old size.
    const bool same_size = other.width == w.shown.width && other.height == w.shown.height;
    std::swap(w.shown, other);
    if (!same_size || w.layout_stale)
        window_redraw(w);
    else
        draw_change(w, change);
}

bool window_to_picture(const DisplayWindow& w, int x, int y, int& px, int& py) {
    if (w.view.width <= 0 || w.view.height <= 0 || w.shown.width <= 0) return false;
    const int vx = x - w.view.x, vy = y - w.view.y;
    // With an 800-pixel view at x = 100 and a 320-pixel picture, window x = 500 gives 400 * 320 /
    // 800 = 160; x = 50 gives -20, clamped to 0.
    px = std::clamp(static_cast<int>(int64_t{vx} * w.shown.width / w.view.width), 0, w.shown.width - 1);
    py = std::clamp(static_cast<int>(int64_t{vy} * w.shown.height / w.view.height), 0, w.shown.height - 1);
    return true;
}

// Saves the frame at window size, scaled and with its black bars, not the unscaled picture.
bool window_write_png(const DisplayWindow& w, const std::string& path) {
    Picture p;
    p.width = w.width, p.height = w.height;
    p.rgb = w.frame;
    return pc_write_png(p, path);
}
