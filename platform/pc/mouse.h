// The mouse: its driver's services (interrupt 33h) and the motion and clicks that the window or a script gives.
#pragma once

// Moves the mouse by a number of pixels, kept inside the driver's range.
void pc_mouse_move(int dx, int dy);
// Presses and releases a button (0 left, 1 right).
void pc_mouse_click(int button);
// Presses (down true) or releases one button, from the window.
void pc_mouse_button(int button, bool down);
// Puts the mouse at a pixel position (the window).
void pc_mouse_at(int x, int y);
