// Output to a pen plotter: pen up and down, and bytes sent to a file, a serial port or the printer port.
#pragma once

int gfx_plotter_pen(int down);
void gfx_plot_string(const char* text);
int gfx_plot_byte(int byte);
int gfx_serial_send(int port, int byte);
