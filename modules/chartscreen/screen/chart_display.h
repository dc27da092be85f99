// The graphics screen of the chart screens: started from the settings' board and display type, and given back to
// the text mode of the settings at the end.
#pragma once

// The board decides the display type, then the graphics mode, the chart geometry and the mouse.
void cscr_start_display();
// The mouse goes, the Hercules card returns to text, and the settings' text mode is set.
void cscr_end_display();
