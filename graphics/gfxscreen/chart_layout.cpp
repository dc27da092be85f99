// The module-wide layout mode and the lookup of its values.
#include "graphics/gfxscreen/chart_layout.h"

int16_t chart_layout_mode = 0;

int chart_layout_values(ChartLayout& values) {
    if (chart_layout_mode < 0 || chart_layout_mode > 3) return chart_layout_mode - 3;
    values = chart_layouts[chart_layout_mode];
    return 0;
}

const ChartLayout& chart_layout() {
    return chart_layout_mode >= 0 && chart_layout_mode <= 3 ? chart_layouts[chart_layout_mode] : chart_layouts[2];
}
