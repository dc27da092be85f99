// The ticker chart's lower panels: two pages of fifteen rows, drawn from the series that the value rows compute.
#pragma once

#include "modules/chartscreen/draw/panel_table.h"

extern const Panel ticker_page1_panels[15];
extern const Panel ticker_page2_panels[15];
extern const PanelPage ticker_panel_pages[2];
