// KRNMOD8: started by the shell as `KRNMOD8 T 1584` in a data folder.
#include "modules/chartscreen/program/chart_loop.h"

int main(int argc, char** argv) {
    mod_main(chart_screen_module, argc, argv);
}
