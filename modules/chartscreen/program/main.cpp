// KRNMOD8: started by the shell as `KRNMOD8 T 1584` in a data folder.
#include "modules/chartscreen/program/chart_loop.h"

int main(int argc, char** argv) {
    cscr_module_main(argc, argv);
}
