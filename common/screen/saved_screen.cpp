// The guard that keeps a screen rectangle in a counted buffer while something is drawn over it.
#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/screen/screen.h"

SavedScreen::SavedScreen(int top, int left, int bottom, int right)
    : top_(top),
      left_(left),
      bottom_(bottom),
      right_(right),
      buffer_(mem_malloc((bottom - top + 1) * (right - left + 1) * 2, 0)) {
    scr_save_rect(top_, left_, bottom_, right_, buffer_);
}

SavedScreen::~SavedScreen() {
    restore();
}

void SavedScreen::restore() {
    if (!buffer_) return;
    scr_restore_rect(top_, left_, bottom_, right_, buffer_);
    mem_free(buffer_, 0);
    buffer_ = nullptr;
}
